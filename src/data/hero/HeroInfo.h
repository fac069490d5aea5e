// The hero roster ("tables/HeroesData"): base stats, prices, combo steps and skills
// of each hero.
#pragma once
#include <string>
#include <vector>

#include "data/hero/HeroSave.h"
#include "data/hero/HeroSkill.h"
#include "data/hero/HeroType.h"
#include "platform/store/Record.h"

namespace fb {

class SaveBatch;

// One step of the basic combo.
struct DataNormalAttack {
    bool isFall = false;      // knocks the target down
    bool isPush = false;      // pushes it back
    bool isAddBlood = false;  // life-steal
    float attPerMin = 0;      // per cent of the hero's damage added by this step
};
FB_RECORD(DataNormalAttack, isFall, isPush, isAddBlood, attPerMin)

struct HeroInfo {
    std::string prefab;  // name of the hero's scene template
    HeroType heroType = HeroType::None;
    std::string iconHero;  // sprite name of the portrait
    std::string nameHero;
    int maxLevel = 100;
    int gem = 0;   // unlock price in gems
    int coin = 0;  // unlock price in coins
    int levelToUnlock = 0;  // campaign mission required before coins can unlock it
    float hpStart = 0;
    float attackStart = 0;
    float critHitStart = 0;
    float critRateStart = 0;
    // Growth values kept with the data; the stat formulas do not use them.
    float hpLevelUp = 0;
    float attackLevelUp = 0;
    float critHitLevelUp = 0;
    float critRateLevelUp = 0;
    std::string fileDataHero;  // this hero's save file
    DataSkillInGame dataSkill;
    std::vector<DataNormalAttack> normalAttacks;
    std::string description;
    std::string iconSelect;  // hero screen sprites
    std::string iconUnSelect;
    std::string iconBigDecription;
    // Run time only: the progress as last loaded from fileDataHero.
    HeroInfo2 heroInfo2;

    // Sets level and experience in heroInfo2 and saves it to fileDataHero (or, given a
    // batch, adds it there to be saved with the rest).
    bool SaveDataHero(int currentLevel, float exp, SaveBatch* batch = nullptr);
    // Loads fileDataHero into heroInfo2 (seeded from the shipped default). A level
    // above maxLevel is lowered to it, and slots that point at a bag entry that no
    // longer exists or that this hero may not wear are cleared; both are saved.
    bool LoadHeroInfo2();
};
FB_RECORD(HeroInfo, prefab, heroType, iconHero, nameHero, maxLevel, gem, coin, levelToUnlock, hpStart, attackStart,
          critHitStart, critRateStart, hpLevelUp, attackLevelUp, critHitLevelUp, critRateLevelUp, fileDataHero,
          dataSkill, normalAttacks, description, iconSelect, iconUnSelect, iconBigDecription)

struct HeroesData {
    std::vector<HeroInfo> listHeroes;

    // The first entry of that type; null when absent.
    HeroInfo* FindHero(HeroType t);
    const HeroInfo* FindHero(HeroType t) const;
    // Its index, or -1.
    int GetIndexHero(HeroType t) const;
};
FB_RECORD(HeroesData, listHeroes)

// A hero's progress file (HeroInfo::fileDataHero), read and written only through these
// two (seeded from the shipped default when missing). False when the file cannot be read
// or written.
bool loadHeroFile(const std::string& file, HeroInfo2& hero);
bool saveHeroFile(const std::string& file, const HeroInfo2& hero);

}  // namespace fb
