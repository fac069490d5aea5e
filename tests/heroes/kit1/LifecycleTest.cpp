// Kit 1 around its skills: grabs that end a skill cleanly, deactivation, the ally's
// HUD manners and the template's own values.
#include "Kit1Fixture.h"

namespace fb::test {
namespace {

// Interrupts the hero's skills with a grab or a recycle and checks that flags, HUD, camera and
// effects are restored at once. Where a test steps time afterwards, it runs past the moment the
// skill's later phases were due, so a leftover timer would show. An ally's use of the HUD and the
// values set by the shared template are checked as well.
class Kit1LifecycleTest : public Kit1World {};

TEST_F(Kit1LifecycleTest, AGrabDuringTheVanishingStepBringsTheHeroBackAndEndsTheSkill) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(1);
    ASSERT_TRUE(waitFor([&] { return h.isHidden(); }, 1));
    seconds(0.5f);
    h.Catch(1.0f);
    EXPECT_FALSE(h.isHidden());
    EXPECT_TRUE(h.ani()->enabled());
    EXPECT_FALSE(h.effectSkill2->activeSelf());
    EXPECT_FALSE(hud->dark);
    EXPECT_FALSE(h.isSkill);
    EXPECT_FALSE(h.isAttacking);
    EXPECT_EQ(h.rib()->velocity().x, 0);
    const float x = h.transform().position().x;
    // Outlasts both the 1 s grab and the rest of the vanishing step, so a phase left scheduled
    // would show up as skill2_end or as a change in x.
    seconds(2.5f);
    EXPECT_EQ(std::count(h.started.begin(), h.started.end(), "skill2_end"), 0);  // the reappearing cut never comes
    EXPECT_NEAR(h.transform().position().x, x, 0.05f);
    EXPECT_FALSE(h.isCatching);
    h.UseSkill(0);  // input is accepted again
    EXPECT_TRUE(h.isSkill);
}

TEST_F(Kit1LifecycleTest, AGrabDuringTheSwordRainStopsTheBarrageAndTheClosingCut) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(4);
    size_t spawned = 0;
    std::vector<Object*> flying;
    auto count = [&] {
        std::vector<Object*> active;
        for (Object* r : world.roots())
            if (r->poolTemplate() == &player1SwordTemplate() && r->activeSelf()) active.push_back(r);
        // A sword is new when it was not active at the previous call. The pool reuses objects, so
        // a list of all swords ever seen would miss a relaunched one; this needs a call after each
        // frame. From {A} to {A, B} adds one.
        for (Object* r : active) spawned += std::find(flying.begin(), flying.end(), r) == flying.end();
        flying = active;
    };
    // Swords come at about 0.5, 0.7 and 0.9 s, so the grab falls between the first and the second.
    for (int i = 0; i < 36; ++i) {  // 0.6 s: the first sword is out
        frames(1);
        count();
    }
    ASSERT_EQ(spawned, 1u);
    EXPECT_TRUE(hud->dark);
    h.Catch(0.5f);
    EXPECT_FALSE(hud->dark);
    EXPECT_EQ(h.sortingLayer(), "Player");
    // Four more seconds cover the two remaining launches and the pause before skill5_end, so an
    // unchanged count means the barrage was really cancelled.
    for (int i = 0; i < 4 * 60; ++i) {
        frames(1);
        count();
    }
    EXPECT_EQ(spawned, 1u);
    EXPECT_EQ(std::count(h.started.begin(), h.started.end(), "skill5_end"), 0);
    EXPECT_FALSE(h.isSkill);
}

TEST_F(Kit1LifecycleTest, DeactivationDropsTheBuffAndEveryEffect) {
    Player1Probe& h = spawnPlayer1();
    h.UseSkill(2);
    ASSERT_GT(h.bonusAttack, 0);
    ASSERT_TRUE(hud->buff);
    // Recycling deactivates the hero without destroying the object, so its fields can still be
    // read below.
    world.pool().recycle(h.object());
    EXPECT_EQ(h.bonusAttack, 0);
    EXPECT_FALSE(h.effectSkill3->activeSelf());
    EXPECT_FALSE(h.effectSkill2->activeSelf());
    EXPECT_FALSE(hud->buff);
    EXPECT_FALSE(hud->dark);
    EXPECT_TRUE(h.ani()->enabled());
    EXPECT_FALSE(h.canAddBlood);
    EXPECT_FALSE(h.isBuffed());
}

// The sword rain zooms the camera in and back out a second later; a grab or a recycle in
// between puts the field of view back at once, and nothing zooms later.
TEST_F(Kit1LifecycleTest, TheSwordRainsZoomIsUndoneByAGrabAndByDeactivation) {
    for (bool recycle : {false, true}) {
        SCOPED_TRACE(recycle ? "recycled" : "grabbed");
        // Both passes start from the same value, which is also the one the interruption has to
        // restore.
        camera->setFieldOfView(43);
        Player1Probe& h = spawnPlayer1();
        h.UseSkill(4);
        // Below 42 the zoom has clearly begun, so the restore is tested on a changed view and not
        // on one still at 43.
        ASSERT_TRUE(waitFor([&] { return camera->fieldOfView() < 42; }, 1.5f));
        if (recycle) world.pool().recycle(h.object());
        else h.Catch(0.5f);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
        EXPECT_FALSE(hud->dark);
        seconds(3);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
        world.destroy(h.object());
        frames(1);
    }
}

TEST_F(Kit1LifecycleTest, AnAllyLeavesTheHudAlone) {
    Player1Probe& main = spawnPlayer1();
    for (Skill& s : main.listSkillHero) s.usedTimeBoss2 = -100;  // the ally's cooldowns are over
    Template allyTemplate{"Player1Ally", [](Object& o) {
                              auto& kit = o.addComponent<Player1Probe>();
                              // Set before buildPlayer1 runs, so the hero is already marked as an
                              // ally while it is being built.
                              kit.isAI = true;
                              buildPlayer1(o, kit);
                          }};
    Object& o = world.pool().spawn(allyTemplate, {-3, 0});
    auto* ally = o.getComponent<Player1Probe>();
    ally->StartAppear();
    ASSERT_TRUE(waitFor([&] { return ally->canChangeAni; }, 3));
    frames(1);
    ally->UseSkill(2);
    EXPECT_FLOAT_EQ(ally->bonusAttack, 0.5f * ally->attackStartNow());
    EXPECT_TRUE(ally->effectSkill3->activeSelf());
    EXPECT_FALSE(hud->buff);
    ASSERT_TRUE(waitFor([&] { return !ally->isSkill; }, 2));
    ally->UseSkill(1);
    ASSERT_TRUE(ally->isSkill);
    // The counter is checked instead of the flag, because a dark overlay shown and hidden again
    // would leave the flag false.
    EXPECT_EQ(hud->darkShown, 0);
}

TEST_F(Kit1LifecycleTest, TheTemplateNamesMatchTheSkeletonAndItsPoints) {
    Object& o = world.pool().spawn(player1Template(), {0, 0});
    auto* kit = o.getComponent<Player1Control>();
    ASSERT_NE(kit, nullptr);
    ASSERT_EQ(kit->aniSkill.size(), 5u);
    // A positive duration shows that the skeleton has the animation, so a misspelt name fails here
    // and not when the skill is used.
    for (const SkillTypeToString& s : kit->aniSkill)
        for (const std::string& n : s.nameSkill) EXPECT_GT(kit->ani()->animationDuration(n), 0) << n;
    ASSERT_EQ(kit->posCallEffectSkill.size(), 4u);
    struct Point {
        const Ref<Object>& p;
        Vec2 at;
    };
    // The positions are relative to the parent. Launch point 2 is not compared; only the list's
    // size covers it.
    for (Point pt : {Point{kit->posCallEffectSkill[0], {0.8f, 1.05f}}, Point{kit->posCallEffectSkill[1], {0.4f, 2.9f}},
                     Point{kit->posCallEffectSkill[3], {1.8f, 2.9f}}, Point{kit->posAtk5, {1.2f, 0}}}) {
        ASSERT_TRUE(pt.p);
        EXPECT_NEAR(pt.p->transform().localPosition().x, pt.at.x, 1e-3f) << pt.p->name();
        EXPECT_NEAR(pt.p->transform().localPosition().y, pt.at.y, 1e-3f) << pt.p->name();
    }
    ASSERT_EQ(kit->listObjectSkill.size(), 2u);
    // Compared by address, because tests find live projectiles by comparing poolTemplate() with
    // the address of the shared template.
    EXPECT_EQ(kit->listObjectSkill[0], &player1WaveTemplate());
    EXPECT_EQ(kit->listObjectSkill[1], &player1SwordTemplate());
    EXPECT_EQ(kit->effectDark, &player1DarkBlastTemplate());
    EXPECT_TRUE(kit->hpItem);
    EXPECT_FALSE(kit->effectSkill2->activeSelf());
    EXPECT_FALSE(kit->effectSkill3->activeSelf());
}

}  // namespace
}  // namespace fb::test
