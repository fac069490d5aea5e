// Keeping the equipment slots of the hero files in step with the bag. Bag ids
// follow the last entry, so a removed entry's id may come back for another item: a
// slot that pointed at the removed entry must be cleared when it goes.
#pragma once
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/item/Bag.h"

namespace fb {

// Clears every set slot whose bag entry is missing or of another kind than the slot
// takes: the weapon slot only `heroType`'s own weapon kind, then Skin, then Crytal. A
// reused bag id that now holds another kind of item is cleared this way. Returns the
// number of slots cleared.
int clearMissingSlots(HeroInfo2& hero, const DataItem2& bag, HeroType heroType);

// Clears every set slot that points at bag id `bagId`. Returns the number cleared.
int clearSlotsOf(HeroInfo2& hero, int bagId);

// Removes bag entry `bagId` from "DataItem.json" and clears it from every hero file
// of the roster, saving what changed. False when the bag has no such entry or a
// file could not be loaded or saved.
bool removeBagEntry(int bagId, const HeroesData& roster);

// The one removal path of the bag: removes every entry of `bagIds` from "DataItem.json"
// and clears them from every hero file of the roster. True when the bag held them all and
// was saved (nothing is removed otherwise); `heroesSaved`, when given, tells whether every
// hero file was updated (a file that could not be is cleared when next loaded).
bool removeBagEntries(const std::vector<int>& bagIds, const HeroesData& roster, bool* heroesSaved = nullptr);

// The same removal for a caller that saves the bag together with other files: takes
// `bagIds` out of `bag` and adds to `batch` the hero files of the roster that pointed at
// them, cleared. The caller adds `bag` to the batch and commits it. False, with nothing
// changed, when the bag lacks one of them. `heroesRead`, when given, tells whether every
// hero file could be read (one that could not is cleared when next loaded).
bool removeBagEntries(DataItem2& bag, const std::vector<int>& bagIds, const HeroesData& roster, SaveBatch& batch,
                      bool* heroesRead = nullptr);

}  // namespace fb
