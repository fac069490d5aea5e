// The level's shared templates (coins and pickups, damage and crit numbers, spawn, coin
// and death effects, blood). Each lives as long as the program, so the pool can key
// on it. The hero templates are the heroes' own (heroes/roster/HeroKits.h).
#pragma once
#include "data/hero/HeroInfo.h"
#include "data/item/ItemTypes.h"
#include "platform/scene/World.h"

namespace fb {

class PrefabControl;

const Template& pickupTemplate(TypeItemDrop kind);  // "itemCoin", "itemDamage", "itemShield", "itemHP"
const Template& damageNumberTemplate();             // "txttLoseHp": white number
const Template& heroDamageNumberTemplate();         // "txtLoseHpPlayer": red number
const Template& critNumberTemplate();               // "txtCrit": large yellow number
const Template& critMarkTemplate();                 // "imgCrit": the critical-hit mark
const Template& spawnEffectTemplate();              // "efectSpawnEnemy"
const Template& coinEffectTemplate();               // "effectCoin"
const Template& deathEffectTemplate();              // "explodePlayer"
const Template& bloodTemplate();                    // "ememyBlood"

// Fills every template slot of the level's table.
void fillPrefabControl(PrefabControl& prefabs);

}  // namespace fb
