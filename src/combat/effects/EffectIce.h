// An effect of a hero skill that bursts on the enemies it touches: each enemy or boss
// collider it meets spawns `effect` under that enemy (at most four per appearance), played
// facing the way the caster faces.
#pragma once
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

class EffectIce : public Component {
public:
    const Template* effect = nullptr;  // an EffectSkill with a damage source
    float posY = 0;                    // the bursts' height over this effect's own y
    int counter = 0;                   // bursts this appearance (reset on activation)

    static constexpr int kMaxBursts = 4;

    void onActivated() override { counter = 0; }
    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
