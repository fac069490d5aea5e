/*
 * Makes language-table keys from record ids and looks them up with tr for the screens.
 * catalogueTexts walks the catalogue and pairs keys from the same builders with the English text
 * held in the records. A change to a key's format therefore reaches both the displayed text and
 * that list, but the language tables must change with it.
 */
#include "data/item/DataTexts.h"

#include "core/lang/LanguageManager.h"

namespace fb {

std::string itemNameKey(int familyId) { return "item." + std::to_string(familyId) + ".name"; }
std::string boosterNameKey(int id) { return "booster." + std::to_string(id) + ".name"; }
std::string boosterDescriptionKey(int id) { return "booster." + std::to_string(id) + ".description"; }
std::string effectKey(int id) { return "effect." + std::to_string(id); }
std::string rarityKey(TypeItemDetail d) { return "rarity." + rarityName(d); }

std::string itemName(int familyId) { return tr(itemNameKey(familyId)); }
std::string itemName(const ItemInfo& item) { return itemName(item.id); }
std::string boosterName(const DataSkillInfo& booster) { return tr(boosterNameKey(booster.id)); }
std::string boosterDescription(const DataSkillInfo& booster) { return tr(boosterDescriptionKey(booster.id)); }
std::string effectText(int id) { return tr(effectKey(id)); }
std::string rarityText(TypeItemDetail d) { return tr(rarityKey(d)); }

std::vector<DataText> catalogueTexts(const DataItem& catalogue) {
    std::vector<DataText> out;
    for (const DataItemInfo& family : catalogue.list) {
        out.push_back({itemNameKey(family.id), family.mName});
        // Rarities share the family's id, so a family with three entries yields the same key four
        // times; users of the list must expect duplicates.
        for (const ItemInfo& item : family.list) out.push_back({itemNameKey(item.id), item.nameItem});
    }
    for (const DataSkillInfo& b : catalogue.listSkillItem) {
        out.push_back({boosterNameKey(b.id), b.nameItem});
        out.push_back({boosterDescriptionKey(b.id), b.des});
    }
    for (const EffectInfo& e : catalogue.listEffect) out.push_back({effectKey(e.id), e.des});
    // Rarities have no record in the catalogue, so the enumerator's name serves as the English
    // text.
    for (TypeItemDetail d : {TypeItemDetail::Normal, TypeItemDetail::Rare, TypeItemDetail::Legendary})
        out.push_back({rarityKey(d), rarityName(d)});
    return out;
}

}  // namespace fb
