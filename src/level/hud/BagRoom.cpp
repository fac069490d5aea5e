#include "level/hud/BagRoom.h"

#include "data/item/Bag.h"
#include "data/item/BagSpace.h"
#include "data/map/MapControl.h"

namespace fb {

void countBagRoom() {
    MapControl* map = MapControl::Ins();
    if (!map) return;
    DataItem2 bag;  // no saved bag yet: an empty one
    loadBag(bag);
    map->countSlot = freeBagSlotsTotal(bag);
}

}  // namespace fb
