// One scripted level with the third hero's real kit and template: she runs, turns, jumps
// and shoots in the air, dashes, chains her combos with a normal and with a legendary
// bow, uses each skill on its button, waits for a cooldown, takes hits and dies.
#include "Kit3Fixture.h"
#include "core/save/MyUtils.h"
#include "data/item/Bag.h"

namespace fb::test {
namespace {

class Kit3ScenarioTest : public Kit3World {};

TEST_F(Kit3ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 12;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer3.json", rec, false, kSentinelPassword));
    Ref<Player3Probe> h = spawnPlayer3({-14, 0});
    ASSERT_TRUE(h->canChangeAni);
    ASSERT_EQ(state(), GameState::playing);
    ASSERT_EQ(h->maxSkill, 4);
    panel->LoadSkill(h->level, h->listSkillHero, h->iconAtk, h->iconDash, h->iconJump);
    int airShots = 0;
    expectOpening(runTurnJumpDash([&] { airShots = std::max(airShots, h->jumpShots()); }));
    EXPECT_GE(airShots, 2);

    // A normal bow: three steps, three arrows.
    seconds(3);  // the air attack's arrows are gone
    Ref<Dummy> d(&spawnDummy(h->transform().position() + Vec2{3.0f, 0}, 50));
    Counter first{shots[0]}, second{shots[9]}, third{shots[10]}, fourth{shots[7]};
    play("0 button down Attack\n48 button up Attack\n");
    watchFrames(49, [&] { watch(first), watch(second), watch(third), watch(fourth); });
    for (int i = 0; i < 120 && h->isAttacking; ++i) {
        frames(1);
        watch(first), watch(second), watch(third), watch(fourth);
    }
    EXPECT_EQ(first.count() + second.count() + third.count(), 3u);
    EXPECT_EQ(fourth.count(), 0u);
    EXPECT_GE(d->taken.size(), 2u);

    // A legendary bow from the bag: five steps.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 201, TypeItem::WeaponBow, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponBow, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer3.json", rec, false, kSentinelPassword));
    h->LoadDataHero();
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    combo(80);
    EXPECT_EQ(h->count("attack5"), 1);

    // The four buttons: fan, rapid fire, recoil shot, barrage.
    const float firstFan = now();
    skillButton(0);
    EXPECT_EQ(h->CurrentAnimation(), "skill1");
    untilSkillEnds();
    EXPECT_TRUE(panel->btnSkills[0]->isCoolDown);
    skillButton(0);
    EXPECT_FALSE(h->isSkill);  // cooling down
    skillButton(1);
    EXPECT_TRUE(h->isRapidFire());
    untilSkillEnds();
    EXPECT_FALSE(h->isRapidFire());
    skillButton(2);
    EXPECT_EQ(h->CurrentAnimation(), "skill2");
    untilSkillEnds();
    skillButton(3);
    EXPECT_EQ(h->CurrentAnimation(), "skill5");
    untilSkillEnds();
    seconds(2);  // the rains fall
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));

    seconds(std::max(0.1f, firstFan + h->listSkillHero[0].timeCoolDown + 0.1f - now()));
    skillButton(0);
    EXPECT_TRUE(h->isSkill);
    untilSkillEnds();

    seconds(0.5f);
    Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 50));
    expectHitThenDeathToGameOver(*h, *foe);
}

}  // namespace
}  // namespace fb::test
