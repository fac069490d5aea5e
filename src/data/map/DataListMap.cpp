#include "data/map/DataListMap.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "data/map/MapControl.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"

namespace fb {

void DataListMap::OpenNextMap(int stage, int level, bool isHack, int star, int* cursorStage, int* cursorLevel) {
    if (stage >= static_cast<int>(listStage.size())) {
        logLine("full map");
        return;
    }
    if (stage < 0 || level < 0 || level >= static_cast<int>(listStage[stage].listLevel.size())) {
        logLine("OpenNextMap: no level " + std::to_string(level) + " in map " + std::to_string(stage));
        return;
    }
    std::vector<DataLevel>& levels = listStage[stage].listLevel;
    DataLevel& won = levels[level];
    for (int i = 0; i < star && i < static_cast<int>(won.isRewardCoins.size()); ++i) won.isRewardCoins[i] = true;
    won.star = std::max(won.star, star);
    if (!won.isReward && World::current()) EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 1);
    won.status = 2;
    if (level + 1 < static_cast<int>(levels.size())) {
        levels[level + 1].status = 1;
        if (!isHack) won.isReward = true;
        if (cursorLevel) *cursorLevel += 1;
    } else if (stage + 1 < static_cast<int>(listStage.size())) {
        DataMap& next = listStage[stage + 1];
        next.status = 1;
        if (!next.listLevel.empty()) next.listLevel[0].status = 1;
        if (cursorLevel) *cursorLevel = 0;
        if (cursorStage) *cursorStage += 1;
    }
}

void DataListMap::OpenNextMap(int stage, int level, bool isHack, int star) {
    MapControl* mc = MapControl::Ins();
    OpenNextMap(stage, level, isHack, star, mc ? &mc->stage : nullptr, mc ? &mc->level : nullptr);
}

void DataListMap::OpenFullMap() {
    for (DataMap& m : listStage)
        for (DataLevel& l : m.listLevel) l.status = 1;
}

int DataListMap::FindPassMissionInStage(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(listStage.size())) return 0;
    int n = 0;
    for (const DataLevel& l : listStage[stage].listLevel)
        if (l.status != 0) ++n;
    return n;
}

int DataListMap::FindMissionLast() const {
    for (size_t i = 0; i < listStage.size(); ++i)
        for (size_t j = 0; j < listStage[i].listLevel.size(); ++j)
            if (listStage[i].listLevel[j].status == 0) return static_cast<int>(10 * i + j) - 1;
    const int firstMapLevels = listStage.empty() ? 0 : static_cast<int>(listStage[0].listLevel.size());
    return 10 * static_cast<int>(listStage.size()) + firstMapLevels - 11;
}

std::array<int, 2> DataListMap::FindMissionLast2() const {
    for (size_t i = 0; i < listStage.size(); ++i)
        for (size_t j = 0; j < listStage[i].listLevel.size(); ++j)
            if (listStage[i].listLevel[j].status == 0) return {static_cast<int>(i), static_cast<int>(j)};
    return {0, 0};
}

int DataListMap::CountPass() const {
    int n = 0;
    for (const DataMap& m : listStage)
        for (const DataLevel& l : m.listLevel) {
            if (l.status == 0) break;
            ++n;
        }
    return n;
}

int mergeShippedMaps(DataListMap& saved, const DataListMap& shipped) {
    int added = 0;
    for (size_t i = saved.listStage.size(); i < shipped.listStage.size(); ++i) {
        saved.listStage.push_back(shipped.listStage[i]);
        ++added;
    }
    return added;
}

}  // namespace fb
