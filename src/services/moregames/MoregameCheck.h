// The content check of the more-games folder (content/moregames), for `fiveblades-data
// check`: each spreadsheet copy ("sheet_<key>_<gid>.csv") reads as a list of games, every
// game's link passes the link filter, and its icon comes from the local host and decodes
// within the download caps.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace fb {

struct MoregameProblem {
    std::string file;     // relative to the content folder, e.g. "moregames/sheet_x_0.csv"
    std::string message;  // e.g. "Gem Miner: icon: Not found."
};

std::vector<MoregameProblem> moregamesProblems(const std::filesystem::path& contentRoot);

}  // namespace fb
