// Pictures of the equipment screen (build folder, menu-shots/): both tabs, the upgrade
// popup and the skill panel, each checked for text boxes that overlap or leave their panel.
#include <filesystem>

#include "MenuFixture.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/wallet/DataCoin.h"
#include "menu/equip/EquipUI.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Text.h"
#include "support/LayoutCheck.h"

namespace fb::test {

class EquipShots : public MenuFixture {
protected:
    // Draws the world as it stands and advances no game time, so a caller must run any frames a
    // popup needs before calling. The ASSERT returns only from this helper: a picture that can't
    // be saved fails the test, but the remaining steps still run.
    void shot(const std::string& name) {
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        setUiTextCache(&renderer.text());
        renderScene(*world, p);
        renderer.endFrame(false);
        std::filesystem::path out = std::filesystem::path(FB_BINARY_DIR) / "menu-shots";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(window->savePng((out / (name + ".png")).string()));
    }
    // Must stay declared above the renderer: members are initialised in declaration order and the
    // renderer's initialiser dereferences this pointer. Destruction runs in reverse, so the
    // renderer goes before its window.
    std::unique_ptr<Window> window = Window::headless(1280, 720);
    Renderer renderer{*window};
};

TEST_F(EquipShots, BothTabsTheUpgradeAndTheSkills) {
    Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    // Bag and wallet are saved before the menu opens, so the screen starts from them. The weapons
    // tab needs at least two entries, one to wear and one to select, upgrade and sell.
    DataItem2 bag;
    bag.Add(2, TypeItem::WeaponSwood, TypeItemDetail::Rare);
    bag.Add(5, TypeItem::WeaponSwood, TypeItemDetail::Legendary);
    bag.Add(101, TypeItem::WeaponHammer, TypeItemDetail::Normal);
    bag.Add(1001, TypeItem::Skin, TypeItemDetail::Normal);
    ASSERT_TRUE(saveBag(bag));
    ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(5000, 100), false, kSentinelPassword));
    openMenu();
    hub().selectLevel->setActive(true);
    seconds(1.0f);
    declineStarterPack();
    tap(button("BtnEquipment"));
    seconds(0.6f);
    tap(button("Bag0"));
    tap(button("BtnEquip"));
    // The first weapon is now worn. Selecting the second puts a worn item and a different selected
    // one in the same picture, and makes the second the subject of the upgrade popup.
    tap(button("Bag1"));
    seconds(0.3f);
    shot("equip_items");
    Object& equip = find("Equip");
    // The parts are checked before the whole screen, so a failure points to the panel at fault;
    // EXPECT lets the later checks and pictures go on.
    EXPECT_TRUE(textLayoutIsClean(*equip.findChild("EquipHeroPanel")));
    EXPECT_TRUE(textLayoutIsClean(*equip.findDescendant("Detail")));
    EXPECT_TRUE(textLayoutIsClean(*equip.findDescendant("Grid")));
    EXPECT_TRUE(textLayoutIsClean(equip));
    tap(button("BtnUpgrade"));
    seconds(0.5f);
    shot("equip_upgrade");
    EXPECT_TRUE(textLayoutIsClean(*find("EquipUpgrade").findChild("Content"), {"Title"}));
    tap(button("BtnNo"));
    tap(button("BtnSellSelect"));
    tap(button("Bag1"));
    shot("equip_sale");
    EXPECT_TRUE(textLayoutIsClean(equip));
    tap(button("BtnUnSelect"));
    tap(button("BtnTabSkills"));
    seconds(0.3f);
    shot("equip_skills");
    EXPECT_TRUE(textLayoutIsClean(*equip.findDescendant("SkillDetail")));
    EXPECT_TRUE(textLayoutIsClean(equip));
    tap(button("BtnTabItems"));
    // The second weapon again, because Sell is disabled for a worn item and the first is still
    // equipped.
    tap(button("Bag1"));
    tap(button("BtnSell"));
    seconds(0.5f);
    shot("equip_sell_item");
    EXPECT_TRUE(textLayoutIsClean(*find("SellItem").findChild("Content"), {"Title"}));
}

}  // namespace fb::test
