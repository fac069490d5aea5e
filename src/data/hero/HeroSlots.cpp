#include "data/hero/HeroSlots.h"

#include "data/hero/HeroInfo.h"
#include "data/item/Bag.h"

namespace fb {

namespace {
bool slotAccepts(int slot, TypeItem t, HeroType heroType) {
    if (slot == kWeaponSlot) return weaponOfHero(heroType) == t;
    if (slot == kArmorSlot) return t == TypeItem::Skin;
    return t == TypeItem::Crytal;
}
}  // namespace

int clearMissingSlots(HeroInfo2& hero, const DataItem2& bag, HeroType heroType) {
    int cleared = 0;
    for (int i = 0; i < static_cast<int>(hero.slotItems.size()); ++i) {
        SlotItem& slot = hero.slotItems[i];
        if (!slot.isSet) continue;
        const DataItemInfo2* entry = bag.FindItem(slot.id);
        if (entry && slotAccepts(i, entry->typeItem, heroType)) continue;
        slot.isSet = false;
        slot.id = 0;
        ++cleared;
    }
    return cleared;
}

int clearSlotsOf(HeroInfo2& hero, int bagId) {
    int cleared = 0;
    for (SlotItem& slot : hero.slotItems) {
        if (!slot.isSet || slot.id != bagId) continue;
        slot.isSet = false;
        slot.id = 0;
        ++cleared;
    }
    return cleared;
}

bool removeBagEntry(int bagId, const HeroesData& roster) {
    DataItem2 bag;
    if (!loadBag(bag)) return false;
    if (!bag.Remove(bagId)) return false;
    bool ok = saveBag(bag);
    for (const HeroInfo& info : roster.listHeroes) {
        if (info.fileDataHero.empty()) continue;
        HeroInfo2 hero;
        if (!loadHeroFile(info.fileDataHero, hero)) {
            ok = false;
            continue;
        }
        if (clearSlotsOf(hero, bagId) > 0)
            ok = saveHeroFile(info.fileDataHero, hero) && ok;
    }
    return ok;
}

}  // namespace fb
