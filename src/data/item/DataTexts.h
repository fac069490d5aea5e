// The texts of the content tables a player reads (item, booster, effect, hero, skill,
// quest and package names and lines) come from the language tables, under a key made
// from the record's id: "item.101.name", "booster.2.description", "effect.3" ... The
// content keeps its English text; the content check refuses a record whose key is missing
// from a language table or whose English line differs from the content's text.
#pragma once
#include <string>
#include <vector>

#include "data/item/ItemCatalogue.h"

namespace fb {

// One text of a content table: its key and the content's own (English) text.
struct DataText {
    std::string key;
    std::string english;
};

std::string itemNameKey(int familyId);
std::string boosterNameKey(int id);
std::string boosterDescriptionKey(int id);
std::string effectKey(int id);
std::string rarityKey(TypeItemDetail d);  // "rarity.Rare"

// In the current language.
std::string itemName(int familyId);
std::string itemName(const ItemInfo& item);
std::string boosterName(const DataSkillInfo& booster);
std::string boosterDescription(const DataSkillInfo& booster);
std::string effectText(int id);
std::string rarityText(TypeItemDetail d);

// Every text of the catalogue the screens show: family names, boosters, effects, rarities.
std::vector<DataText> catalogueTexts(const DataItem& catalogue);

}  // namespace fb
