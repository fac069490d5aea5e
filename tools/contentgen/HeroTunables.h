// The hero templates' tunables ("tables/HeroesTunables"): one row per hero kit.
#pragma once
#include "data/hero/HeroTunables.h"

namespace fb::contentgen {

HeroesTunables makeHeroesTunables();

}  // namespace fb::contentgen
