/*
 * Builds the translation keys for heroes, skills and packages, and uses them in two ways. The text
 * functions pass a key to tr for display, while rosterTexts and packageTexts pair the same keys
 * with the wording held in the data. Both sides share the key functions, so a change to a key's
 * form reaches them together.
 */
#include "data/hero/HeroTexts.h"

#include "core/lang/LanguageManager.h"
#include "data/hero/HeroType.h"

namespace fb {

namespace {
// The key uses the skill's id, not its typeName or mName, so renaming a skill keeps its key while
// changing the id does not.
std::string skillKey(HeroType hero, const Skill& skill, const char* field) {
    return "skill." + heroTypeName(hero) + "." + std::to_string(skill.id) + "." + field;
}
}  // namespace

std::string heroNameKey(HeroType hero) { return "hero." + heroTypeName(hero) + ".name"; }
std::string heroDescriptionKey(HeroType hero) { return "hero." + heroTypeName(hero) + ".description"; }
std::string skillNameKey(HeroType hero, const Skill& skill) { return skillKey(hero, skill, "name"); }
std::string skillDescriptionKey(HeroType hero, const Skill& skill) { return skillKey(hero, skill, "description"); }
// Keeps only ASCII letters and digits: "Starter Pack 1" gives "package.StarterPack1". Names that
// differ only in spaces or punctuation share a key.
std::string packageNameKey(const IAPPackageDataInfo& pack) {
    std::string key = "package.";
    for (char c : pack.namePack)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) key += c;
    return key;
}

std::string heroName(const HeroInfo& hero) { return tr(heroNameKey(hero.heroType)); }
std::string heroDescription(const HeroInfo& hero) { return tr(heroDescriptionKey(hero.heroType)); }
std::string skillName(HeroType hero, const Skill& skill) { return tr(skillNameKey(hero, skill)); }
std::string skillDescriptionText(HeroType hero, const Skill& skill) { return tr(skillDescriptionKey(hero, skill)); }
std::string packageName(const IAPPackageDataInfo& pack) { return tr(packageNameKey(pack)); }

// A hero with 2 skills adds 6 entries: its name and description, then the same pair for each
// skill.
std::vector<DataText> rosterTexts(const HeroesData& roster) {
    std::vector<DataText> out;
    for (const HeroInfo& hero : roster.listHeroes) {
        out.push_back({heroNameKey(hero.heroType), hero.nameHero});
        out.push_back({heroDescriptionKey(hero.heroType), hero.description});
        for (const Skill& skill : hero.dataSkill.listSkill) {
            out.push_back({skillNameKey(hero.heroType, skill), skill.mName});
            out.push_back({skillDescriptionKey(hero.heroType, skill), skill.descript});
        }
    }
    return out;
}

std::vector<DataText> packageTexts(const IAPPackageData& packages) {
    std::vector<DataText> out;
    for (const IAPPackageDataInfo& pack : packages.packageDataInfos) out.push_back({packageNameKey(pack), pack.namePack});
    return out;
}

}  // namespace fb
