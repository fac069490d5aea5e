/*
 * Keeps skill levels in preferences, not in the hero files, and turns the stored number into a
 * usable index into dataLevel. Reads go through clampLevel, so a stored value outside the table
 * cannot index past it.
 */
#include "data/hero/HeroSkill.h"

#include <algorithm>

#include "core/save/PrefsKeys.h"
#include "platform/store/Preferences.h"

namespace fb {

std::string skillLevelKey(HeroType hero, int typeName) { return PrefsKeys::Skill(heroTypeName(hero), typeName); }

namespace {
int clampLevel(int raw, size_t levels) {
    // Without levels the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With 3 levels, a stored 7 gives 2 and -1 gives 0.
    if (levels == 0) return 0;
    return std::clamp(raw, 0, static_cast<int>(levels) - 1);
}
}  // namespace

int Skill::GetLevelSkill(HeroType hero) const {
    return clampLevel(Preferences::global().getInt(skillLevelKey(hero, typeName)), dataLevel.size());
}

int DataSkillInGame::GetLevelSkill(int skill) const {
    if (skill < 0 || skill >= static_cast<int>(listSkill.size())) return 0;
    return listSkill[skill].GetLevelSkill(heroType);
}

const DataSkillLevel* DataSkillInGame::GetDataLevel(int skill) const {
    if (skill < 0 || skill >= static_cast<int>(listSkill.size())) return nullptr;
    const Skill& s = listSkill[skill];
    // Level 0 is also the answer for a skill without levels, so emptiness must be ruled out before
    // indexing.
    if (s.dataLevel.empty()) return nullptr;
    return &s.dataLevel[GetLevelSkill(skill)];
}

void DataSkillInGame::SetLevelSkill(int i) const {
    if (i < 0 || i >= static_cast<int>(listSkill.size())) return;
    const std::string key = skillLevelKey(heroType, listSkill[i].typeName);
    const int raw = Preferences::global().getInt(key);
    if (raw < static_cast<int>(listSkill[i].dataLevel.size())) Preferences::global().setInt(key, raw + 1);
}

// An unknown skill counts as finished. One without levels does too, as 0 >= -1; the cast to int
// keeps that subtraction from wrapping.
bool DataSkillInGame::IsMaxLevel(int skill) const {
    if (skill < 0 || skill >= static_cast<int>(listSkill.size())) return true;
    return GetLevelSkill(skill) >= static_cast<int>(listSkill[skill].dataLevel.size()) - 1;
}

}  // namespace fb
