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

    // ---- Small steps the kinds share
    // The death's own events: `eventDie` starts the fade, `eventMove` in the death
    // animation slides the body. True when `e` was one of them.
    bool DeathEvent(const TrackEntry& entry, const AnimationEvent& e);
    void FaceHero() { FlipCharacter(heroX() >= transform().position().x); }
    bool CooldownReady() const { return now() >= timerAttack + timeAttack; }
    // Attack hitbox `i` on or off (nothing when the template has no such box).
    void SetBox(size_t i, bool on);
    // Where `point` is, or the enemy's own feet without it.
    Vec2 PointOr(const Ref<Object>& point) const;
    // Walks towards the hero.
    void Chase();
    static void PlaySound(TypeClip clip, float volume = 1.0f, bool loop = false);
    // Every damage source in `o` (and its children) hits for this enemy.
    void Own(Object& o);
    // A blow without reactions (no knock-down, push-back, hurt or stun), as the bosses and
    // boss 5's eggs take it: the combo counts it unless it is a skill's; one that can hurt
    // takes `dealt` hit points (none below 0, dead at 0), and one that took any shows on the
    // bar, the flash and a number. False when it could not hurt.
    bool Wound(const DamageAttack& damage, float dealt);
    bool Wound(const DamageAttack& damage) { return Wound(damage, damage.damage); }
    // Spawns `t` at `at` and owns it.
    Object& SpawnOwned(const Template& t, Vec2 at, bool flipped = false);
    // The level's dark burst of a heavy blow at `point` (nothing when the level has none).
    void SpawnDark(const Ref<Object>& point);
    // Velocity of the body in x; y keeps what the simulation gives.
    void SetVelocityX(float vx);
    // 1 facing right (flipped), -1 facing left.
    float FacingSign() const { return isFlipChar ? 1.0f : -1.0f; }
};

}  // namespace fb
