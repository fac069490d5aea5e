/*
 * Moves hero progress between the save file and heroInfo2, and looks heroes up in the roster by a
 * linear search. Loading also repairs what needs the roster or the bag to judge, and writes the
 * file back only if something changed.
 */
#include "data/hero/HeroInfo.h"

#include "core/save/MyUtils.h"
#include "data/hero/HeroSlots.h"
#include "data/item/Bag.h"
#include "platform/base/Log.h"

namespace fb {

bool loadHeroFile(const std::string& file, HeroInfo2& hero) { return MyUtils::LoadGameData(file, hero, kSentinelPassword); }

bool saveHeroFile(const std::string& file, const HeroInfo2& hero) {
    return MyUtils::SaveData(file, hero, false, kSentinelPassword);
}

// Memory is updated first, so a failed write still leaves the new values in heroInfo2. With a
// batch, true means only that the file was queued.
bool HeroInfo::SaveDataHero(int level, float experience, SaveBatch* batch) {
    heroInfo2.currentLevel = level;
    heroInfo2.exp = experience;
    if (batch) {
        batch->add(fileDataHero, heroInfo2);
        return true;
    }
    return saveHeroFile(fileDataHero, heroInfo2);
}

bool HeroInfo::LoadHeroInfo2() {
    if (!loadHeroFile(fileDataHero, heroInfo2)) return false;
    bool changed = false;
    // With maxLevel 100, a stored 120 becomes 100; a maxLevel below 1 sets no limit.
    if (maxLevel >= 1 && heroInfo2.currentLevel > maxLevel) {
        logLine("hero: " + fileDataHero + ": currentLevel " + std::to_string(heroInfo2.currentLevel) + " lowered to " +
                std::to_string(maxLevel));
        heroInfo2.currentLevel = maxLevel;
        changed = true;
    }
    DataItem2 bag;
    // If the bag cannot be loaded the slots stay as they are, since every item would otherwise
    // seem missing.
    if (loadBag(bag))
        changed = clearMissingSlots(heroInfo2, bag, heroType) > 0 || changed;
    if (changed) saveHeroFile(fileDataHero, heroInfo2);
    return true;
}

HeroInfo* HeroesData::FindHero(HeroType t) {
    for (HeroInfo& h : listHeroes)
        if (h.heroType == t) return &h;
    return nullptr;
}

const HeroInfo* HeroesData::FindHero(HeroType t) const { return const_cast<HeroesData*>(this)->FindHero(t); }

int HeroesData::GetIndexHero(HeroType t) const {
    for (size_t i = 0; i < listHeroes.size(); ++i)
        if (listHeroes[i].heroType == t) return static_cast<int>(i);
    return -1;
}

}  // namespace fb
