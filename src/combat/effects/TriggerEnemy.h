// A trap or charge that goes off on touch: when a collider tagged `tagTarget` meets it, it
// spawns `eff` where it is and goes back to the pool.
#pragma once
#include <string>

#include "platform/physics/Collider.h"
#include "platform/scene/World.h"

namespace fb {

class TriggerEnemy : public Component {
public:
    std::string tagTarget = "Player";
    const Template* eff = nullptr;  // what it leaves behind (optional)

    void onTriggerBegin(Collider& other) override;
};

}  // namespace fb
