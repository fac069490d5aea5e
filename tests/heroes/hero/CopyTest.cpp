// The hero's copies: the hostile copy's set-up and floating bar, and a summoned ally's
// statistics.
#include "heroes/HeroFixture.h"

namespace fb::test {
namespace {

class CopyTest : public HeroWorld {
protected:
    // A copy of the Player1 hero beside the main one; `hostile` makes it a hostile copy,
    // otherwise a summoned ally.
    TestKit& spawnCopy(bool hostile) {
        copyTemplate = Template{"Copy", [hostile](Object& o) {
                                    auto& kit = o.addComponent<TestKit>();
                                    (hostile ? kit.isEnemy : kit.isAI) = true;
                                    buildHero(o, kit, HeroRig{"skeletons/player1"});
                                }};
        TestKit& c = *world.pool().spawn(copyTemplate, {3, 0}).getComponent<TestKit>();
        frames(1);
        return c;
    }
    Template copyTemplate;
};

// A copy made hostile floats its own bar under it, fights at 35% of the main hero and
// wears the main hero's weapon skin.
TEST_F(CopyTest, AHostileCopyHasItsBarAThirdOfTheStrengthAndTheHerosSkin) {
    TestKit& h = spawnHero();
    h.skillIndex = 3;
    TestKit& c = spawnCopy(true);
    ASSERT_NE(c.healthBarCopy(), nullptr);
    EXPECT_EQ(&c.healthBarCopy()->object().parent()->transform(), &c.transform());
    EXPECT_NEAR(c.healthBarCopy()->transform().position().y, c.transform().position().y - 0.23f, 1e-4f);
    EXPECT_EQ(c.healthBarCopy()->fill, 1);
    EXPECT_FLOAT_EQ(c.hp, 0.35f * h.hp);
    EXPECT_FLOAT_EQ(c.currentHP, c.hp);
    EXPECT_FLOAT_EQ(c.attackStartValue(), 0.35f * h.attackStartValue());
    EXPECT_FLOAT_EQ(c.moveSpeed2, 0.35f * h.moveSpeed2);
    EXPECT_EQ(c.ani()->skeleton()->skin().name, h.skinPlayer[3]);
    EXPECT_EQ(h.healthBarCopy(), nullptr);  // the main hero has the HUD's bar
}

// Flipping the copy mirrors its bar back, so it drains towards the left either way.
TEST_F(CopyTest, AHostileCopysBarReadsRightAfterAFlip) {
    spawnHero();
    TestKit& c = spawnCopy(true);
    CopyHealthBar& bar = *c.healthBarCopy();
    for (bool flip : {true, false, true}) {
        c.FlipCharacter(flip);
        EXPECT_EQ(c.transform().worldFlipped(), flip);
        EXPECT_TRUE(bar.readsLeftToRight()) << flip;
    }
}

// A hit on the copy lowers its own bar; no damage number rises from it.
TEST_F(CopyTest, AHitLowersTheCopysBarAndShowsNoDamageNumber) {
    spawnHero();
    TestKit& c = spawnCopy(true);
    level->numbers.clear();
    DamageAttack hit;
    hit.canHurt = true;
    hit.damage = c.hp / 4;
    c.TakeDamage(hit);
    EXPECT_FLOAT_EQ(c.currentHP, 0.75f * c.hp);
    EXPECT_FLOAT_EQ(c.healthBarCopy()->fill, 0.75f);
    EXPECT_TRUE(level->numbers.empty());
}

// A summoned ally's set-up: half the main hero's hit points and attack, its combo,
// skills, weapon rarity and weapon skin.
TEST_F(CopyTest, InitAIGivesTheAllyHalfTheHeroAndItsWeapon) {
    TestKit& h = spawnHero();
    h.skillIndex = 5;
    h.maxSkill = 3;
    h.maxComboAttack = 4;
    h.typeItemDetail = TypeItemDetail::Rare;
    TestKit& a = spawnCopy(false);
    a.currentHP = 1;
    a.InitAI();
    EXPECT_FLOAT_EQ(a.hp, 0.5f * h.hp);
    EXPECT_FLOAT_EQ(a.currentHP, a.hp);
    EXPECT_FLOAT_EQ(a.attackStartValue(), 0.5f * h.attackStartValue());
    EXPECT_EQ(a.maxSkill, 3);
    EXPECT_EQ(a.maxComboAttack, 4);
    EXPECT_EQ(a.typeItemDetail, TypeItemDetail::Rare);
    EXPECT_EQ(a.ani()->skeleton()->skin().name, h.skinPlayer[5]);
    EXPECT_EQ(a.healthBarCopy(), nullptr);
}

}  // namespace
}  // namespace fb::test
