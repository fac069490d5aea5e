// The tunables of every enemy template ("tables/EnemiesData"): one row per template,
// written by fiveblades-contentgen and checked by fiveblades-data check. A template reads
// its row by name when it is built; what only one kind has sits in the row's `values`,
// read by that kind's template under its field name.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/enemy/EnemyType.h"
#include "platform/store/Record.h"

namespace fb {

inline constexpr const char* kEnemiesDataResource = "tables/EnemiesData";

struct EnemyStats {
    std::string id;                 // the template's name: "enemy3", "enemy3_miniboss"
    EnemyType typeEnemy = EnemyType::enemy1;
    bool isMiniboss = false;        // the kind's mini-boss variant
    std::string nameEnemy;          // shown by the defeat panel
    std::string skeleton;           // figure: content/skeletons/<skeleton>.json
    std::string skin;               // "" the skeleton's default skin
    float attackStart = 10;         // level-1 base attack
    float hpStart = 100;            // level-1 base hit points
    float exp = 10;                 // experience the hero earns for the kill
    float moveSpeed2 = 2;           // walking speed factor
    float offsetXAtt = 1.5f;        // reach (jittered per life)
    float timeAttack = 1.5f;        // attack cooldown, seconds
    bool isCanFall = false;         // a knock-down hit can fell it
    bool canMoveBack = false;       // retreats after its hits
    std::vector<std::string> attackBoxes;  // bounding boxes that become the attack hitboxes, in order
    float bodyWidth = 0.9f;         // solid box, feet at the origin
    float bodyHeight = 1.8f;
    float mass = 3;
    float barHeight = 2.3f;         // health bar when the skeleton has no parentHeal bone
    float barWidth = 1;
    std::map<std::string, float> values;  // the kind's own tunables by field name
};
FB_RECORD(EnemyStats, id, typeEnemy, isMiniboss, nameEnemy, skeleton, skin, attackStart, hpStart, exp, moveSpeed2,
          offsetXAtt, timeAttack, isCanFall, canMoveBack, attackBoxes, bodyWidth, bodyHeight, mass, barHeight,
          barWidth, values)

struct EnemiesData {
    std::vector<EnemyStats> listEnemy;
};
FB_RECORD(EnemiesData, listEnemy)

// The key of the row's name in the language tables ("enemy.boss4.name").
std::string enemyNameKey(const EnemyStats& stats);

// The row named `id`; null when there is none.
const EnemyStats* findEnemyStats(const EnemiesData& table, std::string_view id);

// The template name of a kind's row: "enemy3", or "enemy3_miniboss" for its variant.
std::string enemyTemplateId(EnemyType type, bool isMiniboss);

}  // namespace fb
