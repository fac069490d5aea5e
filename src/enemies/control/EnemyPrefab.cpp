/*
 * Answers lookups by scanning the rows in order, so the first of two rows for one kind hides the
 * second.
 */
#include "enemies/control/EnemyPrefab.h"


namespace fb {

void EnemyPrefab::onCreated() { Slot::claim(*this); }

const Template* EnemyPrefab::GetEnemy(EnemyType typeEnemy, bool isMiniboss) const {
    // A matching row whose prefab is unset also yields null.
    for (const DictionaryEnemy& row : listEnemy)
        if (row.typeEnemy == typeEnemy) return isMiniboss && row.prefabMiniboss ? row.prefabMiniboss : row.prefab;
    return nullptr;
}

std::string EnemyPrefab::GetIconEnemy(EnemyType typeEnemy) const {
    if (listEnemy.empty()) return {};
    for (const DictionaryEnemy& row : listEnemy)
        if (row.typeEnemy == typeEnemy) return row.icon;
    return listEnemy[0].icon;
}

}  // namespace fb
