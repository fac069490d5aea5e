/*
 * Grants the one-time offers and packages and keeps their popups in step with what has been
 * bought. Each grant path first calls a data-level grant function and stops if that refuses; only
 * then does it refresh the wallet display and announce the reward. The starter and Christmas
 * grants are free functions called by InAppInfo::BuySucess, while the investment and packages
 * install theirs as the row's callbackBuy. IAPPackageUI loads the package table and deals its
 * entries out to the prepared slots.
 */
#include "menu/shop/OfferPopups.h"

#include "core/lang/LanguageManager.h"
#include "core/save/PrefsKeys.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/DataControl.h"
#include "data/hero/HeroTexts.h"
#include "data/item/LoadTable.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/RewardPopup.h"
#include "menu/map/SelectLevel.h"
#include "menu/shop/InAppUI.h"
#include "menu/shop/Shop.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"
#include "platform/store/Resources.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "services/ads/API.h"
#include "services/store/Store.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
// Dims the label along with blocking the button; a row without a button is skipped.
void enable(const Ref<InAppInfo>& row, bool on) {
    if (!row || !row->btnBuy) return;
    row->btnBuy->interactable = on;
    if (Text* label = buttonLabel(*row->btnBuy)) label->color.a = on ? 1.0f : 0.5f;
}
// Returns null when there is no hub or no popup is found, so callers test it and the grant stands
// without an announcement.
RewardPopup* rewardPopup() {
    CanvasMenu* hub = CanvasMenu::Ins();
    return hub ? findRewardPopup(hub->world()) : nullptr;
}
void refreshWallet() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
}
const DataItem* catalogue() {
    DataControl* data = DataControl::Ins();
    return data ? &data->dataItem : nullptr;
}
// An id not in the catalogue, or a missing catalogue, gives the general booster word. The fb::
// prefix picks the function taking a DataSkillInfo over this one taking an id.
std::string boosterName(int id) {
    if (const DataItem* c = catalogue())
        for (const DataSkillInfo& b : c->listSkillItem)
            if (b.id == id) return fb::boosterName(b);
    return tr("shop.booster");
}
}  // namespace

// ---- The map offers

void grantStarterPackOffer() {
    const DataItem* items = catalogue();
    // When grantStarterPack returns false, nothing below runs: ads are not removed and no reward
    // is shown.
    if (!items || !grantStarterPack(*items)) return;
    if (API* api = API::Instance()) {
        API::SetRemoveAds(true);
        // The banner may already be on screen when ads are switched off, so it is also hidden
        // explicitly.
        api->HideBanner();
    }
    refreshWallet();
    if (SelectLevel* map = SelectLevel::Ins()) map->RefreshOffers();
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->starterPackUI) hub->starterPackUI->setActive(false);
    if (Shop* shop = Shop::Ins()) shop->LogSuccessfull();
    // These entries only describe the pack to the player, so a change to what grantStarterPack
    // pays has to be repeated here.
    if (RewardPopup* r = rewardPopup())
        r->Show(tr("offer.starterPack"), {{"frame_legendary", "coin", static_cast<int>(kStarterPackCoins)},
                                 {"frame_legendary", "gem", static_cast<int>(kStarterPackGems)},
                                 {"frame_rare", "item_sword_weapon", 1},
                                 {"frame_rare", "item_sword_armor", 1},
                                 {"frame_rare", "item_sword_crystal", 1}});
}

void grantChristmasOffer() {
    const DataItem* items = catalogue();
    if (!items || !grantChristmas(*items)) return;
    refreshWallet();
    if (SelectLevel* map = SelectLevel::Ins()) map->RefreshOffers();
    if (CanvasMenu* hub = CanvasMenu::Ins(); hub && hub->christmasUI) hub->christmasUI->setActive(false);
    std::vector<ItemClameInfo> shown = {{"frame_legendary", "coin", static_cast<int>(kChristmasCoins)},
                                        {"frame_legendary", "gem", static_cast<int>(kChristmasGems)}};
    // Adds one entry per booster in the catalogue, so four boosters make six entries with the
    // coins and gems.
    for (const DataSkillInfo& b : items->listSkillItem) shown.push_back({"frame_rare", b.icon, kChristmasBoostersEach});
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
    if (RewardPopup* r = rewardPopup()) r->Show(tr("offer.merryChristmas"), shown);
}

// ---- Investment

bool IAPInvestmentUI::CheckBuy() const { return investmentBought(); }

void IAPInvestmentUI::onActivated() {
    setText(txtInstant, trf("offer.now", {std::to_string(instant)}));
    setText(txtEachDay, trf("offer.eachDay", {std::to_string(eachDay)}));
    setText(txtTotal, trf("offer.inAll", {std::to_string(total)}));
    if (row) {
        IAPInvestmentUI* self = this;
        // Assigned again at each activation, which replaces the earlier callback and does not
        // stack a second grant. It holds a plain pointer to this popup, so the popup has to live
        // as long as the row can call it.
        row->callbackBuy = [self] {
            const int gems = grantInvestment();
            // A result of 0 or less means nothing was granted, and the popup is left unchanged.
            if (gems <= 0) return;
            if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
            refreshWallet();
            self->SetBuy();
            if (RewardPopup* r = rewardPopup()) r->Show(tr("offer.investment"), {{"frame_legendary", "gem", gems}});
        };
    }
    // A bought investment shows its remaining days; otherwise the row is buyable, the full 7 days
    // are shown and the chest is closed.
    if (CheckBuy()) SetBuy();
    else {
        enable(row, true);
        setText(txtDay, trf("offer.days", {"7"}));
        if (txtDay) txtDay->object().setActive(true);
        if (chestOpen) chestOpen->setActive(false);
        if (chestClosed) chestClosed->setActive(true);
    }
}

void IAPInvestmentUI::SetBuy() {
    enable(row, false);
    // The stored day counts by its size, whatever its sign: 2 or -2 leaves 5 days with the chest
    // open. At 7 nothing is left, so the day text is hidden and the chest is closed.
    const int left = 7 - std::abs(Preferences::global().getInt(PrefsKeys::InvestmentDay));
    const bool over = left <= 0;
    setText(txtDay, trf("offer.days", {std::to_string(left)}));
    if (txtDay) txtDay->object().setActive(!over);
    if (chestOpen) chestOpen->setActive(!over);
    if (chestClosed) chestClosed->setActive(over);
}

// ---- Packages

std::string packageLines(const IAPPackageDataInfo& pack) {
    // Lines are joined with a break only between them, and contents that produce no text leave no
    // blank line.
    std::string out;
    for (const IAPPackageItemInfo& c : pack.packageInfos) {
        std::string line;
        switch (c.typeDailyGift) {
            case TypeIAPPackage::coin: line = trf("offer.coins", {std::to_string(c.value)}); break;
            case TypeIAPPackage::gem: line = trf("offer.gems", {std::to_string(c.value)}); break;
            case TypeIAPPackage::bosster: line = trf("offer.boosters", {std::to_string(c.value), boosterName(c.id)}); break;
            case TypeIAPPackage::doubleCoin: line = tr("offer.doubleCoin"); break;
            case TypeIAPPackage::doubleExp: line = tr("offer.doubleExp"); break;
            case TypeIAPPackage::item: break;  // pays nothing: the content check refuses it
        }
        if (line.empty()) continue;
        if (!out.empty()) out += "\n";
        out += line;
    }
    return out;
}

void IAPPackages::onActivated() {
    // Without contents the texts are left alone; otherwise they are rebuilt at each activation, so
    // they follow a language change.
    if (data.packageInfos.empty()) return;
    setText(txtNamePack, packageName(data));
    setText(txtContents, packageLines(data));
}

void IAPPackages::SetData(const IAPPackageDataInfo& pack) {
    data = pack;
    // The product is registered before PriceText asks for its price. The row then carries the same
    // id, which both purchaseOffer and restorePurchases use to find what to buy or grant.
    Store::global().AddProduct({packageProductId(pack.namePack), pack.namePack, pack.priceCents, false});
    if (row) {
        row->productId = packageProductId(pack.namePack);
        setText(row->txtCost, Store::global().PriceText(row->productId));
    }
    setText(txtNamePack, packageName(pack));
    setText(txtContents, packageLines(pack));
    // A package already bought stays listed, but its button is disabled.
    enable(row, !packageBought(pack.namePack));
}

void IAPPackages::SetCallbackBuy() {
    if (!row) return;
    IAPPackages* self = this;
    // self->data is read when the purchase completes, not when the callback is set, so
    // SetCallbackBuy may come before SetData, as it does in onStart.
    row->callbackBuy = [self] {
        if (!grantPackage(self->data)) return;
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::popupclame);
        refreshWallet();
        if (Shop* shop = Shop::Ins()) shop->LogSuccessfull();
        enable(self->row, false);
    };
}

void IAPPackageUI::onStart() {
    std::string error;
    if (auto table = loadTable<IAPPackageData>(Resources::global(), kIAPPackageDataResource, &error)) {
        packages = std::move(*table);
        loaded = true;
    } else {
        // A failed load is only logged; loaded is not set, and the loop below still runs on
        // whatever packages holds.
        logLine("Shop: " + error);
    }
    for (size_t i = 0; i < content.size(); ++i) {
        IAPPackages* p = content[i].get();
        if (!p) continue;
        // Slots and packs are paired by index: with three slots and two packs the third slot is
        // hidden, and packs beyond the last slot are not shown.
        const bool has = i < packages.packageDataInfos.size();
        p->object().setActive(has);
        if (!has) continue;
        p->SetCallbackBuy();
        p->SetData(packages.packageDataInfos[i]);
    }
}

}  // namespace fb
