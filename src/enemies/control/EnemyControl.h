// The component every enemy and boss carries: stats for the level, the appear delay,
// chasing the hero, striking on a cooldown, hit reactions (flash, hurt, push-back,
// knock-down, stun, health bar, damage number), death (experience, kill events, coins,
// fade, back to the pool). Enemy kinds and bosses derive from it and replace steps.
//
// The spawner takes an enemy from the pool and calls Init; see docs/enemies.md.
#pragma once
#include <string>
#include <vector>

#include "combat/base/BaseCharacterController.h"
#include "core/events/EventID.h"
#include "core/sound/TypeClip.h"
#include "data/enemy/EnemyType.h"
#include "enemies/control/EnemyHealthBar.h"
#include "platform/scene/Component.h"

namespace fb {

class Collider;

class EnemyControl : public BaseCharacterController {
public:

    // ---- Template values
    std::string nameEnemy;          // shown by the game-over screen, in the current language
    EnemyType enemyType = EnemyType::enemy1;  // set by Init
    Ref<Object> effectStun;         // stun marker (optional)
    bool isFly = false;             // moves in both axes, never pushed, drops when killed
    bool isFall = false;            // knocked down: no move, no decision, no damage
    bool isBoss = false;            // keeps its layer, never pushed, no death sound here
    bool isCanFall = false;         // a knock-down hit can fell it
    bool canMoveBack = false;       // retreats after maxHit hits
    bool notTakeHit = false;        // damage applies, reactions do not
    bool IsMiniBoss = false;        // set by the spawner
    float offsetXAtt = 1.5f;        // reach: stops chasing and strikes under it (jittered)
    float offsetXMoveBack = 1.0f;   // retreats at or under this distance when hit-saturated
    float moveSpeed2 = 2.0f;        // walking speed factor
    float speedBonus = 1.0f;        // per-instance speed multiplier (jittered by Init)
    float bonusAttack = 0;          // temporary bonus from BuffDamage
    float timerAttack = 0;          // game time of the last strike (or hurt recovery)
    float timeAttack = 1.5f;        // attack cooldown, seconds
    bool isReflect = false;         // boss 4's shield
    std::vector<Ref<Object>> triggerAtt;  // attack hitboxes; [0] the melee one
    Vec2 throwOut{2, 1};            // knock-down throw distance (x)
    Vec2 velocityPush{3, 1};        // push-back distance (x)
    float velocityDie = 10;         // base speed of the death slide
    Color flashColor{1, 0.35f, 0.3f, 1};  // hurt flash (the hit shader)
    std::string aniRun = "run", aniNormal = "idle", aniAtt = "attack", aniDie = "die", aniHit = "hurt",
                aniFall = "fall", aniUp = "up";
    std::string eventDie = "die";   // event in the death animation that starts the fade
    int coinDrop = 4;               // survival coins; rerolled by Init
    Ref<Object> posShowLostHp;      // damage numbers, buff label, coins
    Ref<Object> posBlood;           // blood effect
    bool isHiting = false;          // the hurt animation plays
    float attackStart = 10, hpStart = 100;  // level-1 base attack and hit points
    Ref<Object> parentHeal;         // health bar root, shown 2 s after each damaging hit
    Ref<EnemyHealthBar> barHeal;    // the bar (fill = currentHP / hp)
    bool canStart = false;          // false until the appear delay is over
    EventID typeEventWhenDie = EventID::None;  // not None: death posts KillEnemyBoss2
    float attackLevel = 0;          // attack for the level, before the survival bonus
    int level = 1;
    int maxHit = 2;                 // hits after which a canMoveBack enemy retreats
    bool isShocked = false;         // stunned
    int countHit = 0;               // hits since the last reset
    bool cantMove = false;          // an attack pins it in place
    bool isHide = false;            // hidden by Hide

    // ---- Interface
    // Stats for `level` (0 for attack1 / hp1: from the level's formulas) and the appear delay.
    virtual void Init(int level, EnemyType type, float attack1, float hp1, bool isMiniboss);
    void TakeDamage(const DamageAttack& damage) override;
    DamageAttack GetDamageAttack(float bonus) override;
    // A contact with a hero attack becomes a hit.
    virtual void AttackTrigger(Collider& other);
    // Temporary attack bonus of `ratio` percent of attackStart for `time` seconds.
    void BuffDamage(float time, float ratio);
    void UpdateBarHeal();
    void GetHurtColor();
    float GetDistance() const;  // straight-line distance to the hero
    // Counts this enemy out of the wave without kill rewards; the caller recycles it.
    void PostEvent();
    virtual void Hide(bool hide);
    // The hero (empty when there is none) and its position.
    BaseCharacterController* playerControl() const;
    Object* target() const;

    // ---- Steps subclasses replace
    virtual void Move();
    virtual void RunToTheLeft(float v);
    virtual void RunToTheRight(float v);
    virtual void MoveFarPlayer();
    virtual void RunToPlayer(float v, bool ignoreOffset);
    virtual void EnemyDie();
    virtual Routine OnTakeDamage(DamageAttack damage);
    virtual void MovementAndAttack();
    virtual void Attack();

    // ---- Engine hooks
    void onActivated() override;
    void onDeactivated() override;
    void onStart() override;
    void onTriggerBegin(Collider& other) override { AttackTrigger(other); }
    // Walks, pushes and throws move the transform, which no wall collider stops: after
    // them, the enemy is held inside the closed arena.
    // The hero's head is no floor either: an enemy standing on it slides off first.
    void onLateUpdate() override;

    // Scales the enemy and its figure together.
    void SetScale(float s);

protected:
    // The completions every enemy body shares: the attack back to idle (AttackToIdle),
    // the get-up to idle and the hurt recovery (hitboxes off, the cooldown restarted when
    // there are hitboxes, isHiting and isAttacking cleared, idle). Nothing once dead.
    void State_Complete(const TrackEntry& entry) override;
    // The opening every boss's State_Complete shares: the end of the death animation puts
    // the health bar away and fades the boss out. True when nothing else is to be done
    // (that was the death, or the boss is dead).
    bool BossDeathComplete(const TrackEntry& entry);
    // The end of an attack: idle and isAttacking cleared.
    virtual void AttackToIdle();
    // A stun just wore off.
    virtual void StunEnded() {}
    // A hit counts at all: alive, past the appear delay, in the scene, the hero alive.
    bool AcceptsHit() const;
    // Plays the idle animation looped (unless dead).
    void Idle();
    float now() const;
    float heroX() const;
    Rigidbody2D* body();
    // Every attack hitbox off.
    void HideTriggers();
    // The lethal hit: death sound, dead layer, coins, death animation, kill events.
    virtual void OnDeath();
    // Counts the kill with the level, then posts Quest, DailyQuest, LevelUp and
    // SpawnWave, in that order.
    void PostKillEvents();
    // Tween of the body's x by `dx` over `seconds` (relative).
    void PushX(float dx, float seconds);
    void ShowTintAlpha(float a);

private:
    // An enemy dropped in over the hero (a spawn spot clamped to the wall he stands at)
    // would stand on his head for good, out of his reach: it slides off, away from the
    // wall. Flying enemies hover over him on purpose.
    void SlideOffHero();
    Routine Appear();
    Routine ResetFall();
    Routine ShowBar();
    Routine EndBuff(float seconds);
    Routine Flash();
    Routine Stun(float seconds);
    static Routine FadeAndRecycle(LifeRef<EnemyControl> self);

    float templateOffsetXAtt_ = 0;   // remembered template values (0: not yet)
    float templateSpeedBonus_ = 0;
    Ref<Rigidbody2D> body_;
};

}  // namespace fb
