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
    bool heroes = false;
    return removeBagEntries({bagId}, roster, &heroes) && heroes;
}

bool removeBagEntries(const std::vector<int>& bagIds, const HeroesData& roster, bool* heroesSaved) {
    if (heroesSaved) *heroesSaved = false;
    DataItem2 bag;
    if (!loadBag(bag)) return false;
    for (int id : bagIds)
        if (!bag.Remove(id)) return false;
    if (!saveBag(bag)) return false;
    bool ok = true;
    for (const HeroInfo& info : roster.listHeroes) {
        if (info.fileDataHero.empty()) continue;
        HeroInfo2 hero;
        if (!loadHeroFile(info.fileDataHero, hero)) {
            ok = false;
            continue;
        }
        int cleared = 0;
        for (int id : bagIds) cleared += clearSlotsOf(hero, id);
        if (cleared > 0) ok = saveHeroFile(info.fileDataHero, hero) && ok;
    }
    if (heroesSaved) *heroesSaved = ok;
    return true;
}

}  // namespace fb
