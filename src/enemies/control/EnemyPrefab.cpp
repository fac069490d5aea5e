#include "enemies/control/EnemyPrefab.h"

#include "core/flow/Singleton.h"

namespace fb {

Ref<EnemyPrefab>& EnemyPrefab::ins() {
    static Ref<EnemyPrefab> slot;
    return slot;
}

void EnemyPrefab::onCreated() { claimSceneSingleton(ins(), *this); }

const Template* EnemyPrefab::GetEnemy(EnemyType typeEnemy, bool isMiniboss) const {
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
