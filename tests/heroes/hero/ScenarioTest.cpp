// One scripted level: the hero runs, turns, jumps, strikes in the air, dashes, chains
// its combos with a normal and with a legendary weapon, uses each unlocked skill and
// waits for its cooldown, takes hits and dies.
#include "heroes/HeroFixture.h"

#include "core/save/MyUtils.h"
#include "data/item/Bag.h"

namespace fb::test {
namespace {

class ScenarioTest : public HeroWorld {
protected:
    int started(const std::string& name) const {
        return static_cast<int>(std::count(hero->started.begin(), hero->started.end(), name));
    }
};

TEST_F(ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    // A level-12 hero, so four skills are unlocked.
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 12;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", rec, false, kSentinelPassword));
    TestKit& h = spawnHero();
    ASSERT_EQ(state(), GameState::playing);
    panel->LoadSkill(h.level, h.listSkillHero, h.iconAtk, h.iconDash, h.iconJump);

    play(kRunTurnJumpDash);
    float maxX = 0, xAfterRun = 0;
    bool turnedLeft = false, airAttack = false, landingStrike = false, dashed = false;
    watchFrames(200, [&] {
        const float x = h.transform().position().x;
        maxX = std::max(maxX, x);
        if (frameNo == 37) xAfterRun = x;
        turnedLeft |= h.isFlipChar;
        airAttack |= h.isJumping() && h.CurrentAnimation() == "jump_attack";
        landingStrike |= h.isJumpDownAtk();
        dashed |= h.isDashing();
    });
    EXPECT_GT(xAfterRun, 2.5f);
    EXPECT_TRUE(turnedLeft);
    EXPECT_FALSE(h.isFlipChar);
    EXPECT_TRUE(airAttack);
    EXPECT_TRUE(landingStrike);
    EXPECT_TRUE(dashed);
    EXPECT_GT(h.transform().position().x, xAfterRun + 5);  // the dash's 6 units
    EXPECT_EQ(h.CurrentAnimation(), "idle");

    // A normal weapon: three steps.
    Dummy& d = spawnDummy(h.transform().position() + Vec2{1.3f, 0}, 50);
    play("0 button down Attack\n48 button up Attack\n");
    frames(49);
    for (int i = 0; i < 80 && h.isAttacking; ++i) frames(1);
    EXPECT_EQ(started("attack3"), 1);
    EXPECT_EQ(started("attack4"), 0);
    EXPECT_GE(d.taken.size(), 3u);

    // A legendary weapon (the bag's Heroic Sword, loaded again): five steps.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 1, TypeItem::WeaponSwood, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponSwood, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer1.json", rec, false, kSentinelPassword));
    h.LoadDataHero();
    ASSERT_EQ(h.typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    d.taken.clear();
    play("0 button down Attack\n72 button up Attack\n");
    frames(73);
    for (int i = 0; i < 80 && h.isAttacking; ++i) frames(1);
    EXPECT_EQ(started("attack5"), 1);
    EXPECT_GE(d.taken.size(), 5u);

    // Every unlocked skill, then the first again once its cooldown is over.
    play(R"(
        0    button down Skill1
        1    button up Skill1
        45   button down Skill1
        46   button up Skill1
        90   button down Skill2
        91   button up Skill2
        180  button down Skill3
        181  button up Skill3
        270  button down Skill4
        271  button up Skill4
    )");
    std::vector<int> used;
    watchFrames(300, [&] {
        for (int i = 0; i < 4; ++i)
            if (h.isSkill && h.CurrentAnimation() == h.GetNameSkill(h.listSkillHero[i].typeName) &&
                (used.empty() || used.back() != i))
                used.push_back(i);
    });
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(started("skill1"), 1);  // the second Skill1 was still cooling down
    EXPECT_TRUE(panel->btnSkills[3]->isCoolDown);
    for (int i = 0; i < 120 && h.isSkill; ++i) frames(1);  // the fourth skill ends
    seconds(std::max(0.1f, h.listSkillHero[0].timeCoolDown - 5.5f));
    tap("Skill1");
    EXPECT_TRUE(h.isSkill);
    EXPECT_EQ(started("skill1"), 2);
    seconds(1.0f);

    // Hits, then a lethal one.
    expectHitThenDeathToGameOver(h, d);
}

}  // namespace
}  // namespace fb::test
