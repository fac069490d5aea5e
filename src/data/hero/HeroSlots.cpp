/*
 * Clears hero slots either by checking them against the bag or by a removed bag id. Removal edits
 * the bag in memory, gathers the affected hero files in a batch, and commits them together with
 * the bag. The overload without a batch parameter wraps the other one with loading and committing.
 */
#include "data/hero/HeroSlots.h"

#include "data/hero/HeroInfo.h"
#include "core/save/MyUtils.h"
#include "core/save/SaveFiles.h"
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
        // The kind comes from the bag entry, not from the slot's own typeItem, so a reused id is
        // noticed.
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
        // isSet is tested first because a cleared slot holds id 0, which must not count as a
        // match.
        if (!slot.isSet || slot.id != bagId) continue;
        slot.isSet = false;
        slot.id = 0;
        ++cleared;
    }
    return cleared;
}

// False does not prove the bag is unchanged: it may be saved while a hero file could not be read.
bool removeBagEntry(int bagId, const HeroesData& roster) {
    bool heroes = false;
    return removeBagEntries({bagId}, roster, &heroes) && heroes;
}

bool removeBagEntries(const std::vector<int>& bagIds, const HeroesData& roster, bool* heroesSaved) {
    if (heroesSaved) *heroesSaved = false;
    DataItem2 bag;
    if (!loadBag(bag)) return false;
    SaveBatch batch;
    bool heroesRead = false;
    if (!removeBagEntries(bag, bagIds, roster, batch, &heroesRead)) return false;
    batch.add(SaveFiles::DataItem, bag);
    if (!batch.commit()) return false;
    if (heroesSaved) *heroesSaved = heroesRead;
    return true;
}

bool removeBagEntries(DataItem2& bag, const std::vector<int>& bagIds, const HeroesData& roster, SaveBatch& batch,
                      bool* heroesRead) {
    if (heroesRead) *heroesRead = false;
    // All ids are checked before the first removal, so one missing id leaves the bag untouched.
    for (int id : bagIds)
        if (!bag.FindItem(id)) return false;
    for (int id : bagIds) bag.Remove(id);
    bool ok = true;
    // Works on fresh copies from the files; the heroInfo2 in the roster is not updated.
    for (const HeroInfo& info : roster.listHeroes) {
        if (info.fileDataHero.empty()) continue;
        HeroInfo2 hero;
        if (!loadHeroFile(info.fileDataHero, hero)) {
            // An unreadable hero file does not stop the removal; it is reported only through
            // heroesRead.
            ok = false;
            continue;
        }
        int cleared = 0;
        for (int id : bagIds) cleared += clearSlotsOf(hero, id);
        if (cleared > 0) batch.add(info.fileDataHero, hero);
    }
    if (heroesRead) *heroesRead = ok;
    return true;
}

}  // namespace fb
