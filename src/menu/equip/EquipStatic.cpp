/*
 * Runs the equipment screen: the bag grid by tab, the hero's three worn slots, the selected item's
 * details, equipping and selling. LoadData sets curEquip, OnClickSlot sets itemSelect, and
 * checkButtons derives the buttons from these two and saleMode. Equipping, taking off and selling
 * end in Refresh, which leaves the sale mode, redraws the grid, reloads the worn slots and selects
 * again. That order matters, since the worn markers are set on the grid's slots and the buttons
 * compare the selection with curEquip.
 */
#include "menu/equip/EquipStatic.h"

#include "core/lang/LanguageManager.h"
#include "core/art/GameArt.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/SoundManager.h"
#include "core/util/MenuWidgets.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/item/DataTexts.h"
#include "data/map/MapControl.h"
#include "menu/equip/EquipPopups.h"
#include "menu/equip/EquipUI.h"
#include "menu/equip/GridSlotUI.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}
void showButton(const Ref<Button>& b, bool on) {
    if (b) b->object().setActive(on);
}
// A disabled button stays visible with its label at half opacity; hiding is left to showButton.
void enable(const Ref<Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    if (Text* label = buttonLabel(*b)) label->color.a = on ? 1.0f : 0.5f;
}
void setText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// Player1 stands in when there is no MapControl; null without a DataControl.
HeroInfo* currentHero() {
    DataControl* data = DataControl::Ins();
    HeroType type = MapControl::Ins() ? MapControl::Ins()->heroType : HeroType::Player1;
    return data ? data->FindHero(type) : nullptr;
}

Rarity toRarity(TypeItemDetail d) {
    return d == TypeItemDetail::Legendary ? Rarity::Legendary : d == TypeItemDetail::Rare ? Rarity::Rare : Rarity::Normal;
}

// Slot frames: [0] empty, [1] normal, [2] rare, [3] legendary.
const char* kSlotFrames[] = {"frame_normal", "frame_normal", "frame_rare", "frame_legendary"};

}  // namespace

// Drops ticks left from an earlier visit and brings the buttons up to date.
void EquipStatic::onActivated() { setSaleMode(false); }

void EquipStatic::onDeactivated() {
    // The new-equipment badge of the map is cleared once the bag was seen.
    EventDispatcher::Instance().PostEvent(EventID::notification, 11);
}

// Null for an empty slot as well as for a missing one, so callers need a single test. The pointer
// is to the grid's slot, whose content may differ after a Refresh.
BagItem* EquipStatic::selected() const {
    GridSlotUI* grid = gridSlotUI.get();
    BagItem* s = grid ? grid->slotAt(itemSelect) : nullptr;
    return s && s->isSet ? s : nullptr;
}

// ---- Tabs and loading

void EquipStatic::OnClickTab(int tab) {
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(TypeClip::click);
    // Tabs run from 0 to 2 and index btnTab, so an outside value is pulled to the nearest one.
    currTab = std::clamp(tab, 0, 2);
    for (int i = 0; i < 3; ++i)
        if (Button* b = btnTab[i].get())
            if (UiImage* face = b->object().getComponent<UiImage>()) face->sprite = i == currTab ? "button_orange" : "button_grey";
    setSaleMode(false);
    // The grid is set to the new tab before LoadData, which marks the worn item on its slots.
    // Selecting slot 0 comes last, because checkButtons needs the new curEquip; isInTab is false,
    // so an empty first slot clears the old tab's details.
    if (GridSlotUI* grid = gridSlotUI.get()) grid->Init(currTab);
    LoadData();
    OnClickSlot(0, false);
}

void EquipStatic::LoadData() {
    // Reset before the early return, so that without a hero or data no earlier item still counts
    // as worn.
    curEquip = {-1, -1};
    HeroInfo* hero = currentHero();
    DataControl* data = DataControl::Ins();
    if (!hero || !data) return;
    hero->LoadHeroInfo2();  // clears slots whose entry is gone
    DataItem2 bag;
    // entry below points into this local bag, so it is valid only within this call; slotInfo keeps
    // just the ids.
    loadBag(bag);
    for (int i = 0; i < 3; ++i) {
        SlotInfo& w = slotInfo[i];
        const SlotItem& slot = hero->heroInfo2.slotItems[i];
        const DataItemInfo2* entry = slot.isSet ? bag.FindItem(slot.id) : nullptr;
        // An item is found only through an entry, so wherever item is set, entry may be read too.
        const ItemInfo* item = entry ? data->dataItem.FindItem(entry->id2, entry->typeItem, entry->typeItemDetail) : nullptr;
        w.id = entry ? entry->id : 0;
        w.id2 = entry ? entry->id2 : 0;
        // Index 0 is the empty frame. A worn legendary has rarity 3 and takes frame_legendary; the
        // clamp keeps a known item off index 0.
        if (w.frame) w.frame->sprite = kSlotFrames[item ? std::clamp(static_cast<int>(entry->typeItemDetail), 1, 3) : 0];
        if (w.imgIcon) {
            w.imgIcon->object().setActive(item != nullptr);
            if (item) {
                w.imgIcon->sprite = item->icon;
                w.imgIcon->color = rarityTint(toRarity(entry->typeItemDetail));
            }
        }
        if (w.imgLock) w.imgLock->object().setActive(item == nullptr);
        if (w.txtLevel) {
            w.txtLevel->object().setActive(item != nullptr);
            if (entry) w.txtLevel->text = "+" + std::to_string(entry->level);
        }
        // Worn slot i belongs to tab i, so curEquip is the hero's item for the open tab alone, and
        // stays {-1, -1} when that slot is empty.
        if (entry && i == currTab) curEquip = {entry->id, entry->id2};
    }
    // Markers on the grid: this hero's item, and items other heroes wear.
    if (GridSlotUI* grid = gridSlotUI.get())
        for (auto& s : grid->slots)
            if (BagItem* b = s.get()) {
                // Both ids must match, and isSet keeps an empty slot from being marked.
                const bool mine = b->isSet && b->id == curEquip.id && b->id2 == curEquip.id2;
                show(b->worn, mine);
            }
}

// ---- Selection and details

void EquipStatic::OnClickSlot(int i, bool isInTab) {
    // A locked slot opens the slot purchase and leaves the selection alone. An occupied one is
    // ticked or selected. An empty one clears the selection only when isInTab is false; otherwise
    // the earlier selection stays.
    GridSlotUI* grid = gridSlotUI.get();
    BagItem* s = grid ? grid->slotAt(i) : nullptr;
    if (!s) return;
    if (s->locked) {
        if (buySlotItem) buySlotItem->setActive(true);
        return;
    }
    if (s->isSet) {
        // In the sale mode a click flips the tick and keeps the selection. An item with no active
        // tick box, such as a worn one, falls through and is selected as usual.
        if (saleMode && s->toggleTick && s->toggleTick->activeSelf()) {
            s->SetTick(true, !s->ticked);
            checkButtons();
            return;
        }
        // Clear every highlight before setting one, so at most one slot is shown as selected.
        for (auto& o : grid->slots)
            if (o) show(o->select, false);
        show(s->select, true);
        itemSelect = i;
        showDetails(s);
    } else if (!isInTab) {
        for (auto& o : grid->slots)
            if (o) show(o->select, false);
        itemSelect = -1;
        showDetails(nullptr);
    }
    checkButtons();
}

// A null item, or one the catalogue does not know, hides the details and shows the empty text
// instead.
void EquipStatic::showDetails(const BagItem* item) {
    DataControl* data = DataControl::Ins();
    const ItemInfo* info = item && data ? data->dataItem.FindItem(item->id2, item->typeItem, item->typeItemDetail) : nullptr;
    show(detail.content, info != nullptr);
    if (detail.txtEmpty) detail.txtEmpty->object().setActive(info == nullptr);
    if (!info) return;
    std::string name = itemName(*info);
    setText(detail.txtName, name);
    setText(detail.txtLevel, "+" + std::to_string(item->level));
    setText(detail.txtClass, rarityText(item->typeItemDetail));
    if (detail.imgIcon) {
        detail.imgIcon->sprite = info->icon;
        detail.imgIcon->color = rarityTint(toRarity(item->typeItemDetail));
    }
    // The clamp starts at 1, so a listed item cannot take index 0, the empty frame.
    if (detail.imgClass) detail.imgClass->sprite = kSlotFrames[std::clamp(static_cast<int>(item->typeItemDetail), 1, 3)];
    DataItemInfo2 entry(item->id, item->id2, item->typeItem, item->typeItemDetail, item->level);
    ItemStats st = itemStats(entry, item->level);
    setText(detail.txtDmg, tr("stat.damage") + " : <color=#00FF34FF>" + std::to_string(st.damage) + "</color>");
    setText(detail.txtHp, tr("stat.hp") + " : <color=#00FF34FF>" + std::to_string(st.hp) + "</color>");
    setText(detail.txtCritHit, tr("stat.critDamage") + ":  <color=#00FF34FF>" + std::to_string(st.critHit) + "</color>");
    setText(detail.txtCritRate, tr("stat.critRate") + ":  <color=#00FF34FF>" + std::to_string(st.critRate) + "</color>");
}

// Which buttons show and answer: Equip or Unequip for the selection (only for kinds this
// hero may wear), Upgrade and Sell for a selection, the sale buttons by mode.
void EquipStatic::checkButtons() {
    // Relies on itemSelect, curEquip and saleMode being current, so it is called after each of
    // them has changed. With nothing selected isWorn is false, and Equip shows but is disabled.
    BagItem* s = selected();
    HeroInfo* hero = currentHero();
    const bool isWorn = s && s->id == curEquip.id && s->id2 == curEquip.id2;
    const bool mayWear = s && hero && heroMayWear(hero->heroType, s->typeItem);
    showButton(btnEquip, !isWorn);
    showButton(btnUnEquip, isWorn);
    enable(btnEquip, mayWear && !saleMode);
    enable(btnUnEquip, mayWear && !saleMode);
    enable(btnUpgrade, s != nullptr && !saleMode);
    DataControl* data = DataControl::Ins();
    // An item worn by any hero, not just the current one, cannot be sold.
    const bool sellable = s && data && heroWearing(s->id, data->dataHero) == HeroType::None;
    enable(btnSell, sellable && !saleMode);
    const bool legendaryWeapon = s && isWeapon(s->typeItem) && s->typeItemDetail == TypeItemDetail::Legendary;
    showButton(btnEffect, legendaryWeapon);
    // The sale: something not worn to tick.
    int free = 0;
    if (GridSlotUI* grid = gridSlotUI.get())
        for (auto& o : grid->slots)
            if (o && o->isSet && data && heroWearing(o->id, data->dataHero) == HeroType::None) ++free;
    showButton(btnSectAll, !saleMode);
    showButton(btnSellSelect, !saleMode);
    showButton(btnSellTicked, saleMode);
    showButton(btnUnSelect, saleMode);
    enable(btnSectAll, free > 0);
    enable(btnSellSelect, free > 0);
    // Selling needs at least one tick, which is why OnClickSlot calls this method after every
    // toggle.
    enable(btnSellTicked, !TickedIds().empty());
}

// ---- Equip

void EquipStatic::OnClickEquip() {
    BagItem* s = selected();
    HeroInfo* hero = currentHero();
    if (!s || !hero || !heroMayWear(hero->heroType, s->typeItem)) return;
    // A refused item ends the call with no sound, skin change or refresh.
    if (!wearItem(*hero, s->id)) return;
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(TypeClip::click);
    // Only a weapon changes the hero's skin. This reads s, so it comes before Refresh has the grid
    // redrawn.
    if (EquipUI* ui = screen.get(); ui && isWeapon(s->typeItem))
        if (DataControl* data = DataControl::Ins())
            if (const ItemInfo* item = data->dataItem.FindItem(s->id2, s->typeItem, s->typeItemDetail))
                ui->ChangeSkin(static_cast<int>(item->skin));
    Refresh();
}

void EquipStatic::OnClickUnEquip() {
    BagItem* s = selected();
    HeroInfo* hero = currentHero();
    // Only the item the current hero wears in this tab can be taken off.
    if (!s || !hero || s->id != curEquip.id) return;
    // The slot to empty is named by the item's family, not by its id.
    if (!takeOffItem(*hero, itemFamily(s->typeItem))) return;
    if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(TypeClip::click);
    // Skin 0 is used once the weapon is off.
    if (EquipUI* ui = screen.get(); ui && isWeapon(s->typeItem)) ui->ChangeSkin(0);
    Refresh();
}

// Brings the whole screen in line after a change to the bag or the hero. The grid is redrawn
// before LoadData, whose markers go on its slots.
void EquipStatic::Refresh() {
    // Saved first, because the final OnClickSlot may change itemSelect.
    const int keep = itemSelect;
    setSaleMode(false);
    if (GridSlotUI* grid = gridSlotUI.get()) grid->View();
    LoadData();
    if (EquipUI* ui = screen.get()) ui->LoadDataHero(false);
    GridSlotUI* grid = gridSlotUI.get();
    BagItem* s = grid ? grid->slotAt(keep) : nullptr;
    // The same position is selected again if it still holds an item. If slot 4 was sold and is now
    // empty, slot 0 is chosen; if that is empty too, the details are cleared.
    OnClickSlot(s && s->isSet ? keep : 0, false);
}

// ---- The sale

void EquipStatic::setSaleMode(bool on) {
    saleMode = on;
    if (!on)
        if (GridSlotUI* grid = gridSlotUI.get())
            for (auto& o : grid->slots)
                if (o) o->SetTick(false, false);
    checkButtons();
}

// Starts the sale by offering an unticked box on each item no hero wears. Calling it again clears
// the ticks made so far.
void EquipStatic::SellSelect() {
    GridSlotUI* grid = gridSlotUI.get();
    DataControl* data = DataControl::Ins();
    if (!grid || !data) return;
    bool any = false;
    for (auto& o : grid->slots) {
        if (!o) continue;
        const bool can = o->isSet && heroWearing(o->id, data->dataHero) == HeroType::None;
        o->SetTick(can, false);
        any = any || can;
    }
    // With nothing to sell the mode is not entered, and SelectAll relies on that to stop.
    if (!any) return;
    saleMode = true;
    checkButtons();
}

// SellSelect has already decided which slots offer a box, so ticking those with an active one
// leaves worn items out.
void EquipStatic::SelectAll() {
    SellSelect();
    if (!saleMode) return;
    for (auto& o : gridSlotUI->slots)
        if (o && o->toggleTick && o->toggleTick->activeSelf()) o->SetTick(true, true);
    checkButtons();
}

void EquipStatic::UnSelectAll() { setSaleMode(false); }

// In grid order, and empty without a grid. The grid holds the open tab, so a sale covers that tab
// alone.
std::vector<int> EquipStatic::TickedIds() const {
    std::vector<int> ids;
    if (GridSlotUI* grid = gridSlotUI.get())
        for (auto& o : grid->slots)
            if (o && o->isSet && o->ticked) ids.push_back(o->id);
    return ids;
}

// Uses the same ids as Sell, so the amount shown and the sale cover the same items as long as the
// ticks do not change in between.
int64_t EquipStatic::CountCoinSell() const {
    DataControl* data = DataControl::Ins();
    return data ? salePrice(TickedIds(), *data) : 0;
}

void EquipStatic::Sell() {
    DataControl* data = DataControl::Ins();
    if (!data) return;
    // The ids are collected before Refresh, which clears the ticks.
    SaleResult r = sellItems(TickedIds(), *data);
    if (r.ok) {
        if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(TypeClip::popupclame);
        if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    }
    // The sale may have emptied the selected slot, so selection starts again at the first. The
    // refresh runs after a failed sale too, which ends the sale mode either way.
    itemSelect = 0;
    Refresh();
}

// Sells the one selected item whatever is ticked. itemSelect is kept, so Refresh selects what now
// lies at that position, or slot 0 if it is empty.
void EquipStatic::SellSelected() {
    BagItem* s = selected();
    DataControl* data = DataControl::Ins();
    if (!s || !data) return;
    SaleResult r = sellItems({s->id}, *data);
    if (r.ok) {
        if (SoundManager* sound = SoundManager::Ins()) sound->PlayClip(TypeClip::popupclame);
        if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    }
    Refresh();
}

}  // namespace fb
