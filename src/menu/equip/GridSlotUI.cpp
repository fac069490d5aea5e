/*
 * Shows one page of one bag tab on a set of slot widgets that are refilled, not recreated. View
 * reloads the bag, lists the tab's entries and then locks, empties or fills each slot. Buttons and
 * sideways swipes both change currentStage and go through showPage, which refills, slides the page
 * and then tells the listener. currentStage holds a page for each tab, so returning to a tab shows
 * the page it was left on.
 */
#include "menu/equip/GridSlotUI.h"

#include <algorithm>

#include "core/art/GameArt.h"
#include "data/hero/Armory.h"
#include "data/hero/DataControl.h"
#include "data/item/BagSpace.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/input/Input.h"
#include "platform/input/Swipe.h"
#include "platform/scene/World.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

namespace {

void show(const Ref<Object>& o, bool on) {
    if (o) o->setActive(on);
}

// The hub's item frame i (see CanvasMenu::iconBGItem).
std::string frameSprite(int i) {
    CanvasMenu* hub = CanvasMenu::Ins();
    // Without a hub, or with an index outside its table, the plain frame is used.
    if (!hub || i < 0 || i >= static_cast<int>(hub->iconBGItem.size())) return "frame_normal";
    return hub->iconBGItem[i];
}

Rarity toRarity(TypeItemDetail d) {
    return d == TypeItemDetail::Legendary ? Rarity::Legendary : d == TypeItemDetail::Rare ? Rarity::Rare : Rarity::Normal;
}

}  // namespace

// ---- BagItem

void BagItem::Init(const DataItemInfo2& entry, const ItemInfo& item, int page, int slot) {
    // A locked slot ignores the entry, so UnLock must come before Init, as View does.
    if (locked) {
        if (frame) frame->sprite = frameSprite(3);
        return;
    }
    id = entry.id;
    id2 = entry.id2;
    typeItem = entry.typeItem;
    typeItemDetail = entry.typeItemDetail;
    level = entry.level;
    index = page;
    index2 = slot;
    isSet = true;
    show(content, true);
    if (imgItem) {
        imgItem->sprite = item.icon;
        imgItem->color = rarityTint(toRarity(entry.typeItemDetail));
    }
    // The grade is held to 1..3 and shifted to 0..2. Weapons use frames 0 to 2 and other items 4
    // to 6; 3 is the empty or locked frame. Grade 3 thus gives frame 2 for a weapon and 6 for
    // armour.
    const int rarity = std::clamp(static_cast<int>(entry.typeItemDetail), 1, 3) - 1;
    if (frame) frame->sprite = frameSprite(isWeapon(entry.typeItem) ? rarity : rarity + 4);
    if (txtName) {
        txtName->text = item.nameShot;
        txtName->object().setActive(isWeapon(entry.typeItem));
    }
    if (txtAdd) txtAdd->text = "+" + std::to_string(entry.level);
}

void BagItem::SetEmty() {
    isSet = false;
    id = id2 = 0;
    if (frame) frame->sprite = frameSprite(3);
    show(content, false);
    show(worn, false);
    show(select, false);
}

void BagItem::Lock() {
    locked = true;
    SetEmty();
    if (imgLock) imgLock->object().setActive(true);
}

// Also empties the slot, which clears what the previous page or tab left there before View fills
// it.
void BagItem::UnLock() {
    locked = false;
    SetEmty();
    if (imgLock) imgLock->object().setActive(false);
}

void BagItem::SetTick(bool shown, bool on) {
    // A hidden box can never count as ticked: SetTick(false, true) still leaves `ticked` false.
    ticked = shown && on;
    show(toggleTick, shown);
    show(tickMark, ticked);
}

// ---- GridSlotUI

bool GridSlotUI::IsFullSlot() {
    DataItem2 bag;
    loadBag(bag);
    return isBagFull(bag);
}

int GridSlotUI::FindEmtySlot(int tab) {
    DataItem2 bag;
    loadBag(bag);
    return freeBagSlots(bag, tab);
}

BagItem* GridSlotUI::slotAt(int i) {
    // Gives null for an index outside the grid, such as the panel's -1 for no selection.
    return i >= 0 && i < static_cast<int>(slots.size()) ? slots[i].get() : nullptr;
}

void GridSlotUI::Init(int tab) {
    // Keeps the tab a valid index into currentStage.
    currTab = std::clamp(tab, 0, kBagTabs - 1);
    View();
}

int GridSlotUI::View() {
    dataItemUpdate = {};
    loadBag(dataItemUpdate);
    // The shown entries: within the tab's room, known to the catalogue.
    source.typeTab = currTab;
    source.LoadData();
    source.DoRefreshDataSource();
    const int usable = usableBagSlots(currTab);
    const int pageIndex = currentStage[currTab];
    int filled = 0;
    for (int j = 0; j < static_cast<int>(slots.size()); ++j) {
        BagItem* s = slots[j].get();
        if (!s) continue;
        // Position in the whole tab: slot 4 of page 1 is kSlotsPerPage + 4. Positions from
        // `usable` on are locked, those below the entry count are filled, and the rest stay empty.
        const int global = pageIndex * kSlotsPerPage + j;
        // Each refill clears the sale ticks, so they do not survive a page change.
        s->SetTick(false, false);
        if (global >= usable) {
            s->Lock();
            continue;
        }
        s->UnLock();
        if (global < source.count()) {
            s->Init(*source.GetEntryByIndex(global), *source.GetItemDataByIndex(global)->itemInfo, pageIndex, j);
            ++filled;
        }
    }
    for (int p = 0; p < static_cast<int>(dotSlot.size()); ++p)
        if (UiImage* dot = dotSlot[p].get()) dot->color = p == pageIndex ? Color{1.0f, 0.85f, 0.3f, 1} : Color{1, 1, 1, 0.35f};
    if (btnPre) btnPre->interactable = pageIndex > 0;
    if (btnNext) btnNext->interactable = pageIndex < kPages - 1;
    // Counts the filled slots of this page only, not of the tab.
    return filled;
}

void GridSlotUI::showPage(int from) {
    View();
    RectTransform* rt = page ? page->getComponent<RectTransform>() : nullptr;
    if (!rt) return;
    const Vec2 home = pageHome;
    world().tweens().kill(&rt->anchoredPosition);
    // currentStage must already hold the new page. Going from 0 to 1 gives +1, so the page enters
    // from 120 to the right; going back, from the left.
    const float dir = currentStage[currTab] > from ? 1.0f : -1.0f;
    rt->anchoredPosition = {home.x + 120.0f * dir, home.y};
    moveAnchored(*rt, home, 0.2f).setEase(Ease::OutQuad).setRealTime();
    if (onPageChanged) onPageChanged();
}

void GridSlotUI::onUpdate() {
    Input& in = Input::global();
    if (in.pointerDown()) {
        auto hits = raycastUi(world(), in.pointerPosition());
        swipeArmed_ = false;
        // Walks up from the topmost widget hit; a swipe counts only if it began on the grid or
        // inside it, so a press on a popup above does not turn pages.
        for (Object* o = hits.empty() ? nullptr : hits.front().object; o && !swipeArmed_; o = o->parent())
            swipeArmed_ = o == &object();
        swiped_ = false;
        pressAt_ = in.pointerPosition();
    }
    if (!swipeArmed_ || swiped_ || !in.pointerHeld()) return;
    const SwipeDirection d = classifySwipe(in.pointerPosition() - pressAt_);
    if (d == SwipeDirection::Left || d == SwipeDirection::Right) {
        // One page per press, however long the drag goes on.
        swiped_ = true;
        d == SwipeDirection::Left ? NextPage() : PrevPage();
    }
}

void GridSlotUI::NextPage() {
    const int from = currentStage[currTab];
    // On the last page nothing is reloaded and the selection stays.
    if (from >= kPages - 1) return;
    currentStage[currTab] = from + 1;
    showPage(from);
}

void GridSlotUI::PrevPage() {
    const int from = currentStage[currTab];
    if (from <= 0) return;
    currentStage[currTab] = from - 1;
    showPage(from);
}

BagItem* GridSlotUI::FindItem(int id, int id2) {
    // Cleared slots have id 0, so 0 never matches. Only the shown page is searched.
    if (id == 0) return nullptr;
    for (auto& s : slots)
        if (s && s->isSet && s->id == id && s->id2 == id2) return s.get();
    return nullptr;
}

}  // namespace fb
