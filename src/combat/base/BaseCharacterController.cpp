/*
 * Keeps a fighter's hit points, facing and current animation, and forwards its figure's
 * notifications to virtual handlers. Activation and start both run connectFigure, which caches the
 * body and subscribes to the figure once. From then on, completed animations and animation events
 * arrive in State_Complete and State_Event. Attack flags set elsewhere are copied into a damage
 * record by the attacker, and the target subtracts that record from its own hit points.
 */
#include "combat/base/BaseCharacterController.h"

#include <cmath>

#include "platform/base/Assert.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- lifecycle

void BaseCharacterController::onActivated() {
    // hp must hold its final value before activation, since the current points are copied from it
    // here.
    currentHP = hp;
    isFlipChar = false;
    connectFigure();
}

void BaseCharacterController::onStart() { connectFigure(); }

// Also done on activation: a pooled character put back in the pool in the frame it was
// made (a prewarm) never gets its start, and would never hear its animations end.
void BaseCharacterController::connectFigure() {
    if (!rib_) rib_ = Ref<Rigidbody2D>(object().getComponent<Rigidbody2D>());
    SkeletonAnimation* a = findAni();
    // Without a figure nothing is recorded, so a later call tries again. For a figure already
    // heard it stops here; subscribing twice would deliver each notification twice.
    if (!a || a == heard_.get()) return;
    heard_ = Ref<SkeletonAnimation>(a);
    a->listen(*this, AnimationEventType::Complete,
              [this](const AnimationNotification& n) { State_Complete(*n.entry); });
    a->listen(*this, AnimationEventType::Event,
              [this](const AnimationNotification& n) { State_Event(*n.entry, n.event); });
}

SkeletonAnimation* BaseCharacterController::findAni() {
    // Searches only while no figure is held, so one given through setAni takes precedence over the
    // children.
    if (!ani_) ani_ = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return ani_.get();
}

// ---------------------------------------------------------------- movement and facing

void BaseCharacterController::MoveHorizontal(float x) {
    // Only records the request; the body's velocity is not touched here.
    speed = x;
    MoveDir = {x, 0};
}

void BaseCharacterController::FlipCharacter(bool isFlip) {
    if (isFlip == isFlipChar) return;
    isFlipChar = isFlip;
    transform().setFlipped(isFlip);
}

// ---------------------------------------------------------------- hits

DamageAttack BaseCharacterController::GetDamageAttack(float bonusDamage) {
    DamageAttack d;
    d.isSkill = isSkill;
    // The bonus belongs to the normal attack alone: attack 10 with bonus 5 deals 15, while a skill
    // deals attackMagic whatever the bonus.
    d.damage = isSkill ? attackMagic : attack + bonusDamage;
    d.isCrit = isCrit;
    d.isFall = isDamageFall;
    d.isPushBack = isDamagePush;
    d.isAddBlood = isAddBlood;
    d.isShock = isShock;
    d.timeShock = timeShock;
    return d;
}

void BaseCharacterController::TakeDamage(const DamageAttack& damageValue) {
    float x = currentHP - damageValue.damage;
    // Exactly 0 also kills: 30 points minus 45 gives -15, stored as 0 with isDead set. This method
    // never clears isDead.
    if (x <= 0) {
        isDead = true;
        x = 0;
    }
    currentHP = x;
}

// ---------------------------------------------------------------- animation

void BaseCharacterController::SetAnimation(std::string_view nameAni, bool loop, bool isMix, float timeMix) {
    SkeletonAnimation* a = ani();
    FB_ASSERT(a, "a character plays animations on the figure its rig built");
    // Only the name is compared, so a different loop or mix time is ignored for the current
    // animation. A finished one-shot still counts as current; the one-argument overload replays
    // it.
    if (nameAni.empty() || nameAni == currentAnimation) return;
    if (isMix) {
        a->setAnimation(0, nameAni, loop, timeMix);
    } else {
        // Clears every track, not just track 0, so layered animations stop too. The mixing branch
        // leaves them running.
        if (a->state()) a->state()->clearTracks();
        a->setAnimation(0, nameAni, loop, 0.0f);
    }
    currentAnimation = std::string(nameAni);
}

void BaseCharacterController::SetAnimation(std::string_view nameAni) {
    SkeletonAnimation* a = ani();
    FB_ASSERT(a, "a character plays animations on the figure its rig built");
    if (nameAni.empty()) return;
    if (a->state()) a->state()->clearTracks();
    a->setAnimation(0, nameAni, false, 0.0f);
    currentAnimation = std::string(nameAni);
}

void BaseCharacterController::SetSkin(std::string_view skin) {
    SkeletonAnimation* a = findAni();
    FB_ASSERT(a, "a character wears skins on the figure its rig built");
    // Returning before the skeleton exists leaves currentSkin unchanged, so the same request can
    // still succeed later.
    if (skin.empty() || skin == currentSkin || !a->skeleton()) return;
    a->skeleton()->setSkin(skin);
    a->skeleton()->setSlotsToSetupPose();
    currentSkin = std::string(skin);
}

// With 1 of 300 points left, 0.33 percent rounds up to 1 and gives 0.01, so a small remainder
// doesn't read as empty. hp is the divisor and must not be 0.
float BaseCharacterController::GetPercentHp() const { return std::ceil(currentHP / hp * 100.0f) / 100.0f; }

}  // namespace fb
