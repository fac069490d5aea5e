// Each hero's saved progress: one file per hero, named by the roster's
// `fileDataHero` ("DataPlayer1.json" .. "DataPlayer5.json").
#pragma once
#include <array>

#include "data/item/ItemTypes.h"
#include "platform/store/Record.h"

namespace fb {

// One equipment slot: 0 weapon, 1 armour (Skin), 2 crystal (Crytal).
struct SlotItem {
    TypeItem typeItem = TypeItem::WeaponSwood;
    bool isSet = false;  // an item is equipped
    int id = 0;          // bag id of the equipped item
};
FB_RECORD(SlotItem, typeItem, isSet, id)

inline constexpr int kWeaponSlot = 0;
inline constexpr int kArmorSlot = 1;
inline constexpr int kCrystalSlot = 2;

struct HeroInfo2 {
    bool isUnlock = false;
    int currentLevel = 1;
    float exp = 0;  // collected towards the next level
    std::array<SlotItem, 3> slotItems = {SlotItem{TypeItem::WeaponSwood}, SlotItem{TypeItem::Skin},
                                         SlotItem{TypeItem::Crytal}};

    // Slot i gets `id` and `set`; its typeItem stays. Out-of-range slots are ignored.
    void SetSlot(int i, TypeItem /*typeItem*/, bool set, int id) {
        if (i < 0 || i >= static_cast<int>(slotItems.size())) return;
        slotItems[i].isSet = set;
        slotItems[i].id = id;
    }
};
FB_RECORD(HeroInfo2, isUnlock, currentLevel, exp, slotItems)

}  // namespace fb
