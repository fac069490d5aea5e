// The kind of every enemy and boss, as the level files and the enemy template list
// name them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

enum class EnemyType : int32_t {
    enemy1 = 1,
    enemy2 = 2,
    enemy3 = 3,
    enemy4 = 4,
    enemy5 = 5,
    enemy6 = 6,
    enemy7 = 7,
    enemy8 = 8,
    enemy9 = 9,
    enemy10 = 10,
    enemy11 = 11,
    enemy12 = 12,
    boss1 = 1000,
    boss2 = 2000,
    boss3 = 3000,
    boss4 = 4000,
    boss5 = 5000,
};

// Every kind, enemies first, in value order.
inline constexpr std::array<EnemyType, 17> kAllEnemyTypes = {
    EnemyType::enemy1,  EnemyType::enemy2,  EnemyType::enemy3, EnemyType::enemy4, EnemyType::enemy5,
    EnemyType::enemy6,  EnemyType::enemy7,  EnemyType::enemy8, EnemyType::enemy9, EnemyType::enemy10,
    EnemyType::enemy11, EnemyType::enemy12, EnemyType::boss1,  EnemyType::boss2,  EnemyType::boss3,
    EnemyType::boss4,   EnemyType::boss5,
};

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
