/*
 * Turns item kinds and rarities into their enumerator names through the shared name tables.
 */
#include "data/item/ItemTypes.h"

namespace fb {

std::string typeItemName(TypeItem t) { return enumName(kTypeItemNames, t); }

std::string rarityName(TypeItemDetail d) { return enumName(kTypeItemDetailNames, d); }

}  // namespace fb
