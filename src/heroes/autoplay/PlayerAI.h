// Drives a hostile copy: a hero instance whose template sets isEnemy. It walks to the
// main hero, and every few seconds asks its hero for a combo of up to four steps or a
// random skill; it dies 25 s after it appears. It starts by itself with its hero.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class PlayerControl;

class PlayerAI : public Component {
public:
    static constexpr float kLifetime = 25.0f;  // seconds from its start to its death
    static constexpr float kRun = -1.2f;       // the movement request of a run

    float offsetXAtk = 1;    // it stops this close to the main hero
    float cooldownAtk = 3;   // seconds after its last finished combo before the next attack

    // The main hero while one lives (its target), else null.
    PlayerControl* target() const;

    void onStart() override;
    void onUpdate() override;

private:
    PlayerControl* hero();
    Ref<PlayerControl> hero_;
    float lastDecision_ = -1e9f;  // game time of its last attack decision
};

}  // namespace fb
