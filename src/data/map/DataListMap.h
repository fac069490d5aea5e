// Campaign progress, save file "DataMap.json": maps ("stages") of levels, both
// 0-based. Winning a level records its stars and opens the next one.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/save/Repair.h"
#include "platform/store/Record.h"

namespace fb {

struct DataLevel {
    int id = 0;          // index in its map
    int status = 0;      // 0 locked, 1 open, 2 passed
    bool isReward = false;  // the first-clear gems were paid
    int star = 0;        // best result, 1..3 once passed
    std::array<bool, 3> isRewardCoins{};  // [i]: the coins of star i + 1 were paid

    DataLevel() = default;
    DataLevel(int id, int status) : id(id), status(status) {}
};
FB_RECORD(DataLevel, id, status, isReward, star, isRewardCoins)

struct DataMap {
    std::string nameMap;  // "Map1", "Map2", ...
    int status = 0;       // 0 locked, 1 open
    std::vector<DataLevel> listLevel;

    DataMap() = default;
    DataMap(std::string nameMap, int status, std::vector<DataLevel> listLevel)
        : nameMap(std::move(nameMap)), status(status), listLevel(std::move(listLevel)) {}
};
FB_RECORD(DataMap, nameMap, status, listLevel)

struct DataListMap {
    int currentMapPlaying = 0;  // level index of the last level started
    int currentStage = 0;       // map index of the last level started
    std::vector<DataMap> listStage;

    DataListMap() = default;
    DataListMap(std::vector<DataMap> listStage, int currentMapPlaying)
        : currentMapPlaying(currentMapPlaying), listStage(std::move(listStage)) {}

    // Records a won level with `star` stars (1..3) and its first clear (unless
    // `isHack`), and opens the next level (or the next map's level 0) without ever
    // lowering a status, moving the cursor (stage, level) of the chosen level along.
    // Posts the daily-quest event with 1 while the first-clear reward is unpaid. A
    // map past the end logs "full map"; a level past the end of its map logs a line;
    // neither changes anything.
    void OpenNextMap(int stage, int level, bool isHack, int star, int* cursorStage, int* cursorLevel);
    // The same, moving MapControl's stage and level when there is one.
    void OpenNextMap(int stage, int level, bool isHack, int star);
    // Every level of every map open (status 1); map statuses unchanged.
    void OpenFullMap();
    // The number of levels of that map that are not locked (0 for no such map).
    int FindPassMissionInStage(int stage) const;
    // 10 * map + level - 1 of the first locked level; when none is locked,
    // 10 * maps + levels of map 0 - 11.
    int FindMissionLast() const;
    // [map, level] of the first locked level; [0, 0] when none is locked.
    std::array<int, 2> FindMissionLast2() const;
    // Per map, the run of leading levels that are not locked, summed.
    int CountPass() const;
};
FB_RECORD(DataListMap, currentMapPlaying, currentStage, listStage)

// Appends to `saved`, in order, every shipped map whose index is not less than the
// saved map count, and to every saved map the shipped levels past its saved ones
// (locked). A new level right after a passed level opens; saved levels are never
// changed otherwise. Returns the number of levels added.
int mergeShippedMaps(DataListMap& saved, const DataListMap& shipped);

// The campaign's save file, read and written only through these two (seeded from the
// shipped default when missing). False when the file cannot be read or written.
bool loadDataMap(DataListMap& map);
bool saveDataMap(const DataListMap& map);

// Statuses, stars and the current position moved into range, the first map and its
// first level open, and an empty map list replaced by the shipped one.
void repairRecord(DataListMap& campaign, RecordRepairs& repairs);

}  // namespace fb
