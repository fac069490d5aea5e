/*
 * Runs a follower as a small state machine stepped by animation completions and by the per-frame
 * update. SetTarget resets it and plays the appear clip; that clip's completion sets isReady_,
 * which lets UpdateMe1 move the object and decide when to strike. Strike clears isReady_, which
 * ends the following, and starts the attack clip along with the delayed effect. The attack clip's
 * completion begins the rise whose end recycles the object.
 */
#include "combat/follow/FollowTarget.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "core/sound/SoundManager.h"

namespace fb {

SkeletonAnimation* FollowTarget::figure() {
    if (!ani) ani = Ref<SkeletonAnimation>(object().getComponentInChildren<SkeletonAnimation>(true));
    return ani.get();
}

void FollowTarget::onCreated() {
    if (SkeletonAnimation* f = figure())
        f->listen(*this, AnimationEventType::Complete,
                  [this](const AnimationNotification& n) { OnComplete(n.entry->animationName()); });
}

void FollowTarget::onDeactivated() {
    UnRegister();
    isReady_ = struck_ = false;
    target = {};
    owner_ = {};
    currentAnimation.clear();
}

// Setting the current animation again does nothing; every set starts the track afresh.
void FollowTarget::SetAnimation(const std::string& name, bool loop) {
    if (name == currentAnimation) return;
    currentAnimation = name;
    if (SkeletonAnimation* f = figure()) {
        if (AnimationState* s = f->state()) s->clearTrack(0);
        f->setAnimation(0, name, loop, 0);
    }
}

void FollowTarget::SetTarget(Object& t, BaseCharacterController* owner) {
    isReady_ = struck_ = false;
    followed_ = 0;
    // A rise or a pending effect left from an earlier run would otherwise carry over into the new
    // one.
    world().tweens().kill(&transform());
    stopAllRoutines();
    target = Ref<Object>(&t);
    owner_ = Ref<BaseCharacterController>(owner);
    // Forgets the last clip, or SetAnimation would skip an appear clip that is still current.
    currentAnimation.clear();
    SetAnimation(aniApear, false);
}

void FollowTarget::OnComplete(const std::string& animation) {
    if (!object().activeInHierarchy()) return;
    if (animation == aniApear && !struck_) {
        isReady_ = true;
        SetAnimation(aniIdle, true);
    } else if (animation == aniAtk) {
        SetAnimation(aniIdle, true);
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::enemy6, 1.0f);
        // The tween may outlive the object, so its callback checks a Ref instead of using this.
        Ref<Object> self(&object());
        world().tweens().move(transform(), {0, kRise}, 1.0f).setRelative().onComplete([self] {
            if (Object* o = self.get(); o && o->activeInHierarchy()) o->world().pool().recycle(*o);
        });
    }
}

void FollowTarget::UpdateMe1() {
    Object* t = target.get();
    if (!isReady_ || !t || !t->activeInHierarchy()) return;
    const float dt = world().time().deltaTime;
    const Vec2 to = t->transform().position();
    Vec2 p = transform().position();
    // The share of the gap is capped at 1, so a long frame lands on the offset rather than past
    // it: damping 3 closes 0.3 of it in 0.1 s.
    p.y += (to.y + height - p.y) * std::clamp(heightDamping * dt, 0.0f, 1.0f);
    p.x += (to.x + width - p.x) * std::clamp(widthDamping * dt, 0.0f, 1.0f);
    if (notFollowX) p.x = posX;
    else if (notFollowY) p.y = posY;
    transform().setPosition(p);
    transform().setFlipped(t->transform().worldFlipped());
    followed_ += dt;
    if (std::fabs(p.x - to.x) < kOverTarget || (timeFollow > 0 && followed_ >= timeFollow)) Strike();
}

// Without an effect it still strikes and leaves, so it never hangs over the field.
void FollowTarget::Strike() {
    isReady_ = false;
    struck_ = true;
    SetAnimation(aniAtk, false);
    if (isUsingEffect && effectPrefab) startRoutine("effect", SpawnEffect());
}

Routine FollowTarget::SpawnEffect() {
    co_await WaitSeconds{kEffectDelay};
    Object* t = target.get();
    // Without a target the ground is taken from the follower's own offset: y 5 less height 3 gives
    // 2.
    const float feet = t ? t->transform().position().y : transform().position().y - height;
    Object& fx = world().pool().spawn(*effectPrefab, {transform().position().x, feet + posEffectY});
    if (auto* src = fx.getComponentInChildren<DamageControllerBase>()) src->characterController = owner_;
    if (auto* skill = fx.getComponent<EffectSkill>()) skill->Play();
}

}  // namespace fb
