// The hero roster, the experience curve and each hero's shipped save file.
#pragma once
#include <vector>

#include "data/hero/HeroInfo.h"
#include "data/hero/Progression.h"

namespace fb::contentgen {

HeroesData makeRoster();
// 100 levels: e(L) = round(50 * L^1.5 + 50), what level L needs to reach L + 1.
NextExpTable makeExpCurve();
// The shipped progress of a hero: level 1, no items; only Player1 is unlocked.
HeroInfo2 makeHeroDefault(HeroType hero);

}  // namespace fb::contentgen
