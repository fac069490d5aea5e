// Kit 1's effects drawn by the CPU renderer: the blade wave, the falling swords and the
// dark blast light up where they are. With FB_SCREENSHOTS set to a folder, the frames
// are also saved there as PNG files.
#include <cstdlib>

#include "Kit1Fixture.h"
#include "support/SceneShot.h"

namespace fb::test {
namespace {

class Kit1ShotTest : public Kit1World {
protected:
    void SetUp() override {
        Kit1World::SetUp();
        picture = std::make_unique<SceneShot>(960, 540);
        view.centre = {2.0f, 1.6f};
        view.halfHeight = 3.0f;
    }
    // Draws the scene over a plain ground strip, saving it when asked.
    void shoot(const std::string& name) {
        picture->render(world, view, {0.16f, 0.18f, 0.26f, 1}, [](Painter& p) {
            p.setSpace(Space::World);
            p.setLayer("Land");
            p.fillRect({-20, -2, 40, 2}, Paint::vertical(0, -2, {0.35f, 0.3f, 0.25f, 1}, {0.2f, 0.17f, 0.14f, 1}));
        });
        if (const char* dir = std::getenv("FB_SCREENSHOTS"))
            picture->save(std::filesystem::absolute(std::filesystem::path(dir) / (name + ".png")));
    }
    // How many pixels around a world point are far brighter than the background.
    int litAround(Vec2 at, int radius = 14) {
        const Vec2 px = picture->pixelOf(at);
        const int x = static_cast<int>(px.x), y = static_cast<int>(px.y);
        return picture->count(x - radius, x + radius + 1, y - radius, y + radius + 1, 1,
                              [](SceneShot::Rgb c) { return c.r + c.g + c.b > 300; });
    }
    Object* active(const Template& t) {
        for (Object* r : world.roots())
            if (r->poolTemplate() == &t && r->activeSelf()) return r;
        return nullptr;
    }

    std::unique_ptr<SceneShot> picture;
    Camera2D view;
};

TEST_F(Kit1ShotTest, TheBladeWaveIsDrawnWhereItFlies) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(0);
    ASSERT_TRUE(waitFor([&] { return active(player1WaveTemplate()) != nullptr; }, 0.5f));
    frames(6);
    Object* wave = active(player1WaveTemplate());
    ASSERT_NE(wave, nullptr);
    shoot("kit1_blade_wave");
    EXPECT_GT(litAround(wave->transform().position() + Vec2{0.3f, 0}), 40);
}

TEST_F(Kit1ShotTest, TheFallingSwordsAreDrawnWhereTheyFall) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(4);
    ASSERT_TRUE(waitFor([&] { return active(player1SwordTemplate()) != nullptr; }, 1));
    frames(4);
    Object* sword = active(player1SwordTemplate());
    ASSERT_NE(sword, nullptr);
    shoot("kit1_sword_rain");
    EXPECT_GT(litAround(sword->transform().position()), 40);
}

TEST_F(Kit1ShotTest, TheDarkBlastIsDrawnInFrontOfTheHero) {
    Player1Probe& h = spawnPlayer1();
    h.typeItemDetail = TypeItemDetail::Legendary;
    hold("Attack", true);
    ASSERT_TRUE(waitFor([&] { return active(player1DarkBlastTemplate()) != nullptr; }, 3));
    hold("Attack", false);
    frames(6);
    Object* blast = active(player1DarkBlastTemplate());
    ASSERT_NE(blast, nullptr);
    shoot("kit1_combo_blast");
    EXPECT_GT(litAround(blast->transform().position() + Vec2{0, 0.4f}, 30), 40);
}

TEST_F(Kit1ShotTest, TheBuffAuraAndTheVanishingTrailAreDrawnOnTheHero) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(2);
    seconds(0.5f);
    shoot("kit1_buff_aura");
    EXPECT_GT(litAround(h.effectSkill3->transform().position(), 30), 40);
    ASSERT_TRUE(waitFor([&] { return !h.isSkill; }, 2));
    h.UseSkill(1);
    ASSERT_TRUE(waitFor([&] { return h.isHidden(); }, 1));
    seconds(0.4f);
    shoot("kit1_vanishing_step");
    EXPECT_GT(litAround(h.effectSkill2->transform().position(), 30), 40);
}

}  // namespace
}  // namespace fb::test
