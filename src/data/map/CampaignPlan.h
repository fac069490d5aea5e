// The plan of the campaign that its content follows and the content check holds it to.
#pragma once
#include "data/enemy/EnemyType.h"

namespace fb {

// The first map (0..9) whose levels may place `kind`. The common kinds join map by map:
// enemy1 and enemy2 on map 0, enemy3 on 1, enemy4 on 2, enemy5 and enemy6 on 3, then one
// a map up to enemy12 on 9. A boss joins on the first map it ends: boss1 on 0 .. boss5
// on 4. -1 for a value that is no kind.
int mapIntroducing(EnemyType kind);

// Every map from this one on fights at least one mini-boss.
inline constexpr int kFirstMiniBossMap = 1;

}  // namespace fb
