#include "data/item/ItemTypes.h"

namespace fb {

std::string typeItemName(TypeItem t) {
    switch (t) {
        case TypeItem::WeaponSwood: return "WeaponSwood";
        case TypeItem::Skin: return "Skin";
        case TypeItem::Crytal: return "Crytal";
        case TypeItem::WeaponHammer: return "WeaponHammer";
        case TypeItem::WeaponBow: return "WeaponBow";
        case TypeItem::WeaponSpear: return "WeaponSpear";
        case TypeItem::WeaponDagger: return "WeaponDagger";
    }
    return {};
}

std::string rarityName(TypeItemDetail d) {
    switch (d) {
        case TypeItemDetail::None: return "None";
        case TypeItemDetail::Normal: return "Normal";
        case TypeItemDetail::Rare: return "Rare";
        case TypeItemDetail::Legendary: return "Legendary";
        case TypeItemDetail::End: return "End";
    }
    return {};
}

}  // namespace fb
