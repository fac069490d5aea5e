/*
 * Fills the detail panel from one dropped item and sells that item on request. SetData keeps the
 * slot index and the price, and Sell hands both back to the win panel, so SetData has to run
 * before a sale.
 */
#include "level/results/DetailItemWin.h"

#include <cmath>
#include <cstdio>

#include "core/lang/LanguageManager.h"
#include "data/hero/DataControl.h"
#include "data/item/DataTexts.h"
#include "data/item/ItemCatalogue.h"
#include "data/wallet/Wallet.h"
#include "level/results/Win.h"
#include "platform/scene/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
constexpr const char* kGreen = "<color=#00FF34FF>";
// Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
std::string whole(float v) { return std::to_string(std::lround(v)); }
}  // namespace

void DetailItemWin::onStart() {
    if (btnSell) btnSell->onClick.add([this] { Sell(); });
    if (btnClose) btnClose->onClick.add([this] { object().setActive(false); });
}

void DetailItemWin::SetData(const ItemInfo& item, int slot) {
    id = slot;
    // Item types count from 1 and the frames from 0, so type 1 takes frame_normal. A type outside
    // the list keeps the previous frame.
    const int frame = static_cast<int>(item.typeItemDetail) - 1;
    if (imgSlot && frame >= 0 && frame < static_cast<int>(iconSlot.size())) imgSlot->sprite = iconSlot[frame];
    if (imgIcon) imgIcon->sprite = item.icon;
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.1f", item.minCritRate);
    if (txtName) txtName->text = tr("stat.name") + "  " + kGreen + itemName(item) + "</color>";
    if (txtDamage) txtDamage->text = tr("stat.damage") + " : " + kGreen + whole(item.minDamage) + "</color>";
    if (txtHp) txtHp->text = tr("stat.hp") + " : " + kGreen + whole(item.minHp) + "</color>";
    if (txtHit) txtHit->text = tr("stat.critDamage") + ":  " + kGreen + whole(item.minCritHit) + "</color>";
    if (txtRate) txtRate->text = tr("stat.critRate") + ":  " + kGreen + rate + "%</color>";
    DataControl* dc = DataControl::Ins();
    // Without a DataControl the price is 0.
    coin = dc ? dc->GetSellItem(item.id, item.typeItemDetail, 1) : 0;
    if (txtCoin) txtCoin->text = "+" + std::to_string(coin);
}

void DetailItemWin::Sell() {
    object().setActive(false);
    // The win panel needs the slot index to know which drop was sold; without a panel the coins go
    // straight to the wallet.
    if (win) win->SellItem(id, coin);
    else addToWallet(Currency::Coin, coin);
}

}  // namespace fb
