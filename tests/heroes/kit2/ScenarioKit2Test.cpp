// One scripted level with the second hero's real kit and template: he runs, turns, jumps
// and strikes in the air, dashes, chains his combos with a normal and with a legendary
// hammer, uses each skill on its button (the whirl while he runs), waits for a cooldown,
// takes hits (none while the guard holds) and dies.
#include "Kit2Fixture.h"
#include "core/save/MyUtils.h"
#include "data/item/Bag.h"

namespace fb::test {
namespace {

class Kit2ScenarioTest : public Kit2World {};

TEST_F(Kit2ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 12;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer2.json", rec, false, kSentinelPassword));
    Ref<Player2Probe> h = spawnPlayer2({-14, 0});
    ASSERT_TRUE(h->canChangeAni);
    ASSERT_EQ(state(), GameState::playing);
    ASSERT_EQ(h->maxSkill, 4);
    panel->LoadSkill(h->level, h->listSkillHero, h->iconAtk, h->iconDash, h->iconJump);
    bool shook = false;
    expectOpening(runTurnJumpDash([&] { shook |= camera->isShaking(); }), 2.0f);
    EXPECT_EQ(h->count(h->aniJumpAtk[1]), 1);
    EXPECT_TRUE(shook);  // the landing strike shakes the camera

    // A normal hammer: three steps, the second bursting the dark blast.
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Normal);
    Ref<Dummy> d(&spawnDummy(h->transform().position() + Vec2{1.4f, 0}, 50));
    combo(48);
    EXPECT_EQ(h->count("attack3"), 1);
    EXPECT_EQ(h->count("attack4"), 0);
    EXPECT_GE(d->taken.size(), 3u);
    EXPECT_EQ(h->sortingLayer(), "Player");

    // A legendary hammer from the bag: five steps.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 101, TypeItem::WeaponHammer, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponHammer, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer2.json", rec, false, kSentinelPassword));
    h->LoadDataHero();
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    Ref<Dummy> d5(&spawnDummy(h->transform().position() + Vec2{1.4f, 0}, 50));
    combo(80);
    EXPECT_EQ(h->count("attack5"), 1);
    EXPECT_GE(d5->taken.size(), 5u);

    // The four buttons: whirl (run with it), guard, ground wave, finishing blow.
    ASSERT_EQ(h->GetNameSkill(h->listSkillHero[0].typeName), "skill1");
    const float firstWhirl = now();
    skillButton(0);
    ASSERT_TRUE(h->isWhirling());
    const float xWhirl = h->transform().position().x;
    hold("MoveRight", true);
    seconds(1);
    hold("MoveRight", false);
    EXPECT_GT(h->transform().position().x, xWhirl + 1.5f);
    untilSkillEnds();
    EXPECT_FALSE(h->isWhirling());
    EXPECT_TRUE(panel->btnSkills[0]->isCoolDown);
    skillButton(0);
    EXPECT_FALSE(h->isSkill);  // still cooling down

    Ref<Dummy> foe(&spawnDummy(h->transform().position() + Vec2{1.2f, 0}, 50));
    skillButton(1);
    untilSkillEnds();
    ASSERT_TRUE(h->isGuarding());
    const float guarded = h->currentHP;
    strike(*foe);
    EXPECT_FLOAT_EQ(h->currentHP, guarded);  // sent back instead
    EXPECT_FLOAT_EQ(foe->taken.back().damage, 25);
    ASSERT_TRUE(waitFor([&] { return !h->isGuarding(); }, 4));

    skillButton(2);
    ASSERT_TRUE(waitFor([&] { return live(player2WaveTemplate()) > 0; }, 1));
    untilSkillEnds();

    skillButton(3);
    EXPECT_TRUE(hud->shown(SkillHud::Piece::dark));
    untilSkillEnds();
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
    EXPECT_EQ(h->sortingLayer(), "Player");
    std::vector<std::string> skills;
    for (const std::string& n : h->started)
        if (n.rfind("skill", 0) == 0 && (skills.empty() || skills.back() != n)) skills.push_back(n);
    EXPECT_EQ(skills, (std::vector<std::string>{"skill1", "skill2", "skill4", "skill5"}));

    // The whirl again once its cooldown is over.
    seconds(std::max(0.1f, firstWhirl + h->listSkillHero[0].timeCoolDown + 0.1f - now()));
    skillButton(0);
    EXPECT_TRUE(h->isWhirling());
    untilSkillEnds();

    // Hits from a foe beside him, then a lethal one.
    seconds(0.5f);
    Ref<Dummy> last(&spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 50));
    expectHitThenDeathToGameOver(*h, *last);
}

}  // namespace
}  // namespace fb::test
