/*
 * Carries out the menu's shared operations: it moves the tutorial along at scene start, changes
 * the wallet, bag and boosters, unwinds the popup stack and leaves for the gameplay scene.
 * Purchases go through the spend methods, which charge first and grant only on success; gift codes
 * feed the same coin, gem and item methods one reward at a time. Successful wallet changes end in
 * SetTextCoin, so the counters follow the stored balances. Popups are held as references that may
 * outlive their objects, which the closing code allows for.
 */
#include "menu/hub/CanvasMenu.h"

#include <algorithm>
#include <limits>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/GameManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "data/item/Bag.h"
#include "data/rewards/RewardPayout.h"
#include "data/wallet/Wallet.h"
#include "menu/hub/MenuPopup.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Text.h"

namespace fb {

void CanvasMenu::onCreated() { Slot::claim(*this); }

// Steps the stored intro progress. A return from the tutorial level finds 1 and makes it 2 while
// the tour shows, or 3 without a tour. The check for a stale 2 must stay ahead of that step, or a
// tour would be ended in the very start that opens it.
void CanvasMenu::onStart() {
    if (Text* v = txtVer.get()) v->text = "v" + appVersion;
    world().time().setTimeScale(1.0f);
    Preferences& prefs = Preferences::global();
    // A tour left at "IntroStart" 2 (the game killed during it, a level played before the
    // shop tour) never holds the tutorial open: the next menu start ends it.
    if (prefs.getInt(PrefsKeys::IntroStart) == 2) prefs.setInt(PrefsKeys::IntroStart, 3);
    if (isStartScene) {
        // Back from a level: straight to the level selection.
        if (selectLevel) selectLevel->setActive(true);
        // Back from the tutorial level: the menu tour follows; without one the
        // tutorial is over at once, as when the tour is closed early.
        const bool tour = prefs.getInt(PrefsKeys::IntroStart) == 1;
        if (tour) prefs.setInt(PrefsKeys::IntroStart, goIntro ? 2 : 3);
        if (goIntro) goIntro->setActive(tour);
    } else {
        // The flag is static, so it survives the scene being unloaded: the first menu start of the
        // process shows no level selection, and later ones open it.
        isStartScene = true;
        if (selectLevel) selectLevel->setActive(false);
    }
    countTextCoin = static_cast<int>(txtCoin.size());
    countTextGem = static_cast<int>(txtGem.size());
    SetTextCoin();
}

// ---- Wallet

bool CanvasMenu::SaveDataCoin(int64_t coin, bool) {
    // The amount is a signed change: a purchase passes a negative one. When the wallet refuses it,
    // the counters are left alone and the caller gets false.
    bool done = addToWallet(Currency::Coin, coin);
    if (done) SetTextCoin();
    return done;
}

bool CanvasMenu::SaveDataGem(int gem, bool) {
    bool done = addToWallet(Currency::Gem, gem);
    if (done) SetTextCoin();
    return done;
}

bool CanvasMenu::ChechBuyCoin(int64_t coin) const { return canAfford(Currency::Coin, coin); }
bool CanvasMenu::ChechBuyGem(int64_t gem) const { return canAfford(Currency::Gem, gem); }

int64_t CanvasMenu::GetDataCoin(int id) const { return walletBalance(id == 0 ? Currency::Coin : Currency::Gem); }

void CanvasMenu::ResetCoin() {
    resetBalance(Currency::Coin);
    SetTextCoin();
}

void CanvasMenu::ResetGem() {
    resetBalance(Currency::Gem);
    SetTextCoin();
}

void CanvasMenu::SetTextCoin() {
    std::string coins = formatCounter(walletBalance(Currency::Coin));
    std::string gems = formatCounter(walletBalance(Currency::Gem));
    for (auto& t : txtCoin)
        if (t) t->text = coins;
    for (auto& t : txtGem)
        if (t) t->text = gems;
}

bool CanvasMenu::SpendCoin(int64_t cost, const std::function<void()>& grant) {
    // A negative cost is refused because its negation would pay the player: -50 would add 50
    // coins. The grant runs after the charge has gone through.
    if (cost < 0 || !SaveDataCoin(-cost)) return false;
    if (grant) grant();
    return true;
}

bool CanvasMenu::SpendGem(int64_t cost, const std::function<void()>& grant) {
    // SaveDataGem takes an int, so larger costs are refused before the cast. Without that check a
    // cost of 4294967297 would narrow to a charge of 1 gem.
    if (cost < 0 || cost > std::numeric_limits<int>::max() || !SaveDataGem(static_cast<int>(-cost))) return false;
    if (grant) grant();
    return true;
}

// ---- Bag and boosters

std::optional<std::string> CanvasMenu::AddItem(int id, TypeItemDetail typeItemDetail, int count) {
    DataControl* data = DataControl::Ins();
    const ItemInfo* item = data ? data->dataItem.FindItem(id, typeItemDetail) : nullptr;
    if (!item) {
        logLine("Dont find item");
        return std::nullopt;
    }
    DataItem2 bag;
    if (!loadBag(bag)) return std::nullopt;
    // All copies go into the loaded bag before a single save, so a failed save stores none of
    // them. A zero or negative count adds nothing but still returns the icon.
    for (int i = 0; i < std::clamp(count, 0, kMaxItemsPerReward); ++i) bag.Add(id, item->typeItem, typeItemDetail);
    if (!saveBag(bag)) return std::nullopt;
    if (typeItemDetail == TypeItemDetail::Legendary)
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::grandMaster1);
    else if (typeItemDetail == TypeItemDetail::Rare)
        EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::collector1);
    return item->icon;
}

void CanvasMenu::SaveBosster(int id, int count) {
    Preferences& prefs = Preferences::global();
    std::string key = PrefsKeys::CountBuyBosster(id);
    int owned = prefs.getInt(key);
    // The builtin leaves the wrapped sum in owned when it overflows, so that is replaced by the
    // largest int: 2147483647 plus 1 stays 2147483647 instead of turning negative.
    if (__builtin_add_overflow(owned, count, &owned)) owned = std::numeric_limits<int>::max();
    prefs.setInt(key, owned);
}

std::vector<std::optional<ItemGiftCodeData>> CanvasMenu::OnGiftCodeDone(const std::vector<GiftCodeReward>& rewards) {
    // Slot i belongs to reward i. A type that matches no branch keeps its slot empty, so the
    // positions still line up with the rewards.
    std::vector<std::optional<ItemGiftCodeData>> slots(rewards.size());
    auto addItem = [&](size_t i, TypeItemDetail rarity, const std::string& frame) {
        // The catalogue id comes from the digits in the type, as 3 from "vkn3", and the number of
        // copies from the value.
        int id = MyUtils::ConvertStringToInt(rewards[i].type);
        int amount = MyUtils::ConvertStringToInt(rewards[i].value);
        slots[i] = ItemGiftCodeData{frame, AddItem(id, rarity, amount).value_or(""), 1};
    };
    for (size_t i = 0; i < rewards.size(); ++i) {
        const std::string& type = rewards[i].type;
        int amount = MyUtils::ConvertStringToInt(rewards[i].value);
        if (type == "gem") {
            slots[i] = ItemGiftCodeData{iconBGItem[2], iconCoin[1], amount};
            SaveDataGem(amount);
        } else if (type == "coin") {
            slots[i] = ItemGiftCodeData{iconBGItem[2], iconCoin[0], amount};
            SaveDataCoin(amount);
        } else if (type.find("vkn") != std::string::npos) {
            addItem(i, TypeItemDetail::Normal, iconBGItem[0]);
        } else if (type.find("vkr") != std::string::npos) {
            EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::collector1);
            addItem(i, TypeItemDetail::Rare, iconBGItem[1]);
        } else if (type.find("vkl") != std::string::npos) {
            EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::grandMaster1);
            addItem(i, TypeItemDetail::Legendary, iconBGItem[2]);
        }
    }
    return slots;
}

// ---- Popup stack

void CanvasMenu::Push(Object& popup) { listPopup_.emplace_back(&popup); }

void CanvasMenu::Pop() {
    if (!listPopup_.empty()) listPopup_.pop_back();
}

// Null means either an empty stack or a top entry whose object is gone; live popups may still lie
// beneath such an entry.
Object* CanvasMenu::TopPopup() const { return listPopup_.empty() ? nullptr : listPopup_.back().get(); }

bool CanvasMenu::CloseTopPopup() {
    while (!listPopup_.empty() && !listPopup_.back()) listPopup_.pop_back();  // popups of a gone object
    if (listPopup_.empty()) return false;
    Object& top = *listPopup_.back();
    size_t before = listPopup_.size();
    for (auto& c : top.components())
        if (auto* popup = dynamic_cast<MenuPopup*>(c.get())) {
            // The popup's own Close decides what happens to the stack, so nothing is popped here,
            // and the loop is left at once.
            popup->Close();
            return true;
        }
    // A plain panel: hide it, and take it off the stack unless hiding did.
    top.setActive(false);
    // Hiding a panel may already have popped it. If two entries became one, a second Pop would
    // drop the popup underneath, so the size is compared first.
    if (listPopup_.size() == before) Pop();
    return true;
}

// ---- Leaving the menu

void CanvasMenu::StartGamePlay() {
    if (exit) exit->setActive(false);
    if (loading) loading->setActive(true);
    if (screens) screens->setActive(false);
    world().loadSceneAsync(kSceneGamePlay);
}

void CanvasMenu::MoreGame() {
    if (moregameUI) moregameUI->setActive(true);
    else Device::global().openUrl(kMakerUrl);
}

void CanvasMenu::RateGame() { Device::global().openUrl(std::string(kStoreAppUrl) + kAppId); }

// The screen is tested once, at the call, so call this after the slot has been filled; a screen
// assigned later does not bring the button back.
void showIfSet(Object& button, const Ref<Object>& screen) { button.setActive(static_cast<bool>(screen)); }

}  // namespace fb
