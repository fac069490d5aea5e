// The level's shared effect and pickup templates, spawned through the object pool.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

struct Template;

class PrefabControl : public Component {
public:
    static PrefabControl* Ins() { return Slot::get(); }

    const Template* posPlayer = nullptr;
    const Template* effectDark = nullptr;
    const Template* itemCoin = nullptr;
    const Template* itemDamage = nullptr;
    const Template* itemShield = nullptr;
    const Template* itemHP = nullptr;
    const Template* txtCoinInGame = nullptr;
    const Template* txttLoseHp = nullptr;       // damage number on an enemy
    const Template* txtLoseHpPlayer = nullptr;  // damage number on the hero
    const Template* txtCrit = nullptr;
    const Template* imgCrit = nullptr;
    const Template* txtBuff = nullptr;
    const Template* explodePlayer = nullptr;
    const Template* ememyBlood = nullptr;
    const Template* efectSpawnEnemy = nullptr;
    const Template* effectCoin = nullptr;
    const Template* txtShock = nullptr;

    void onCreated() override { Slot::claim(*this); }

private:
    using Slot = SceneSlot<PrefabControl, SlotRule::newest>;
};

}  // namespace fb
