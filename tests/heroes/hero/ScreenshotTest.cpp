// A picture of the hero mid-combo on a stage, written next to the build
// (hero_midcombo.png), and checked for a figure that stands out from the stage.
#include "heroes/HeroFixture.h"
#include "heroes/TestStage.h"

#include "core/art/GameArt.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"

namespace fb::test {
namespace {


class ScreenshotTest : public HeroWorld {};

TEST_F(ScreenshotTest, TheHeroMidCombo) {
    world.createObject("Stage").addComponent<TestStage>();
    TestKit& h = spawnHero();
    Object& foe = world.createObject("Foe");
    foe.transform().setLocalPosition({1.6f, 0});
    foe.transform().setFlipped(true);
    auto& foeFigure = foe.addComponent<SkeletonAnimation>();
    ASSERT_TRUE(foeFigure.load("skeletons/enemy1"));
    foeFigure.sortingLayer = "Enemy";
    foeFigure.setAnimation(0, "hurt", true);

    hold("Attack", true);
    for (int i = 0; i < 120 && !(h.CurrentAnimation() == "attack3" && h.ani()->state()->current(0)->trackTime() > 0.14f);
         ++i)
        frames(1);
    ASSERT_EQ(h.CurrentAnimation(), "attack3");

    auto window = Window::headless(1280, 720);
    Renderer renderer(*window);
    Camera2D cam;
    cam.centre = {0.8f, 1.3f};
    cam.halfHeight = 2.4f;
    Painter& p = renderer.beginFrame(cam, {0, 0, 0, 1});
    renderScene(world, p);
    renderer.endFrame(false);
    ASSERT_TRUE(window->savePng(FB_BINARY_DIR "/hero_midcombo.png"));

    // The crimson cape is there, where the hero stands, and nowhere in the sky.
    SDL_Surface* s = window->readPixels();
    ASSERT_NE(s, nullptr);
    auto crimson = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                const uint32_t v = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
                const int r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
                n += r > 150 && g < 80 && b < 90;
            }
        return n;
    };
    const Vec2 heroPx = cam.worldToPixel(h.transform().position() + Vec2{0, 0.9f}, renderer.viewport());
    const int hx = static_cast<int>(heroPx.x), hy = static_cast<int>(heroPx.y);
    EXPECT_GT(crimson(hx - 200, hx + 100, hy - 150, hy + 150), 200);
    EXPECT_EQ(crimson(20, 220, 20, 300), 0);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace fb::test
