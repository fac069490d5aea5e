// The kind of every enemy and boss, as the level files and the enemy template list
// name them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/EnumNames.h"

namespace fb {

// Every kind, enemies first, in value order: X(name, value).
#define FB_ENEMY_TYPES(X)                                                                                   \
    X(enemy1, 1) X(enemy2, 2) X(enemy3, 3) X(enemy4, 4) X(enemy5, 5) X(enemy6, 6) X(enemy7, 7) X(enemy8, 8) \
    X(enemy9, 9) X(enemy10, 10) X(enemy11, 11) X(enemy12, 12)                                               \
    X(boss1, 1000) X(boss2, 2000) X(boss3, 3000) X(boss4, 4000) X(boss5, 5000)

enum class EnemyType : int32_t { FB_ENEMY_TYPES(FB_ENUM_MEMBER) };

// Each kind with its name.
inline constexpr auto kEnemyTypeNames = FB_ENUM_TABLE(EnemyType, FB_ENEMY_TYPES);
// Every kind, enemies first, in value order.
inline constexpr auto kAllEnemyTypes = enumValues(kEnemyTypeNames);

// Whether `value` is one of the kinds above.
bool isEnemyType(int32_t value);
inline bool isBossType(EnemyType t) { return static_cast<int32_t>(t) >= 1000; }

// "enemy1".."enemy12", "boss1".."boss5"; "" for a value that is no kind.
std::string enemyTypeName(EnemyType t);
// The kind of a name above, or nothing.
std::optional<EnemyType> enemyTypeFromName(std::string_view name);

// The common (non-boss) kind with that number 1..12, and the boss 1..5.
inline EnemyType enemyKind(int n) { return static_cast<EnemyType>(n); }
inline EnemyType bossKind(int n) { return static_cast<EnemyType>(n * 1000); }

}  // namespace fb
