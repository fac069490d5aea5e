// The game's collision layers, one number and one name each. Every layer number and mask
// in the game's code is spelled from here.
#pragma once
#include "platform/physics/Layers.h"

namespace fb {

inline constexpr int kLayerDefault = 0;           // plain scene objects: walls, coins
inline constexpr int kLayerPickupCollector = 2;   // the hero's pickup collider
inline constexpr int kLayerLand = 8;              // the ground
inline constexpr int kLayerPlayer = 11;           // the hero
inline constexpr int kLayerEnemy = 12;            // enemies
inline constexpr int kLayerBoss = 13;             // bosses
inline constexpr int kLayerPlayerAttack = 14;     // the hero's hits and projectiles
inline constexpr int kLayerDyingEnemy = 16;       // a dying enemy: meets only the ground
inline constexpr int kLayerEnemyAttack = 17;      // enemy hits and projectiles
inline constexpr int kLayerProjectileEater = 20;  // stops enemy projectiles

struct GameLayerName {
    int layer;
    const char* name;
};

inline constexpr GameLayerName kGameLayerNames[] = {
    {kLayerDefault, "Default"},   {kLayerPickupCollector, "PickupCollector"}, {kLayerLand, "Land"},
    {kLayerPlayer, "Player"},     {kLayerEnemy, "Enemy"},
    {kLayerBoss, "Boss"},         {kLayerPlayerAttack, "PlayerAttack"},
    {kLayerDyingEnemy, "DyingEnemy"}, {kLayerEnemyAttack, "EnemyAttack"},
    {kLayerProjectileEater, "ProjectileEater"},
};

}  // namespace fb
