// Hero skills: the definitions, their upgrade levels and the stored level of each
// skill (preferences key "Skill" + hero name + the skill's typeName).
#pragma once
#include <string>
#include <vector>

#include "data/hero/HeroType.h"
#include "platform/store/Record.h"

namespace fb {

// One upgrade level of a skill.
struct DataSkillLevel {
    std::vector<float> attackPer;  // per cent of the hero's damage, per hit of the skill
    int coin = 0;                  // price of reaching this level
    int duration = 0;

    DataSkillLevel() = default;
    DataSkillLevel(std::vector<float> attackPer, float /*attackMax*/, int coin, int duration)
        : attackPer(std::move(attackPer)), coin(coin), duration(duration) {}
    DataSkillLevel(std::vector<float> attackPer, int coin) : attackPer(std::move(attackPer)), coin(coin) {}
};
FB_RECORD(DataSkillLevel, attackPer, coin, duration)

struct Skill {
    std::string mName;
    int typeName = 0;  // the skill's type: animation key and skill-level key
    int id = 0;
    std::string icon;  // sprite name
    int levelUnlock = 1;  // hero level that unlocks it
    std::string descript;
    float timeCoolDown = 0;  // s
    bool isLoop = false;     // the animation loops until `time` is over
    bool isPush = false;
    bool isFallAll = false;
    bool isShock = false;
    bool isAddBlood = false;
    float timeShock = 0;  // s
    float time = 0;       // s, duration of a looping skill
    float speed = 0;
    bool canMove = false;  // the hero may run while the skill plays
    std::vector<DataSkillLevel> dataLevel;
    // Run time only (not in the files): game time of the last use by the main hero
    // and by an autoplayer.
    float usedTime = 0;
    float usedTimeBoss2 = 0;

    // The stored level for this hero, limited to [0, levels - 1] (0 without levels).
    int GetLevelSkill(HeroType hero) const;
};
FB_RECORD(Skill, mName, typeName, id, icon, levelUnlock, descript, timeCoolDown, isLoop, isPush, isFallAll, isShock,
          isAddBlood, timeShock, time, speed, canMove, dataLevel)

// The preferences key of a hero's skill level.
std::string skillLevelKey(HeroType hero, int typeName);

// A hero's skills and button icons. Skill arguments are indexes into listSkill.
struct DataSkillInGame {
    HeroType heroType = HeroType::None;
    std::vector<Skill> listSkill;
    std::string iconAtk;  // sprite names of the attack, dash and jump buttons
    std::string iconDash;
    std::string iconJump;

    // The stored level of that skill, limited to [0, levels - 1]; 0 for an unknown skill.
    int GetLevelSkill(int skill) const;
    // That skill's level data at GetLevelSkill; null for an unknown skill or one
    // without levels.
    const DataSkillLevel* GetDataLevel(int skill) const;
    // Stores the raw level + 1 when it is below the number of levels.
    void SetLevelSkill(int i) const;
    bool IsMaxLevel(int skill) const;
};
FB_RECORD(DataSkillInGame, heroType, listSkill, iconAtk, iconDash, iconJump)

struct DataHeroesSkill {
    std::vector<DataSkillInGame> dataSkillInGames;
};
FB_RECORD(DataHeroesSkill, dataSkillInGames)

}  // namespace fb
