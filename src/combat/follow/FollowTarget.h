// A summoned follower: it appears, then drifts after its target (damped, at an offset),
// and once over it strikes: its attack animation, then after a moment an effect below it
// that hits on its owner's behalf; it then rises away and goes back to the pool. Enemies
// and heroes both summon them. Driven by the update manager.
#pragma once
#include <string>

#include "combat/base/BaseCharacterController.h"
#include "core/events/UpdateManager.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/World.h"

namespace fb {

class FollowTarget : public OverridableTicker1 {
public:
    Ref<SkeletonAnimation> ani;          // its figure (found among its children when empty)
    std::string aniApear = "appear";     // played once when it is given a target
    std::string aniIdle = "idle";        // looped while it follows
    std::string aniAtk = "strike";       // the strike, played once over the target
    float timeFollow = 0;                // > 0: strikes where it is after following this long
    Ref<Object> target;
    bool notFollowX = false;             // x held at posX
    bool notFollowY = false;             // else: y held at posY
    float posX = 0, posY = 0;
    bool isUsingEffect = true;           // the strike spawns effectPrefab
    const Template* effectPrefab = nullptr;  // hits on the owner's behalf (a damage source inside)
    float posEffectY = 0;                // the effect's height over the target's feet
    float height = 3, heightDamping = 3; // the offset over the target and how fast it is closed
    float width = 0, widthDamping = 2;   // the same across

    static constexpr float kOverTarget = 0.2f;  // x distance at which it strikes
    static constexpr float kEffectDelay = 0.3f; // seconds from the strike to the effect
    static constexpr float kRise = 2.6f;        // how far it rises away after the strike, in 1 s

    // Starts over: appears, then follows `target` for `owner` (the attacker of its effect).
    void SetTarget(Object& target, BaseCharacterController* owner);
    bool isReady() const { return isReady_; }
    BaseCharacterController* owner() const { return owner_.get(); }

    void UpdateMe1() override;
    void onCreated() override;
    void onActivated() override { Register(); }
    void onDeactivated() override;

private:
    SkeletonAnimation* figure();
    void SetAnimation(const std::string& name, bool loop);
    void OnComplete(const std::string& animation);
    void Strike();
    Routine SpawnEffect();

    Ref<BaseCharacterController> owner_;
    bool isReady_ = false;
    bool struck_ = false;                // the strike of this summoning has started
    float followed_ = 0;                 // seconds followed so far
    std::string currentAnimation;
};

}  // namespace fb
