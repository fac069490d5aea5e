// The enemy templates' tunables ("tables/EnemiesData"): one row per kind and one per
// mini-boss variant.
#pragma once
#include "data/enemy/EnemyStats.h"

namespace fb::contentgen {

EnemiesData makeEnemiesTable();

}  // namespace fb::contentgen
