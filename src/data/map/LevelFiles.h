// Where the level files live and how a level is loaded. Campaign level (stage,
// level) is file "level" + (stage * 10 + level + 1); the tutorial is level 999.
// Files are the resources "level<n>" (content/level<n>.json), plain JSON or, with a
// password other than the sentinel, AES text.
#pragma once
#include <optional>
#include <string>

#include "core/save/MyUtils.h"
#include "data/map/LevelInfo.h"
#include "platform/store/Resources.h"

namespace fb {

inline constexpr int kTutorialLevel = 999;
inline constexpr int kMapCount = 10;       // maps in the campaign
inline constexpr int kLevelsPerMap = 10;   // levels in each map

inline int campaignLevelNumber(int stage, int level) { return stage * kLevelsPerMap + level + 1; }
// "level<n>.json", the file name the level tools use.
inline std::string levelFileName(int number) { return "level" + std::to_string(number) + ".json"; }
// "level<n>", the resource path.
inline std::string levelResourceName(int number) { return "level" + std::to_string(number); }

// A loaded level, or the message that says why there is none.
struct LevelLoad {
    std::optional<LevelInfo> level;
    std::string error;  // "level12: not valid JSON", "level12: listTurn: the level has no waves", ...
    explicit operator bool() const { return level.has_value(); }
};

// Loads level file `number` and checks it can be played to its end (LevelRules.h).
// A missing, unreadable or unplayable file gives no level and a clear error.
LevelLoad loadLevel(int number, const std::string& password = kSentinelPassword,
                    const Resources& resources = Resources::global());

}  // namespace fb
