// The ghost corsair: slashes with its cutlass and, after every third slash, fires its
// flintlock; a blow that hurts it makes it hop back, and now and then it slips away from a
// blow altogether by dissolving into mist and forming again a few steps behind.
#pragma once
#include <vector>

#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy7 : public EnemyCloseFight {
public:
    std::string aniSkill = "skill";        // the shot
    std::string aniJump = "jump";          // the hop back
    int countAtk = 0;                      // slashes since the last shot
    const Template* bullet = nullptr;      // the flintlock ball
    std::vector<Ref<Object>> posCallBullet;  // [0] the muzzle
    float velocityJump = 2.5f;             // how far the hop carries it back
    float offsetDissolve = 3;              // how far it forms again behind where it dissolved
    float dodgeAtOrBelow = 0.3f;           // a blow is dodged when a draw in [0, 1) is at or under this
    bool isJumping = false;                // a hop back is under way (or about to start)
    Color dissolveColor{0.45f, 1, 0.8f, 1};  // the mist it turns into

    // Slashes after this many slashes end with a shot.
    static constexpr int kSlashesPerShot = 3;

    void Attack() override;
    // The base's checks first; then a dodge by dissolving, or the hit and a hop back.
    void TakeDamage(const DamageAttack& damage) override;
    void onActivated() override;
    void onDeactivated() override;

    // The dissolve routine runs (the corsair is mist: no blow reaches it).
    bool dissolving() const { return dissolving_; }

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void Shoot();
    void Finish();
    void SetDissolve(float amount);
    Routine Dissolve();
    Routine JumpBack();

    bool dissolving_ = false;
};

}  // namespace fb
