// One scripted level with the fifth hero's real kit and template: she runs, turns, jumps
// and strikes in the air, dashes, chains her combos with a normal and with a legendary
// dagger (the fifth step's fan), uses each skill on its button, waits for a cooldown,
// takes hits and dies.
#include "Kit5Fixture.h"
#include "core/save/MyUtils.h"
#include "data/item/Bag.h"

namespace fb::test {
namespace {

class Kit5ScenarioTest : public Kit5World {};

TEST_F(Kit5ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 20;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer5.json", rec, false, kSentinelPassword));
    Ref<Probe> h = spawnPlayer5({-14, 0});
    ASSERT_EQ(state(), GameState::playing);
    ASSERT_EQ(h->maxSkill, 4);
    panel->LoadSkill(h->level, h->listSkillHero, h->iconAtk, h->iconDash, h->iconJump);
    expectOpening(runTurnJumpDash());

    // A normal dagger: three steps and no fan.
    frames(30);
    Dummy& d = spawnDummy(h->transform().position() + Vec2{1.2f, 0}, 50);
    Ref<Dummy> foe1(&d);
    Counter fan{knife};
    play("0 button down Attack\n48 button up Attack\n");
    watchFrames(49, [&] { watch(fan); });
    for (int i = 0; i < 120 && h->isAttacking; ++i) {
        frames(1);
        watch(fan);
    }
    EXPECT_EQ(h->count("attack3"), 1);
    EXPECT_EQ(h->count("attack4"), 0);
    EXPECT_EQ(fan.count(), 0u);
    EXPECT_GE(foe1->taken.size(), 2u);
    world.destroy(foe1->object());

    // A legendary dagger from the bag: five steps, the last one's fan of five.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 401, TypeItem::WeaponDagger, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponDagger, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer5.json", rec, false, kSentinelPassword));
    h->LoadDataHero();
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    play("0 button down Attack\n80 button up Attack\n");
    watchFrames(81, [&] { watch(fan); });
    for (int i = 0; i < 120 && h->isAttacking; ++i) {
        frames(1);
        watch(fan);
    }
    EXPECT_EQ(h->count("attack5"), 1);
    EXPECT_EQ(fan.count(), 5u);

    // The four buttons: boomerang, burst, blade ring, finisher.
    Counter thrown{boomerang}, ring{blade};
    const float firstThrow = now();
    skillButton(0);
    EXPECT_EQ(h->CurrentAnimation(), "skill1");
    untilSkillEnds();
    EXPECT_TRUE(panel->btnSkills[0]->isCoolDown);
    skillButton(0);
    EXPECT_FALSE(h->isSkill);  // cooling down
    skillButton(1);
    EXPECT_EQ(h->CurrentAnimation(), "skill2");
    untilSkillEnds();
    skillButton(2);
    EXPECT_EQ(h->CurrentAnimation(), "skill3");
    for (int i = 0; i < 30; ++i) {
        frames(1);
        watch(thrown);
        watch(ring);
    }
    EXPECT_EQ(ring.count(), 8u);
    untilSkillEnds();
    skillButton(3);
    EXPECT_EQ(h->CurrentAnimation(), "skill5");
    untilSkillEnds();
    seconds(3);  // every thrown blade is home
    EXPECT_TRUE(activeOf(*boomerang).empty());
    EXPECT_TRUE(activeOf(*blade).empty());
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark2));
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);

    seconds(std::max(0.1f, firstThrow + h->listSkillHero[0].timeCoolDown + 0.1f - now()));
    skillButton(0);
    EXPECT_TRUE(h->isSkill);
    untilSkillEnds();

    seconds(2.0f);
    Dummy& foe = spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 50);
    expectHitThenDeathToGameOver(*h, foe);
}

}  // namespace
}  // namespace fb::test
