// The component every fighting character carries, hero and enemy alike: combat
// statistics, the state flags the hit rules read, the link to the skeletal figure and
// the physics body, facing, the horizontal movement request, the damage record of an
// outgoing hit and the subtraction of a received one. Behaviour is the subclasses'.
#pragma once
#include <string>
#include <string_view>

#include "combat/base/DamageAttack.h"
#include "combat/base/TypeCharacter.h"
#include "core/events/UpdateManager.h"
#include "platform/base/Math.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SkeletonAnimation.h"

namespace fb {

class BaseCharacterController : public OverridableTicker1 {
public:
    // ---- Template values and statistics
    TypeCharacter typeCharacter = TypeCharacter::Actor;
    float timeShock = 0;       // stun length dealt by the current attack, seconds
    float exp = 0;             // enemy: experience it grants; hero: gathered in this hero level
    float moveSpeed = 0;       // base movement speed
    int decreaseSpeed = 20;    // percent bonus UpdateSpeed applies to moveSpeed
    Vec2 MoveDir;              // horizontal movement request (x = input, y = 0)

    // ---- State flags read by the hit rules and other characters
    bool isDamage = false;      // enemies: busy, no new move
    bool isDead = false;        // hit points reached 0 and nothing revived it
    bool isFlipChar = false;    // turned to face the other way
    bool isAttacking = false;   // an attack or skill animation runs
    bool isSkill = false;       // the running attack is a skill (records carry attackMagic)
    bool isDamageFall = false;  // the current attack knocks down
    bool isDamagePush = false;  // the current attack pushes back
    bool isAddBlood = false;    // the current attack heals the attacker by a share of the damage
    bool isShock = false;       // the current attack stuns for timeShock
    bool usingBleedEffect = false;  // life-steal booster: every hit an enemy takes heals a little
    float hp = 0;               // maximum hit points
    float currentHP = 0;        // 0..hp
    float attack = 0;           // damage of the current normal attack, critical bonus included
    float critRate = 0;         // critical chance, percent
    float critHit = 0;          // critical bonus, percent of the damage
    bool isCrit = false;        // the current attack rolled a critical hit
    float attackMagic = 0;      // damage of the current skill

    // The figure (found among the children when missing) and the body (fetched at start-up).
    SkeletonAnimation* ani() const { return ani_.get(); }
    void setAni(SkeletonAnimation* a) { ani_ = Ref<SkeletonAnimation>(a); }
    Rigidbody2D* rib() const { return rib_.get(); }

    // ---- Lifecycle hooks (subclasses call the base)
    void onActivated() override;  // full hit points, unflipped flag, connectFigure
    void onStart() override;      // connectFigure (a figure attached after activation)

    // ---- Animation notifications
    virtual void State_Event(const TrackEntry& entry, const AnimationEvent& e) {}
    virtual void State_Complete(const TrackEntry& entry) {}

    // ---- Movement and facing
    virtual void MoveHorizontal(float x);
    virtual void FlipCharacter(bool isFlip);

    // ---- Hits
    // A new record of the attack this character is dealing right now.
    virtual DamageAttack GetDamageAttack(float bonusDamage);
    // Subtracts the record's damage; 0 or less kills.
    virtual void TakeDamage(const DamageAttack& damageValue);
    // Life steal: heals by `value` (only heroes heal this way).
    virtual void AddBlood(float value) {}

    // ---- Animation
    // Starts `nameAni` on track 0 unless it is already the current one.
    virtual void SetAnimation(std::string_view nameAni, bool loop, bool isMix, float timeMix);
    // Restarts `nameAni` on track 0, once, even when it is playing.
    virtual void SetAnimation(std::string_view nameAni);

    // Fraction of hit points left, rounded up to a whole percent.
    float GetPercentHp() const;
    const std::string& CurrentAnimation() const { return currentAnimation; }

protected:
    virtual void SetSkin(std::string_view skin);
    // Looks the figure up among the children when it is missing.
    SkeletonAnimation* findAni();
    // Fetches the body and subscribes the figure's notifications, once per figure.
    void connectFigure();

    float speed = 0;               // last value given to MoveHorizontal
    std::string currentAnimation;  // last animation started through SetAnimation
    std::string currentSkin;       // last skin applied by SetSkin

private:
    Ref<SkeletonAnimation> ani_;
    Ref<SkeletonAnimation> heard_;  // the figure whose notifications reach this character
    Ref<Rigidbody2D> rib_;
};

}  // namespace fb
