// The campaign record's repairs, apart from the campaign rules: they need nothing but the
// record and the shipped default.
#include <algorithm>

#include "data/item/LoadTable.h"
#include "data/map/DataListMap.h"

namespace fb {

void repairRecord(DataListMap& campaign, RecordRepairs& repairs) {
    if (campaign.listStage.empty()) {
        if (auto shipped = loadTable<DataListMap>(Resources::global(), "Data/DataMap"); shipped && !shipped->listStage.empty()) {
            campaign.listStage = shipped->listStage;
            repairs.note("listStage empty, the shipped maps restored");
        }
        if (campaign.listStage.empty()) return;
    }
    for (size_t i = 0; i < campaign.listStage.size(); ++i) {
        DataMap& map = campaign.listStage[i];
        const std::string at = "listStage[" + std::to_string(i) + "]";
        repairs.clamp(map.status, i == 0 ? 1 : 0, 1, at + ".status");  // the first map is always open
        for (size_t j = 0; j < map.listLevel.size(); ++j) {
            DataLevel& l = map.listLevel[j];
            const std::string lat = at + ".listLevel[" + std::to_string(j) + "]";
            repairs.clamp(l.status, i == 0 && j == 0 ? 1 : 0, 2, lat + ".status");  // so is its first level
            repairs.clamp(l.star, 0, 3, lat + ".star");
        }
    }
    const int stages = static_cast<int>(campaign.listStage.size());
    repairs.clamp(campaign.currentStage, 0, stages - 1, "currentStage");
    const int levels = static_cast<int>(campaign.listStage[campaign.currentStage].listLevel.size());
    repairs.clamp(campaign.currentMapPlaying, 0, std::max(levels - 1, 0), "currentMapPlaying");
}

}  // namespace fb
