// The standard melee body: runs the per-frame decision and turns the figure's named
// events into strikes, lunges and the death fade.
#pragma once
#include "enemies/control/EnemyControl.h"
#include "platform/scene/World.h"

namespace fb {

class EnemyCloseFight : public EnemyControl {
public:
    std::string eventAtt1 = "atk";           // the strike lands
    std::string eventAtt2 = "atk_end";       // the melee hitbox closes
    std::string eventMove = "move";          // a lunge, step or slide starts
    std::string eventMoveEnd = "move_end";   // and stops
    bool isUseEffect = false;                // the strike spawns effectSkill instead
    const Template* effectSkill = nullptr;   // an EffectSkill with a DamageController
    Ref<Object> posCallSkill;                // where effectSkill spawns
    TypeClip typeClipAtk = TypeClip::enemy1; // sound of the strike

    // Clears canStart and, with `hasAniStart`, plays "start" once (summoned minions).
    void SetStart(bool hasAniStart);

    void UpdateMe1() override { MovementAndAttack(); }

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void AttackToIdle() override;
    // Velocity of the body in x; y keeps what the simulation gives.
    void SetVelocityX(float vx);
    // 1 facing right (flipped), -1 facing left.
    float FacingSign() const { return isFlipChar ? 1.0f : -1.0f; }
};

}  // namespace fb
