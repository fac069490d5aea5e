/*
 * Answers from the single table kEnemyTypeNames, so a kind added to FB_ENEMY_TYPES needs no change
 * here.
 */
#include "data/enemy/EnemyType.h"

namespace fb {

bool isEnemyType(int32_t value) { return enumHas(kEnemyTypeNames, static_cast<EnemyType>(value)); }

std::string enemyTypeName(EnemyType t) { return enumName(kEnemyTypeNames, t); }

std::optional<EnemyType> enemyTypeFromName(std::string_view name) { return enumFromName(kEnemyTypeNames, name); }

}  // namespace fb
