// The shared state of one content check and its three parts.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/check/ContentCheck.h"
#include "data/hero/GameTables.h"
#include "data/item/LoadTable.h"
#include "platform/store/Resources.h"

namespace fb::check {

struct Context {
    Context(std::filesystem::path root, std::string levelPassword)
        : resources(std::move(root)), levelPassword(std::move(levelPassword)) {}

    Resources resources;
    std::string levelPassword;  // what the level files are read with
    std::vector<ContentProblem> problems;
    // The tables as loaded (empty when a file failed).
    GameTables tables;
    bool rosterLoaded = false;     // tables.dataHero was read
    bool catalogueLoaded = false;  // tables.dataItem was read
    std::optional<std::set<std::string>> enemyRows;  // the template ids of the enemy table, once read
    std::map<std::string, std::string> enemiesNamed;  // template id a level names -> the first file naming it

    void fail(const std::string& file, const std::string& field, const std::string& message) {
        problems.push_back({file, field, message});
    }
    // Loads resource `path` ("tables/DataItem") into a T, decrypted with `password`
    // unless it is the sentinel, reporting a failure against "path.json".
    template <Record T>
    std::optional<T> load(const std::string& path, const std::string& password = kSentinelPassword) {
        std::string error;
        auto record = loadTable<T>(resources, path, &error, password);
        if (!record) fail(path + ".json", "", error.substr(path.size() + 2));
        return record;
    }
};

std::string at(const std::string& list, size_t i);  // "list[i]"

// The roster, curve, catalogue, upgrade tables and drop table.
void checkTables(Context& ctx);
// The reward tables (after checkTables: item rewards are looked up in the catalogue).
void checkRewards(Context& ctx);
// The texts the screens show of the roster, catalogue, quest and package tables, against
// the language tables (after checkTables).
void checkTexts(Context& ctx);
// The enemy templates' tunables.
void checkEnemies(Context& ctx);
// tables/HeroesTunables: the hero templates' tunables.
void checkHeroTunables(Context& ctx);
// The shipped save-file seeds: campaign map, wallet, bag, hero files.
void checkSeeds(Context& ctx);
// Every level file and the campaign's difficulty rules.
void checkLevels(Context& ctx);
// A row of the enemy table for every template a level names (after both were read).
void checkNamedEnemies(Context& ctx);
// Every skeleton file loads.
void checkSkeletons(Context& ctx);

}  // namespace fb::check
