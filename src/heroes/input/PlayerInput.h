// Turns the on-screen controls (and the keys A and D) into calls on the main hero
// every frame: movement, dash, jump, the attack button's tap, hold and release rules,
// and the four skill buttons. Put it on the hero's object.
#pragma once
#include "heroes/player/PlayerControl.h"

namespace fb {

class PlayerInput : public Component {
public:
    static constexpr float kTapWindow = 0.5f;     // a press this soon after a release attacks at once
    static constexpr float kComboReset = 0.7f;    // a release this long after the last one clears the combo
    static constexpr float kRepeat = 0.1f;        // auto-repeat of a held attack

    float lastTimeAttackButtonPress = -1e9f;  // game time of the last release of "Attack"
    float lastTimeAttackDown = -1e9f;         // the same moment, for the combo-reset rule
    float timer = 0;                          // earliest game time of the next auto-repeat attack

    void onStart() override;
    void onUpdate() override;

private:
    void Attack(float now);
    void attack();  // NormalAttack, answering the current press
    PlayerControl* hero();
    Ref<PlayerControl> player_;
    bool pressUnanswered_ = false;  // "Attack" went down and has not attacked yet
    float heldDirection_ = 0;       // this frame's move input: -1 left, 1 right, 0 none
};

}  // namespace fb
