// Drives a summoned ally: a copy of the player's hero that fights beside the main hero
// at half strength for 25 s. Every frame it picks a target (the nearest living enemy in
// a flat box round it, else the main hero), walks to it and, next to an enemy, asks its
// hero for a short combo or a random skill, pressing the same buttons a player would.
//
//   Object& ally = world.pool().spawn(*heroKit(type).ally, at);   // isAI, no input
//   ally.addComponent<PlayerAIAutoAtk>().Init();
#pragma once
#include "combat/base/BaseCharacterController.h"
#include "platform/physics/Layers.h"
#include "platform/scene/Component.h"

namespace fb {

class PlayerControl;

class PlayerAIAutoAtk : public Component {
public:
    static constexpr float kLifetime = 25.0f;  // seconds from Init to its death
    static constexpr float kRun = -1.2f;       // the movement request of a run (1.2 × speed)

    Vec2 sizeBoxCheckTarget{31, 2};  // the enemy search box, centred on the ally
    LayerMask layerEnemy = 0;        // set to the enemies' layer by Init
    float offsetXAtk = 2;            // it attacks an enemy this close
    float offsetXPlayer = 3;         // it waits this close to the main hero
    float cooldownAtk = 0.5f;        // seconds between attack decisions

    // Set-up right after the component is added to a freshly spawned hero: the time
    // limit, the enemy layer, the ally's statistics (PlayerControl::InitAI) and its
    // idle animation (it skips the appearance).
    void Init();

    // ---- Read-outs
    BaseCharacterController* target() const { return target_.get(); }
    bool canAttack() const { return canAttack_; }
    float stopDistance() const { return offsetX_; }  // the distance in use this frame

    void onUpdate() override;

private:
    PlayerControl* hero();
    // The nearest living enemy inside the search box, or null.
    BaseCharacterController* findEnemy(const PlayerControl& hero) const;
    void ChooseTarget(PlayerControl& hero);
    void Face(PlayerControl& hero, float request);
    void Attack(PlayerControl& hero);

    Ref<PlayerControl> hero_;
    Ref<BaseCharacterController> target_;
    float offsetX_ = 3;
    bool canAttack_ = false;
    float timerAtk_ = -1e9f;  // game time of its last attack decision
};

}  // namespace fb
