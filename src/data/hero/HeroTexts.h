// The hero, skill and package texts in the current language (keys as data/item/DataTexts.h:
// "hero.Player2.name", "skill.Player2.3.description", "package.WarriorPack").
#pragma once
#include <string>
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/hero/Offers.h"
#include "data/item/DataTexts.h"

namespace fb {

std::string heroNameKey(HeroType hero);
std::string heroDescriptionKey(HeroType hero);
std::string skillNameKey(HeroType hero, const Skill& skill);
std::string skillDescriptionKey(HeroType hero, const Skill& skill);
std::string packageNameKey(const IAPPackageDataInfo& pack);  // the name's letters and digits

std::string heroName(const HeroInfo& hero);
std::string heroDescription(const HeroInfo& hero);
std::string skillName(HeroType hero, const Skill& skill);
std::string skillDescriptionText(HeroType hero, const Skill& skill);
std::string packageName(const IAPPackageDataInfo& pack);

// Every hero's name and description and every skill's name and description.
std::vector<DataText> rosterTexts(const HeroesData& roster);
std::vector<DataText> packageTexts(const IAPPackageData& packages);

}  // namespace fb
