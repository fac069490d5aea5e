/*
 * Turns a level number into a playable level: the resource is parsed, then checkLevel judges it,
 * and the caller gets the level or one line of error text.
 */
#include "data/map/LevelFiles.h"

#include "data/item/LoadTable.h"
#include "data/map/LevelRules.h"

namespace fb {

LevelLoad loadLevel(int number, const std::string& password, const Resources& resources) {
    LevelLoad result;
    const std::string path = levelResourceName(number);
    auto level = loadTable<LevelInfo>(resources, path, &result.error, password);
    if (!level) return result;
    const std::vector<LevelProblem> problems = checkLevel(*level);
    if (!problems.empty()) {
        result.error = path + ": " + problems.front().field + ": " + problems.front().message;
        // Only the first problem is spelled out; three problems end in "(and 2 more)".
        if (problems.size() > 1) result.error += " (and " + std::to_string(problems.size() - 1) + " more)";
        return result;
    }
    result.level = std::move(level);
    return result;
}

}  // namespace fb
