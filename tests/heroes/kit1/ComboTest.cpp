// Kit 1's combo specifics with the real Player1 template: the chain, the lunges, the
// fifth step's dark blast, sorting layers and the camera shake.
#include "Kit1Fixture.h"

namespace fb::test {
namespace {

class Kit1ComboTest : public Kit1World {
protected:
    int started(const std::string& name) const {
        return static_cast<int>(std::count(p1->started.begin(), p1->started.end(), name));
    }
    // Holds Attack for `held` seconds, then waits for the hero to stand idle, watching
    // for dark blasts, the sorting layer and the camera.
    void comboAndWatch(float held) {
        hold("Attack", true);
        for (int i = 0; i < 5 * 60; ++i) {
            if (i == static_cast<int>(held * 60)) hold("Attack", false);
            frames(1);
            watch();
            if (i > held * 60 && !p1->isAttacking && p1->CurrentAnimation() == "idle") break;
        }
    }
    void watch() {
        for (Object* r : world.roots())
            if (r->poolTemplate() == &player1DarkBlastTemplate() && r->activeSelf() && !blast) {
                blast = r;
                blastAt = r->transform().position();
                blastFlipped = r->transform().flipped();
                layerAtBlast = p1->sortingLayer();
            }
        shook = shook || camera->isShaking();
    }

    Object* blast = nullptr;
    Vec2 blastAt;
    bool blastFlipped = false;
    std::string layerAtBlast;
    bool shook = false;
};

TEST_F(Kit1ComboTest, ALegendaryWeaponChainsFiveLungingStepsAndTheFifthBurstsTheDarkBlast) {
    struct Case {
        bool flipped;
        float sign;
    };
    for (Case c : {Case{false, 1}, Case{true, -1}}) {
        Player1Probe& h = spawnPlayer1();
        h.started.clear();
        h.typeItemDetail = TypeItemDetail::Legendary;
        h.FlipCharacter(c.flipped);
        blast = nullptr;
        shook = false;
        const float x0 = h.transform().position().x;
        comboAndWatch(1.2f);  // released once the fifth step runs
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(started("attack" + std::to_string(i)), 1) << i << " " << c.flipped;
        // Five forward lunges carried the hero, whichever way he faces.
        EXPECT_GT((h.transform().position().x - x0) * c.sign, 1.0f) << c.flipped;
        ASSERT_NE(blast, nullptr) << c.flipped;
        const Vec2 heroAt = h.transform().position();
        EXPECT_EQ(blastFlipped, c.flipped);
        EXPECT_NEAR((blastAt.x - heroAt.x) * c.sign, 1.2f, 0.35f);  // at posAtk5, in front
        EXPECT_NEAR(blastAt.y, 0, 0.05f);
        EXPECT_EQ(layerAtBlast, "Land");
        EXPECT_EQ(h.sortingLayer(), "Player");  // back after the fifth step
        EXPECT_TRUE(shook);
        seconds(0.8f);
        EXPECT_EQ(live(player1DarkBlastTemplate()), 0u) << c.flipped;
        world.pool().recycle(h.object());
        frames(1);
    }
}

TEST_F(Kit1ComboTest, ANormalWeaponStopsAtThreeStepsWithoutTheBlast) {
    Player1Probe& h = spawnPlayer1();
    ASSERT_EQ(h.typeItemDetail, TypeItemDetail::Normal);
    comboAndWatch(0.8f);
    EXPECT_EQ(started("attack3"), 1);
    EXPECT_EQ(started("attack4"), 0);
    EXPECT_EQ(blast, nullptr);
    EXPECT_FALSE(shook);
}

TEST_F(Kit1ComboTest, EachStepLocksTheFacingFromItsStrikeOn) {
    Player1Probe& h = spawnPlayer1();
    h.NormalAttack();
    EXPECT_EQ(h.CurrentAnimation(), "attack1");
    frames(2);
    EXPECT_TRUE(h.canFlipNow());  // the start of the step frees the turn
    ASSERT_TRUE(waitFor([&] { return h.ani()->state()->current(0)->trackTime() > 0.13f; }, 0.5f));
    EXPECT_FALSE(h.canFlipNow());  // past the strike (start at 0.12 s)
}

TEST_F(Kit1ComboTest, TheLandingStrikeShakesTheCamera) {
    Player1Probe& h = spawnPlayer1();
    h.Jump();
    ASSERT_TRUE(waitFor([&] { return h.isJumping(); }, 1));
    frames(10);
    h.NormalAttack();  // the air attack
    ASSERT_TRUE(waitStarted("jump_attack_land", 3));
    ASSERT_TRUE(waitFor([&] { return camera->isShaking(); }, 0.3f));
}

// The hero's big shake follows the level camera's rules: it is recorded as a big shake,
// a small one cannot cut it, and a big one already running is not restarted.
TEST_F(Kit1ComboTest, TheLandingStrikeShakesThroughTheCameraControl) {
    Player1Probe& h = spawnPlayer1();
    h.Jump();
    ASSERT_TRUE(waitFor([&] { return h.isJumping(); }, 1));
    frames(10);
    h.NormalAttack();
    ASSERT_TRUE(waitStarted("jump_attack_land", 3));
    ASSERT_TRUE(waitFor([&] { return camera->isShaking(); }, 0.3f));
    EXPECT_EQ(cameraControl->typeShake, CameraControl::TypeShake::huge);
    cameraControl->SmallShake();  // refused while the big one runs
    EXPECT_EQ(cameraControl->typeShake, CameraControl::TypeShake::huge);
}

}  // namespace
}  // namespace fb::test
