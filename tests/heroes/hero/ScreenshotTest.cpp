// A picture of the hero mid-combo on a stage, written next to the build
// (hero_midcombo.png), and checked for a figure that stands out from the stage.
#include "heroes/HeroFixture.h"
#include "heroes/TestStage.h"

#include "core/art/GameArt.h"
#include "support/SceneShot.h"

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

    SceneShot picture(1280, 720);
    Camera2D cam;
    cam.centre = {0.8f, 1.3f};
    cam.halfHeight = 2.4f;
    picture.render(world, cam, {0, 0, 0, 1});
    picture.save("hero_midcombo.png");

    // The crimson cape is there, where the hero stands, and nowhere in the sky.
    auto crimson = [&](int x0, int x1, int y0, int y1) {
        return picture.count(x0, x1, y0, y1, 2, [](SceneShot::Rgb c) { return c.r > 150 && c.g < 80 && c.b < 90; });
    };
    const Vec2 heroPx = picture.pixelOf(h.transform().position() + Vec2{0, 0.9f});
    const int hx = static_cast<int>(heroPx.x), hy = static_cast<int>(heroPx.y);
    EXPECT_GT(crimson(hx - 200, hx + 100, hy - 150, hy + 150), 200);
    EXPECT_EQ(crimson(20, 220, 20, 300), 0);
}

}  // namespace
}  // namespace fb::test
