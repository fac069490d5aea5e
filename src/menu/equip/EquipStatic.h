// The equipment panel: the current hero's three equipment slots, the bag grid with one tab
// per family, the selected item's details, Equip / Unequip (only for the kinds the hero
// may wear), Upgrade, the single-item Sell and the multi-select sale. Worn items, this
// hero's or another's, are never offered for sale.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/item/Bag.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class BagItem;
class Button;
class EquipUI;
class EquipUpgrade;
class GridSlotUI;
class SellItemPopup;
class SellItemUI;
class Text;
class UiImage;

// One equipment slot widget (weapon, armour, crystal).
struct SlotInfo {
    Ref<Button> btnSlot;
    Ref<UiImage> frame, imgIcon, imgLock;
    Ref<Text> txtLevel;
    int id = 0, id2 = 0;
};

// The selected item's details.
struct DetailItemUI {
    Ref<Object> content;
    Ref<Text> txtName, txtLevel, txtClass, txtDmg, txtHp, txtCritHit, txtCritRate, txtEmpty;
    Ref<UiImage> imgIcon, imgClass;
};

class EquipStatic : public Component {
public:
    Ref<EquipUI> screen;  // the screen, whose hero stats follow every change
    Ref<GridSlotUI> gridSlotUI;
    std::array<SlotInfo, 3> slotInfo;
    DetailItemUI detail;
    Ref<Button> btnEquip, btnUnEquip, btnUpgrade, btnSell, btnEffect;
    Ref<Button> btnSectAll, btnSellSelect, btnSellTicked, btnUnSelect;  // the multi-select sale
    std::array<Ref<Button>, 3> btnTab;                                   // the bag tabs
    Ref<EquipUpgrade> equipUpgrade;
    Ref<Object> addEffect;        // the effect popup
    Ref<SellItemPopup> sellItem;  // the multi-select sale's confirmation
    Ref<SellItemUI> sellOne;      // the single-item sale
    Ref<Object> buySlotItem;      // the slot purchase dialog
    int currTab = 0;
    EquipInfo curEquip{-1, -1};   // the current tab's item the hero wears
    int itemSelect = -1;          // the selected grid slot
    bool saleMode = false;

    void onActivated() override;
    void onDeactivated() override;

    // Shows bag tab `tab` in normal mode and selects its first slot.
    void OnClickTab(int tab);
    // Reloads the equipment slots (after upgrades, sales and hero changes).
    void LoadData();
    // Selects grid slot `i`; `isInTab` keeps the details when the slot is empty.
    void OnClickSlot(int i, bool isInTab);
    void OnClickEquip();
    void OnClickUnEquip();
    // Sale mode: tick boxes on every item that is not worn (all ticked for Select-all).
    void SellSelect();
    void SelectAll();
    void UnSelectAll();
    // The ticked items' bag ids and what they sell for.
    std::vector<int> TickedIds() const;
    int64_t CountCoinSell() const;
    // Sells the ticked items (the confirmation's Sell).
    void Sell();
    // Sells the selected item (the single-item sale's Sell).
    void SellSelected();
    BagItem* selected() const;
    // Refreshes the grid, the slots, the details and the hero stats after a change.
    void Refresh();

private:
    void checkButtons();
    void showDetails(const BagItem* item);
    void setSaleMode(bool on);
};

}  // namespace fb
