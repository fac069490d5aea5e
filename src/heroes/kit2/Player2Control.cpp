/*
 * Turns the figure's animation notifications into the kit's moves: a clip's start opens a skill,
 * its events time the impacts, lunges and sounds, and its completion closes it. The guard and the
 * aura outlast their clips, so GuardTimer and auraCall_ end them later. EndWhirl and EndGuard can
 * be called when nothing is running, which lets activation, deactivation and StopSkill share them.
 * Copies of the hero make the same moves, but the camera and HUD calls here are skipped for them.
 */
#include "heroes/kit2/Player2Control.h"

#include "core/sound/SoundManager.h"
#include "combat/damage/DamageController.h"
#include "combat/damage/EffectSkill.h"
#include "platform/scene/Object.h"

namespace fb {

// ---------------------------------------------------------------- lifecycle

void Player2Control::onActivated() {
    HeroKit::onActivated();
    // A respawn mid-guard or mid-whirl starts clean.
    EndGuard();
    EndWhirl();
    // An aura cut short by deactivation has its delayed call cancelled before that call can clear
    // the HUD, so the buff is cleared here.
    if (!isCopy() && showsHud(SkillHud::Piece::buff)) ShowHud(SkillHud::Piece::buff, false);
    if (effectSkill3) effectSkill3->setActive(false);
    isSkillLoop_ = false;
}

void Player2Control::onDeactivated() {
    EndGuard();
    EndWhirl();
    // A call left pending could switch off an aura started after the next spawn.
    auraCall_.cancel();
    if (effectSkill3) effectSkill3->setActive(false);
    HeroKit::onDeactivated();
}

// A grab, a stun or a lift off the ground: nothing of the kit outlives the skill.
void Player2Control::StopSkill() {
    // The aura is not touched here: it runs on until auraCall_ or a deactivation ends it.
    HeroKit::StopSkill();
    stopRoutine("FinisherSounds");
    EndWhirl();
    EndGuard();
}

// ---------------------------------------------------------------- animation started

void Player2Control::State_Start(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        StartWhirl();
    } else if (name == skillName(2)) {
        Play(TypeClip::player2Skill3);
    } else if (name == skillName(4)) {
        if (!isCopy()) {
            ShowHud(SkillHud::Piece::dark, true);
            // The offset takes the sign of the facing: with 4 units, a hero facing left moves the
            // view to -4. State_Complete plays the same move backwards.
            camera().MoveOffset(0, offsetSkill5 * FacingSign(), 0.3f);
        }
        SetSortingLayer("Player");
    } else if (const int step = comboStep(name); step >= 0) {
        // Steps count from 0, so these are the fourth and fifth blows. The second and third get
        // their sounds from State_Event.
        if (step == 3) Play(TypeClip::player2Atk4);
        if (step == 4) Play(TypeClip::player2Atk5);
        // The hero may turn during the wind-up; the events of the step lock the facing again.
        canFlip = true;
    }
}

void Player2Control::StartWhirl() {
    whirling_ = true;
    if (SoundManager* s = SoundManager::Ins()) s->PlayClip(TypeClip::player2Skill1, 0.6f, true);
    canFlip = true;
    ShowWhirlTrigger(true);
    if (effectSkill1) effectSkill1->setActive(true);
}

void Player2Control::EndWhirl() {
    // The flag keeps the cleanup paths from stopping a sound that no whirl started. The hitbox and
    // the effect are hidden regardless.
    if (whirling_) Stop(TypeClip::player2Skill1);
    whirling_ = false;
    ShowWhirlTrigger(false);
    if (effectSkill1) effectSkill1->setActive(false);
}

// The whirl's hitbox is triggerAtt[0]; it only strikes while the whirl attaches its box.
void Player2Control::ShowWhirlTrigger(bool show) {
    if (!triggerAtt.empty() && triggerAtt[0]) triggerAtt[0]->setActive(show);
}

// ---------------------------------------------------------------- animation events

void Player2Control::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& name = entry.animationName();
    const int step = comboStep(name);
    if (e.name == eventStart) {
        if (name == skillName(1)) RaiseGuard();
        else if (name == skillName(2)) StartAura();
        else if (name == skillName(3)) GroundWave();
        else if (name == skillName(4)) {
            if (!isCopy()) camera().DoShake(KitCamera::Shake::big);
            // The blow draws on "Land" from here until State_Complete puts it back on "Player".
            SetSortingLayer("Land");
            startRoutine("FinisherSounds", FinisherSounds());
        } else if (name == aniJumpAtk[1]) {
            if (!isCopy()) camera().DoShake(KitCamera::Shake::big);
        } else if (step == 0 || step == 2 || step == 4) {
            canFlip = false;
            if (step == 2) Play(TypeClip::player2Atk3);
            SetSortingLayer("Player");
        } else if (step == 1 || step == 3) {
            canFlip = false;
            // DarkBlast reads the hero's facing at this moment, which the line above has just
            // locked.
            DarkBlast();
            SetSortingLayer("Land");
            if (step == 3 && !isCopy()) camera().DoShake(KitCamera::Shake::big);
        }
    } else if (e.name == eventEnd) {
        if (step >= 0) canFlip = false;
    } else if (e.name == eventCall) {
        // The fifth step is the last, so it locks the facing and chains nothing. For the others, a
        // result of 1 from ChainCombo means the second step comes next, and its sound starts here.
        if (step == 4) canFlip = false;
        else if (ChainCombo(step) == 1) Play(TypeClip::player2Atk2);
    } else if (e.name == eventMove) {
        // Indexed by the zero-based step: 0 and 1 share velocityAtk2, and 4 takes velocityAtk5.
        // The table must cover every step comboStep can return.
        const Vec2 lunges[5] = {velocityAtk2, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5};
        if (step >= 0) Lunge(lunges[step]);
        else if (name == skillName(0) || name == skillName(4)) Lunge(velocityAtk5);
    } else if (e.name == eventMoveEnd) {
        StopBody();
    }
}

void Player2Control::RaiseGuard() {
    Play(TypeClip::player2Skill2);
    if (ParticleSystem* p = effectSkill21.get()) {
        p->object().setActive(true);
        p->restart();
    }
    // Protection starts at this event, while the dome appears when the clip completes. guarding_
    // records that SetProtect was switched on, so that the teardown releases it once.
    guarding_ = true;
    SetProtect(HeroShare::skill, true);
    isReflect = true;
}

void Player2Control::EndGuard() {
    // The timer goes first; left running, it would go on blinking the figure and could end a guard
    // raised later.
    stopRoutine("GuardTimer");
    if (effectSkill2) {
        effectSkill2->setActive(false);
        // The blinking may have left the figure disabled, which would make the next guard
        // invisible. The search includes inactive objects because the guard has just been switched
        // off.
        if (auto* fig = effectSkill2->getComponentInChildren<SkeletonAnimation>(true)) fig->setEnabled(true);
    }
    if (guarding_) SetProtect(HeroShare::skill, false);
    guarding_ = false;
    isReflect = false;
}

// The guard holds timeSkill2 seconds after its animation, blinks out five times, and ends.
Routine Player2Control::GuardTimer() {
    co_await WaitSeconds{timeSkill2};
    for (int i = 0; i < 5; ++i) {
        // The reference is tested again after each wait, since the object may have gone in the
        // meantime.
        if (effectSkill2)
            if (auto* fig = effectSkill2->getComponentInChildren<SkeletonAnimation>(true)) fig->setEnabled(true);
        co_await WaitSeconds{0.1f};
        if (effectSkill2)
            if (auto* fig = effectSkill2->getComponentInChildren<SkeletonAnimation>(true)) fig->setEnabled(false);
        co_await WaitSeconds{0.1f};
    }
    // The teardown is written out because EndGuard would stop this very routine. With timeSkill2
    // at 2, the guard ends after 2 + 5 * 0.2 = 3 seconds.
    if (effectSkill2) {
        effectSkill2->setActive(false);
        if (auto* fig = effectSkill2->getComponentInChildren<SkeletonAnimation>(true)) fig->setEnabled(true);
    }
    if (guarding_) SetProtect(HeroShare::skill, false);
    guarding_ = false;
    isReflect = false;
}

void Player2Control::StartAura() {
    if (!isCopy()) ShowHud(SkillHud::Piece::buff, true);
    if (ParticleSystem* p = effectSkill32.get()) p->restart();
    if (effectSkill3) effectSkill3->setActive(true);
    // A new aura replaces the old deadline: with 8 seconds, one restarted at second 5 ends at 13,
    // not at 8.
    auraCall_.cancel();
    auraCall_ = invoke(timeSkill3, [this] {
        if (effectSkill3) effectSkill3->setActive(false);
        if (!isCopy()) ShowHud(SkillHud::Piece::buff, false);
    });
}

void Player2Control::GroundWave() {
    Play(TypeClip::player2Skill4);
    if (!isCopy()) camera().DoShake(KitCamera::Shake::small);
    if (!effectSkill4) return;
    // The third effect point is optional; without it the wave starts at the hero's own position.
    const Vec2 at = posCallEffectSkill.size() > 2 && posCallEffectSkill[2] ? posCallEffectSkill[2]->transform().position()
                                                                            : transform().position();
    Object& o = world().pool().spawn(*effectSkill4, at);
    ChangeLayer(o);
    if (auto* source = o.getComponentInChildren<DamageControllerBase>())
        source->characterController = Ref<BaseCharacterController>(this);
    // Play comes last, so the wave starts with its layer and owner already set.
    if (auto* wave = o.getComponent<EffectSkill>()) wave->Play(transform());
}

// The dark blast bursts on the ground ahead, at the x of posCallEffectSkill[1].
void Player2Control::DarkBlast() {
    if (!effectDark) return;
    Vec2 at = transform().position();
    // The height stays the hero's: with the hero at (2, 0) and the point at (3.5, 1), the blast
    // bursts at (3.5, 0).
    if (posCallEffectSkill.size() > 1 && posCallEffectSkill[1]) at.x = posCallEffectSkill[1]->transform().position().x;
    // The facing passed here is what Player2EffetSkill5 reads in onActivated to turn itself.
    world().pool().spawn(*effectDark, at, transform().flipped());
}

Routine Player2Control::FinisherSounds() {
    // The clip plays at 0, 0.1 and 0.2 seconds.
    for (int i = 0; i < 3; ++i) {
        Play(TypeClip::player2Skill5);
        co_await WaitSeconds{0.1f};
    }
}

// ---------------------------------------------------------------- animation completed

void Player2Control::State_Complete(const TrackEntry& entry) {
    PlayerControl::State_Complete(entry);
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        // While the skill loops, each cycle of the clip completes too, and those completions must
        // not end the whirl.
        if (!isSkillLoop_) {
            EndSkill();
            EndWhirl();
        }
    } else if (name == skillName(1)) {
        EndSkill();
        // The skill is over but the guard stays up, unless something has already ended it. The
        // hold time counts from here, not from the raising.
        if (guarding_ && effectSkill2) {
            effectSkill2->setActive(true);
            if (auto* guard = effectSkill2->getComponent<EffectSkill>()) guard->Play();
            startRoutine("GuardTimer", GuardTimer());
        }
    } else if (name == skillName(2) || name == skillName(3)) {
        if (!isSkillLoop_) EndSkill();
    } else if (name == skillName(4)) {
        if (!isSkillLoop_) {
            if (!isCopy()) {
                ShowHud(SkillHud::Piece::dark, false);
                camera().MoveOffset(offsetSkill5 * FacingSign(), 0, 0.3f);
            }
            SetSortingLayer("Player");  // the blow drew on "Land" from its impact
            EndSkill();
        }
    } else if (comboStep(name) >= 0) {
        SetSortingLayer("Player");  // a combo that ends at step 2 or 4 drew on "Land"
    }
}

}  // namespace fb
