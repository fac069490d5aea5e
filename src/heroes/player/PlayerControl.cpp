#include "heroes/player/PlayerControl.h"

#include "core/events/EventDispatcher.h"
#include "core/flow/GameManager.h"
#include "core/sound/SoundManager.h"
#include "heroes/controls/InputControl.h"
#include "heroes/player/HeroLevel.h"
#include "platform/base/Assert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace fb {

PlayerControl* PlayerControl::mainHero() const {
    PlayerControl* m = Main();
    return m ? m : const_cast<PlayerControl*>(this);
}

bool PlayerControl::playing() const {
    GameManager* gm = GameManager::Ins();
    return gm && gm->gameState == GameState::playing;
}

void PlayerControl::Play(TypeClip clip, bool loop) {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(clip, 1.0f, loop);
}

void PlayerControl::Stop(TypeClip clip) {
    if (SoundManager* s = SoundManager::Ins()) s->StopClip(clip);
}

bool PlayerControl::usingBooster(int id) const {
    switch (id) {
        case 0: return usingTimeControl;
        case 1: return usingFixedDamage;
        case 2: return usingBleedEffect;
        case 3: return usingDefIncrease;
        case 4: return usingReverseDamage;
        case 5: return usingPowerFull;
        default: return false;
    }
}

// ---------------------------------------------------------------- lifecycle

void PlayerControl::onActivated() {
    canChangeAni = false;
    BaseCharacterController::onActivated();
    if (SkeletonAnimation* a = findAni()) {
        a->effects().hurtFlash = false;
        if (a->state()) a->state()->timeScale = 1;  // a stun cut short by a respawn froze it
    }
    ShowTriggers(true);
    ResetCombo();
    canFlip = true;
    isCantMoveAttack = true;
    isDamage = isDead = isShock = isShocked = isAttacking = false;
    isJumpDownAtk_ = isCatching = isJumping_ = false;
    // A dash or revive cut short by a respawn leaves no protection behind.
    resetProtect_.cancel();
    SetProtect(HeroShare::dash, false);
    SetProtect(HeroShare::revive, false);
    isDash = isDashing_ = false;
    drive_ = 0;
    // Only the main hero's return re-arms the level's revive offer.
    if (isMain())
        if (HeroLevel* lv = HeroLevel::Ins()) lv->isRevied = false;
    if (!isMain() && Main() && Main() != this) {
        const PlayerControl& m = *Main();
        const bool test = GameManager::Ins() && GameManager::Ins()->isTest;
        if (isEnemy) {
            hp = currentHP = 0.35f * m.hp;
        } else {
            hp = currentHP = 0.5f * m.hp;
            maxComboAttack = test ? 5 : m.maxComboAttack;
            maxSkill = test ? 4 : m.maxSkill;
            typeItemDetail = test ? TypeItemDetail::Legendary : m.typeItemDetail;
        }
    }
    if (stock) stock->setActive(false);
}

void PlayerControl::onStart() {
    findAni();
    BaseCharacterController::onStart();
    if (isMain()) {
        if (!Main()) Slot::claim(*this);
        if (SkeletonAnimation* a = ani()) durationAniStart_ = a->animationDuration(aniStart);
        EventDispatcher::Instance().RegisterListener(
            EventID::LevelUp,
            [this](const std::any& v) {
                if (const float* f = std::any_cast<float>(&v)) AddEXP(*f);
            },
            this);
    }
    if (isEnemy) SetLayer();
    if (SkeletonAnimation* a = ani())
        a->listen(*this, AnimationEventType::Start, [this](const AnimationNotification& n) { State_Start(*n.entry); });
}

void PlayerControl::onDeactivated() {
    // A hostile copy goes for good when it leaves the scene.
    if (isEnemy) world().destroy(object());
}

// ---------------------------------------------------------------- per frame

void PlayerControl::onUpdate() {
    if (!canChangeAni) return;
    Physics& physics = Physics::of(world());
    const Vec2 probe = posCheckGround ? posCheckGround->transform().position() : transform().position();
    grounded_ = physics.overlapPoint(probe, QueryFilter(layerGround, false)) != nullptr;
    if (!grounded_) grounded_ = SlideOffHeads(probe);
    else slideAway_ = 0;

    if (grounded_ && isJumping_) {
        // Landing.
        isMoveAndJump_ = false;
        if (!isAttacking) {
            isJumping_ = false;
            isAttacking = false;
            Play(TypeClip::jupmdown);
            if (!isDead) SetAnimation(aniNormal, true, true, 0.1f);
        } else if (!isJumpDownAtk_) {
            isJumpDownAtk_ = true;
            SetSortingLayer("Land");
            Stop(jumpAtk);
            Play(jumpDownAtk);
            if (!isDead) SetAnimation(aniJumpAtk[1], false, true, 0.1f);
        }
    }
    if (!grounded_ && !isJumping_) {
        // Take-off, by a jump or by running off an edge. A skill lifted off the ground
        // (a shove from below) is cut short: its animation gives way to the jump's
        // and would never complete to lower its flags.
        if (isSkill) StopSkill();
        CutCombo();
        isJumping_ = true;
        Play(TypeClip::jumpup);
        if (!isDead) SetAnimation(aniJumpUp, false, false, 0.1f);
        if (isPressMove && !isMoveAndJump_ && rib()) {
            isMoveAndJump_ = true;
            Push(transform().flipped() ? -forceMoveAndJump : forceMoveAndJump);
        }
    }
    if (!isDead && !isShocked && !isCatching && !isJumping_ && !isDashing_) Movement();
    else if (!isDashing_) SetDrive(0);  // no air control: only forces move an airborne hero
    if (playing() && isSkill) UpdateSkill();
}

void PlayerControl::Movement() {
    if (currentAnimation == aniNormal || currentAnimation == aniMove) {
        isAttacking = false;
        isCantMoveAttack = true;
        canFlip = true;
    }
    MoveDir.x = MoveDir.x * (moveSpeed2 + speedBonus) * world().time().deltaTime;
    if (isAttacking) MoveDir.x *= 0.8f;
    const float step = MoveDir.x;
    const float dt = world().time().deltaTime;
    if (step != 0 && isCantMoveAttack) {
        // Forward by |step| this frame, whatever the input's sign; the body carries it, so
        // walls and enemies stop the hero.
        if (!isDashing_ && dt > 0) SetDrive(transform().right().x * std::abs(step) / dt);
        if (!isAttacking) SetAnimation(aniMove, true, true, 0.1f);
    } else {
        if (!isDashing_) SetDrive(0);
        if (step == 0 && !isAttacking) SetAnimation(aniNormal, true, true, 0.1f);
    }
    // The turn comes after the step: the first frame of a reversal still steps the old way.
    if (isMain() && canFlip) {
        if (step > 0) FlipCharacter(false);
        else if (step < 0) FlipCharacter(true);
    }
}

// ---------------------------------------------------------------- moves

void PlayerControl::Jump() {
    if (!grounded_ || isSkillLoop_ || isJumpDownAtk_ || isSkill || isAttacking || isDashing_ || isDead) return;
    Rigidbody2D* body = rib();
    FB_ASSERT(body, "the hero's rig gives it a body");
    // The take-off speed that reaches jumpHeight under the body's gravity: v² = 2 g h,
    // plus the half step the physics' integration loses (v dt / 2 of height).
    const float g = std::abs(Physics::of(world()).gravity().y) * body->gravityScale();
    const float half = 0.5f * g * world().time().fixedDeltaTime();
    const float v = half + std::sqrt(half * half + 2.0f * g * std::max(jumpHeight, 0.0f));
    body->setVelocity({0, 0});
    body->addImpulse({0, body->mass() * v});
}

void PlayerControl::Push(Vec2 force) {
    if (Rigidbody2D* body = rib()) body->addImpulse(force * kForceStep);
}

void PlayerControl::AirAttack() {
    if (!isJumping_ || isAttacking) return;
    isAttacking = true;
    if (rib()) Push(rib()->velocity().y > 0 ? forceJumpAtk : forceJumpAtk2);
    Play(jumpAtk, true);
    SetAnimation(aniJumpAtk[0], true, false, 0.1f);
    startRoutine("JumpingAtk", JumpingAtk());
}

Routine PlayerControl::JumpingAtk() { co_await NextFrame{}; }

void PlayerControl::Dash() {
    if (isAttacking || isDead || isShocked || isCatching || isDashing_) return;
    if (!(now() - timerDash_ > timeDash)) return;
    timerDash_ = now();
    if (isMain())
        if (InputControl* ic = InputControl::Ins()) ic->SetCoolDownDash(timeDash);
    isDash = isDashing_ = true;
    SetProtect(HeroShare::dash, true);
    canFlip = false;
    SetAnimation(aniDash, false, false, 0.1f);
    Play(TypeClip::dash);
    if (rib()) rib()->setVelocity({0, 0});
    drive_ = 0;
    startRoutine("Dashing", Dashing(transform().flipped() ? -1.0f : 1.0f));
}

Routine PlayerControl::Dashing(float direction) {
    // 6 units in 0.28 s at an even speed.
    SetDrive(direction * 6.0f / 0.28f);
    co_await WaitSeconds{0.28f};
    SetDrive(0);
    SetProtect(HeroShare::dash, false);
    isDash = isDashing_ = false;
}

void PlayerControl::SetDrive(float vx) {
    Rigidbody2D* body = rib();
    FB_ASSERT(body, "the hero's rig gives it a body");
    Vec2 v = body->velocity();
    // What is left of the old drive (a wall may have taken it), never turned around.
    float rest = v.x - drive_;
    if (drive_ > 0) rest = std::max(rest, std::min(v.x, 0.0f));
    else if (drive_ < 0) rest = std::min(rest, std::max(v.x, 0.0f));
    v.x = rest + vx;
    drive_ = vx;
    body->setVelocity(v);
}

void PlayerControl::FlipCharacter(bool isFlip) {
    BaseCharacterController::FlipCharacter(isFlip);
    // A copy's bar is its child: mirror it back so that it keeps reading left to right.
    if (CopyHealthBar* bar = barCopy_.get()) bar->transform().setLocalScale({isFlip ? -1.0f : 1.0f, 1.0f});
}

void PlayerControl::AddForce(Vec2 velocity1, Vec2 velocity2) {
    if (rib()) rib()->addImpulse(transform().flipped() ? velocity2 : velocity1);
}

void PlayerControl::ChangeLayer(Object& go) const {
    if (isEnemy) {
        go.setTag("AttackEnemy");
        go.setLayer(kLayerEnemyAttack);
    } else {
        go.setTag("AttackPlayer");
        go.setLayer(kLayerPlayerAttack);
    }
}

void PlayerControl::UpdateSpeed() { moveSpeed2 = moveSpeed + moveSpeed * decreaseSpeed / 100.0f; }

void PlayerControl::SetBonusAttack(HeroShare source, float value) {
    shares_.bonus[static_cast<int>(source)] = value;
    bonusAttack = shares_.bonusSum();
}

void PlayerControl::SetProtect(HeroShare source, bool on) {
    shares_.protect[static_cast<int>(source)] = on;
    isProtect = shares_.anyProtect();
}

void PlayerControl::SetSortingLayer(const std::string& layer) {
    if (SkeletonAnimation* a = ani()) a->sortingLayer = layer;
}

void PlayerControl::ShowTriggers(bool show) {
    for (auto& t : triggerAtt)
        if (t) t->setActive(show);
}

// ---------------------------------------------------------------- stun and grab

void PlayerControl::StopSkill() {
    // The interrupted move never completes, so nothing else would lower its flags.
    isSkill = isSkillLoop_ = isAttacking = false;
    canFlip = true;
    isCantMoveAttack = true;
    stopRoutine("JumpingAtk");
    Stop(jumpAtk);
    if (isJumpDownAtk_) SetSortingLayer("Player");
    isJumpDownAtk_ = false;
    ResetCombo();
}

Routine PlayerControl::Shock(float seconds) {
    CutCombo();
    if (stock) stock->setActive(true);
    if (HeroLevel* lv = HeroLevel::Ins())
        lv->ShowStunText(posHeal ? posHeal->transform().position() : transform().position());
    return Freeze(seconds, &PlayerControl::isShocked);
}

void PlayerControl::Catch(float seconds) {
    if (isCatching || isDead) return;
    isCatching = true;
    StopSkill();
    startRoutine("Catching", Catching(seconds));
}

Routine PlayerControl::Catching(float seconds) { return Freeze(seconds, &PlayerControl::isCatching); }

Routine PlayerControl::Freeze(float seconds, bool PlayerControl::*flag) {
    ShowTriggers(false);
    if (isDead) {
        this->*flag = false;
        co_return;
    }
    SetAnimation(aniNormal, true, false, 0.1f);
    if (SkeletonAnimation* a = ani(); a && a->state()) a->state()->timeScale = 0;
    co_await WaitSeconds{seconds};
    if (SkeletonAnimation* a = ani(); a && a->state()) a->state()->timeScale = 1;
    if (stock) stock->setActive(false);
    ShowTriggers(true);  // the hitboxes follow the animations again
    this->*flag = isAttacking = isSkill = isJumping_ = isDashing_ = false;
}

// An enemy's head is no floor: landing on one would leave the hero airborne for good
// (an air attack waits for the ground), so it slides off to the nearer side.
bool PlayerControl::SlideOffHeads(Vec2 probe) {
    Rigidbody2D* body = rib();
    FB_ASSERT(body, "the hero's rig gives it a body");
    Physics& physics = Physics::of(world());
    Collider* under = physics.overlapBox(probe, {0.6f, 0.12f}, QueryFilter(layerSlideOff, false));
    if (!under) return false;
    // A side is blocked by a wall, or by a body rising more than 0.6 above the hero's feet
    // there (one about as high as the body under him is slid over, or pushed aside).
    auto blocked = [&](float side) {
        static thread_local std::vector<Collider*> found;
        found.clear();
        physics.overlapBoxAll(probe + Vec2{side * 0.6f, 1.0f}, {0.4f, 0.8f}, found,
                              QueryFilter(layerWall | layerSlideOff, false));
        for (Collider* c : found)
            if (c != under) return true;
        return false;
    };
    // The side is kept until the ground: over two bodies side by side, turning away from
    // each one's middle in turn would rock the hero between them for good.
    float away = slideAway_;
    if (away == 0) away = probe.x >= under->object().transform().position().x ? 1.0f : -1.0f;
    if (blocked(away)) {
        // Boxed in (a wall beyond a low body, a boss beside it): he stands where he is.
        if (blocked(-away)) return true;
        away = -away;
    }
    slideAway_ = away;
    body->setVelocity({away * slideOffSpeed, std::min(body->velocity().y, 0.0f)});
    return false;
}

// ---------------------------------------------------------------- notifications

void PlayerControl::State_Complete(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    for (int i = 0; i < 5; ++i) {
        if (name != atk[i]) continue;
        timerAtk = now();
        isCantMoveAttack = true;
        isAttacking = false;
        canFlip = true;
        countAttack = 0;
        delayReset = (i == 4);
        return;
    }
    if (name == aniDash) {
        isAttacking = false;
        canFlip = true;
        if (!grounded_) {
            if (!isDead) SetAnimation(aniJumping, true, true, 0.1f);
        } else {
            isJumpDownAtk_ = isJumping_ = isAttacking = false;
            if (!isDead) SetAnimation(aniNormal, true, false, 0.1f);
        }
    } else if (name == aniJumpUp) {
        if (!isDead) SetAnimation(aniJumping, true, false, 0.1f);
    } else if (name == aniJumpAtk[1]) {
        stopRoutine("JumpingAtk");
        isJumpDownAtk_ = isJumping_ = isAttacking = false;
        SetSortingLayer("Player");
        if (!isDead) SetAnimation(aniNormal, true, false, 0.1f);
    }
}

}  // namespace fb
