// A picture of the enemies built so far on a plain stage (enemies_lineup.png next to the
// build), checked for each figure standing out where it stands.
#include "EnemyFixture.h"

#include "core/art/GameArt.h"
#include "enemies/boss3/Boss3.h"
#include "enemies/boss4/Boss4.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb::test {
namespace {

class LookTest : public EnemyWorld {};

TEST_F(LookTest, EnemiesStandOutFacingTheHero) {
    spawnHero({-6, 0});
    pinHero();
    struct Entry {
        EnemyType type;
        bool mini;
        float x;
    };
    const Entry lineup[] = {{EnemyType::enemy1, false, -2.5f}, {EnemyType::enemy1, true, -1},
                            {EnemyType::enemy2, false, 0.5f},  {EnemyType::enemy2, true, 2},
                            {EnemyType::enemy3, false, 3.5f},  {EnemyType::enemy3, true, 5},
                            {EnemyType::enemy4, false, 6.5f},  {EnemyType::enemy4, true, 8},
                            {EnemyType::enemy5, false, 9.5f},  {EnemyType::enemy5, true, 11},
                            {EnemyType::enemy6, false, 12.5f}, {EnemyType::enemy6, true, 14},
                            {EnemyType::enemy7, false, 15.5f}, {EnemyType::enemy7, true, 17},
                            {EnemyType::boss1, false, 19.4f}};
    std::vector<EnemyControl*> shown;
    for (const Entry& e : lineup) {
        auto& c = spawnEnemy(e.type, {e.x, 0}, 1, e.mini, false);
        c.moveSpeed2 = 0;
        c.timeAttack = 1000;
        c.timerAttack = now();
        shown.push_back(&c);
    }
    seconds(0.8f);
    for (EnemyControl* c : shown) EXPECT_FALSE(c->isFlipChar);  // all face left, at the hero

    auto window = Window::headless(1920, 1080);
    Renderer renderer(*window);
    Camera2D cam;
    cam.centre = {8.7f, 2.4f};
    cam.halfHeight = 6.4f;
    Painter& p = renderer.beginFrame(cam, {0.08f, 0.09f, 0.12f, 1});
    renderScene(world, p);
    renderer.endFrame(false);
    ASSERT_TRUE(window->savePng(FB_BINARY_DIR "/enemies_lineup.png"));

    SDL_Surface* s = window->readPixels();
    ASSERT_NE(s, nullptr);
    auto painted = [&](Vec2 world, int half) {
        Vec2 px = cam.worldToPixel(world, renderer.viewport());
        int n = 0;
        for (int y = int(px.y) - half; y < int(px.y) + half; y += 2)
            for (int x = int(px.x) - half / 2; x < int(px.x) + half / 2; x += 2) {
                if (x < 0 || y < 0 || x >= s->w || y >= s->h) continue;
                const uint32_t v = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
                n += std::abs(r - 20) + std::abs(g - 23) + std::abs(b - 31) > 60;
            }
        return n;
    };
    for (EnemyControl* c : shown) EXPECT_GT(painted(c->transform().position() + Vec2{0, 0.9f}, 60), 200) << c->nameEnemy;
    EXPECT_EQ(painted({1.5f, 4.8f}, 40), 0);  // empty sky above them
    SDL_FreeSurface(s);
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
    };
    for (const auto& m : maps) {
        TestHero& h = spawnHero({0, 0});
        pinHero();
        std::vector<EnemyControl*> wave;
        for (size_t i = 0; i < m.kinds.size(); ++i) {
            const float side = i % 2 ? 1.0f : -1.0f;
            wave.push_back(&spawnEnemy(m.kinds[i], {side * (1.5f + 1.1f * float(i / 2)), 0}, 5, i == 0, false));
        }
        const float hpBefore = h.currentHP;
        seconds(4.0f);
        EXPECT_LT(h.currentHP, hpBefore) << "map " << m.map;  // the wave fights

        auto window = Window::headless(1280, 720);
        Renderer renderer(*window);
        Camera2D cam;
        cam.centre = {0, 2.2f};
        cam.halfHeight = 3.6f;
        Painter& p = renderer.beginFrame(cam, {0.08f, 0.09f, 0.12f, 1});
        renderScene(world, p);
        renderer.endFrame(false);
        const std::string file = FB_BINARY_DIR "/enemies_wave_map" + std::to_string(m.map) + ".png";
        ASSERT_TRUE(window->savePng(file));
        for (EnemyControl* e : wave) world.pool().recycle(e->object());
        world.pool().recycle(h.object());
    }
}

// Each boss fighting the hero, caught mid-fight with its effects out
// (boss_fight_<kind>.png next to the build).
TEST_F(LookTest, BossesMidFight) {
    const struct {
        EnemyType kind;
        const char* file;
        float seconds;  // into the fight: a skill or its effects are out
        std::function<void(EnemyControl&)> setup;
    } bosses[] = {
        {EnemyType::boss1, "boss1", 3.0f, {}},
        {EnemyType::boss2, "boss2", 2.2f, {}},
        {EnemyType::boss3, "boss3", 1.35f, [](EnemyControl& e) {  // the volley, bolts in flight
             auto& b = static_cast<Boss3&>(e);
             b.canUsingSkill3 = true;
             b.timerSkill1 = b.timerSkill3 = -100;
             b.offsetSkill11 = 0;
         }},
        {EnemyType::boss4, "boss4", 2.6f, [](EnemyControl& e) {  // the shield up, a crescent out
             auto& b = static_cast<Boss4&>(e);
             b.timerSkill1 = b.timerSkill2 = 1e6f;
             b.canUsingSkill3 = true;
             b.timerSkill3 = -100;
             b.timerAttack = -100;
         }},
    };
    for (const auto& b : bosses) {
        SCOPED_TRACE(b.file);
        spawnHero({0, 0});
        pinHero();
        auto& boss = spawnEnemy(b.kind, {4.5f, 0}, 5, false, false);
        if (b.setup) b.setup(boss);
        seconds(b.seconds);
        EXPECT_FALSE(boss.isDead);

        auto window = Window::headless(1280, 720);
        Renderer renderer(*window);
        Camera2D cam;
        cam.centre = {2.5f, 2.6f};
        cam.halfHeight = 4.0f;
        Painter& p = renderer.beginFrame(cam, {0.08f, 0.09f, 0.12f, 1});
        renderScene(world, p);
        renderer.endFrame(false);
        ASSERT_TRUE(window->savePng(FB_BINARY_DIR "/boss_fight_" + std::string(b.file) + ".png"));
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
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        Sprites::draw(icon, p, {0, 0, 100, 100});
        renderer.endFrame(false);
        SDL_Surface* s = window->readPixels();
        ASSERT_NE(s, nullptr);
        pictures.emplace_back(static_cast<const char*>(s->pixels), static_cast<size_t>(s->pitch * s->h));
        SDL_FreeSurface(s);
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
}

}  // namespace
}  // namespace fb::test
