// The briefing's booster slots: a slot set with a booster shows it, an empty one hides
// its content, and the briefing fills the slots with the boosters armed for the level.
#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "menu/briefing/MissionSkillUI.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/map/SelectLevel.h"
#include "MenuFixture.h"
#include "platform/store/Preferences.h"
#include "platform/ui/UiImage.h"

namespace fb::test {
namespace {

using BriefingBoosters = MenuFixture;

// Works on a slot built by hand in its own World, without opening the menu. The content object is
// the icon's own object, so SetEmpty hiding the content also hides the icon.
TEST_F(BriefingBoosters, ASlotShowsItsBoosterOrHidesItsContent) {
    World w;
    Object& slot = w.createObject("Slot");
    auto& ui = slot.addComponent<MissionSkillUI>();
    ui.imgIcon = Ref<UiImage>(&w.createObject("Icon", &slot).addComponent<UiImage>());
    ui.go = Ref<Object>(&ui.imgIcon->object());
    ui.SetData("Time Control", "booster_0");
    EXPECT_TRUE(ui.isSet);
    EXPECT_TRUE(ui.go->activeSelf());
    EXPECT_EQ(ui.imgIcon->sprite, "booster_0");
    EXPECT_EQ(ui.nameItem, "Time Control");
    ui.SetEmpty();
    EXPECT_FALSE(ui.isSet);
    EXPECT_FALSE(ui.go->activeSelf());
}

TEST_F(BriefingBoosters, TheBriefingFillsItsSlotsWithTheArmedBoosters) {
    openMenu();
    // The booster ids come from DataControl, so they can be read only once the menu is open. The
    // preferences must then be written before ShowBriefing, which fills the slots.
    ASSERT_NE(DataControl::Ins(), nullptr);
    const auto& boosters = DataControl::Ins()->dataItem.listSkillItem;
    ASSERT_GE(boosters.size(), 4u);
    Preferences::global().setInt(PrefsKeys::SkillUse(boosters[1].id), 2);
    Preferences::global().setInt(PrefsKeys::SkillUse(boosters[3].id), 2);
    hub().selectLevel->setActive(true);
    frames(2);
    SelectLevel::Ins()->ShowBriefing();
    frames(2);
    auto& briefing = *find("MissionTarget").getComponent<MissionTargetUI>();
    ASSERT_EQ(briefing.listSkill.size(), 4u);
    // Armed boosters are packed from the first slot in list order, not placed at their own index:
    // entries 1 and 3 land in slots 0 and 1, leaving slots 2 and 3 empty.
    const MissionSkillUI& first = *briefing.listSkill[0];
    EXPECT_TRUE(first.isSet);
    EXPECT_EQ(first.nameItem, boosters[1].nameItem);
    EXPECT_EQ(first.imgIcon->sprite, boosters[1].icon);
    // Unlike activeSelf, this also fails if a parent of the slot is hidden.
    EXPECT_TRUE(first.go->activeInHierarchy());
    EXPECT_EQ(briefing.listSkill[1]->nameItem, boosters[3].nameItem);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_FALSE(briefing.listSkill[i]->isSet);
        EXPECT_FALSE(briefing.listSkill[i]->go->activeSelf());
    }
}

}  // namespace
}  // namespace fb::test
