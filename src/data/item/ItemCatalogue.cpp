/*
 * Answers catalogue questions by scanning its lists in order, so the first match wins and list
 * order matters when ids repeat. The lookups hand out pointers into the catalogue's own vectors:
 * they stay valid only while the catalogue lives and those lists are not changed. Family lookups
 * find the family first and then leave the choice of entry to itemAtRarity.
 */
#include "data/item/ItemCatalogue.h"

namespace fb {

const ItemInfo* itemAtRarity(const DataItemInfo& family, TypeItemDetail rarity) {
    for (const ItemInfo& info : family.list)
        if (info.typeItemDetail == rarity) return &info;
    return nullptr;
}

// The search ends at the first family with the id, even if that family lacks the rarity and a
// later one with the same id has it.
const ItemInfo* DataItem::FindItem(int id, TypeItemDetail typeItemDetail) const {
    for (const DataItemInfo& family : list)
        if (family.id == id) return itemAtRarity(family, typeItemDetail);
    return nullptr;
}

const ItemInfo* DataItem::FindItem(int id, TypeItem typeItem, TypeItemDetail typeItemDetail) const {
    const DataItemInfo* family = FindListItem(id, typeItem);
    return family ? itemAtRarity(*family, typeItemDetail) : nullptr;
}

const DataItemInfo* DataItem::FindListItem(int id, TypeItem typeItem) const {
    for (const DataItemInfo& family : list)
        if (family.id == id && family.typeItem == typeItem) return &family;
    return nullptr;
}

std::vector<const ItemInfo*> DataItem::FindItem(TypeItem typeItem, int n, int r, Random& rng) const {
    std::vector<const ItemInfo*> result;
    for (const DataItemInfo& family : list) {
        if (family.typeItem != typeItem) continue;
        const int a = rng.rangeInclusive(1, 100);
        // With n = 70 and r = 25, draws 1..70 give Normal, 71..95 Rare and 96..100 Legendary.
        const TypeItemDetail rarity =
            a <= n ? TypeItemDetail::Normal : (a > n + r ? TypeItemDetail::Legendary : TypeItemDetail::Rare);
        if (const ItemInfo* info = itemAtRarity(family, rarity)) result.push_back(info);
    }
    return result;
}

const ItemInfo* DataItem::FindItemByName(int typeItem, const std::string& name, int typeDetail) const {
    // typeDetail counts rarities from 0, so 0 becomes Normal (1) and 2 becomes Legendary (3).
    const auto rarity = static_cast<TypeItemDetail>(typeDetail + 1);
    for (const DataItemInfo& family : list) {
        if (static_cast<int>(family.typeItem) != typeItem) continue;
        // A substring match: "King" finds "King Sword", and an empty name matches every family of
        // the kind.
        if (family.mName.find(name) == std::string::npos) continue;
        // Unlike the lookup by id, a matching family without the rarity is passed over and the
        // search goes on.
        if (const ItemInfo* info = itemAtRarity(family, rarity)) return info;
    }
    // The fallback ignores kind, name and rarity, so a caller may receive an item of another kind
    // than it asked for.
    if (list.empty() || list.front().list.empty()) return nullptr;
    return &list.front().list.front();
}

std::string DataItem::FindEffect(int id) const {
    for (const EffectInfo& e : listEffect)
        if (e.id == id) return e.des;
    return "None";
}

const DataSkillInfo* DataItem::FindBoster(int id) const {
    for (const DataSkillInfo& b : listSkillItem)
        if (b.id == id) return &b;
    return nullptr;
}

int DataItem::FindBoundFrame(TypeDailyGift typeDailyGift, TypeItemDetail typeItemDetail) {
    switch (typeDailyGift) {
        case TypeDailyGift::gem: return kFrameGem;
        case TypeDailyGift::bosster: return kFrameBooster;
        case TypeDailyGift::item:
        case TypeDailyGift::itemAll:
            switch (typeItemDetail) {
                case TypeItemDetail::Legendary: return kFrameLegendary;
                case TypeItemDetail::Rare: return kFrameRare;
                case TypeItemDetail::Normal: return kFrameNormal;
                default: return kFrameDefault;
            }
        default: return kFrameDefault;
    }
}

std::string DataItem::FindBoundItem(TypeDailyGift typeDailyGift, TypeItemDetail typeItemDetail) const {
    const int i = FindBoundFrame(typeDailyGift, typeItemDetail);
    // Frame indexes start at 0, so only the upper bound needs a check against a short frame list.
    return i < static_cast<int>(iconBoundItem.size()) ? iconBoundItem[i] : std::string();
}

}  // namespace fb
