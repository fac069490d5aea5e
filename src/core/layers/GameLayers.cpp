#include "core/layers/GameLayers.h"

#include "core/layers/LayerNames.h"
#include "platform/physics/Layers.h"

namespace fb {

namespace {

// Edit here to change who meets whom.
constexpr LayerPair kPairs[] = {
    // The ground holds everything that stands or lands, and stops projectiles.
    {"Land", "Default"},
    {"Land", "Player"},
    {"Land", "Enemy"},
    {"Land", "Boss"},
    {"Land", "DyingEnemy"},
    {"Land", "PlayerAttack"},
    {"Land", "EnemyAttack"},
    // Hits.
    {"PlayerAttack", "Enemy"},
    {"PlayerAttack", "Boss"},
    {"EnemyAttack", "Player"},
    {"EnemyAttack", "ProjectileEater"},
    // Bodies that push the hero, and plain scene objects (walls, coins).
    {"Enemy", "Player"},
    {"Boss", "Player"},
    {"Default", "Default"},
    {"Default", "Player"},
    {"Default", "Enemy"},
    {"Default", "Boss"},
    // The hero's pickup collider collects coins and pickups.
    {"PickupCollector", "Default"},
};

}  // namespace

std::span<const LayerPair> gameLayerPairs() { return kPairs; }

void nameGameLayers() {
    for (const GameLayerName& n : kGameLayerNames) Layers::setName(n.layer, n.name);
}

void configureGameLayers() {
    nameGameLayers();
    for (const GameLayerName& a : kGameLayerNames)
        for (const GameLayerName& b : kGameLayerNames) Layers::setCollision(a.layer, b.layer, false);
    for (const LayerPair& p : kPairs) Layers::setCollision(Layers::nameToLayer(p.a), Layers::nameToLayer(p.b), true);
}

}  // namespace fb
