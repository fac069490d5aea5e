/*
 * Fills the shop's in-app rows, handles their buttons and pays out what was bought. FillRows
 * passes a price and an amount to each row's SetData, and a click then branches on the price's
 * sign and the row type: rewarded video, coins for gems, or a store purchase. Store purchases and
 * restored products both end in BuySucess, which pays gems itself and leaves offers to their grant
 * functions or callbackBuy. Coin packs settle inside the shop confirmation instead.
 */
#include "menu/shop/InAppUI.h"

#include <cmath>

#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/ShopRules.h"
#include "data/wallet/Wallet.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/Dialogs.h"
#include "menu/shop/OfferPopups.h"
#include "menu/shop/Shop.h"
#include "platform/scene/World.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/API.h"
#include "services/store/Store.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

// ---- One offer row

void InAppInfo::SetData(const std::string& sprite, float c, int v) {
    // Package rows are filled by IAPPackages::SetData, so nothing here may overwrite them.
    if (typeInApp == TypeInApp::package) return;
    // The fraction is dropped, so 0.99 is stored as 0; texts that need the exact price use c. A
    // free row must be priced -1 or lower, because OnClickBuy tests the truncated cost.
    cost = static_cast<int>(c);
    value = v;
    if (icon && !sprite.empty()) icon->sprite = sprite;
    // A free row's button carries no currency.
    if (btnBuy)
        if (Object* coinIcon = btnBuy->object().findChild("Icon")) coinIcon->setActive(c >= 0);
    if (c < 0) {
        setText(txtDes, "+" + formatNumber(value, "n0"));
        setText(txtCost, tr("shop.freeCost"));
        return;
    }
    switch (typeInApp) {
        case TypeInApp::gem:
            setText(txtDes, "+" + formatNumber(value, "n0"));
            // A row with a product id shows the store's price text; without one it shows the
            // configured price to two decimals.
            setText(txtCost, productId.empty() ? formatNumber(c, "f2") : Store::global().PriceText(productId));
            break;
        case TypeInApp::coin:
            setText(txtDes, "+" + formatNumber(value, "n0"));
            setText(txtCost, formatNumber(cost, "n0"));
            break;
        case TypeInApp::energy:
            setText(txtDes, "+" + formatNumber(value, "n0"));
            setText(txtCost, formatNumber(c, "f0"));
            break;
        default: setText(txtCost, Store::global().PriceText(productId)); break;
    }
}

void InAppInfo::OnClickBuy() {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    if (cost < 0) {
        // A free offer: paid only when the rewarded video says it was watched to its end,
        // and it pays this row's value.
        API* api = API::Instance();
        if (!api) return;
        // The amount is copied at the click, so the callback does not read the row again. The
        // dialog receives it before being activated.
        const int pay = value;
        api->ShowReward(Ref<Component>(this), [pay](bool completed) {
            CanvasMenu* hub = CanvasMenu::Ins();
            if (!completed || !hub || !hub->dialogVideo) return;
            if (auto* d = hub->dialogVideo->getComponent<DialogWatchVideo>()) d->gem = pay;
            hub->dialogVideo->setActive(true);
        });
        return;
    }
    Shop* shop = Shop::Ins();
    if (typeInApp == TypeInApp::coin) {
        if (!shop) return;
        // Both amounts are fixed at the click, so the confirmation trades exactly those figures
        // even if FillRows changes the row meanwhile.
        const int64_t gems = cost, coins = value;
        shop->Confirm([gems, coins] {
            if (Shop* s = Shop::Ins()) s->Report(buyCoinsForGems(gems, coins), Currency::Gem);
        });
        return;
    }
    if (typeInApp == TypeInApp::energy) return;  // this game has no energy to sell
    purchaseOffer(*this);
}

void purchaseOffer(InAppInfo& row) {
    if (row.purchasing() || row.productId.empty()) return;
    const Ref<Component> alive(&row);
    InAppInfo* self = &row;
    // Results other than purchased grant nothing. alive is tested before self is used, since the
    // row may be destroyed while the store is working.
    Store::global().Purchase(row.productId, [alive, self](PurchaseResult r) {
        if (r == PurchaseResult::purchased && alive) self->BuySucess();
    });
}

int restorePurchases(const std::vector<Object*>& roots) {
    // Every offer row under the roots, by product.
    std::vector<Ref<InAppInfo>> rows;
    // An explicit stack walks the whole tree below each root, skipping null entries; rows without
    // a product id are left out.
    std::vector<Object*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o) continue;
        if (InAppInfo* row = o->getComponent<InAppInfo>(); row && !row->productId.empty()) rows.emplace_back(row);
        for (size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
    }
    int n = 0;
    // The callback captures rows and n by reference and n is returned straight afterwards, so it
    // relies on Restore calling it before returning. Only the first matching row is granted, so a
    // product shown in two rows pays once.
    Store::global().Restore([&](const std::string& id) {
        for (auto& row : rows)
            if (row && row->productId == id) {
                row->BuySucess();
                ++n;
                return;
            }
    });
    return n;
}

void InAppInfo::BuySucess() {
    if (purchasing_) return;
    purchasing_ = true;  // a grant never runs twice at once
    Shop* shop = Shop::Ins();
    CanvasMenu* hub = CanvasMenu::Ins();
    switch (typeInApp) {
        case TypeInApp::gem:
            if (addToWallet(Currency::Gem, value)) {
                if (hub) hub->SetTextCoin();
                if (shop) shop->LogSuccessfull();
            }
            break;
        case TypeInApp::starterPack: grantStarterPackOffer(); break;
        case TypeInApp::christmas: grantChristmasOffer(); break;
        case TypeInApp::package:
        // The grant belongs to the popup that set callbackBuy; with none set, nothing is paid.
        case TypeInApp::invertment:
            if (callbackBuy) callbackBuy();
            break;
        case TypeInApp::coin:
        case TypeInApp::energy: break;
    }
    // The cases have to reach this line: a return inside the switch would leave the flag set and
    // block later grants of the row.
    purchasing_ = false;
}

// ---- The tab

void InAppUI::onStart() {
    FillRows();
    OnClickTab(0);
}

// Amounts are computed from the shipped values each time, so 550 gems at multiplier 4 show 2200
// however often this runs. Free rows skip the multiplier: 200 stays 200. Filling stops at the
// shorter of rows and data.
void InAppUI::FillRows() {
    for (size_t i = 0; i < listGem.size() && i < dataGem.size(); ++i)
        if (InAppInfo* row = listGem[i].get())
            row->SetData("", dataGem[i].cost, dataGem[i].cost < 0 ? dataGem[i].value : dataGem[i].value * gemMultiplier);
    for (size_t i = 0; i < listCoin.size() && i < dataCoin.size(); ++i)
        if (InAppInfo* row = listCoin[i].get())
            row->SetData("", std::trunc(dataCoin[i].cost),
                         dataCoin[i].cost < 0 ? dataCoin[i].value : dataCoin[i].value * coinMultiplier);
}

// Shows the content of tab i and hides the others; an index outside the list hides them all.
void InAppUI::OnClickTab(int i) {
    for (int t = 0; t < static_cast<int>(tabInfo.size()); ++t) {
        const bool on = t == i;
        if (Button* b = tabInfo[t].btnTab.get()) {
            if (UiImage* face = b->object().getComponent<UiImage>()) face->sprite = on ? "button_orange" : "button_grey";
            if (Text* label = buttonLabel(*b)) label->color = on ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{1, 1, 1, 1};
        }
        if (tabInfo[t].content) tabInfo[t].content->setActive(on);
    }
}

void InAppUI::UpdateGem() {
    gemMultiplier = 4;
    FillRows();
}

void InAppUI::UpdateCoin() {
    coinMultiplier = 20;
    FillRows();
}

}  // namespace fb
