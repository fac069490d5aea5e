/*
 * Runs the lancer's skills as a state machine driven by the figure's animation notifications.
 * State_Start sets up sounds, overlays and hitboxes, State_Event fires the timed parts in the
 * middle of a clip, and State_Complete moves a skill to its next phase or ends it. Held phases are
 * looping clips that a delayed call in phaseCall_ brings to an end, while the rain is a routine of
 * its own and the buff has a separate timer. Whatever interrupts a skill has to go through
 * StopRoutines, or a pending call would start an animation of a skill that is already over.
 */
#include "heroes/kit4/Player4Control.h"

#include <vector>

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "heroes/autoplay/PlayerAIAutoAtk.h"
#include "heroes/kit4/Kit4Effects.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
constexpr float kFov = 43.0f, kFovSpikes = 45.0f, kFovRain = 40.0f;
// listObjectSkill by index (docs/kit4.md).
enum Shot : size_t { kSpikes = 1, kLance = 2, kPhantom = 3 };
// Needs at least ten entries in posCallEffectSkill; with fewer, SendPhantom falls back to the
// hero's own position.
constexpr size_t kPhantomPoint = 9;  // posCallEffectSkill index of the phantom

// Every damage source of a spawned skill object strikes for `hero`, on its side.
void ownAll(PlayerControl& hero, Object& o) {
    // Set anew after each spawn, because a pooled object may still carry the owner of its last
    // use. The `true` takes in inactive children, which matters for the spikes: they are inactive
    // when the row is built.
    std::vector<DamageControllerBase*> sources;
    o.getComponentsInChildren(sources, true);
    for (DamageControllerBase* s : sources) {
        s->characterController = Ref<BaseCharacterController>(&hero);
        hero.ChangeLayer(s->object());
    }
}
}  // namespace

// ---------------------------------------------------------------- helpers

const Template* Player4Control::projectile(size_t i) const { return i < listObjectSkill.size() ? listObjectSkill[i] : nullptr; }

// An unset or vanished point gives the hero's own position, so callers need no null check.
Vec2 Player4Control::pointAt(const Ref<Object>& p) const { return p ? p->transform().position() : transform().position(); }

// The blast's template carries no damage source, so unlike the spikes and the phantom it is
// spawned without ownAll.
void Player4Control::DarkBlast(Vec2 at) {
    if (effectDark) world().pool().spawn(*effectDark, at, transform().flipped());
}

void Player4Control::ShowTrigger(const Ref<Object>& t, bool show) {
    if (t) t->setActive(show);
}

// ---------------------------------------------------------------- lifecycle

void Player4Control::onActivated() {
    // Clears what an earlier use may have left behind, so a hero that is activated again starts
    // with no pending phase, rain or buff.
    HeroKit::onActivated();
    StopRoutines();
    EndBuff();
}

void Player4Control::onDeactivated() {
    EndBuff();
    if (SkeletonAnimation* a = ani()) a->setEnabled(true);
    canAddBlood = false;
    StopRoutines();
    HeroKit::onDeactivated();  // the overlays, the buff effect and the camera
}

// A grab, a stun or a lift off the ground: the phase calls that would replay the skill's
// animations, the rain, the loop hitbox and the charge stop; the view comes back.
void Player4Control::StopSkill() {
    // EndBuff is not called here, so the buff's own timer is left alone when a skill is broken
    // off.
    HeroKit::StopSkill();
    StopRoutines();
}

// Safe to call when nothing runs, which onActivated relies on. A stopped Rain never reaches its
// own closing lines, so the raining flag and the curtain are reset here as well.
void Player4Control::StopRoutines() {
    phaseCall_.cancel();
    stopRoutine("Rain");
    raining_ = false;
    if (effectSkill4) effectSkill4->setActive(false);
    ShowTrigger(triggerSkill2, false);
    if (ParticleSystem* p = aniSkill2.get()) p->object().setActive(false);
    isUsingSkill2 = false;
}

// ---------------------------------------------------------------- animation started

void Player4Control::State_Start(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        ShowTrigger(triggerSkill1, true);
    } else if (name == skillName(1)) {
        Play(TypeClip::player4Skill21);
        if (isMain()) {
            camera().Zoom(kFov, kFovSpikes, 1.0f);
            ShowHud(SkillHud::Piece::dark, true);
        }
    } else if (name == skillName(2)) {
        StartBuff();
    } else if (name == skillName(3)) {
        Play(TypeClip::player4Skill4);
    } else if (name == skillName(4)) {
        if (isMain()) {
            ShowHud(SkillHud::Piece::dark, true);
            camera().DoShake(KitCamera::Shake::big);
        }
        Play(TypeClip::player4Skill51);
    } else if (comboStep(name) >= 0) {
        // The hero may turn from the start of a combo step until its start event locks the facing
        // again.
        canFlip = true;
    }
}

void Player4Control::StartBuff() {
    Play(TypeClip::player4Skill3);
    if (isMain()) ShowHud(SkillHud::Piece::buff, true);
    if (effectSkill3) effectSkill3->setActive(true);
    // Half of attackStart: a value of 100 gives a bonus of 50. EndBuff sets the same share back to
    // 0, so both must use HeroShare::skill.
    SetBonusAttack(HeroShare::skill, 0.5f * attackStart);
    // Without this, a second cast during the buff would be cut short by the first cast's timer.
    buffCall_.cancel();
    buffCall_ = invoke(durationSkill3, [this] { EndBuff(); });
}

// Reached from the timer as well as from activation and deactivation, so it has to do no harm when
// no buff is running.
void Player4Control::EndBuff() {
    buffCall_.cancel();
    if (effectSkill3) effectSkill3->setActive(false);
    SetBonusAttack(HeroShare::skill, 0);
    if (showsHud(SkillHud::Piece::buff)) ShowHud(SkillHud::Piece::buff, false);
}

// ---------------------------------------------------------------- animation events

void Player4Control::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& name = entry.animationName();
    // Negative for clips outside the combo; steps count from 0, so 4 is the fifth and last.
    const int step = comboStep(name);
    if (e.name == eventStart) {
        if (step >= 0 && step < 4) {
            canFlip = false;
        } else if (step == 4) {
            Play(TypeClip::player4Atk5);
            canFlip = false;
            DarkBlast(pointAt(posAtk5));
            if (isMain()) camera().DoShake(KitCamera::Shake::big);
        } else if (name == skillName(1)) {
            // The overlay put up in State_Start covers only the wind-up and goes as the charge
            // begins.
            if (isMain()) ShowHud(SkillHud::Piece::dark, false);
            isUsingSkill2 = true;
            if (ParticleSystem* p = aniSkill2.get()) {
                p->object().setActive(true);
                p->restart();
            }
        } else if (name == skillName(3)) {
            if (isMain()) {
                ShowHud(SkillHud::Piece::xich, true);
                camera().Zoom(kFov, kFovRain, 1.0f, 1.0f, 0.5f);
            }
            // Started by the event and not by the clip's start, so a cast broken off before this
            // point drops no lances.
            startRoutine("Rain", Rain());
            DarkBlast(transform().position());
        } else if (name == skillName(4)) {
            Play(TypeClip::player4Skill52);
        }
    } else if (e.name == eventEnd) {
        if (step >= 0) canFlip = false;
        else if (name == skillName(0)) ShowTrigger(triggerSkill1, false);
        else if (name == skillName(4)) {
            Play(TypeClip::player4Skill53);
            if (isMain()) SummonAlly();
        }
    } else if (e.name == eventCall) {
        // The last step has no successor, so it only locks the facing and does not ask for a
        // chain.
        if (step == 4) {
            canFlip = false;
        } else {
            // `next` is the step being chained to. Step 4 has no sound here because its clip plays
            // on its own start event.
            const int next = ChainCombo(step);
            if (next == 1) Play(TypeClip::player4Atk2);
            else if (next == 2) Play(TypeClip::player4Atk3);
            else if (next == 3) Play(TypeClip::player4Atk4);
        }
    } else if (e.name == eventMove) {
        // Indexed by combo step, so a sixth step would need a sixth entry here.
        const Vec2 lunges[5] = {velocityAtk1, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5};
        if (step >= 0) Lunge(lunges[step]);
        else if (name == skillName(0) || name == skillName(4) || name == skillName(1, 1)) Lunge(velocityAtk5);
    } else if (e.name == eventMoveEnd) {
        StopBody();
        // The transform and the body are separate tween targets; a tween left on either could go
        // on moving the hero after the stop.
        if (name == aniDash) {
            world().tweens().kill(&transform());
            if (Rigidbody2D* body = rib()) world().tweens().kill(body);
        }
    }
}

// ---------------------------------------------------------------- skills

// The phantom: a ghost of the lancer in the hero's weapon skin strikes ahead.
void Player4Control::SendPhantom() {
    const Template* t = projectile(kPhantom);
    if (!t) return;
    const Vec2 at = kPhantomPoint < posCallEffectSkill.size() ? pointAt(posCallEffectSkill[kPhantomPoint])
                                                                : transform().position();
    Object& ph = world().pool().spawn(*t, at, transform().flipped());
    // Comes before Show, so the hitbox already has its owner when the strike begins to play.
    ownAll(*this, ph);
    // An index outside skinPlayer passes no skin name, for which Show leaves the figure as it was
    // set up.
    const std::string skin =
        skillIndex >= 0 && skillIndex < static_cast<int>(skinPlayer.size()) ? skinPlayer[skillIndex] : std::string();
    if (auto* phantom = ph.getComponent<Player4Skill1>()) phantom->Show(skin);
}

// The spike attack's hold: the loop hitbox strikes while the rows of spikes rise ahead,
// for timeSkill1 seconds.
void Player4Control::StartSpikes() {
    ShowTrigger(triggerSkill2, true);
    if (isMain()) camera().DoShake(KitCamera::Shake::big);
    Play(TypeClip::player4Skill22);
    // This clip loops and State_Complete has no branch for it, so only the delayed call below
    // moves the skill on.
    SetAnimation(skillName(1, 1), true, false, 0.1f);
    isUsingSkill2 = true;
    DarkBlast(transform().position());
    if (isMain()) camera().ZoomBack(1.0f, 0.5f);
    if (const Template* t = projectile(kSpikes)) ownAll(*this, world().pool().spawn(*t, pointAt(posSkill2), transform().flipped()));
    // With the default 6 seconds, the loop runs that long, then the end clip plays and its
    // completion calls EndSkill. A dead hero skips the clip, but the hitbox is hidden either way.
    phaseCall_ = invoke(timeSkill1, [this] {
        if (!isDead) SetAnimation(skillName(1, 2), false, false, 0.1f);
        ShowTrigger(triggerSkill2, false);
    });
}

// Ten lances: one from above each column at -60 degrees, 0.1 s apart, then the same
// columns again at -120 degrees.
Routine Player4Control::Rain() {
    raining_ = true;
    if (effectSkill4) effectSkill4->setActive(true);
    Play(TypeClip::player4Skill4);
    const Template* t = projectile(kLance);
    // Columns start at index 1, since entry 0 is not one of them. Five columns over two angles
    // make ten lances in about a second. At -60 degrees a 12-unit flight covers 6 across and about
    // 10.4 down, enough to pass the column's point 7 below. With no lance template the loops do
    // nothing and the closing steps still run.
    for (float angle : {-60.0f, -120.0f})
        for (int j = 1; t && j <= rainColumns && j < static_cast<int>(posCallEffectSkill.size()); ++j) {
            Shoot(*t, pointAt(posCallEffectSkill[static_cast<size_t>(j)]) + Vec2{0, rainHeight}, angle);
            co_await WaitSeconds{0.1f};
        }
    raining_ = false;
    if (effectSkill4) effectSkill4->setActive(false);
    if (isMain()) ShowHud(SkillHud::Piece::xich, false);
}

void Player4Control::Shoot(const Template& shot, Vec2 pos, float angle) {
    const bool flipped = transform().flipped();
    Object& o = world().pool().spawn(shot, pos, flipped, angle);
    ChangeLayer(o);
    // Looks only at the root, where the lance template puts its damage source; a shot with sources
    // on its children would need ownAll.
    if (auto* source = o.getComponent<DamageControllerBase>()) source->characterController = Ref<BaseCharacterController>(this);
    if (auto* b = o.getComponent<BulletPlayer>()) {
        // The bullet keeps an owner of its own beside the damage source's, so both are set.
        b->characterController = Ref<BaseCharacterController>(this);
        const float sign = flipped ? -1.0f : 1.0f;
        if (angle == 0) b->MoveX(sign, 8);
        else b->Move(sign, angle, rainDistance, nullptr);
    }
}

// The finisher's call: a copy of the hero as the ally variant (isAI from its template,
// no input, no pickup collector), driven by its autoplayer.
void Player4Control::SummonAlly() {
    if (!allyTemplate) return;
    Object& o = world().pool().spawn(*allyTemplate, transform().position(), transform().flipped());
    if (!o.getComponent<PlayerControl>()) return;
    auto* driver = o.getComponent<PlayerAIAutoAtk>();
    // Added only when missing, so an ally that comes back from the pool does not gain a second
    // driver.
    if (!driver) driver = &o.addComponent<PlayerAIAutoAtk>();
    driver->Init();
    ally_ = Ref<Object>(&o);
}

// ---------------------------------------------------------------- animation completed

void Player4Control::State_Complete(const TrackEntry& entry) {
    PlayerControl::State_Complete(entry);
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        if (isSkillLoop_) return;
        SendPhantom();
        SetAnimation(skillName(0, 1), true, false, 0.1f);
        // The hold clip loops, so this call is what leads to the end clip after phantomHold
        // seconds. The phantom plays on its own meanwhile.
        phaseCall_ = invoke(phantomHold, [this] {
            if (!isDead) SetAnimation(skillName(0, 2), false, false, 0.1f);
        });
    } else if (name == skillName(0, 2)) {
        if (isSkillLoop_) return;
        EndSkill();
        isUsingSkill2 = false;
    } else if (name == skillName(1)) {
        StartSpikes();
    } else if (name == skillName(1, 2)) {
        EndSkill();
        isUsingSkill2 = false;
        if (ParticleSystem* p = aniSkill2.get()) p->object().setActive(false);
    } else if (name == skillName(2) || name == skillName(3)) {
        // The buff and the rain outlive this: ending the skill frees the hero, while their own
        // timer and routine carry on.
        if (!isSkillLoop_) EndSkill();
    } else if (name == skillName(4)) {
        if (isMain()) ShowHud(SkillHud::Piece::dark, false);
        EndSkill();
    }
}

}  // namespace fb
