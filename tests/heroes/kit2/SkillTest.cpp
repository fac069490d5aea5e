// Kit 2's other skills with the real Player2 template: the whirl (a looping skill with a
// live hitbox), the aura, the ground wave and its boulder, and the finishing blow with its
// camera offset, dark overlay and shake.
#include "Kit2Fixture.h"

namespace fb::test {
namespace {

class Kit2SkillTest : public Kit2World {};

TEST_F(Kit2SkillTest, TheWhirlStrikesAllRoundWhileItLoopsAndEndsWhenItsLoopPhaseIsOver) {
    auto h = spawnPlayer2();
    Ref<Dummy> ahead(&spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 0));
    Ref<Dummy> behind(&spawnDummy(h->transform().position() + Vec2{-1.0f, 0}, 0));
    const float loop = h->listSkillHero[slotOf(0)].time;
    ASSERT_GT(loop, 0);
    play("0 button down Skill1\n3 button up Skill1\n");  // a tap: the whirl runs on by itself
    frames(4);
    ASSERT_TRUE(h->isSkill);
    EXPECT_TRUE(h->isWhirling());
    EXPECT_TRUE(h->triggerAtt[0]->activeSelf());
    EXPECT_EQ(h->triggerAtt[0]->name(), "hitbox_whirl");
    seconds(loop - 0.3f);
    EXPECT_TRUE(h->isWhirling());  // the button went up long ago
    EXPECT_TRUE(h->effectSkill1->activeSelf());
    ASSERT_TRUE(waitFor([&] { return !h->isSkill; }, 1.0f));
    EXPECT_FALSE(h->isWhirling());
    EXPECT_FALSE(h->triggerAtt[0]->activeSelf());
    EXPECT_FALSE(h->effectSkill1->activeSelf());
    // One hit per turn of the hammer, on both sides, each a skill hit.
    EXPECT_GE(ahead->taken.size(), 5u);
    EXPECT_GE(behind->taken.size(), 5u);
    for (const DamageAttack& d : ahead->taken) EXPECT_TRUE(d.isSkill);
}

TEST_F(Kit2SkillTest, TheHeroMayRunWhileHeWhirls) {
    auto h = spawnPlayer2();
    const float x0 = h->transform().position().x;
    useSkillType(0);
    ASSERT_TRUE(h->isSkill);
    hold("MoveRight", true);
    seconds(1.0f);
    hold("MoveRight", false);
    EXPECT_GT(h->transform().position().x, x0 + 2.0f);
    EXPECT_TRUE(h->isWhirling());
}

TEST_F(Kit2SkillTest, TheAuraShowsForEightSecondsAndChangesNoValue) {
    auto h = spawnPlayer2();
    useSkillType(2);
    ASSERT_TRUE(waitFor([&] { return h->effectSkill3->activeSelf(); }, 1));
    EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));
    EXPECT_EQ(h->bonusAttack, 0.0f);
    EXPECT_FALSE(h->isProtect);
    seconds(h->timeSkill3 - 0.3f);
    EXPECT_TRUE(h->effectSkill3->activeSelf());
    seconds(0.5f);
    EXPECT_FALSE(h->effectSkill3->activeSelf());
    EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
    EXPECT_FALSE(h->isSkill);
}

TEST_F(Kit2SkillTest, TheGroundWaveStrikesAheadThenSetsABoulderRolling) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        auto h = spawnPlayer2();
        h->FlipCharacter(flipped);
        const float sign = flipped ? -1.0f : 1.0f;
        Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{2.2f * sign, 0}, 0));
        useSkillType(3);
        ASSERT_TRUE(waitFor([&] { return active(player2WaveTemplate()) != nullptr; }, 1));
        Object* wave = active(player2WaveTemplate());
        EXPECT_EQ(wave->transform().flipped(), flipped);
        EXPECT_EQ(wave->tag(), "AttackPlayer");
        EXPECT_TRUE(wave->findChild(flipped ? "DustLeft" : "DustRight")->activeSelf());
        EXPECT_FALSE(wave->findChild(flipped ? "DustRight" : "DustLeft")->activeSelf());
        ASSERT_TRUE(waitFor([&] { return !foe->taken.empty(); }, 1));
        EXPECT_TRUE(foe->taken[0].isSkill);
        EXPECT_FLOAT_EQ(foe->taken[0].damage, h->attackMagic);
        EXPECT_TRUE(waitFor([&] { return active(player2QuakeTemplate()) != nullptr; }, 1.5f));
        Ref<Object> quake(active(player2QuakeTemplate()));
        ASSERT_TRUE(quake);
        const float qx = quake->transform().position().x;
        seconds(0.6f);
        EXPECT_GT((quake->transform().position().x - qx) * sign, 0.5f);  // it rolls on the hero's way
        EXPECT_TRUE(waitFor([&] { return live(player2QuakeTemplate()) == 0 && live(player2WaveTemplate()) == 0; }, 4));
        world.destroy(h->object());
        world.destroy(foe->object());
        frames(1);
    }
}

TEST_F(Kit2SkillTest, TheFinishingBlowPushesTheViewAheadShakesAndPutsEverythingBack) {
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        auto h = spawnPlayer2();
        h->FlipCharacter(flipped);
        const float sign = flipped ? -1.0f : 1.0f;
        useSkillType(4);
        ASSERT_TRUE(h->isSkill);
        EXPECT_TRUE(hud->shown(SkillHud::Piece::dark));
        seconds(0.35f);
        EXPECT_NEAR(camera->offset().x, 4 * sign, 0.01f);
        bool shook = false, land = false;
        for (int i = 0; i < 90 && h->isSkill; ++i) {
            frames(1);
            shook |= camera->isShaking();
            land |= h->sortingLayer() == "Land";
        }
        EXPECT_FALSE(h->isSkill);
        EXPECT_TRUE(shook);
        EXPECT_TRUE(land);
        EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
        EXPECT_EQ(h->sortingLayer(), "Player");  // it drew on "Land" from its impact
        seconds(0.35f);
        EXPECT_NEAR(camera->offset().x, 0, 0.01f);
        world.destroy(h->object());
        frames(1);
    }
}

TEST_F(Kit2SkillTest, AGrabMidFinisherPutsTheViewBackAtOnce) {
    auto h = spawnPlayer2();
    useSkillType(4);
    seconds(0.4f);
    ASSERT_NEAR(camera->offset().x, 4, 0.01f);
    h->Catch(0.5f);
    EXPECT_EQ(camera->offset().x, 0);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
    EXPECT_EQ(h->sortingLayer(), "Player");
    seconds(1);
    EXPECT_EQ(camera->offset().x, 0);
}

TEST_F(Kit2SkillTest, AHostileCopyLeavesTheHudAndTheCameraAlone) {
    auto main = spawnPlayer2();
    (void)main;
    Template copyTemplate{"Player2Copy", [](Object& o) {
                              auto& copy = o.addComponent<Player2Probe>();
                              copy.isEnemy = true;
                              buildPlayer2(o, copy);
                          }};
    Object& o = world.pool().spawn(copyTemplate, {-3, 0});
    Ref<Player2Probe> copy(o.getComponent<Player2Probe>());
    copy->StartAppear();
    ASSERT_TRUE(waitFor([&] { return copy->canChangeAni; }, 3));
    frames(1);
    for (Skill& s : main->listSkillHero) s.usedTimeBoss2 = -100;
    copy->UseSkill(slotOf(4));
    ASSERT_TRUE(copy->isSkill);
    seconds(0.4f);
    EXPECT_EQ(hud->shownTimes(SkillHud::Piece::dark), 0);
    EXPECT_EQ(camera->offset().x, 0);
}

}  // namespace
}  // namespace fb::test
