#include "data/enemy/EnemyType.h"

namespace fb {

bool isEnemyType(int32_t value) {
    for (EnemyType t : kAllEnemyTypes)
        if (static_cast<int32_t>(t) == value) return true;
    return false;
}

std::string enemyTypeName(EnemyType t) {
    const int32_t v = static_cast<int32_t>(t);
    if (!isEnemyType(v)) return {};
    return v >= 1000 ? "boss" + std::to_string(v / 1000) : "enemy" + std::to_string(v);
}

std::optional<EnemyType> enemyTypeFromName(std::string_view name) {
    for (EnemyType t : kAllEnemyTypes)
        if (enemyTypeName(t) == name) return t;
    return std::nullopt;
}

}  // namespace fb
