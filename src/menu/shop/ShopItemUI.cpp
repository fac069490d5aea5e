/*
 * Pages through the items for sale and takes a purchase from the click to its quest events.
 * UpdateData fetches the list, Refesh resets the page and selection, and ShowPage maps the visible
 * cells to list positions. Both `selected` and each cell's `index` are positions in `listItem`,
 * not cell numbers, so they must be reset whenever the list changes. OnClickBuy checks the bag
 * first, then leaves the payment to a callback that runs after the confirmation.
 */
#include "menu/shop/ShopItemUI.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/lang/LanguageManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/hero/ShopRules.h"
#include "data/item/BagSpace.h"
#include "data/item/DataTexts.h"
#include "data/map/MapControl.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/shop/Shop.h"
#include "platform/scene/World.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}
// A percentage as a plain number reads ("5", "2.5").
std::string pct(float v) {
    // Capped at 100 first, then shown without decimals when whole: 130 gives "100", 5 gives "5"
    // and 2.5 gives "2.5".
    v = std::min(v, 100.0f);
    return formatNumber(v, v == static_cast<float>(static_cast<int>(v)) ? "f0" : "f1");
}

// Fills a cell (or the detail panel) with an item.
void fill(ShopItemInfo& c, const ItemInfo& item) {
    // Cells have no damage, hp, hit or rate texts. setText skips an empty Ref, which lets one
    // function serve both the cells and the detail panel.
    setText(c.txtName, itemName(item));
    if (c.imgIcon) c.imgIcon->sprite = item.icon;
    setText(c.txtDamage, tr("shop.itemDamage") + " <color=#DE0307FF>" + formatNumber(item.minDamage, "f0") + "</color>");
    setText(c.txtHp, tr("shop.itemHp") + " <color=#DE0307FF>" + formatNumber(item.minHp, "f0") + "</color>");
    setText(c.txtHit, tr("shop.itemCrit") + " <color=#00FF34FF>" + pct(item.minCritHit) + "%</color>");
    setText(c.txtRate, tr("shop.itemRate") + " <color=#00FF34FF>" + pct(item.minCritRate) + "%</color>");
    setText(c.txtGrade, rarityText(item.typeItemDetail));
    // Index 0 is gems and 1 is coins, in the same order as `btnGem`.
    setText(c.txtCost[0], formatNumber(item.gem, "n0"));
    setText(c.txtCost[1], formatNumber(item.coin, "n0"));
    // A grade that is neither Rare nor Normal gets the legendary frame.
    if (c.imgBorder)
        c.imgBorder->sprite = item.typeItemDetail == TypeItemDetail::Rare     ? "frame_rare"
                              : item.typeItemDetail == TypeItemDetail::Normal ? "frame_normal"
                                                                              : "frame_legendary";
}
}  // namespace

// Both divisions round up: 7 items give (7 + 2) / 3 = 3 rows, and 3 rows give (3 + 1) / 2 = 2
// pages. An empty list still counts as one page, which keeps the clamp in ShowPage valid.
int ShopItemUI::rows() const { return (static_cast<int>(listItem.size()) + kItemCountPerRow - 1) / kItemCountPerRow; }
int ShopItemUI::pages() const { return std::max(1, (rows() + kRowsPerPage - 1) / kRowsPerPage); }

void ShopItemUI::UpdateData(int id) {
    listId = id;
    DataControl* data = DataControl::Ins();
    // Without a MapControl the list is made for Player1.
    const HeroType hero = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    listItem = data ? shopItems(data->dataItem, id, hero) : std::vector<ItemInfo>{};
    Refesh();
}

void ShopItemUI::Refesh() {
    page = 0;
    selected = -1;
    // The page must be drawn before a cell is selected, since OnClickCell reads the `index` that
    // ShowPage gives to the cell.
    ShowPage(0);
    // The first cell after a rebuild is selected.
    if (!listItem.empty()) OnClickCell(0, false);
    else if (detail.btn) detail.btn->object().setActive(false);
}

void ShopItemUI::ShowPage(int p) {
    page = std::clamp(p, 0, pages() - 1);
    // Page 1 starts at item 1 * 2 * 3 = 6. With 8 items its first two cells show items 6 and 7;
    // the other four are hidden and get index -1.
    const int first = page * kRowsPerPage * kItemCountPerRow;
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        ShopItemInfo& c = cells[k];
        const int index = first + k;
        const bool shown = index < static_cast<int>(listItem.size());
        c.index = shown ? index : -1;
        if (c.btn) c.btn->object().setActive(shown);
        if (shown) fill(c, listItem[index]);
    }
    if (btnPre) btnPre->interactable = page > 0;
    if (btnNext) btnNext->interactable = page + 1 < pages();
    setText(txtPage, std::to_string(page + 1) + " / " + std::to_string(pages()));
    // Done after the indexes are renewed. The glow follows the item, so it disappears on another
    // page and comes back with its own.
    for (ShopItemInfo& c : cells)
        if (c.select) c.select->setActive(c.index >= 0 && c.index == selected);
}

void ShopItemUI::OnClickCell(int cell, bool isSound) {
    if (cell < 0 || cell >= static_cast<int>(cells.size()) || cells[cell].index < 0) return;
    if (isSound)
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    selected = cells[cell].index;
    if (detail.btn) detail.btn->object().setActive(true);
    detail.index = selected;
    fill(detail, listItem[selected]);
    // Draws the same page again to move the glow to the new selection.
    ShowPage(page);
}

void ShopItemUI::OnClickBuy(int index, Currency currency) {
    // Also turns away the -1 of an empty cell or detail panel.
    if (index < 0 || index >= static_cast<int>(listItem.size())) return;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::click);
    Shop* shop = Shop::Ins();
    if (!shop) return;
    // A copy, because the list may be rebuilt before the player answers the confirmation.
    const ItemInfo item = listItem[index];
    // A full bag tab is told before anything is asked.
    DataItem2 bag;
    // When the bag cannot be loaded this early check is passed over, and the outcome of
    // buyShopItem decides.
    if (loadBag(bag) && freeBagSlots(bag, itemFamily(item.typeItem)) <= 0) {
        shop->Report(BuyOutcome::BagFull, currency);
        return;
    }
    shop->Confirm([item, currency] {
        // Looked up again, since Yes comes later than the click and the shop may be gone by then.
        Shop* s = Shop::Ins();
        if (!s) return;
        // Report returns true for Done alone, so a failed purchase posts no quest or notification
        // event. Of the grades, Rare and Legendary each have a quest event here.
        if (!s->Report(buyShopItem(item, currency), currency)) return;
        if (item.typeItemDetail == TypeItemDetail::Rare)
            EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::collector1);
        else if (item.typeItemDetail == TypeItemDetail::Legendary)
            EventDispatcher::Instance().PostEvent(EventID::Quest, TypeQuest::grandMaster1);
        EventDispatcher::Instance().PostEvent(EventID::notification, 10);
    });
}

}  // namespace fb
