#include "level/hud/BagRoom.h"

#include "core/save/MyUtils.h"
#include "core/save/SaveFiles.h"
#include "data/item/Bag.h"
#include "data/item/BagSpace.h"
#include "data/map/MapControl.h"

namespace fb {

void countBagRoom() {
    MapControl* map = MapControl::Ins();
    if (!map) return;
    DataItem2 bag;  // no saved bag yet: an empty one
    MyUtils::LoadGameData(SaveFiles::DataItem, bag, kSentinelPassword);
    map->countSlot = freeBagSlotsTotal(bag);
}

}  // namespace fb
