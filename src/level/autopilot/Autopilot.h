// Plays the main hero through the named buttons a player presses: walks into the arena,
// turns to and closes on the nearest enemy, holds the attack button to chain combos,
// dodges strikes with a dash or a jump, and fires skills that are off cooldown.
//
// It must update before the hero's input reader (build it with the scene, before the
// hero exists) so that a tap it makes is read in the same frame.
#pragma once
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace fb {

class BaseCharacterController;
class PlayerControl;

class Autopilot : public Component {
public:
    static constexpr int kHolderIndex = 90;  // tells its presses apart from the scripts'

    float reach = 1.6f;         // attack when the enemy is this close
    float skillRange = 4.0f;    // fire skills at enemies this close
    float dodgeRange = 2.2f;    // dodge strikes of enemies this close
    float dodgeChance = 0.35f;  // per strike seen
    float dashCooldown = 2.6f;  // seconds between dashes it tries

    void onUpdate() override;
    void onDeactivated() override;

private:
    void hold(std::string_view button, bool held);
    void tap(std::string_view button);
    void releaseAll();
    BaseCharacterController* nearestEnemy(const PlayerControl& hero);
    void walkTo(float heroX, float x);

    std::vector<std::string_view> tapped_;  // released on the next frame
    std::vector<std::string_view> held_;
    Ref<BaseCharacterController> dodged_;   // the enemy whose strike was last answered
    float lastDash_ = -1e9f;
    float nextSkillTry_ = 0;  // a refused skill press never starves the combo
    static constexpr float kSkillRetry = 1.0f;
};

}  // namespace fb
