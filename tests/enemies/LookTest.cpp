// A picture of the twelve enemy kinds (each with its mini-boss) and boss 1 on a plain stage
// (enemies_lineup.png next to the build), checked for each figure standing out where it stands.
#include "EnemyFixture.h"

#include "core/art/GameArt.h"
#include "enemies/boss3/Boss3.h"
#include "enemies/boss4/Boss4.h"
#include "enemies/boss5/Boss5.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "support/SceneShot.h"

namespace fb::test {
namespace {

// Stages enemies in the simulated world, lets time run, then renders the world off screen and
// saves a picture for a person to look at, with checks on state or pixels beside it. The order
// matters: spawn, set timers and speeds, advance the clock, then render, since a picture shows
// only the moment reached. Tests with several cases send their figures back to the pool so that
// none appears in the next picture. The portrait test leaves the world out and paints icons
// straight into a headless window, comparing the pixels it reads back.
class LookTest : public EnemyWorld {};

TEST_F(LookTest, EnemiesStandOutFacingTheHero) {
    spawnHero({-6, 0});
    pinHero();
    struct Entry {
        EnemyType type;
        bool mini;
        float x;
    };
    // Each kind is followed by its mini-boss, about 1.5 units apart. With 23.2 units over 1080
    // pixels the view runs from about x -4 to 37, so the line fits and the hero at -6 stays
    // outside it.
    const Entry lineup[] = {{EnemyType::enemy1, false, -2.5f},  {EnemyType::enemy1, true, -1},
                            {EnemyType::enemy2, false, 0.5f},   {EnemyType::enemy2, true, 2},
                            {EnemyType::enemy3, false, 3.5f},   {EnemyType::enemy3, true, 5},
                            {EnemyType::enemy4, false, 6.5f},   {EnemyType::enemy4, true, 8},
                            {EnemyType::enemy5, false, 9.5f},   {EnemyType::enemy5, true, 11},
                            {EnemyType::enemy6, false, 12.5f},  {EnemyType::enemy6, true, 14},
                            {EnemyType::enemy7, false, 15.5f},  {EnemyType::enemy7, true, 17},
                            {EnemyType::enemy8, false, 18.6f},  {EnemyType::enemy8, true, 20.2f},
                            {EnemyType::enemy9, false, 21.8f},  {EnemyType::enemy9, true, 23.4f},
                            {EnemyType::enemy10, false, 25},    {EnemyType::enemy10, true, 26.6f},
                            {EnemyType::enemy11, false, 28.1f}, {EnemyType::enemy11, true, 29.4f},
                            {EnemyType::enemy12, false, 31},    {EnemyType::enemy12, true, 32.8f},
                            {EnemyType::boss1, false, 35.6f}};
    std::vector<Ref<EnemyControl>> shown;
    for (const Entry& e : lineup) {
        auto& c = spawnEnemy(e.type, {e.x, 0}, 1, e.mini, false);
        // Without speed it keeps its place in the line, which the pixel boxes below depend on.
        c.moveSpeed2 = 0;
        // The attack cooldown counts from timerAttack, so 1000 seconds from now keeps it from
        // striking before the picture.
        c.timeAttack = 1000;
        c.timerAttack = now();
        shown.emplace_back(&c);
    }
    // They were spawned still appearing (the last argument is false), so they get time to come out
    // before they are judged.
    seconds(0.8f);
    for (const Ref<EnemyControl>& c : shown) {
        ASSERT_TRUE(c);
        EXPECT_FALSE(c->isFlipChar);  // all face left, at the hero
    }

    SceneShot picture(1920, 1080);
    Camera2D cam;
    cam.centre = {16.6f, 5.0f};
    cam.halfHeight = 11.6f;
    picture.render(world, cam, {0.08f, 0.09f, 0.12f, 1});
    picture.save("enemies_lineup.png");

    // Pixels far from the background colour around a world point.
    auto painted = [&](Vec2 at, int half) {
        // The box is centred on the point: half 32 gives 32 pixels across and 64 pixels high, a
        // standing figure's shape.
        const Vec2 px = picture.pixelOf(at);
        return picture.count(int(px.x) - half / 2, int(px.x) + half / 2, int(px.y) - half, int(px.y) + half, 2,
                             [](SceneShot::Rgb c) {
                                 // The background 0.08, 0.09, 0.12 is about 20, 23, 31 in bytes.
                                 // The three differences are added: 40, 43, 51 gives 60 and still
                                 // counts as background. Change these numbers together with the
                                 // render colour.
                                 return std::abs(c.r - 20) + std::abs(c.g - 23) + std::abs(c.b - 31) > 60;
                             });
    };
    for (const Ref<EnemyControl>& c : shown)
        EXPECT_GT(painted(c->transform().position() + Vec2{0, 0.8f}, 32), 100) << c->nameEnemy;
    // The counter-check: if the filter took plain background for paint, the counts above would
    // pass with no figure there.
    EXPECT_EQ(painted({1.5f, 4.8f}, 40), 0);  // empty sky above them
}

// A crowded wave of each map's kinds around the hero, fighting for a few seconds
// (enemies_wave_map<N>.png next to the build).
TEST_F(LookTest, CrowdedWavesOfEachMapsKindsFight) {
    const struct {
        int map;
        std::vector<EnemyType> kinds;
    } maps[] = {
        {1, {EnemyType::enemy3, EnemyType::enemy1, EnemyType::enemy3, EnemyType::enemy2, EnemyType::enemy3,
             EnemyType::enemy1, EnemyType::enemy3, EnemyType::enemy2}},
        {2, {EnemyType::enemy4, EnemyType::enemy3, EnemyType::enemy4, EnemyType::enemy1, EnemyType::enemy4,
             EnemyType::enemy2, EnemyType::enemy4, EnemyType::enemy3}},
        {3, {EnemyType::enemy5, EnemyType::enemy6, EnemyType::enemy5, EnemyType::enemy2, EnemyType::enemy6,
             EnemyType::enemy1, EnemyType::enemy5, EnemyType::enemy6}},
        {4, {EnemyType::enemy7, EnemyType::enemy6, EnemyType::enemy7, EnemyType::enemy3, EnemyType::enemy5,
             EnemyType::enemy2, EnemyType::enemy7, EnemyType::enemy6}},
        {5, {EnemyType::enemy8, EnemyType::enemy4, EnemyType::enemy8, EnemyType::enemy6, EnemyType::enemy8,
             EnemyType::enemy2, EnemyType::enemy7, EnemyType::enemy8}},
        {6, {EnemyType::enemy9, EnemyType::enemy8, EnemyType::enemy9, EnemyType::enemy6, EnemyType::enemy9,
             EnemyType::enemy4, EnemyType::enemy9, EnemyType::enemy2}},
        {7, {EnemyType::enemy10, EnemyType::enemy7, EnemyType::enemy10, EnemyType::enemy9, EnemyType::enemy10,
             EnemyType::enemy5, EnemyType::enemy8, EnemyType::enemy10}},
        {8, {EnemyType::enemy11, EnemyType::enemy10, EnemyType::enemy11, EnemyType::enemy9, EnemyType::enemy11,
             EnemyType::enemy8, EnemyType::enemy11, EnemyType::enemy6}},
        {9, {EnemyType::enemy12, EnemyType::enemy11, EnemyType::enemy12, EnemyType::enemy10, EnemyType::enemy9,
             EnemyType::enemy12, EnemyType::enemy8, EnemyType::enemy7}},
    };
    for (const auto& m : maps) {
        // Held as a Ref so that the check after the fight can tell whether the hero is still
        // there.
        const Ref<TestHero> h(&spawnHero({0, 0}));
        pinHero();
        std::vector<Ref<EnemyControl>> wave;
        for (size_t i = 0; i < m.kinds.size(); ++i) {
            // Even places go left and odd ones right, and i / 2 is a whole number, so each pair
            // shares a distance: i = 5 stands at 1.5 + 2.2 = 3.7. The eighth stands at 4.8, inside
            // the view's 6.4 to each side.
            const float side = i % 2 ? 1.0f : -1.0f;
            wave.emplace_back(&spawnEnemy(m.kinds[i], {side * (1.5f + 1.1f * float(i / 2)), 0}, 5, i == 0, false));
        }
        const float hpBefore = h->currentHP;
        seconds(4.0f);
        ASSERT_TRUE(h) << "map " << m.map;
        EXPECT_LT(h->currentHP, hpBefore) << "map " << m.map;  // the wave fights

        SceneShot picture(1280, 720);
        Camera2D cam;
        cam.centre = {0, 2.2f};
        cam.halfHeight = 3.6f;
        picture.render(world, cam, {0.08f, 0.09f, 0.12f, 1});
        picture.save("enemies_wave_map" + std::to_string(m.map) + ".png");
        // Enemies that left the world during the fight have an empty Ref and are skipped; the rest
        // must go before the next map's wave.
        for (const Ref<EnemyControl>& e : wave)
            if (e) world.pool().recycle(e->object());
        world.pool().recycle(h->object());
    }
}

// Each boss fighting the hero, caught mid-fight with its effects out
// (boss_fight_<kind>.png next to the build).
TEST_F(LookTest, BossesMidFight) {
    const struct {
        EnemyType kind;
        const char* file;
        float seconds;  // into the fight: a skill or its effects are out
        // Runs right after the spawn, before any time passes, to steer the boss to the move the
        // picture wants.
        std::function<void(EnemyControl&)> setup;
    } bosses[] = {
        {EnemyType::boss1, "boss1", 3.0f, {}},
        {EnemyType::boss2, "boss2", 2.2f, {}},
        {EnemyType::boss3, "boss3", 1.35f, [](EnemyControl& e) {  // the volley, bolts in flight
             // The cast holds only because this row's kind is boss3; a setup must match the kind
             // beside it.
             auto& b = static_cast<Boss3&>(e);
             b.canUsingSkill3 = true;
             // Cooldowns are measured from these times, so -100 lies long enough in the past for
             // both skills to be ready at once.
             b.timerSkill1 = b.timerSkill3 = -100;
             b.offsetSkill11 = 0;
         }},
        {EnemyType::boss4, "boss4", 2.6f, [](EnemyControl& e) {  // the shield up, a crescent out
             auto& b = static_cast<Boss4&>(e);
             // A time far in the future keeps these two skills from coming due, which leaves the
             // third skill and the plain attack.
             b.timerSkill1 = b.timerSkill2 = 1e6f;
             b.canUsingSkill3 = true;
             b.timerSkill3 = -100;
             b.timerAttack = -100;
         }},
        {EnemyType::boss5, "boss5", 2.75f, [](EnemyControl& e) {  // the clutch laid, the silk out
             auto& b = static_cast<Boss5&>(e);
             b.timerSkill1 = 1e6f;
             b.timerAttack2 = -100;
         }},
    };
    for (const auto& b : bosses) {
        SCOPED_TRACE(b.file);
        spawnHero({0, 0});
        pinHero();
        const Ref<EnemyControl> boss(&spawnEnemy(b.kind, {4.5f, 0}, 5, false, false));
        // Boss1 and boss2 have no setup, and calling an empty std::function throws.
        if (b.setup) b.setup(*boss);
        seconds(b.seconds);
        ASSERT_TRUE(boss);
        EXPECT_FALSE(boss->isDead);

        SceneShot picture(1280, 720);
        Camera2D cam;
        cam.centre = {2.5f, 2.6f};
        cam.halfHeight = 4.0f;
        picture.render(world, cam, {0.08f, 0.09f, 0.12f, 1});
        picture.save("boss_fight_" + std::string(b.file) + ".png");
        // Clears bolts and effects as well as the two fighters, since this test holds no
        // references to what the boss sent out.
        world.pool().recycleEverything();
    }
}

// The defeat panel shows the killer's portrait by the name the prefab table gives: every
// kind in the table has one, and each paints something of its own.
TEST_F(LookTest, EveryEnemyKindHasItsOwnPortrait) {
    auto window = Window::headless(100, 100);
    Renderer renderer(*window);
    std::vector<std::string> pictures;
    for (const DictionaryEnemy& row : prefab->listEnemy) {
        const std::string icon = prefab->GetIconEnemy(row.typeEnemy);
        ASSERT_TRUE(Sprites::has(icon)) << icon;
        // Every icon starts on the same black, so two pictures can differ only by what the icons
        // paint.
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        Sprites::draw(icon, p, {0, 0, 100, 100});
        renderer.endFrame(false);
        SDL_Surface* s = window->readPixels();
        ASSERT_NE(s, nullptr);
        // Copies whole rows, pitch included, because the surface is freed next and the comparison
        // comes after the loop.
        pictures.emplace_back(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch * s->h));
        SDL_FreeSurface(s);
    }
    // Each pair is compared once; a single differing byte is enough to tell two portraits apart.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
}

}  // namespace
}  // namespace fb::test
