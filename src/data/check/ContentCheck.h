// The content check: loads every shipped content file into its record, resolves
// every reference (enemy kinds, item ids, hero types, hero files) and checks the
// rules the game relies on. Used by `fiveblades-data check` (which adds the ads
// settings, services/ads/AdsSettings.h) and the tests.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/MyUtils.h"

namespace fb {

struct ContentProblem {
    std::string file;     // relative to the content folder, e.g. "level12.json"
    std::string field;    // e.g. "listTurn[1].StepPercent"; "" for the whole file
    std::string message;
    // "file: field: message" (or "file: message").
    std::string line() const;
};

// Every problem of the content in `root`, in a stable order. The level files are read
// as the game reads them with `levelPassword` (AES text unless it is the sentinel).
std::vector<ContentProblem> checkContent(const std::filesystem::path& root,
                                         const std::string& levelPassword = kSentinelPassword);

}  // namespace fb
