// Each hero's saved progress: one file per hero, named by the roster's
// `fileDataHero` ("DataPlayer1.json" .. "DataPlayer5.json").
#pragma once
#include <array>
#include <limits>

#include "core/save/Repair.h"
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

// A level below 1 becomes 1, experience that is negative or not finite 0, and each slot
// keeps its kind (a weapon kind, Skin, Crytal). The highest level and the weapon kind a
// hero may wear are the roster's: HeroInfo::LoadHeroInfo2 repairs those.
inline void repairRecord(HeroInfo2& hero, RecordRepairs& repairs) {
    repairs.clamp(hero.currentLevel, 1, std::numeric_limits<int>::max(), "currentLevel");
    repairs.clampFinite(hero.exp, 0.0f, std::numeric_limits<float>::max(), "exp");
    const TypeItem kinds[] = {TypeItem::WeaponSwood, TypeItem::Skin, TypeItem::Crytal};
    for (int i = 0; i < static_cast<int>(hero.slotItems.size()); ++i) {
        SlotItem& slot = hero.slotItems[i];
        const bool right = i == kWeaponSlot ? isItemType(static_cast<int32_t>(slot.typeItem)) && isWeapon(slot.typeItem)
                                            : slot.typeItem == kinds[i];
        if (right) continue;
        repairs.note("slotItems[" + std::to_string(i) + "].typeItem " + std::to_string(static_cast<int>(slot.typeItem)) +
                     " set to " + std::to_string(static_cast<int>(kinds[i])));
        slot.typeItem = kinds[i];
    }
}

}  // namespace fb
