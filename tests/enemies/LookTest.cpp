// A picture of the enemies built so far on a plain stage (enemies_lineup.png next to the
// build), checked for each figure standing out where it stands.
#include "EnemyFixture.h"

#include "core/art/GameArt.h"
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
    const Entry lineup[] = {{EnemyType::enemy1, false, -3}, {EnemyType::enemy1, true, -1},
                            {EnemyType::enemy2, false, 1},  {EnemyType::enemy2, true, 3},
                            {EnemyType::boss1, false, 7}};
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

    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    Camera2D cam;
    cam.centre = {1.5f, 2.0f};
    cam.halfHeight = 3.2f;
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
