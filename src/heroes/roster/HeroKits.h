// The registry of hero kits: for each HeroType the hero's main template (what the wave
// spawner spawns for the player: the kit, its rig, the input reader and the pickup
// collector), its ally variant (the same kit with isAI set, without input or pickup
// collector), as summoned allies use it, and its hostile-copy variant (isEnemy, on the
// enemies' side, driven by PlayerAI), for content that sets a copy against the hero.
// Adding a kit is one row in HeroKits.cpp (docs/hero-kits.md).
#pragma once
#include "data/hero/HeroInfo.h"
#include "data/hero/HeroType.h"
#include "platform/scene/World.h"

namespace fb {

struct HeroKitTemplates {
    const Template* main = nullptr;  // "Player<n>": the player's hero
    const Template* ally = nullptr;  // "Player<n>Ally": isAI, no input, no pickup collector
    const Template* copy = nullptr;  // "Player<n>Copy": isEnemy, enemy layers, PlayerAI
};

// The kit of a hero type; both null while the game has no such kit yet.
HeroKitTemplates heroKit(HeroType type);
// Whether a hero type has a kit.
bool hasHeroKit(HeroType type);
// The main template for a hero record (its type, or else its prefab name); null when
// there is no such kit.
const Template* heroTemplateFor(const HeroInfo& hero, HeroType type);

}  // namespace fb
