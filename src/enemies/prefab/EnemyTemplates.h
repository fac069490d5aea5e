// The templates of the enemies built so far, their projectiles and effects, and the
// filling of the scene's template list. Templates live for the whole process.
#pragma once
#include "enemies/control/EnemyPrefab.h"
#include "platform/scene/World.h"

namespace fb {

struct EnemyTemplates {
    Template enemy1, enemy1Mini;   // orc brute (EnemyCloseFight)
    Template enemy2, enemy2Mini;   // hooded caster (EnemyShoot)
    Template enemy3, enemy3Mini;   // bone knight (Enemy3)
    Template enemy4, enemy4Mini;   // shellback (Enemy4)
    Template enemy5, enemy5Mini;   // crimson duelist (Enemy5)
    Template enemy6, enemy6Mini;   // sky shaman (Enemy6)
    Template enemy7, enemy7Mini;   // ghost corsair (Enemy7)
    Template enemy8, enemy8Mini;   // ravager (Enemy8)
    Template enemy9, enemy9Mini;   // gilded lancer (Enemy9)
    Template enemy10, enemy10Mini; // tide priestess (Enemy10)
    Template enemy11, enemy11Mini; // cinder imp (Enemy11)
    Template enemy12, enemy12Mini; // frost troll (Enemy12)
    Template boss1, boss1Mini;     // magma golem (Boss1)
    Template boss2, boss2Mini;     // bog shaman (Boss2)
    Template boss3, boss3Mini;     // thunder minotaur (Boss3)
    Template boss4, boss4Mini;     // blood reaver (Boss4)
    Template boss5, boss5Mini;     // brood queen (Boss5)
    Template enemy2Bolt;           // the caster's bolt
    Template enemy4Label;          // "ROLL!" over the shellback as its charge starts
    Template enemy5Block;          // the spark of a blow the duelist blocks
    Template enemy6Cloud;          // the shaman's storm cloud (a FollowTarget)
    Template enemy6Bolt;           // its lightning
    Template enemy7Shot;           // the corsair's flintlock ball
    Template enemy8Spikes;         // the stone spikes of the ravager's landing (EffectEnemy8)
    Template enemy10Wave;          // the priestess's weaving shot
    Template enemy10Minion;        // the deepling she calls (enemy1's figure, "deepling" skin)
    Template enemy11Fireball;      // the imp's fireball (a FollowTarget2D)
    Template enemy12Spike;         // the troll's ice pillar (Enemy12Skill)
    Template effectDark;           // the dark burst of a heavy blow (EnemyLevel::effectDark)
    Template boss1Shot, boss1Blast, boss1Rock, boss1Eruption, boss1Death;
    Template boss2Minion;          // the bog thrall boss 2 summons (enemy1's figure, "thrall" skin)
    Template boss2Orb, boss2Thorns;
    Template boss3Bolt;
    Template boss4Copy, boss4MiniCopy;  // boss 4's copies (isEnemyChild, the "copy" skin)
    Template boss4Slash, boss4Spike;
    Template boss5Skill;           // boss 5's silk, poison and web (one Boss5Skill)
    Template boss5Egg, boss5Spider;  // its eggs and the spiders that hatch
};

const EnemyTemplates& enemyTemplates();

// Adds one row per kind above (with its mini-boss variant and icon) to `prefab`.
void fillEnemyPrefab(EnemyPrefab& prefab);

}  // namespace fb
