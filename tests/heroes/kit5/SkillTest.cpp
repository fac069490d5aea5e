// Kit 5 with the real Player5 template: the fifth combo step's fan (one dagger per point,
// the angled ones back to the pool whatever they met), the blade ring (eight out, eight
// home), the boomerang (out, home, and recycled when its hero is gone), the burst's and
// the finisher's overlay and zoom (the main hero's only, undone by a grab), and the buff.
#include <cmath>

#include "Kit5Fixture.h"
#include "combat/damage/BulletPlayer.h"

namespace fb::test {
namespace {

// The tests start skills by type, not by button: type 0 is the boomerang, 1 the burst, 2 the blade
// ring, 3 the buff and 4 the finisher, though the finisher sits on button 3.
class Kit5SkillTest : public Kit5World {};

// Holds the attack button through a legendary combo and checks on each frame for new daggers, the
// sorting layer and the end of the attack.
TEST_F(Kit5SkillTest, TheFifthStepThrowsOneDaggerPerFanPointAndTheAngledOnesGoBack) {
    auto h = spawnPlayer5({-4, 0});
    // The fifth step needs a legendary weapon; with a normal one the chain stops after three steps
    // and no fan is thrown.
    h->typeItemDetail = TypeItemDetail::Legendary;
    const size_t points = h->posCallEffectSkill.size() - 1;  // point 0 is the throwing point
    ASSERT_EQ(points, 5u);
    Counter daggers{knife};
    long firstFrame = -1, lastFrame = -1;
    bool landInStep5 = false;
    hold("Attack", true);
    // The button is let go at frame 90 and the loop may end only after that, once the last step
    // has finished. The cap of 240 frames keeps a combo that never ends from hanging the test.
    for (int i = 0; i < 4 * 60; ++i) {
        if (i == 90) hold("Attack", false);
        frames(1);
        landInStep5 |= h->CurrentAnimation() == "attack5" && h->sortingLayer() == "Land";
        const size_t before = daggers.count();
        watch(daggers);
        // A rise in the count dates the new daggers. If the five came over several frames,
        // lastFrame would move past firstFrame and the comparison below would fail.
        if (daggers.count() > before) {
            if (firstFrame < 0) firstFrame = frameNo;
            lastFrame = frameNo;
        }
        if (i > 90 && !h->isAttacking) break;
    }
    EXPECT_EQ(h->count("attack5"), 1);
    EXPECT_EQ(daggers.count(), points);
    EXPECT_EQ(firstFrame, lastFrame);  // all at once
    EXPECT_TRUE(landInStep5);          // the fifth step draws on "Land" from its throw
    EXPECT_EQ(h->sortingLayer(), "Player");
    // Nothing was in their way: every dagger is back in the pool after its flight.
    seconds(1.0f);
    // count() keeps every dagger seen, while alive() drops as they return, so 5 seen and 0 alive
    // means all of them came back. The pool query below also covers a dagger the counter never
    // saw.
    EXPECT_EQ(daggers.alive(), 0u);
    EXPECT_TRUE(activeOf(*knife).empty());
}

// Throws one angled dagger by hand, without a combo, once for each facing.
TEST_F(Kit5SkillTest, AnAngledDaggerThatMissesGoesBackAtTheEndOfItsFlight) {
    auto h = spawnPlayer5();
    struct Case { const char* name; bool flipped; } cases[] = {{"facing right", false}, {"facing left", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h->FlipCharacter(c.flipped);
        frames(1);
        const Vec2 from = h->posCallEffectSkill[2]->transform().position();
        Object& o = world.pool().spawn(*knife, from, c.flipped, 10);
        LifeRef<Object> dagger(&o);
        // The direction sign has to agree with the flip given to spawn: -1 when facing left, 1
        // when facing right.
        o.getComponent<BulletPlayer>()->Move(c.flipped ? -1.0f : 1.0f, 10, h->fanAngled, nullptr);
        frames(3);
        ASSERT_TRUE(dagger);
        EXPECT_EQ(dagger->transform().position().x > from.x, !c.flipped);  // it flies the way the hero faces
        EXPECT_GT(dagger->transform().position().y, from.y);                // and up along its angle
        seconds(0.5f);
        EXPECT_FALSE(dagger);
    }
}

TEST_F(Kit5SkillTest, EightBladesGoOutAndAllComeBackToTheHero) {
    auto h = spawnPlayer5();
    ASSERT_EQ(h->posSkill3.size(), 8u);
    Counter blades{blade};
    useSkillType(2);
    ASSERT_TRUE(h->isSkill);
    float farthest[8] = {};
    bool homing = false;
    const float start = now();
    // Stays at -1 until the whole ring is home, which also keeps the loop running. If the blades
    // never return, the check against timeWaitSkill3 fails on the -1.
    float allBack = -1;
    for (int i = 0; i < 5 * 60 && allBack < 0; ++i) {
        frames(1);
        watch(blades);
        // The bound of 8 protects the farthest array should more blades than expected be seen.
        for (size_t k = 0; k < blades.seen.size() && k < 8; ++k)
            if (Object* b = blades.seen[k].get()) {
                // The reach is measured from one unit above the hero's origin, and only the
                // largest value counts because the blades come back.
                farthest[k] = std::max(farthest[k], (b->transform().position() - h->transform().position() - Vec2{0, 1}).length());
                homing |= b->getComponent<ReturnHome>()->homing();
            }
        // Nothing is alive before the throw either, so the full count of 8 is required before an
        // empty sky means that all are home.
        if (blades.count() == 8 && blades.alive() == 0) allBack = now() - start;
    }
    EXPECT_EQ(blades.count(), 8u);
    for (float f : farthest) EXPECT_GT(f, h->bladeDistance - 0.5f);  // each went out its 4 units
    EXPECT_TRUE(homing);
    // Home after the wait, by reaching the hero, well before their lifetime would end them.
    EXPECT_GT(allBack, h->timeWaitSkill3);
    // The bound is 3.2 s; a blade that merely ran out its lifetime would come later and fail here.
    EXPECT_LT(allBack, 0.8f * 4.0f);
    EXPECT_FALSE(h->isSkill);
}

TEST_F(Kit5SkillTest, TheBoomerangFliesOutThenHomesBackAndASecondOneFliesStraight) {
    auto h = spawnPlayer5();
    Counter thrown{boomerang};
    useSkillType(0);
    float farthest = 0, back = -1;
    const float start = now();
    for (int i = 0; i < 4 * 60 && back < 0; ++i) {
        frames(1);
        watch(thrown);
        // A null blade has two meanings: with a count of 0 nothing has been thrown yet, otherwise
        // the first blade has gone back and the time is taken.
        if (Object* b = thrown.count() ? thrown.seen[0].get() : nullptr)
            farthest = std::max(farthest, b->transform().position().x - h->transform().position().x);
        else if (thrown.count())
            back = now() - start;
    }
    // The straight throw uses the same template, so the counter sees both. Only the first one seen
    // is tracked for distance and return.
    EXPECT_EQ(thrown.count(), 2u);  // the boomerang and the straight throw
    EXPECT_GT(farthest, h->boomerangOut - 0.5f);
    EXPECT_GT(back, h->boomerangWait);
    EXPECT_LT(back, 3.0f);
    seconds(1.5f);
    EXPECT_TRUE(activeOf(*boomerang).empty());
    EXPECT_FALSE(h->isSkill);
}

// Without its hero a thrown blade has nothing to home on: it must not fly for ever.
TEST_F(Kit5SkillTest, ABoomerangWhoseHeroIsGoneGoesBackToThePool) {
    // The three ways to lose the hero differ for the blade: the object may be gone, present but
    // inactive, or present and active but dead.
    enum class Fate { destroyed, deactivated, killed };
    struct Case {
        const char* name;
        Fate fate;
        float after;  // seconds after the throw
    } cases[] = {
        {"the hero destroyed before the return", Fate::destroyed, 0.3f},
        {"the hero destroyed on the way back", Fate::destroyed, 0.8f},
        {"the hero deactivated on the way back", Fate::deactivated, 0.8f},
        {"the hero killed on the way back", Fate::killed, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = spawnPlayer5({-6, 0});
        LifeRef<Object> hero(&h->object());
        Counter thrown{boomerang};
        useSkillType(0);
        for (int i = 0; i < framesIn(c.after); ++i) {
            frames(1);
            watch(thrown);
        }
        ASSERT_GE(thrown.count(), 1u);
        if (c.fate == Fate::destroyed) world.destroy(h->object());
        else if (c.fate == Fate::deactivated) h->object().setActive(false);
        else {
            DamageAttack lethal;
            lethal.damage = 1e9f;
            h->TakeDamage(lethal);
        }
        // Watching goes on after the hero's loss so that a late second throw is counted too. A
        // blade that never returns ends the loop at 300 frames and fails the check below.
        for (int i = 0; i < 5 * 60 && thrown.alive() > 0; ++i) {
            frames(1);
            watch(thrown);
        }
        EXPECT_EQ(thrown.alive(), 0u);
        EXPECT_TRUE(activeOf(*boomerang).empty());
        // The hero may already be gone, so the cleanup goes through the life reference; a hero
        // left behind would carry over into the next case.
        if (Object* o = hero.get()) world.destroy(*o);
        frames(1);
    }
}

TEST_F(Kit5SkillTest, TheBurstAndTheFinisherDarkenAndZoomForTheMainHeroOnly) {
    struct Case {
        const char* name;
        int skillType;
        bool ally;
        bool grab;  // cut short by a grab mid-skill
    } cases[] = {
        {"the burst", 1, false, false},
        {"the finisher", 4, false, false},
        {"the burst cut short by a grab", 1, false, true},
        {"the finisher cut short by a grab", 4, false, true},
        {"an ally's burst", 1, true, false},
        {"an ally's finisher", 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto h = spawnPlayer5();
        h->isAI = c.ally;
        // The HUD outlives each case and its counter keeps growing, so an ally's run is compared
        // with the value from before the skill.
        const int shown = hud->shownTimes(SkillHud::Piece::dark2);
        useSkillType(c.skillType);
        ASSERT_TRUE(h->isSkill);
        bool zoomed = false, dark = false, land = false;
        // Overlay, zoom and layer are temporary, so they are collected over 60 frames. A grab
        // comes after this window, when the effects have already been seen.
        for (int i = 0; i < 60; ++i) {
            frames(1);
            zoomed |= camera->fieldOfView() > 43.5f;
            dark |= hud->shown(SkillHud::Piece::dark2);
            land |= h->sortingLayer() == "Land";
        }
        EXPECT_EQ(zoomed, !c.ally);
        EXPECT_EQ(dark, !c.ally);
        if (c.ally) {
            EXPECT_EQ(hud->shownTimes(SkillHud::Piece::dark2), shown);
        }
        if (c.skillType == 4) {
            EXPECT_TRUE(land);
        }
        if (c.grab) {
            h->Catch(0.5f);
            // No frame runs between the grab and these checks: Catch itself must end the skill and
            // switch the effect off.
            EXPECT_FALSE(h->isSkill);
            EXPECT_FALSE(h->effectSkill2->activeSelf());
        } else {
            untilSkillEnds();
        }
        // The wait outlasts the 0.5 s grab, so anything still pending from the cancelled skill
        // would show up in the checks below.
        seconds(2.0f);
        EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));
        EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
        EXPECT_EQ(h->sortingLayer(), "Player");
        EXPECT_FALSE(h->effectSkill2->activeSelf());
        world.destroy(h->object());
        frames(1);
    }
}

TEST_F(Kit5SkillTest, TheBuffAddsFourFifthsOfTheAttackForFiveSecondsWithTheHudEffectOfTheMainHero) {
    for (bool ally : {false, true}) {
        SCOPED_TRACE(ally ? "an ally" : "the main hero");
        auto h = spawnPlayer5();
        h->isAI = ally;
        const int shown = hud->shownTimes(SkillHud::Piece::buff);
        useSkillType(3);
        EXPECT_FLOAT_EQ(h->bonusShare(HeroShare::skill), 0.8f * h->attackStartNow());
        // The total equals the skill's share, so nothing else adds to it: an attack of 100 gives a
        // bonus of 80.
        EXPECT_FLOAT_EQ(h->bonusAttack, 0.8f * h->attackStartNow());
        EXPECT_EQ(hud->shown(SkillHud::Piece::buff), !ally);
        EXPECT_EQ(hud->shownTimes(SkillHud::Piece::buff) - shown, ally ? 0 : 1);
        EXPECT_TRUE(h->effectSkill3->activeSelf());
        // The two waits bracket the end of the buff: with 5 s, the checks fall at about 4.8 s,
        // still on, and 5.2 s, gone.
        seconds(h->timeSkill3 - 0.2f);
        EXPECT_EQ(hud->shown(SkillHud::Piece::buff), !ally);
        EXPECT_GT(h->bonusAttack, 0.0f);
        seconds(0.4f);
        EXPECT_EQ(h->bonusAttack, 0.0f);
        EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
        EXPECT_FALSE(h->effectSkill3->activeSelf());
        world.destroy(h->object());
        frames(1);
    }
}

// The buff is started first and the burst 50 frames later, so both are running when the hero is
// switched off.
TEST_F(Kit5SkillTest, DeactivationEndsTheBuffAndTheBurstAndClearsLifeSteal) {
    auto h = spawnPlayer5();
    useSkillType(3);
    frames(50);
    useSkillType(1);
    frames(20);
    ASSERT_TRUE(h->effectSkill2->activeSelf());
    ASSERT_TRUE(hud->shown(SkillHud::Piece::buff));
    // Everything below is checked without running a frame, so the cleanup has to happen within the
    // deactivation and cannot wait for a later update.
    h->object().setActive(false);
    EXPECT_EQ(h->bonusAttack, 0.0f);
    EXPECT_FALSE(h->effectSkill2->activeSelf());
    EXPECT_FALSE(h->effectSkill3->activeSelf());
    EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));
    EXPECT_FALSE(h->canAddBlood);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);
}

}  // namespace
}  // namespace fb::test
