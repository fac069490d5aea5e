// The bag grid of the equipment screen: one tab per item family, paged, fifteen slots a
// page. A slot is locked beyond the tab's unlocked count ("DataSlot" + tab). The grid is
// also the authority other screens ask about the bag's room (IsFullSlot, FindEmtySlot),
// which it takes from data/item/BagSpace. Showing the grid never changes the bag: entries
// beyond the room stay stored, hidden until there is room.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/item/Bag.h"
#include "menu/equip/DataItemBag.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;
class UiImage;

// One grid slot.
class BagItem : public Component {
public:
    Ref<UiImage> frame;        // the slot's face (its rarity frame)
    Ref<UiImage> imgItem;      // the item's icon
    Ref<UiImage> imgLock;      // shown while locked
    Ref<Object> content;       // icon, name and level: shown while the slot holds an item
    Ref<Object> select;        // the selection glow
    Ref<Object> worn;          // the "worn" badge
    Ref<Text> txtName, txtAdd;  // short name (weapons), "+level"
    Ref<Object> toggleTick;    // the sale tick box
    Ref<Object> tickMark;      // its tick
    int id = 0, id2 = 0;       // bag id and catalogue id
    TypeItem typeItem = TypeItem::WeaponSwood;
    TypeItemDetail typeItemDetail = TypeItemDetail::None;
    int level = 1;
    bool isSet = false;   // holds an item
    bool locked = false;
    bool ticked = false;  // chosen for the sale
    int index = 0, index2 = 0;  // page and slot

    void Init(const DataItemInfo2& entry, const ItemInfo& item, int page, int slot);
    void SetEmty();
    void Lock();
    void UnLock();
    void SetTick(bool shown, bool on);
};

class GridSlotUI : public Component {
public:
    static constexpr int kSlotsPerPage = 15;
    static constexpr int kPages = 3;

    std::vector<Ref<BagItem>> slots;     // the shown page's slots
    Ref<Object> page;                    // the slots' parent, slid on a page change
    Vec2 pageHome;                       // where it rests
    std::vector<Ref<UiImage>> dotSlot;   // one dot per page
    Ref<Button> btnNext, btnPre;
    std::array<int, 3> currentStage{};   // the page shown for each tab
    int currTab = 0;
    DataItem2 dataItemUpdate;            // the bag as last loaded
    DataItemBag source;                  // the listed entries of the current tab
    // Called after the page changed (arrows or a side swipe over the grid).
    std::function<void()> onPageChanged;

    // True when some tab has no free slot.
    static bool IsFullSlot();
    // Free slots of a tab.
    static int FindEmtySlot(int tab);

    // Shows `tab` from its own page: reload and lay out.
    void Init(int tab);
    // Reloads the bag and lays the current tab out again; the number of filled slots.
    int View();
    void NextPage();
    void PrevPage();
    // The shown slot holding bag id `id` (ids of 0 never match); null when none.
    BagItem* FindItem(int id, int id2);
    BagItem* slotAt(int i);
    // Side swipes that start on the grid turn its pages.
    void onUpdate() override;

private:
    void showPage(int from);
    bool swipeArmed_ = false;  // the press began on the grid
    bool swiped_ = false;      // this press already turned a page
    Vec2 pressAt_;
};

}  // namespace fb
