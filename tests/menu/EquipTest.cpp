// The equipment screen in the menu scene, clicked as a player would: the ways in (the map's
// button and badge, the briefing's change-equipment buttons, the bag-full dialog), equipping,
// upgrading, selling and bag slots, each read back from the save files.
#include "MenuFixture.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/Armory.h"
#include "data/item/BagSpace.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "menu/equip/DataItemBag.h"
#include "menu/equip/EquipStatic.h"
#include "menu/equip/GridSlotUI.h"
#include "menu/equip/EquipUI.h"
#include "menu/hub/Dialogs.h"
#include "platform/ui/Text.h"

namespace fb::test {

class EquipScreen : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
        DataItem2 bag;
        bag.Add(2, TypeItem::WeaponSwood, TypeItemDetail::Rare);      // 1
        bag.Add(1001, TypeItem::Skin, TypeItemDetail::Normal);       // 2
        bag.Add(3, TypeItem::WeaponSwood, TypeItemDetail::Normal);    // 3
        ASSERT_TRUE(saveBag(bag));
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(1000, 40), false, kSentinelPassword));
    }
    void openMap() {
        openMenu();
        hub().selectLevel->setActive(true);
        seconds(1.0f);
        declineStarterPack();
    }
    EquipUI& screen() { return *find("Equip").getComponent<EquipUI>(); }
    EquipStatic& panel() { return *screen().equipStatic; }
    DataItem2 bag() {
        DataItem2 b;
        loadBag(b);
        return b;
    }
    HeroInfo2 heroFile(const char* file = "DataPlayer1.json") {
        HeroInfo2 h;
        MyUtils::LoadGameData(file, h, kSentinelPassword);
        return h;
    }
    // A text of the hero card.
    std::string text(std::string_view name) {
        return find("EquipHeroPanel").findDescendant(name)->getComponent<Text>()->text;
    }
};

TEST_F(EquipScreen, TheWaysInAndOut) {
    Preferences::global().setInt(PrefsKeys::Noti(10), 10);  // a win added items
    openMap();
    EXPECT_TRUE(find("NotiEquip").activeInHierarchy());
    tap(button("BtnEquipment"));
    ASSERT_TRUE(find("Equip").activeInHierarchy());
    EXPECT_EQ(hub().TopPopup(), &find("Equip"));
    EXPECT_EQ(panel().currTab, 0);
    pressKey(Key::Escape);  // the back key closes it, off the stack
    EXPECT_FALSE(find("Equip").activeInHierarchy());
    EXPECT_EQ(hub().TopPopup(), nullptr);
    EXPECT_FALSE(find("NotiEquip").activeInHierarchy()) << "the bag was seen";
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::Noti(10)), 11);

    // The briefing: the button opens weapons, each slot its own tab.
    tap(button("Level1"));
    seconds(0.6f);
    for (auto [name, tab] : {std::pair{"BtnChangeEquip", 0}, {"Slot1", 1}, {"Slot2", 2}}) {
        tap(button(name));
        ASSERT_TRUE(find("Equip").activeInHierarchy()) << name;
        EXPECT_EQ(panel().currTab, tab) << name;
        tap(button("BtnEquipBack"));
        EXPECT_EQ(hub().TopPopup(), &find("MissionTarget")) << name;
    }

    // The bag-full dialog's BAG.
    hub().dialogSlot->object().setActive(true);
    frames(2);
    tap(*hub().dialogSlot->btnYes);
    EXPECT_TRUE(find("Equip").activeInHierarchy());
    EXPECT_FALSE(hub().dialogSlot->object().activeSelf());
}

// Equip the sword, stats rise, upgrade it, sell another item; a bow hero cannot equip it.
TEST_F(EquipScreen, EquipUpgradeAndSell) {
    openMap();
    tap(button("BtnEquipment"));
    const std::string before = text("TxtDamage");
    tap(button("Bag0"));
    tap(button("BtnEquip"));
    EXPECT_TRUE(heroFile().slotItems[0].isSet);
    EXPECT_EQ(heroFile().slotItems[0].id, 1);
    EXPECT_NE(text("TxtDamage"), before) << "the damage rises";
    EXPECT_TRUE(find("BtnUnEquip").activeInHierarchy());
    EXPECT_FALSE(button("BtnSell").interactable) << "a worn item is not for sale";

    tap(button("BtnUpgrade"));
    ASSERT_TRUE(find("EquipUpgrade").activeInHierarchy());
    const std::string upgraded = text("TxtDamage");
    tap(*find("EquipUpgrade").findDescendant("BtnYes")->getComponent<Button>());
    EXPECT_EQ(bag().FindItem(1)->level, 2);
    EXPECT_EQ(walletBalance(Currency::Coin), 1000 - itemUpgradeCost(DataControl::Ins()->dataItemUpgrade, TypeItem::WeaponSwood,
                                                                    TypeItemDetail::Rare, 1));
    tap(*find("EquipUpgrade").findDescendant("BtnNo")->getComponent<Button>());
    EXPECT_NE(text("TxtDamage"), upgraded) << "and rises again";

    // Sell the other sword.
    tap(button("Bag1"));
    tap(button("BtnSell"));
    ASSERT_TRUE(find("SellItem").activeInHierarchy());
    const int64_t coins = walletBalance(Currency::Coin);
    tap(*find("SellItem").findDescendant("BtnYes")->getComponent<Button>());
    EXPECT_EQ(bag().FindItem(3), nullptr);
    EXPECT_EQ(walletBalance(Currency::Coin), coins + DataControl::Ins()->GetSellItem(3, TypeItemDetail::Normal, 1));
    EXPECT_EQ(hub().TopPopup(), &find("Equip"));

    // One weapon left, and it is worn: the multi-select sale has nothing to offer.
    EXPECT_FALSE(button("BtnSelectAll").interactable);
    EXPECT_FALSE(button("BtnSellSelect").interactable);
    panel().SelectAll();
    EXPECT_FALSE(panel().saleMode);
    EXPECT_FALSE(find("Bag0").findChild("Tick")->activeSelf());

    // Player3 selecting a sword: Equip does not answer.
    MapControl::Ins()->heroType = HeroType::Player3;
    panel().OnClickTab(0);
    tap(button("Bag0"));
    EXPECT_FALSE(button("BtnUnEquip").object().activeInHierarchy() && button("BtnUnEquip").interactable);
    EXPECT_FALSE(button("BtnEquip").interactable);
}

// A tap on a locked slot offers five slots for gems; Yes buys them for this tab only.
TEST_F(EquipScreen, ALockedSlotSellsSlots) {
    openMap();
    tap(button("BtnEquipment"));
    tap(button("BtnBagTab1"));
    tap(button("BtnBagNext"));
    tap(button("Bag0"));  // slot 15: locked
    ASSERT_TRUE(find("BuySlot").activeInHierarchy());
    tap(*find("BuySlot").findDescendant("BtnYes")->getComponent<Button>());
    EXPECT_EQ(usableBagSlots(1), 20);
    EXPECT_EQ(usableBagSlots(0), 15);
    EXPECT_EQ(walletBalance(Currency::Gem), 40 - kBagSlotGemPrice);
    EXPECT_FALSE(find("Bag0").findChild("Lock")->activeSelf());
    EXPECT_TRUE(find("Bag5").findChild("Lock")->activeSelf());

    // A swipe to the right over the grid turns back to the first page, and its slots are open.
    const Vec2 from{600, 400};
    frame([&](Input& in) { in.pointerPress(from); });
    for (int i = 1; i <= 6; ++i) frame([&](Input& in) { in.pointerMove(from + Vec2{i * 20.0f, 0}); });
    frame([](Input& in) { in.pointerRelease(); });
    frames(20);
    EXPECT_EQ(panel().gridSlotUI->currentStage[1], 0);
    EXPECT_FALSE(find("Bag5").findChild("Lock")->activeSelf());
}

// The grid's list source: one tab's entries that the catalogue knows, as rows with their
// family names; a removal through the bag's one removal path; requests that answer a second
// of game time later.
TEST_F(EquipScreen, TheListSourceListsItsTabAndAnswersRequestsASecondLater) {
    openMap();
    DataItem2 b = bag();
    b.Add(999999, TypeItem::WeaponSwood, TypeItemDetail::Legendary);  // unknown: stays in the bag, not listed
    ASSERT_TRUE(saveBag(b));
    DataItemBag source;
    source.LoadData();
    source.DoRefreshDataSource();
    ASSERT_EQ(source.count(), 2);  // the two swords
    EXPECT_EQ(source.GetItemDataByIndex(0)->id, 1);
    EXPECT_FALSE(source.GetItemDataByIndex(0)->nameItem.empty());
    EXPECT_EQ(source.GetItemDataByIndex(2), nullptr);
    ASSERT_NE(source.GetItemDataById(TypeItemDetail::Normal), nullptr);
    EXPECT_EQ(source.GetItemDataById(TypeItemDetail::Normal)->id, 3);
    EXPECT_EQ(source.GetItemDataById(TypeItemDetail::Legendary), nullptr);
    source.typeTab = 1;
    source.LoadData();
    source.DoRefreshDataSource();
    EXPECT_EQ(source.count(), 1);  // the armour

    source.typeTab = 0;
    source.LoadData();
    EXPECT_TRUE(source.RemoveItem({3}));
    EXPECT_EQ(source.count(), 1);
    EXPECT_EQ(bag().FindItem(3), nullptr);
    EXPECT_NE(bag().FindItem(4), nullptr) << "the unknown entry is kept";

    bool answered = false;
    source.RequestRefreshDataList(hub(), [&] { answered = true; });
    seconds(0.9f);
    EXPECT_FALSE(answered);
    seconds(0.2f);
    EXPECT_TRUE(answered);
}

}  // namespace fb::test
