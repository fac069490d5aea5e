// The shop through its buttons: the hero unlock and Equip, the item tabs, the boosters
// ticked and shown in the briefing, the in-app rows and the offers bought through the store
// stand-in (only a confirmed purchase grants, once), and pictures of every tab and offer
// popup (build folder, menu-shots/), each checked for overlapping or stray texts.
#include <filesystem>

#include <any>

#include "MenuFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/lang/LanguageManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "core/save/SaveFiles.h"
#include "data/hero/Offers.h"
#include "data/hero/ShopRules.h"
#include "data/item/Bag.h"
#include "data/wallet/DataCoin.h"
#include "data/wallet/Wallet.h"
#include "menu/briefing/MissionSkillUI.h"
#include "menu/briefing/MissionTargetUI.h"
#include "menu/hub/Dialogs.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/CharacterShop.h"
#include "menu/shop/InAppUI.h"
#include "menu/shop/Shop.h"
#include "menu/shop/ShopItemUI.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/Window.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Text.h"
#include "services/ads/API.h"
#include "services/ads/AdManager.h"
#include "services/ads/sdk/AdNetwork.h"
#include "services/store/Store.h"
#include "support/LayoutCheck.h"

namespace fb::test {

class ShopScreens : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        AdNetwork::setOutcome(AdsOutcome::fill);
        Store::setOutcome(StoreOutcome::ok);
        API::OnFetchCompleted().clear();
        world->registerScene(kSceneMenu, [](World& w) {
            w.createObject("ManagerUpdate").addComponent<ManagerUpdate>();
            w.createObject("SoundManager").addComponent<SoundManager>();
            w.createObject("MapControl").addComponent<MapControl>();
            w.createObject("DataControl").addComponent<DataControl>();
            w.createObject("API").addComponent<API>();
            w.createObject("AdManager").addComponent<AdManager>().InitializeAds(false);
            buildMenuScreens(w);
        });
        Preferences::global().setInt(PrefsKeys::IntroStart, 3);
    }
    void TearDown() override {
        Store::setOutcome(StoreOutcome::ok);
        AdNetwork::setOutcome(AdsOutcome::fill);
        MenuFixture::TearDown();
    }
    void setWallet(int64_t coin, int64_t gem) {
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataCoin, DataCoin(coin, gem), false, kSentinelPassword));
    }
    // The first ten campaign levels open, so heroes of mission 1-10 can be bought for coins.
    void openTenLevels() {
        DataListMap m;
        ASSERT_TRUE(MyUtils::LoadGameData(SaveFiles::DataMap, m, kSentinelPassword));
        for (int l = 0; l < 10; ++l) m.listStage[0].listLevel[l].status = l < 9 ? 2 : 1;
        ASSERT_TRUE(MyUtils::SaveData(SaveFiles::DataMap, m, false, kSentinelPassword));
    }
    void openMap(bool decline = true) {
        openMenu();
        hub().selectLevel->setActive(true);
        seconds(1.0f);
        if (decline) declineStarterPack();
    }
    Shop& openShop() {
        tap(button("BtnShop"));
        seconds(0.5f);
        return *Shop::Ins();
    }
    void tapYes() {
        tap(*find("DialogBuyHero").findDescendant("BtnYes")->getComponent<Button>());
        frames(20);
    }
    void shot(const std::string& name) {
        Painter& p = renderer.beginFrame(Camera2D{}, {0, 0, 0, 1});
        setUiTextCache(&renderer.text());
        renderScene(*world, p);
        renderer.endFrame(false);
        std::filesystem::path out = std::filesystem::path(FB_BINARY_DIR) / "menu-shots";
        std::filesystem::create_directories(out);
        ASSERT_TRUE(window->savePng((out / (name + ".png")).string()));
    }
    bool heroUnlocked(HeroType t) {
        HeroInfo2 h;
        EXPECT_TRUE(loadHeroFile("DataPlayer" + std::to_string(static_cast<int>(t)) + ".json", h));
        return h.isUnlock;
    }
    std::unique_ptr<Window> window = Window::headless(1280, 720);
    Renderer renderer{*window};
};

// The shop's pictures in one language ("en_shop_heroes.png", "vi_shop_heroes.png" ...).
class ShopPictures : public ShopScreens, public ::testing::WithParamInterface<LanguageType> {
protected:
    void SetUp() override {
        ShopScreens::SetUp();
        LanguageManager::Instance().SetLanguage(GetParam());
    }
    void TearDown() override {
        LanguageManager::Instance().selectedLanguage = LanguageType::English;
        ShopScreens::TearDown();
    }
    void shot(const std::string& name) {
        ShopScreens::shot((GetParam() == LanguageType::English ? "en_" : "vi_") + name);
    }
    // A panel's texts neither overlap nor leave it, and each fits its box.
    void expectClean(const Object& panel, std::vector<std::string> onEdge = {}) {
        EXPECT_TRUE(textLayoutIsClean(panel, std::move(onEdge)));
        EXPECT_TRUE(textsFitTheirBoxes(panel));
    }
};

// Every tab, the in-app sub-tabs and the two map offers, in pictures with a clean layout.
TEST_P(ShopPictures, EveryTabAndEachOffer) {
    setWallet(25000, 900);
    SetCountBosster(1, 2);
    openMap(false);
    seconds(0.5f);
    shot("offer_starterpack");
    expectClean(*find("StarterPack").findChild("Content"), {"Title"});
    declineStarterPack();
    tap(button("BtnChristmas"));
    seconds(0.5f);
    shot("offer_christmas");
    expectClean(*find("Christmas").findChild("Content"), {"Title"});
    pressKey(Key::Escape);
    frames(20);

    Shop& shop = openShop();
    const char* names[] = {"heroes", "weapons", "armor", "crystals", "boosters", "inapp"};
    for (int i = 0; i < Shop::kTabs; ++i) {
        SCOPED_TRACE(names[i]);
        tap(*shop.tabShop[i].btn);
        seconds(0.3f);
        shot(std::string("shop_") + names[i]);
        expectClean(shop.object());
    }
    for (const char* sub : {"BtnInAppCOINS", "BtnInAppOFFERS"}) {
        SCOPED_TRACE(sub);
        tap(button(sub));
        seconds(0.3f);
        shot(std::string("shop_inapp_") + (sub + 8));
        expectClean(shop.object());
    }
    // What the starter pack paid, once bought.
    pressKey(Key::Escape);
    frames(20);
    tap(button("BtnStarterPack"));
    seconds(0.5f);
    tap(*find("StarterPack").findDescendant("BtnYes")->getComponent<Button>());
    seconds(0.6f);
    shot("offer_starterpack_result");
    ASSERT_TRUE(find("RewardPopup").activeSelf());
    expectClean(*find("RewardPopup").findChild("Content"), {"Title"});
    pressKey(Key::Escape);
    frames(20);
    openShop();

    // A skill held shows its tooltip.
    tap(*shop.tabShop[0].btn);
    const Vec2 skill = button("Skill1").object().getComponent<RectTransform>()->screenBounds().centre();
    frame([&](Input& in) { in.pointerPress(skill); });
    frames(3);
    EXPECT_TRUE(find("SkillInfo").activeSelf());
    shot("shop_heroes_skill");
    expectClean(find("SkillInfo"));
    frame([](Input& in) { in.pointerRelease(); });
    frames(3);
    EXPECT_FALSE(find("SkillInfo").activeSelf());

    // A locked hero: its prices and the mission that unlocks it.
    tap(*shop.tabShop[0].btn);
    tap(button("BtnHero3"));
    seconds(0.3f);
    shot("shop_heroes_locked");
    expectClean(shop.object());
    // The confirmation a purchase asks, and the notice of a purchase made.
    tap(button("BtnBuyGem"));
    frames(20);
    shot("shop_confirm");
    expectClean(*find("DialogBuyHero").findChild("Content"), {"Title"});
    tapYes();
    shop.LogSuccessfull();
    seconds(0.5f);
    shot("shop_success");
    expectClean(*shop.object().findChild("Successfull"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopPictures, ::testing::Values(LanguageType::English, LanguageType::Vietnamese),
                         [](const auto& info) { return std::string(languageName(info.param)); });

}  // namespace fb::test

namespace fb::test {

// Hero 2 for coins through the screen: Buy asks, Yes charges once and unlocks; the hero
// stays inactive until Equip, which stores it for play. A locked hero's Buy waits for its
// mission; a hero without enough coins gets the not-enough dialog and nothing changes.
TEST_F(ShopScreens, BuyAndEquipAHeroWithCoins) {
    setWallet(19999, 0);
    openMap();
    Shop& shop = openShop();
    EXPECT_EQ(shop.currentTab, 0);
    tap(button("BtnHero2"));
    EXPECT_FALSE(button("BtnBuy").interactable) << "mission 1-10 is not open";
    EXPECT_TRUE(button("BtnBuyGem").interactable);
    pressKey(Key::Escape);  // the shop closes
    EXPECT_FALSE(shop.object().activeSelf());

    openTenLevels();
    openShop();
    tap(button("BtnHero2"));
    ASSERT_TRUE(button("BtnBuy").interactable);
    tap(button("BtnBuy"));  // 19,999 coins: short
    EXPECT_TRUE(find("DialogBuyCoin").activeSelf());
    pressKey(Key::Escape);
    EXPECT_FALSE(find("DialogBuyCoin").activeSelf());
    EXPECT_EQ(hub().TopPopup(), &shop.object());

    setWallet(25000, 0);
    tap(button("BtnBuy"));
    ASSERT_TRUE(find("DialogBuyHero").activeSelf());
    tapYes();
    EXPECT_TRUE(heroUnlocked(HeroType::Player2));
    EXPECT_EQ(walletBalance(Currency::Coin), 5000);
    EXPECT_EQ(MapControl::Ins()->heroType, HeroType::Player1) << "unlocking does not make it active";
    EXPECT_FALSE(button("BtnBuy").object().activeSelf());
    ASSERT_TRUE(button("BtnEquipHero").object().activeSelf());
    tap(button("BtnEquipHero"));
    EXPECT_EQ(MapControl::Ins()->heroType, HeroType::Player2);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::DataHeroEquip), 2);
    EXPECT_FALSE(button("BtnEquipHero").interactable);
    EXPECT_EQ(find("SelectLevel").findDescendant("TxtNameHero")->getComponent<Text>()->text, "Borin");
    EXPECT_EQ(walletBalance(Currency::Coin), 5000) << "charged once";
    tap(*shop.tabShop[1].btn);
    ASSERT_FALSE(shop.gridItem->listItem.empty());
    for (const ItemInfo& i : shop.gridItem->listItem) EXPECT_EQ(i.typeItem, TypeItem::WeaponHammer) << "hero 2's weapons";
}

// Coins or gems, enough or short, room or a full tab, through the cells: one entry and one
// charge after Yes, or a dialog and nothing; Player3 sees only bows.
TEST_F(ShopScreens, BuyAnItemAfterAConfirm) {
    setWallet(600, 0);
    openMap();
    Shop& shop = openShop();
    tap(*shop.tabShop[1].btn);
    ShopItemUI& list = *shop.gridItem;
    ASSERT_FALSE(list.listItem.empty());
    for (const ItemInfo& i : list.listItem) EXPECT_EQ(i.typeItem, TypeItem::WeaponSwood);
    EXPECT_EQ(list.detail.index, 0) << "the first cell is selected";
    tap(*list.cells[0].btnGem[1]);  // 500 coins
    tapYes();
    EXPECT_EQ(walletBalance(Currency::Coin), 100);
    DataItem2 bag;
    ASSERT_TRUE(loadBag(bag));
    ASSERT_EQ(bag.listData.size(), 1u);
    EXPECT_EQ(bag.listData[0].level, 1);
    EXPECT_EQ(Preferences::global().getInt(PrefsKeys::Noti(10)), 10) << "the equipment badge";
    // A rare one posts the collector event once.
    int collector = 0;
    EventDispatcher::Instance().RegisterListener(
        EventID::Quest,
        [&](const std::any& v) {
            if (const TypeQuest* q = std::any_cast<TypeQuest>(&v); q && *q == TypeQuest::collector1) ++collector;
        });
    setWallet(1000, 0);
    tap(*list.cells[1].btnGem[1]);  // the rare one, 1,000 coins
    tapYes();
    EXPECT_EQ(collector, 1);
    EventDispatcher::Instance().RemoveListener(EventID::Quest);
    setWallet(100, 0);
    ASSERT_TRUE(loadBag(bag));
    bag.listData.pop_back();
    ASSERT_TRUE(saveBag(bag));
    tap(*list.cells[0].btnGem[0]);  // 10 gems: none
    tapYes();
    EXPECT_TRUE(find("DialogBuyCoin").activeSelf());
    pressKey(Key::Escape);
    ASSERT_TRUE(loadBag(bag));
    EXPECT_EQ(bag.listData.size(), 1u);

    // A full tab: the bag-full dialog before any question.
    for (int i = 0; i < 14; ++i) bag.Add(1, TypeItem::WeaponSwood, TypeItemDetail::Normal);
    ASSERT_TRUE(saveBag(bag));
    setWallet(5000, 0);
    tap(*list.cells[0].btnGem[1]);
    EXPECT_TRUE(find("DialogSlot").activeSelf());
    EXPECT_FALSE(find("DialogBuyHero").activeSelf());
    pressKey(Key::Escape);
    EXPECT_EQ(walletBalance(Currency::Coin), 5000);

    MapControl::Ins()->heroType = HeroType::Player3;
    tap(*shop.tabShop[2].btn);
    tap(*shop.tabShop[1].btn);
    ASSERT_FALSE(list.listItem.empty());
    for (const ItemInfo& i : list.listItem) EXPECT_EQ(i.typeItem, TypeItem::WeaponBow);
}

// Only a confirmed purchase grants, once; a cancelled, failed or pending one pays nothing.
TEST_F(ShopScreens, StoreOutcomeTable) {
    struct Case {
        StoreOutcome outcome;
        int64_t gems;  // after buying the first gem pack
    };
    const Case cases[] = {{StoreOutcome::ok, 100}, {StoreOutcome::cancel, 0}, {StoreOutcome::fail, 0},
                          {StoreOutcome::pending, 0}};
    setWallet(0, 0);
    openMap();
    Shop& shop = openShop();
    tap(*shop.tabShop[5].btn);
    InAppUI& inApp = *shop.UIInApp;
    for (const Case& c : cases) {
        SCOPED_TRACE(storeOutcomeName(c.outcome));
        setWallet(0, 0);
        Store::setOutcome(c.outcome);
        tap(*inApp.listGem[0]->btnBuy);
        frames(10);
        EXPECT_EQ(walletBalance(Currency::Gem), c.gems);
    }
    // Twice the shipped gems with the promotion on, however often it is switched on.
    inApp.UpdateGem();
    inApp.UpdateGem();
    EXPECT_EQ(inApp.listGem[0]->value, 400);
    inApp.UpdateCoin();
    inApp.UpdateCoin();
    EXPECT_EQ(inApp.listCoin[0]->value, 20000);

    // The starter pack: nothing while the store does not confirm; once when it does.
    for (StoreOutcome o : {StoreOutcome::cancel, StoreOutcome::fail, StoreOutcome::pending, StoreOutcome::ok,
                           StoreOutcome::ok}) {
        SCOPED_TRACE(storeOutcomeName(o));
        pressKey(Key::Escape);
        frames(20);
        Store::setOutcome(o);
        setWallet(0, 0);
        hub().starterPackUI->setActive(true);
        frames(20);
        tap(*find("StarterPack").findDescendant("BtnYes")->getComponent<Button>());
        frames(20);
        const bool first = o == StoreOutcome::ok && walletBalance(Currency::Coin) > 0;
        if (o != StoreOutcome::ok) {
            EXPECT_EQ(walletBalance(Currency::Coin), 0);
        }
        if (first) {
            EXPECT_TRUE(starterPackBought());
            EXPECT_EQ(walletBalance(Currency::Gem), kStarterPackGems);
            EXPECT_FALSE(hub().starterPackUI->activeSelf());
            EXPECT_TRUE(find("RewardPopup").activeSelf()) << (hub().TopPopup() ? hub().TopPopup()->name() : "none");
            EXPECT_FALSE(SelectLevel::Ins()->btnStarterPack->interactable);
            EXPECT_TRUE(API::IsRemoveAds());
        }
    }
    EXPECT_EQ(walletBalance(Currency::Coin), 0) << "a second purchase is refused by the store: owned";
    DataItem2 bag;
    ASSERT_TRUE(loadBag(bag));
    EXPECT_EQ(bag.listData.size(), 3u);
}

// A free row pays its own value, only once its rewarded video was watched to the end.
TEST_F(ShopScreens, AFreeOfferPaysItsRowOnlyAfterAWatchedVideo) {
    setWallet(0, 0);
    openMap();
    Shop& shop = openShop();
    tap(*shop.tabShop[5].btn);
    tap(button("BtnInAppCOINS"));
    InAppInfo& free = *shop.UIInApp->listCoin.back();
    ASSERT_LT(free.cost, 0);
    EXPECT_EQ(free.txtCost->text, "Free");
    AdNetwork::setOutcome(AdsOutcome::skip);
    tap(*free.btnBuy);
    seconds(12.0f);
    EXPECT_FALSE(hub().dialogVideo->activeSelf()) << "a skipped video pays nothing";
    AdNetwork::setOutcome(AdsOutcome::fill);
    seconds(2.0f);
    tap(*free.btnBuy);
    EXPECT_TRUE(until([&] { return hub().dialogVideo->activeSelf(); }, 15.0f));
    pressKey(Key::Escape);  // the back key pays as Claim does
    EXPECT_EQ(walletBalance(Currency::Coin), free.value);
}

// Boosters: a free video booster, ticks that stop at three, and the briefing showing them.
TEST_F(ShopScreens, TickedBoostersShowInTheBriefing) {
    for (int id = 0; id < 4; ++id) SetCountBosster(id, 1);
    openMap();
    SelectLevel::Ins()->ShowBriefing();
    frames(30);
    auto& briefing = *find("MissionTarget").getComponent<MissionTargetUI>();
    tap(*briefing.btnChangeSkill[0]);
    Shop& shop = *Shop::Ins();
    EXPECT_EQ(shop.currentTab, 4) << "the booster slots open the booster tab";
    for (int i = 0; i < 4; ++i) tap(*find("ShopBooster" + std::to_string(i)).findDescendant("BtnTick")->getComponent<Button>());
    EXPECT_EQ(countTickedBoosters(DataControl::Ins()->dataItem), 3);
    EXPECT_FALSE(isBoosterTicked(3)) << "a fourth tick is refused";
    pressKey(Key::Escape);
    frames(10);
    EXPECT_EQ(hub().TopPopup(), &briefing.object());
    EXPECT_TRUE(briefing.listSkill[2]->isSet);
    EXPECT_FALSE(briefing.listSkill[3]->isSet);
    tap(*briefing.btnChangeHero);
    EXPECT_EQ(Shop::Ins()->currentTab, 0);
}

}  // namespace fb::test

namespace fb::test {

// A starter pack the store says is owned but this install never granted (a reinstall):
// RESTORE grants it once; a second RESTORE grants nothing.
TEST_F(ShopScreens, RestoreGrantsAnOwnedPackOnce) {
    Preferences::global().setInt(PrefsKeys::StoreReceipt(kProductStarterPack), 1);
    setWallet(0, 0);
    openMap();
    Shop& shop = openShop();
    tap(*shop.tabShop[5].btn);
    tap(button("BtnInAppOFFERS"));
    tap(button("BtnRestore"));
    frames(20);
    EXPECT_TRUE(starterPackBought());
    EXPECT_EQ(walletBalance(Currency::Coin), kStarterPackCoins);
    pressKey(Key::Escape);  // the reward popup
    frames(20);
    tap(button("BtnRestore"));
    frames(20);
    EXPECT_EQ(walletBalance(Currency::Coin), kStarterPackCoins);
    EXPECT_FALSE(christmasBought());
}

}  // namespace fb::test
