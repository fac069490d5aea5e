// The attack buffs of the kits side by side, each through its real template: the share
// of attackStart it adds (kit 2's aura adds none), how long it holds, the HUD buff effect
// it shows and later hides, and a damage pickup taken while it runs, whose own share
// outlives it. A kit joins the table with one row.
#include "heroes/HeroFixture.h"
#include "heroes/kit/SkillHud.h"
#include "heroes/roster/HeroKits.h"
#include "level/pickups/UIItemBuff.h"
#include "platform/camera/CameraRig.h"

namespace fb::test {
namespace {

class BuffTableTest : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hud = Ref<SkillHud>(&world.createObject("SkillHud").addComponent<SkillHud>());
        world.createObject("Camera").addComponent<CameraRig>();
        pickups = Ref<UIItemBuff>(&world.createObject("UIItemBuff").addComponent<UIItemBuff>());
    }
    Ref<SkillHud> hud;
    Ref<UIItemBuff> pickups;
};

struct BuffRow {
    HeroType hero;
    int skillType;   // the buff's skill type
    float share;     // of attackStart
    float seconds;   // how long it holds
};

const BuffRow kBuffs[] = {
    {HeroType::Player2, 2, 0.0f, 8},  // the aura: the HUD effect and embers, no value
    {HeroType::Player3, 2, 0.5f, 8},
    {HeroType::Player4, 2, 0.5f, 6},  // the war cry
    {HeroType::Player5, 3, 0.8f, 5},
};

TEST_F(BuffTableTest, EachBuffAddsItsShareForItsTimeAndAPickupTakenMeanwhileKeepsItsOwn) {
    for (const BuffRow& row : kBuffs) {
        SCOPED_TRACE(heroTypeName(row.hero));
        Object& o = world.pool().spawn(*heroKit(row.hero).main, {0, 0});
        Ref<PlayerControl> h(o.getComponent<PlayerControl>());
        h->LoadDataHero();
        h->StartAppear();
        ASSERT_TRUE(until([&] { return h->canChangeAni; }, 4));
        frames(1);
        int slot = -1;
        for (size_t i = 0; i < h->listSkillHero.size(); ++i)
            if (h->listSkillHero[i].typeName == row.skillType) slot = static_cast<int>(i);
        ASSERT_GE(slot, 0);
        h->listSkillHero[slot].usedTime = -100;
        const float buff = row.share * h->attackStartValue();

        h->UseSkill(slot);
        ASSERT_TRUE(h->isSkill);
        // The buff starts with its animation or at its start event.
        ASSERT_TRUE(until([&] { return hud->shown(SkillHud::Piece::buff); }, 1));
        EXPECT_FLOAT_EQ(h->bonusShare(HeroShare::skill), buff);
        EXPECT_FLOAT_EQ(h->bonusAttack, buff);
        EXPECT_TRUE(hud->shown(SkillHud::Piece::buff));

        // A damage pickup halfway through: both shares hold at once.
        seconds(row.seconds / 2);
        pickups->StartBuffDamage();
        frames(1);
        const float pickup = h->attack * 1.5f;
        EXPECT_FLOAT_EQ(h->bonusShare(HeroShare::pickup), pickup);
        EXPECT_FLOAT_EQ(h->bonusAttack, buff + pickup);

        // The buff ends on its own time; the pickup's share stays.
        seconds(row.seconds / 2 + 0.2f);
        EXPECT_EQ(h->bonusShare(HeroShare::skill), 0.0f);
        EXPECT_FALSE(hud->shown(SkillHud::Piece::buff));
        EXPECT_FLOAT_EQ(h->bonusAttack, pickup);
        // And the pickup's after its own 8 s.
        seconds(UIItemBuff::kBuffTime);
        EXPECT_EQ(h->bonusAttack, 0.0f);

        world.destroy(o);
        frames(1);
    }
}

}  // namespace
}  // namespace fb::test
