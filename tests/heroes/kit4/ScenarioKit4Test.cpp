// One scripted level with the fourth hero's real kit and template: he runs, turns, jumps
// and strikes in the air, dashes, chains his combos with a normal and with a legendary
// spear, uses each skill on its button (the finisher calling an ally), waits for a
// cooldown, takes hits and dies.
#include "../kit/KitWorld.h"
#include "core/save/MyUtils.h"
#include "data/item/Bag.h"
#include "heroes/autoplay/PlayerAIAutoAtk.h"
#include "heroes/kit4/Player4Template.h"
#include "heroes/roster/HeroKits.h"

namespace fb::test {
namespace {

class Kit4ScenarioTest : public KitWorld<Player4Control> {
protected:
    // The kit as the roster's main template builds it: the finisher calls its ally.
    static void buildMain(Object& o, Player4Control& kit) {
        buildPlayer4(o, kit);
        kit.allyTemplate = heroKit(HeroType::Player4).ally;
    }
    // Heroes driven by an ally's autoplayer.
    std::vector<PlayerControl*> allies() {
        std::vector<PlayerControl*> out;
        for (Object* r : world.roots())
            if (r->activeSelf() && r->getComponent<PlayerAIAutoAtk>()) out.push_back(r->getComponent<PlayerControl>());
        return out;
    }
};

TEST_F(Kit4ScenarioTest, AScriptedLevelFromAppearanceToGameOver) {
    HeroInfo2 rec;
    rec.isUnlock = true;
    rec.currentLevel = 12;
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer4.json", rec, false, kSentinelPassword));
    Ref<Probe> h = spawnKit(buildMain, {-14, 0});
    ASSERT_TRUE(h->canChangeAni);
    ASSERT_EQ(state(), GameState::playing);
    ASSERT_EQ(h->maxSkill, 4);
    panel->LoadSkill(h->level, h->listSkillHero, h->iconAtk, h->iconDash, h->iconJump);
    expectOpening(runTurnJumpDash());

    // A normal spear: three steps.
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Normal);
    Dummy& d = spawnDummy(h->transform().position() + Vec2{1.6f, 0}, 50);
    combo(48);
    EXPECT_EQ(h->count("attack3"), 1);
    EXPECT_EQ(h->count("attack4"), 0);
    EXPECT_GE(d.taken.size(), 2u);

    // A legendary spear from the bag: five steps, the last bursting the dark blast.
    DataItem2 bag;
    bag.listData.push_back(DataItemInfo2(1, 301, TypeItem::WeaponSpear, TypeItemDetail::Legendary, 1));
    ASSERT_TRUE(MyUtils::SaveData("DataItem.json", bag, false, kSentinelPassword));
    rec.slotItems[0] = {TypeItem::WeaponSpear, true, 1};
    ASSERT_TRUE(MyUtils::SaveData("DataPlayer4.json", rec, false, kSentinelPassword));
    h->LoadDataHero();
    ASSERT_EQ(h->typeItemDetail, TypeItemDetail::Legendary);
    frames(60);
    combo(80);
    EXPECT_EQ(h->count("attack5"), 1);

    // The four buttons: phantom, spikes, rain, finisher (it calls an ally).
    const float firstPhantom = now();
    skillButton(0);
    EXPECT_EQ(h->CurrentAnimation(), "skill1");
    untilSkillEnds(10);
    EXPECT_EQ(h->count("skill1_end"), 1);
    EXPECT_TRUE(panel->btnSkills[0]->isCoolDown);
    skillButton(0);
    EXPECT_FALSE(h->isSkill);  // cooling down
    skillButton(1);
    EXPECT_EQ(h->CurrentAnimation(), "skill2");
    untilSkillEnds(10);
    EXPECT_EQ(h->count("skill2_loop"), 1);
    skillButton(2);
    EXPECT_EQ(h->CurrentAnimation(), "skill4");
    untilSkillEnds(10);
    seconds(1);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::xich));
    skillButton(3);
    EXPECT_EQ(h->CurrentAnimation(), "skill5");
    untilSkillEnds(10);
    EXPECT_FALSE(hud->shown(SkillHud::Piece::dark));
    EXPECT_EQ(allies().size(), 1u);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 43);

    seconds(std::max(0.1f, firstPhantom + h->listSkillHero[0].timeCoolDown + 0.1f - now()));
    skillButton(0);
    EXPECT_TRUE(h->isSkill);
    untilSkillEnds(10);

    seconds(0.5f);
    Dummy& foe = spawnDummy(h->transform().position() + Vec2{1.0f, 0}, 50);
    expectHitThenDeathToGameOver(*h, foe);
}

}  // namespace
}  // namespace fb::test
