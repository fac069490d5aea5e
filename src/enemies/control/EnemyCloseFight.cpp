/*
 * Turns the figure's animation events into melee results: strikes through a hitbox or a spawned
 * effect, lunges, the death slide and the start of the fade. The event handler opens the hitbox on
 * the strike and closes it on a later event, and the strike also starts the cooldown that the
 * decision checks. The other methods are steps that derived enemies combine: owning spawned
 * damage, taking a blow without reactions, walking, placing and sounds.
 */
#include "enemies/control/EnemyCloseFight.h"

#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "core/sound/SoundManager.h"
#include "enemies/control/EnemyLevel.h"
#include "platform/base/Random.h"
#include "platform/scene/World.h"

namespace fb {

// While canStart is false the enemy neither decides, walks nor accepts hits.
void EnemyCloseFight::SetStart(bool hasAniStart) {
    canStart = false;
    findAni();
    if (hasAniStart) SetAnimation("start", false, false, 0.1f);
}

bool EnemyCloseFight::DeathEvent(const TrackEntry& entry, const AnimationEvent& e) {
    if (e.name == eventDie) {
        EnemyDie();
        return true;
    }
    if (e.name != eventMove || entry.animationName() != aniDie) return false;
    // The qualified call runs this class's handler even when a derived override is the caller; a
    // plain virtual call would come back to that override.
    EnemyCloseFight::State_Event(entry, e);
    return true;
}

void EnemyCloseFight::SetBox(size_t i, bool on) {
    if (i < triggerAtt.size() && triggerAtt[i]) triggerAtt[i]->setActive(on);
}

Vec2 EnemyCloseFight::PointOr(const Ref<Object>& point) const {
    return point ? point->transform().position() : transform().position();
}

void EnemyCloseFight::Chase() {
    RunToPlayer(-1.2f, true);
    Move();
}

void EnemyCloseFight::PlaySound(TypeClip clip, float volume, bool loop) {
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(clip, volume, loop);
}

void EnemyCloseFight::Own(Object& o) {
    std::vector<DamageControllerBase*> sources;
    o.getComponentsInChildren(sources, true);
    for (DamageControllerBase* src : sources) src->characterController = Ref<BaseCharacterController>(this);
}

// The return value means the blow could hurt, not that it killed, so a caller checks isDead
// afterwards. A blow of 50 on 30 hit points leaves 0 and sets isDead.
bool EnemyCloseFight::Wound(const DamageAttack& damage, float dealt) {
    EnemyLevel& lvl = enemy_level::get();
    if (!damage.isSkill) lvl.UpdateComboHit();
    if (!damage.canHurt) return false;
    currentHP -= dealt;
    if (currentHP <= 0) {
        currentHP = 0;
        isDead = true;
    }
    if (dealt > 0) {
        UpdateBarHeal();
        GetHurtColor();
        lvl.EffectLoseHp(dealt, PointOr(posShowLostHp), damage.isCrit);
    }
    return true;
}

Object& EnemyCloseFight::SpawnOwned(const Template& t, Vec2 at, bool flipped) {
    Object& o = world().pool().spawn(t, at, flipped);
    Own(o);
    return o;
}

void EnemyCloseFight::SpawnDark(const Ref<Object>& point) {
    if (const Template* dark = enemy_level::get().effectDark) world().pool().spawn(*dark, PointOr(point));
}

void EnemyCloseFight::SetVelocityX(float vx) {
    if (Rigidbody2D* b = body()) b->setVelocity({vx, b->velocity().y});
}

void EnemyCloseFight::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& anim = entry.animationName();
    if (e.name == eventDie) {
        EnemyDie();
        return;
    }
    if (e.name == eventMove) {
        Random& r = Random::global();
        // Getting up steps forward. The death slide goes against the facing: facing right with
        // velocityDie 5 gives -8 to -5. Other animations lunge forward at 10, 11 or 12.
        if (anim == aniUp) SetVelocityX(2.0f * FacingSign());
        else if (anim == aniDie)
            SetVelocityX(isFlipChar ? r.range(-velocityDie - 3, -velocityDie) : r.range(velocityDie, velocityDie + 3));
        else SetVelocityX(static_cast<float>(r.rangeInclusive(10, 12)) * FacingSign());
        return;
    }
    // Checked after the fade and slide events, which a dead enemy still needs.
    if (isDead) return;
    if (e.name == eventAtt1) {
        if (isUseEffect && effectSkill) {
            Vec2 at = posCallSkill ? posCallSkill->transform().position() : transform().position();
            Object& fx = world().pool().spawn(*effectSkill, at, transform().worldFlipped());
            if (auto* src = fx.getComponentInChildren<DamageControllerBase>())
                src->characterController = Ref<BaseCharacterController>(this);
            if (auto* skill = fx.getComponent<EffectSkill>()) skill->Play();
        } else if (!triggerAtt.empty() && triggerAtt[0]) {
            triggerAtt[0]->setActive(true);
        }
        if (SoundManager* s = SoundManager::Ins()) s->PlayClip(typeClipAtk, 1.0f);
        // The cooldown runs from the landing of the strike, not from the start of its animation.
        timerAttack = now();
    } else if (e.name == eventAtt2) {
        if (!isUseEffect && !triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(false);
    } else if (e.name == eventMoveEnd) {
        SetVelocityX(0);
        // A push or dash tween writes the position itself, so zero velocity alone would not stop
        // it.
        world().tweens().kill(&transform());
        if (Rigidbody2D* b = body()) world().tweens().kill(b);
    }
}

// Straight on the figure: currentAnimation still names the attack, so the next decision
// sees no idle and the cooldown check in Attack decides.
void EnemyCloseFight::AttackToIdle() {
    if (SkeletonAnimation* f = ani()) f->setAnimation(0, aniNormal, true, 0.1f);
    isAttacking = false;
}

}  // namespace fb
