/*
 * Records wins in the campaign, answers how far the player has come, and fits newly shipped maps
 * and levels into an existing save. A win marks its level passed and opens the one after it, and
 * the merge applies the same rule to levels it appends. Changes are made in memory only, so a
 * caller must use saveDataMap to keep them.
 */
#include "data/map/DataListMap.h"

#include <algorithm>

#include "core/events/EventDispatcher.h"
#include "core/save/MyUtils.h"
#include "core/save/SaveFiles.h"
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
    // Flags are only ever set: a 2-star win sets [0] and [1], and a later 1-star win leaves both.
    // Code that pays the star coins must read the flags before this call.
    for (int i = 0; i < star && i < static_cast<int>(won.isRewardCoins.size()); ++i) won.isRewardCoins[i] = true;
    won.star = std::max(won.star, star);
    // This test has to come before isReward is set below, or the event would never be posted. With
    // isHack the flag stays as it was, so an unpaid level posts again on each win.
    if (!won.isReward && World::current()) EventDispatcher::Instance().PostEvent(EventID::DailyQuest, 1);
    won.status = 2;
    if (!isHack) won.isReward = true;
    // A status never goes down: replaying a won level leaves a passed next level passed.
    auto open = [](int& status) { status = std::max(status, 1); };
    // After the last level of the last map neither branch runs, so nothing opens and the cursor
    // stays.
    if (level + 1 < static_cast<int>(levels.size())) {
        open(levels[level + 1].status);
        // The cursor is moved by one rather than set from `level`, so it lands on the next level
        // only if it stood on the won one.
        if (cursorLevel) *cursorLevel += 1;
    } else if (stage + 1 < static_cast<int>(listStage.size())) {
        DataMap& next = listStage[stage + 1];
        open(next.status);
        if (!next.listLevel.empty()) open(next.listLevel[0].status);
        if (cursorLevel) *cursorLevel = 0;
        if (cursorStage) *cursorStage += 1;
    }
}

void DataListMap::OpenNextMap(int stage, int level, bool isHack, int star) {
    MapControl* mc = MapControl::Ins();
    OpenNextMap(stage, level, isHack, star, mc ? &mc->stage : nullptr, mc ? &mc->level : nullptr);
}

void DataListMap::OpenFullMap() {
    // Passed levels also go from 2 back to 1; stars and reward flags are kept.
    for (DataMap& m : listStage)
        for (DataLevel& l : m.listLevel) l.status = 1;
}

// Counts every unlocked level, even one behind a locked level, where CountPass would have stopped.
int DataListMap::FindPassMissionInStage(int stage) const {
    if (stage < 0 || stage >= static_cast<int>(listStage.size())) return 0;
    int n = 0;
    for (const DataLevel& l : listStage[stage].listLevel)
        if (l.status != 0) ++n;
    return n;
}

// If level 3 of map 1 is the first locked one, the result is 10 + 3 - 1 = 12, the number of the
// level before it; a locked very first level gives -1. With ten maps of ten levels all unlocked it
// is 100 + 10 - 11 = 99, the last level's number. The numbering relies on ten levels per map.
int DataListMap::FindMissionLast() const {
    for (size_t i = 0; i < listStage.size(); ++i)
        for (size_t j = 0; j < listStage[i].listLevel.size(); ++j)
            if (listStage[i].listLevel[j].status == 0) return static_cast<int>(10 * i + j) - 1;
    const int firstMapLevels = listStage.empty() ? 0 : static_cast<int>(listStage[0].listLevel.size());
    return 10 * static_cast<int>(listStage.size()) + firstMapLevels - 11;
}

// [0, 0] is returned both when the very first level is locked and when none is, so the result
// alone cannot tell these apart.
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
            // Leaves only the inner loop; the next map's leading run is still counted.
            if (l.status == 0) break;
            ++n;
        }
    return n;
}

int mergeShippedMaps(DataListMap& saved, const DataListMap& shipped) {
    std::vector<std::pair<size_t, size_t>> added;  // (map, level) of every new level, in campaign order
    for (size_t i = 0; i < shipped.listStage.size(); ++i) {
        const std::vector<DataLevel>& from = shipped.listStage[i].listLevel;
        if (i >= saved.listStage.size()) {
            // A whole new map keeps its shipped statuses, whereas levels added to a saved map
            // start locked whatever the shipped status.
            saved.listStage.push_back(shipped.listStage[i]);
            for (size_t j = 0; j < from.size(); ++j) added.emplace_back(i, j);
            continue;
        }
        std::vector<DataLevel>& levels = saved.listStage[i].listLevel;
        for (size_t j = levels.size(); j < from.size(); ++j) {
            levels.emplace_back(static_cast<int>(j), 0);
            added.emplace_back(i, j);
        }
    }
    // A new level right after a passed one opens, as winning that level would have
    // opened it; otherwise it would stay out of reach.
    for (auto [i, j] : added) {
        // The level before a map's level 0 is the last level of the previous map, counted after
        // the merge. If map 0 had 10 passed levels and grows to 12 while map 1 is new, level 10
        // opens, but map 1 is not opened here because level 11 has not been passed.
        DataMap& map = saved.listStage[i];
        const DataLevel* before = j > 0 ? &map.listLevel[j - 1]
                                  : i > 0 && !saved.listStage[i - 1].listLevel.empty() ? &saved.listStage[i - 1].listLevel.back()
                                                                                       : nullptr;
        if (!before || before->status != 2) continue;
        map.listLevel[j].status = std::max(map.listLevel[j].status, 1);
        // The map has to open along with its level, as it does in OpenNextMap; max leaves a higher
        // status alone.
        map.status = std::max(map.status, 1);
    }
    return static_cast<int>(added.size());
}

bool loadDataMap(DataListMap& map) { return MyUtils::LoadGameData(SaveFiles::DataMap, map, kSentinelPassword); }

bool saveDataMap(const DataListMap& map) { return MyUtils::SaveData(SaveFiles::DataMap, map, false, kSentinelPassword); }

}  // namespace fb
