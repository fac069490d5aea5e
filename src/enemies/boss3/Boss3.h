// Boss 3: a melee body that chops in reach and, from farther off, roars (a big shake, a
// stun, a damage buff for the enemies around it), grabs in two bands (a near gore, a far
// hook) and, once weakened or after a roar, fires a radial volley.
#pragma once
#include <array>

#include "enemies/control/BossFight.h"
#include "platform/physics/Layers.h"

namespace fb {

class Boss3 : public BossFight {
public:
    std::string aniAtk2 = "attack2";                                // the blow in reach
    std::array<std::string, 2> aniSkill1{"skill1_far", "skill1_near"};  // [0] far band, [1] near band
    std::string aniSkill2 = "skill2", aniSkill3 = "skill3";         // roar; volley
    float attackSkill1 = 80, attackSkill3 = 50;  // level-1 damage of skill 1 and the volley
    Ref<Object> posGun;                          // centre of the volley
    float cooldownSkill1 = 6, cooldownSkill2 = 14, cooldownSkill3 = 8;
    float timerSkill1 = 0, timerSkill2 = 0, timerSkill3 = 0, timerAttack2 = 0;  // last use (game time)
    float atkSkill1Level = 0, atkSkill2Level = 0, atkSkill3Level = 0;  // the roar does no damage
    float offsetSkill11 = 4;                     // outer limit of skill 1's far band
    float offsetSkill12 = 2;                     // outer limit of skill 1's near band
    float offsetSkill2 = 4;                      // outer limit of the roar
    const Template* bulletSkill3 = nullptr;      // one volley projectile (a Boss3Bullet)
    int numberBullet = 10;                       // projectiles per volley
    float timeMoveBullet = 0.05f;                // time of one unit step of a projectile
    bool isChangeTurn = false;                   // alternates the volley pattern
    bool canUsingSkill3 = false;                 // the volley may be used
    Vec2 sizeCheck{20, 8};                       // box searched by the roar
    LayerMask layerEnemy = 0;                    // layers searched by the roar
    float timeBuff = 8;                          // seconds of the roar's buff
    float ratioBuff = 150;                       // its strength, percent of each enemy's attackStart

    static constexpr float kRoarStun = 2;         // seconds the roar stuns the hero
    static constexpr float kVolleyHealth = 0.35f; // health share under which the volley unlocks
    static constexpr float kVolleyRangeX = 15, kVolleyRangeY = 10;  // projectiles recycle this far from the boss

    void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss) override;
    void MovementAndAttack() override;
    void Hide(bool hide) override;

    void onActivated() override;
    void onStart() override;

    // The angle in degrees (from straight up towards +x) of projectile `i` of a volley
    // thrown with `changeTurn` as isChangeTurn is after its flip.
    static float VolleyAngle(int i, bool changeTurn) { return 30.0f * float(i) + (changeTurn ? 0.0f : 15.0f); }

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    Routine OnTakeDamage(DamageAttack damage) override;

private:
    // The roar's buff on every other enemy in its box, once each.
    void BuffAllEnemy();
    void Throw();
    // The strikes come from hitboxes whose windows the animations open: keep them armed.
    void ArmHitboxes();
};

}  // namespace fb
