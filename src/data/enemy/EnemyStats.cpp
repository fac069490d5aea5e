/*
 * Finds an enemy's row by a linear scan for the exact id, the first match winning, and builds the
 * ids and text keys derived from a row or kind.
 */
#include "data/enemy/EnemyStats.h"

namespace fb {

const EnemyStats* findEnemyStats(const EnemiesData& table, std::string_view id) {
    for (const EnemyStats& row : table.listEnemy)
        if (row.id == id) return &row;
    return nullptr;
}

std::string enemyNameKey(const EnemyStats& stats) { return "enemy." + stats.id + ".name"; }

std::string enemyTemplateId(EnemyType type, bool isMiniboss) {
    return enemyTypeName(type) + (isMiniboss ? "_miniboss" : "");
}

}  // namespace fb
