// Plays the main hero through the named buttons a player presses: walks into the arena,
// turns to and closes on the nearest enemy, holds the attack button to chain combos,
// dodges strikes with a dash or a jump, and fires skills that are off cooldown.
//
// A profile sets how well it plays: the expert sees and presses in the same frame and
// never misses; the novice plays as a new player does, seeing the fight about 250 ms late,
// missing some presses, dodging seldom and firing skills whenever it remembers them.
//
// It must update before the hero's input reader (build it with the scene, before the
// hero exists) so that a press it makes is read in the same frame.
#pragma once
#include <deque>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace fb {

class BaseCharacterController;
class PlayerControl;

struct AutopilotProfile {
    float reaction = 0.0f;      // seconds from what it sees to what it presses
    float missChance = 0.0f;    // share of taps (dodges, jumps, skills) that never happen
    float dodgeChance = 0.35f;  // per strike seen
    float skillChance = 1.0f;   // chance a ready skill is fired when it looks (1: the moment it is ready)

    static AutopilotProfile expert() { return {}; }
    static AutopilotProfile novice() { return {0.25f, 0.2f, 0.15f, 0.3f}; }
};

class Autopilot : public Component {
public:
    static constexpr int kHolderIndex = 90;  // tells its presses apart from the scripts'

    AutopilotProfile profile;
    float reach = 1.6f;         // attack when the enemy is this close
    float skillRange = 4.0f;    // fire skills at enemies this close
    float dodgeRange = 2.2f;    // dodge strikes of enemies this close
    float dashCooldown = 2.6f;  // seconds between dashes it tries

    void onUpdate() override;
    void onDeactivated() override;

private:
    // What it means to press in one frame: the buttons held, and the taps (one frame each).
    struct Intent {
        float at = 0;  // game time it was decided
        std::vector<std::string_view> held, taps;
        void hold(std::string_view b) { held.push_back(b); }
        bool holds(std::string_view b) const;
    };

    void decide(Intent& want, const PlayerControl& hero, float now);
    void apply(const Intent& intent);
    void setHeld(std::string_view button, bool held);
    void releaseAll();
    BaseCharacterController* nearestEnemy(const PlayerControl& hero);
    static void walkTo(Intent& want, float heroX, float x);

    std::deque<Intent> seen_;               // decided, not yet pressed (the reaction time)
    std::vector<std::string_view> tapped_;  // released on the next frame
    std::vector<std::string_view> held_;    // held now
    bool attackWanted_ = false;             // the attack hold of the last decision
    Ref<BaseCharacterController> dodged_;   // the enemy whose strike was last answered
    float lastDash_ = -1e9f;
    float nextSkillTry_ = 0;  // a refused skill press never starves the combo
    static constexpr float kSkillRetry = 1.0f;
};

}  // namespace fb
