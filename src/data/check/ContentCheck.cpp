/*
 * Runs the checks in a fixed order over one shared Context and returns the problems gathered
 * there; checkTables comes first because it fills the tables and flags that checkTexts reads.
 */
#include "data/check/ContentCheck.h"

#include "data/check/CheckContext.h"

namespace fb {

std::string ContentProblem::line() const {
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}

std::vector<ContentProblem> checkContent(const std::filesystem::path& root, const std::string& levelPassword) {
    check::Context ctx(root, levelPassword);
    check::checkTables(ctx);
    check::checkRewards(ctx);
    check::checkTexts(ctx);
    check::checkEnemies(ctx);
    check::checkHeroTunables(ctx);
    check::checkSeeds(ctx);
    check::checkLevels(ctx);
    check::checkNamedEnemies(ctx);
    check::checkSkeletons(ctx);
    // A member is not moved implicitly on return, so without std::move the list would be copied.
    return std::move(ctx.problems);
}

}  // namespace fb
