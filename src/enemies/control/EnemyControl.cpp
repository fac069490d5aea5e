/*
 * Carries an enemy through one pooled life: activation and Init set its level values, a short
 * delay raises canStart, then each decision walks, backs off or attacks, and hits lead to
 * reactions, stun, fall or death. State flags such as isAttacking, isFall and isShocked gate these
 * steps and are cleared on deactivation. Pushes run as tweens on the transform, which death kills,
 * and timed effects as named routines, which deactivation stops. Death drops coins, posts the kill
 * events and plays the death animation; EnemyDie then blinks the figure and recycles the object.
 */
#include "enemies/control/EnemyControl.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/DamageController.h"
#include "core/events/EventDispatcher.h"
#include "core/events/TypeQuest.h"
#include "core/flow/Config.h"
#include "core/flow/GameManager.h"
#include "core/layers/LayerNames.h"
#include "core/sound/SoundManager.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace fb {

namespace {

constexpr float kSlideOffSpeed = 3.0f;  // units a second, off the hero's head
constexpr float kSlideRoom = 1.0f;      // a wall this close beyond it turns the slide
constexpr float kOnHead = 0.8f;         // feet this far over the hero's feet stand on him

void play(TypeClip clip, float volume) {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(clip, volume);
}

}  // namespace

// ---------------------------------------------------------------- small helpers

float EnemyControl::now() const { return static_cast<float>(world().time().time); }

BaseCharacterController* EnemyControl::playerControl() const { return enemy_level::hero(); }

Object* EnemyControl::target() const {
    BaseCharacterController* h = playerControl();
    return h ? &h->object() : nullptr;
}

// Without a hero this is the enemy's own x, so the distance in MovementAndAttack reads 0 and no
// chase starts.
float EnemyControl::heroX() const {
    Object* t = target();
    return t ? t->transform().position().x : transform().position().x;
}

Rigidbody2D* EnemyControl::body() {
    if (!body_) body_ = Ref<Rigidbody2D>(object().getComponent<Rigidbody2D>());
    return body_.get();
}

float EnemyControl::GetDistance() const {
    Object* t = target();
    return t ? (t->transform().position() - transform().position()).length() : 0.0f;
}

void EnemyControl::HideTriggers() {
    for (Ref<Object>& t : triggerAtt)
        if (t) t->setActive(false);
}

void EnemyControl::PushX(float dx, float seconds) {
    world().tweens().moveX(transform(), dx, seconds).setRelative().setEase(Ease::Linear);
}

void EnemyControl::ShowTintAlpha(float a) {
    if (SkeletonAnimation* f = ani(); f && f->skeleton()) f->skeleton()->color = {1, 1, 1, a};
}

void EnemyControl::SetScale(float s) {
    transform().setLocalScale({s, s});
    if (SkeletonAnimation* f = ani(); f && &f->object() != &object()) f->transform().setLocalScale({s, s});
}

// ---------------------------------------------------------------- lifecycle

void EnemyControl::onStart() {
    findAni();
    BaseCharacterController::onStart();
}

void EnemyControl::onActivated() {
    Register();
    if (effectStun) effectStun->setActive(false);
    canStart = false;
    // The template's value is kept on the first activation, 0 meaning not kept yet. Each life
    // varies from it and not from the previous life's result, so reuse does not let it drift: 2
    // gives 1.8 to 2.4.
    if (templateOffsetXAtt_ == 0) templateOffsetXAtt_ = offsetXAtt;
    offsetXAtt = templateOffsetXAtt_ + Random::global().range(-0.2f, 0.4f);
    bonusAttack = 0;
    BaseCharacterController::onActivated();
    if (!isBoss) object().setLayer(kLayerEnemy);
}

void EnemyControl::onDeactivated() {
    UnRegister();
    // A flag left set would carry into the next pooled life; a leftover isShocked or cantMove
    // would stop that enemy from deciding.
    isAttacking = isSkill = isDamage = isDead = isShock = isShocked = cantMove = isHiting = isFall = false;
    HideTriggers();
    if (isFly)
        if (Rigidbody2D* b = body()) {
            // Undoes the gravity and damping that OnDeath gives a flyer to make it drop.
            b->setGravityScale(0);
            b->setLinearDamping(0);
        }
    stopAllRoutines();
    world().tweens().kill(&transform());
    if (Rigidbody2D* b = body()) world().tweens().kill(b);
}

void EnemyControl::Init(int lv, EnemyType type, float attack1, float hp1, bool isMiniboss) {
    level = lv;
    MoveDir.x = 0;
    if (templateSpeedBonus_ == 0) templateSpeedBonus_ = speedBonus;
    speedBonus = templateSpeedBonus_ + Random::global().range(-0.2f, 0.2f);
    // A caller passes 0 to have the value worked out from the level; hp below follows the same
    // rule.
    if (attack1 == 0) attack1 = GameManager::GetDamageEnemy(level, attackStart);
    attackLevel = attack1;
    if (hp1 == 0) hp1 = GameManager::GetHpEnemy(level, hpStart);
    hp = hp1;
    attack = attackLevel;
    startRoutine("appear", Appear());
    coinDrop = Random::global().value01() > 0.5f ? Random::global().rangeInclusive(1, 3) : 0;
    enemyType = type;
    currentHP = hp;
    isAttacking = isDamage = isDead = isFall = false;
    if (barHeal) barHeal->fill = 1;
    if (parentHeal) parentHeal->setActive(false);
    findAni();
    if (SkeletonAnimation* f = ani()) f->effects().hurtFlash = false;
    ShowTintAlpha(1);
    SetAnimation(aniNormal, true, false, 0.1f);
    EnemyLevel& lvl = enemy_level::get();
    if (lvl.IsSurvival()) {
        // A ratio of 50 turns 200 hp into 300. currentHP follows, or the enemy would begin with
        // 200 left of 300.
        float r = static_cast<float>(lvl.ratioDamageSurvival);
        hp += hp * r / 100.0f;
        attack += attack * r / 100.0f;
        currentHP = hp;
    }
}

// Until the delay ends canStart keeps the enemy from deciding and AcceptsHit from taking blows.
Routine EnemyControl::Appear() {
    canStart = false;
    body();
    co_await WaitSeconds{0.6f};
    canStart = true;
}

// Moves an enemy that stands on the hero sideways, a little each frame, until its feet no longer
// touch him.
void EnemyControl::SlideOffHero() {
    if (isFly || isDead || isHide) return;
    const BoxCollider2D* box = object().getComponent<BoxCollider2D>();
    const float half = box ? box->size().x * 0.5f : 0.45f;
    const Vec2 feet = transform().position();
    Collider* under =
        Physics::of(world()).overlapBox(feet, {half * 2 + 0.1f, 0.12f}, QueryFilter(layerBit(kLayerPlayer), false));
    // Only over him: a body beside him (or a boss landing on his spot) is not on his head.
    const Vec2 hero = under ? under->object().transform().position() : Vec2{};
    // With the hero's feet at 0, an enemy at 0.5 is beside him and stays; at 0.8 or more it
    // slides.
    if (!under || feet.y < hero.y + kOnHead) return;
    float away = feet.x >= hero.x ? 1.0f : -1.0f;
    float left = 0, right = 0;
    if (enemy_level::get().ArenaWalls(left, right)) {
        // Too close to a wall, the slide turns back over the hero. With the left wall at 0, x 1.4
        // and half 0.5, 1.4 - 0.5 - 1 is below 0, so it goes right.
        if (away < 0 && feet.x - half - kSlideRoom < left) away = 1;
        else if (away > 0 && feet.x + half + kSlideRoom > right) away = -1;
    }
    transform().translateWorld({away * kSlideOffSpeed * world().time().deltaTime, 0});
}

void EnemyControl::onLateUpdate() {
    // Slides first, so the wall clamp below has the last word on the position.
    SlideOffHero();
    float left = 0, right = 0;
    if (!enemy_level::get().ArenaWalls(left, right)) return;
    // The body box's half width keeps the whole enemy off the wall.
    const BoxCollider2D* box = object().getComponent<BoxCollider2D>();
    const float half = box ? box->size().x * 0.5f : 0.0f;
    Vec2 p = transform().position();
    // The inner max covers an arena narrower than the body, where the upper bound would fall below
    // the lower and std::clamp has no defined result. With walls at 0 and 20 and half 0.5, x 19.8
    // becomes 19.5.
    const float x = std::clamp(p.x, left + half, std::max(left + half, right - half));
    if (x == p.x) return;
    p.x = x;
    transform().setPosition(p);
}

// ---------------------------------------------------------------- decision and movement

void EnemyControl::MovementAndAttack() {
    // Idle as the current animation means no attack is running, which frees an enemy whose attack
    // was cut off before its completion.
    if (currentAnimation == aniNormal) isAttacking = false;
    if (isDead || isShocked || isAttacking || isFall || cantMove || isHiting || !canStart) return;
    float d = std::fabs(transform().position().x - heroX());
    if (d >= offsetXAtt) {
        RunToPlayer(-1.2f, true);
        Move();
    } else if (d <= offsetXMoveBack && canMoveBack && countHit >= maxHit) {
        // self is a parameter and not a capture: the lambda is gone after this statement, but
        // parameters live in the coroutine's frame. While the enemy keeps backing off, the named
        // routine is restarted each time, so countHit falls to 0 two seconds after the last such
        // step.
        startRoutine("resetHit", [](EnemyControl* self) -> Routine {
            co_await WaitSeconds{2.0f};
            self->countHit = 0;
        }(this));
        MoveFarPlayer();
        Move();
    } else {
        Attack();
    }
}

void EnemyControl::RunToTheLeft(float v) {
    FlipCharacter(false);
    MoveHorizontal(v);
}

void EnemyControl::RunToTheRight(float v) {
    FlipCharacter(true);
    MoveHorizontal(v);
}

void EnemyControl::RunToPlayer(float v, bool ignoreOffset) {
    float x = transform().position().x, hx = heroX();
    if (ignoreOffset) {
        if (hx < x) RunToTheLeft(v);
        else RunToTheRight(v);
    } else if (x > hx + offsetXAtt) {
        RunToTheLeft(v);
    } else if (x < hx - offsetXAtt) {
        RunToTheRight(v);
    }
}

void EnemyControl::MoveFarPlayer() {
    // Backing off turns the enemy away from the hero, so it walks off forwards.
    if (heroX() < transform().position().x) RunToTheRight(-1.2f);
    else RunToTheLeft(-1.2f);
}

void EnemyControl::Move() {
    if (isDead || isShocked || isFall || isHiting || isHide || !canStart) return;
    bool moving = isFly ? (MoveDir.x != 0 || MoveDir.y != 0) : MoveDir.x != 0;
    if (moving) SetAnimation(aniRun, true, false, 0.1f);
    float dt = world().time().deltaTime;
    // Overwrites the direction with this frame's step, so the direction must be set again before
    // each call. With moveSpeed2 2, dt 0.02 and speedBonus 1, -1.2 becomes -0.048.
    MoveDir.x = MoveDir.x * moveSpeed2 * dt * speedBonus;
    if (isFly) MoveDir.y = MoveDir.y * moveSpeed2 * dt;
    // The step is in the enemy's own frame: a turned enemy walks the other way in x.
    Vec2 step{transform().worldFlipped() ? -MoveDir.x : MoveDir.x, MoveDir.y};
    // -0.048 moves an unturned enemy left; a turned one gets +0.048 and moves right, which is why
    // walking uses a negative speed for both directions.
    transform().translateWorld(step);
}

void EnemyControl::Attack() {
    FlipCharacter(heroX() >= transform().position().x);
    if (now() < timerAttack + timeAttack) {
        SetAnimation(aniNormal, true, false, 0.1f);
        return;
    }
    play(TypeClip::enemy1, 1.0f);
    SetAnimation(aniAtt);
    isAttacking = true;
}

void EnemyControl::State_Complete(const TrackEntry& entry) {
    if (isDead) return;
    const std::string& anim = entry.animationName();
    if (anim == aniAtt) {
        AttackToIdle();
    } else if (anim == aniUp) {
        Idle();
    } else if (anim == aniHit) {
        // A hurt animation can cut a strike short, and then the event that closes the hitbox never
        // comes; it is closed here. Restarting the cooldown keeps the enemy from striking at once.
        HideTriggers();
        if (!triggerAtt.empty()) timerAttack = now();
        isHiting = isAttacking = false;
        Idle();
    }
}

bool EnemyControl::BossDeathComplete(const TrackEntry& entry) {
    if (entry.animationName() == aniDie) {
        if (parentHeal) parentHeal->setActive(false);
        EnemyDie();
        return true;
    }
    return isDead;
}

void EnemyControl::AttackToIdle() {
    Idle();
    isAttacking = false;
}

void EnemyControl::Idle() {
    if (!isDead) SetAnimation(aniNormal, true, false, 0.1f);
}

// ---------------------------------------------------------------- hits

DamageAttack EnemyControl::GetDamageAttack(float) {
    DamageAttack d = BaseCharacterController::GetDamageAttack(bonusAttack);
    d.characterController = Ref<BaseCharacterController>(this);
    return d;
}

void EnemyControl::AttackTrigger(Collider& other) {
    if (isDead || isHide || !other.object().compareTag(Config::TAG_PLAYER_ATT)) return;
    auto* source = other.object().getComponent<DamageControllerBase>();
    if (!source) {
        logLine("missing damagecontroler");
        return;
    }
    TakeDamage(source->GetDamage());
}

// Refuses hits before the appear delay ends and once the hero is dead; with no hero at all it can
// still accept them.
bool EnemyControl::AcceptsHit() const {
    if (isDead || !canStart || !object().activeInHierarchy()) return false;
    BaseCharacterController* h = playerControl();
    return !(h && h->isDead);
}

void EnemyControl::TakeDamage(const DamageAttack& damage) {
    // OnTakeDamage takes its damage by value, so the coroutine holds its own copy after the
    // caller's reference has gone.
    if (AcceptsHit()) startRoutine("takeDamage", OnTakeDamage(damage));
}

Routine EnemyControl::OnTakeDamage(DamageAttack damage) {
    // A fallen enemy takes no damage and counts no hit until ResetFall clears the flag.
    if (isFall) co_return;
    ++countHit;
    GetHurtColor();
    EnemyLevel& lvl = enemy_level::get();
    if (!damage.isSkill) lvl.UpdateComboHit();
    BaseCharacterController* h = playerControl();
    // Points from the hero to the enemy, so pushes and throws drive it away from him; -1 also
    // without a hero.
    float away = h && transform().position().x > h->transform().position().x ? 1.0f : -1.0f;
    // One reaction at most: fall, else push-back, else the hurt animation. notTakeHit suppresses
    // the reactions, while the damage below still applies.
    if (damage.isFall && !notTakeHit) {
        if (isCanFall && !isFall) {
            // The fall cuts a hurt animation short, so its completion never comes: the
            // hurt ends here (and again on getting up).
            isFall = true;
            isHiting = false;
            SetAnimation(aniFall, false, false, 0.1f);
            startRoutine("resetFall", ResetFall());
            if (!isFly && !isBoss && h) PushX(throwOut.x * away, 0.2f);
        }
    } else if (damage.isPushBack) {
        if (!notTakeHit && !isFly && !isBoss) {
            if (Rigidbody2D* b = body()) b->setVelocity({0, 0});
            PushX(velocityPush.x * away, 0.2f);
        }
    } else if (!notTakeHit) {
        isHiting = true;
        SetAnimation(aniHit, false, false, 0.1f);
        play(TypeClip::enemyHit, 0.6f);
    }
    // The qualified call reaches the base class's step; calling the virtual TakeDamage would start
    // this routine again.
    BaseCharacterController::TakeDamage(damage);
    if (damage.damage > 0) {
        UpdateBarHeal();
        Vec2 at = posShowLostHp ? posShowLostHp->transform().position() : transform().position();
        lvl.EffectLoseHp(damage.damage, at, damage.isCrit);
        BaseCharacterController* striker = damage.characterController.get();
        // 50 damage gives the striker 20, and the next line gives the hero 5 if he has the bleed
        // effect.
        if (damage.isAddBlood && striker) striker->AddBlood(damage.damage * 0.4f);
        if (h && h->usingBleedEffect) h->AddBlood(damage.damage * 0.1f);
    }
    // An enemy already stunned is not stunned again, so a second shock does not lengthen the
    // first.
    if (effectStun && !notTakeHit && damage.isShock && !isShocked) {
        if (!isDead) {
            if (BaseCharacterController* s = damage.characterController.get()) s->isShock = false;
            isShocked = true;
            effectStun->setActive(true);
        }
        startRoutine("stun", Stun(damage.timeShock));
    }
    if (isDead) {
        OnDeath();
        co_await NextFrame{};
    }
    co_await NextFrame{};
}

Routine EnemyControl::Stun(float seconds) {
    co_await WaitSeconds{seconds};
    if (effectStun) effectStun->setActive(false);
    isShocked = false;
    StunEnded();
}

void EnemyControl::OnDeath() {
    if (!isBoss) play(TypeClip::enemyDie, 1.0f);
    object().setLayer(kLayerDyingEnemy);
    // Pushes, throws and rolls move the transform: none of them goes on past death.
    world().tweens().kill(&transform());
    if (Rigidbody2D* b = body()) {
        if (isFly) {
            b->setGravityScale(1);
            b->setLinearDamping(25);
        }
        world().tweens().kill(b);
    }
    enemy_level::get().ThrowCoinInMap(*this);
    SetAnimation(aniDie, false, false, 0.1f);
    // A strike under way when the enemy dies must not go on hurting the hero.
    HideTriggers();
    PostKillEvents();
}

// Shared by OnDeath and by bosses that build their own death sequence, so a kill counts the same
// on either path.
void EnemyControl::PostKillEvents() {
    enemy_level::get().CountKill(enemyType);
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::Quest, TypeQuest::breaker1);
    bus.PostEvent(EventID::DailyQuest, 0);
    bus.PostEvent(EventID::LevelUp, exp);
    bus.PostEvent(EventID::SpawnWave, Ref<Object>(&object()));
}

// The get-up starts after 1 s and isFall clears 0.3 s later, so the enemy ignores hits and makes
// no decisions for 1.3 s in total. One killed by the felling blow stays down.
Routine EnemyControl::ResetFall() {
    co_await WaitSeconds{1.0f};
    if (!isDead) {
        SetAnimation(aniUp, false, false, 0.1f);
        isAttacking = isHiting = false;
    }
    co_await WaitSeconds{0.3f};
    isFall = false;
}

// ---------------------------------------------------------------- feedback

void EnemyControl::GetHurtColor() {
    EnemyLevel& lvl = enemy_level::get();
    if (lvl.ememyBlood) {
        Vec2 at = posBlood ? posBlood->transform().position() : transform().position();
        world().pool().spawn(*lvl.ememyBlood, at).transform().setLocalScale({1, 1});
    }
    // A new hit replaces the running flash, so it lasts 0.2 s from the latest one.
    startRoutine("flash", Flash());
}

Routine EnemyControl::Flash() {
    SkeletonAnimation* f = ani();
    if (f) {
        f->effects().flashColor = flashColor;
        f->effects().flashPeriod = 0;
        f->effects().hurtFlash = true;
    }
    co_await WaitSeconds{0.2f};
    if (SkeletonAnimation* g = ani()) g->effects().hurtFlash = false;
}

void EnemyControl::UpdateBarHeal() {
    startRoutine("bar", ShowBar());
    // 75 of 300 hp fills a quarter; the check avoids dividing by 0.
    if (barHeal) barHeal->fill = hp > 0 ? currentHP / hp : 0;
    if (currentHP <= 0 && parentHeal) {
        // At 0 hp the bar goes at once, and the routine must not show or hide it later.
        stopRoutine("bar");
        parentHeal->setActive(false);
    }
}

Routine EnemyControl::ShowBar() {
    if (parentHeal) parentHeal->setActive(true);
    co_await WaitSeconds{2.0f};
    if (parentHeal) parentHeal->setActive(false);
}

void EnemyControl::BuffDamage(float time, float ratio) {
    // Worked out from attackStart and assigned, not added, so buffs do not stack: 20 at 50 percent
    // gives 10.
    bonusAttack = attackStart * ratio / 100.0f;
    if (const Template* label = enemy_level::get().txtBuff) {
        Vec2 at = posShowLostHp ? posShowLostHp->transform().position() : transform().position();
        Object& txt = world().pool().spawn(*label, at);
        Ref<Object> ref(&txt);
        world().tweens().move(txt.transform(), {0, 0.5f}, 2.0f).setRelative().onComplete([ref] {
            if (Object* o = ref.get()) o->world().pool().recycle(*o);
        });
    }
    // A new buff restarts the reset: an older one must not end it early.
    startRoutine("buff", EndBuff(time));
}

Routine EnemyControl::EndBuff(float seconds) {
    co_await WaitSeconds{seconds};
    bonusAttack = 0;
}

// ---------------------------------------------------------------- death and leaving

void EnemyControl::EnemyDie() {
    world().tweens().kill(&transform());
    if (Rigidbody2D* b = body()) {
        world().tweens().kill(b);
        b->setVelocity({0, 0});
    }
    if (typeEventWhenDie != EventID::None) EventDispatcher::Instance().PostEvent(EventID::KillEnemyBoss2);
    LifeRef<EnemyControl> self(this);
    if (GameManager* gm = GameManager::Ins()) gm->startRoutine(FadeAndRecycle(self));
    else startRoutine("fade", FadeAndRecycle(self));
}

// Runs on the game manager so that it outlives the enemy's deactivation. The handle
// names this life of the pooled enemy: once it went back to the pool (and maybe came
// out again as a new enemy) the handle reads empty and the fade touches nothing.
Routine EnemyControl::FadeAndRecycle(LifeRef<EnemyControl> self) {
    if (EnemyControl* e = self.get())
        if (SkeletonAnimation* f = e->ani()) f->effects().hurtFlash = false;
    // Three blinks of 0.5 s take 1.5 s. The handle is read again after each wait because the enemy
    // may have gone back to the pool meanwhile.
    for (int i = 0; i < 3; ++i) {
        if (EnemyControl* e = self.get()) e->ShowTintAlpha(0);
        co_await WaitSeconds{0.25f};
        if (EnemyControl* e = self.get()) e->ShowTintAlpha(1);
        co_await WaitSeconds{0.25f};
    }
    if (EnemyControl* e = self.get()) e->world().pool().recycle(e->object());
}

// Takes the enemy out of its wave without counting a kill, quests or coins. A dead enemy is
// skipped, and setting isDead at the end keeps a second call from posting twice.
void EnemyControl::PostEvent() {
    if (isDead) return;
    EventDispatcher& bus = EventDispatcher::Instance();
    bus.PostEvent(EventID::LevelUp, exp);
    bus.PostEvent(EventID::SpawnWave, Ref<Object>(&object()));
    isDead = true;
}

void EnemyControl::Hide(bool hide) {
    isHide = hide;
    if (SkeletonAnimation* f = ani(); f && f->skeleton()) f->skeleton()->visible = !hide;
    notTakeHit = !hide;
    // Hidden, the body is no wall: it keeps meeting the ground only.
    object().setLayer(hide ? kLayerDyingEnemy : isBoss ? kLayerBoss : kLayerEnemy);
}

}  // namespace fb
