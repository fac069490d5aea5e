/*
 * Turns the skeleton's animation notifications into the dagger hero's moves. State_Start plays
 * sounds and raises the auras, State_Event throws blades, lunges and chains the combo at the
 * marked moments, and State_Complete takes down the overlays and ends the skill. Thrown objects go
 * through Spawn, which ties them to this hero, and then fly by themselves. An interrupted
 * animation may not reach its completion, so StopSkill and onDeactivated also clean up; the buff
 * has its own timer and outlasts the animation that started it.
 */
#include "heroes/kit5/Player5Control.h"

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "heroes/kit5/Kit5Effects.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
constexpr float kFovWide = 43.0f, kFovZoom = 45.0f;  // the burst's and the finisher's zoom out
// listObjectSkill by index (docs/kit5.md).
enum Shot : size_t { kBoomerang = 0, kKnife = 1, kBlade = 2 };
}  // namespace

// ---------------------------------------------------------------- helpers

const Template* Player5Control::projectile(size_t i) const { return i < listObjectSkill.size() ? listObjectSkill[i] : nullptr; }

// World position of a launch point. If the index is out of range or the reference is empty, it
// falls back to a spot 0.7 ahead and 1.1 up: a flipped hero at (3, 0) throws from (2.3, 1.1).
Vec2 Player5Control::point(size_t i) const {
    if (i < posCallEffectSkill.size() && posCallEffectSkill[i]) return posCallEffectSkill[i]->transform().position();
    return transform().position() + Vec2{0.7f * FacingSign(), 1.1f};
}

Object& Player5Control::Spawn(const Template& t, Vec2 at, float angle) {
    Object& o = world().pool().spawn(t, at, transform().flipped(), angle);
    ChangeLayer(o);
    // The template knows no hero, so the owner is written on each spawn, both on the damage source
    // and on the bullet. A pooled object could otherwise keep an earlier owner.
    if (auto* source = o.getComponent<DamageControllerBase>()) source->characterController = Ref<BaseCharacterController>(this);
    if (auto* b = o.getComponent<BulletPlayer>()) b->characterController = Ref<BaseCharacterController>(this);
    return o;
}

// ---------------------------------------------------------------- lifecycle

void Player5Control::onDeactivated() {
    // Ends the buff by hand, because its timer belongs to the life that is now over and the bonus
    // must not carry into the next one.
    EndBuff();
    ShowBurst(false);
    if (SkeletonAnimation* a = ani()) a->setEnabled(true);
    canAddBlood = false;
    HeroKit::onDeactivated();  // the overlays, the buff effect and the camera
}

// A grab, a stun or a lift off the ground: the burst's ring goes with the skill (the buff
// runs on its own timer).
void Player5Control::StopSkill() {
    HeroKit::StopSkill();
    ShowBurst(false);
}

// Restarting after activation makes a repeated burst begin from an empty ring. A hero without the
// effect object skips the call.
void Player5Control::ShowBurst(bool show) {
    if (!effectSkill2) return;
    effectSkill2->setActive(show);
    if (show)
        if (auto* p = effectSkill2->getComponent<ParticleSystem>()) p->restart();
}

// ---------------------------------------------------------------- animation started

void Player5Control::State_Start(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        Play(TypeClip::player5Atk5Skill1);
    } else if (name == skillName(1)) {
        Play(TypeClip::player5Skill2);
        // The HUD overlay is shared by the screen, so it is kept to the main hero; the ring below
        // is part of the figure and shows for any hero.
        if (isMain()) ShowHud(SkillHud::Piece::dark2, true);
        ShowBurst(true);
    } else if (name == skillName(2)) {
        Play(TypeClip::player5Skill3);
    } else if (name == skillName(3)) {
        StartBuff();
    } else if (name == skillName(4)) {
        Play(TypeClip::player5Skill5);
    } else if (name == aniDie || name == aniStart) {
        // The entrance gets its "Player" layer back in State_Complete; the death animation has no
        // such step there and stays on "Land".
        SetSortingLayer("Land");
    } else if (comboStep(name) >= 0) {
        canFlip = true;
    }
}

// The buff lights the HUD's buff effect for the main hero, and hides it when it ends.
void Player5Control::StartBuff() {
    Play(TypeClip::player5Skill4);
    if (effectSkill3) effectSkill3->setActive(true);
    if (isMain()) ShowHud(SkillHud::Piece::buff, true);
    SetBonusAttack(HeroShare::skill, kBuffShare * attackStart);
    // Casting again restarts the full time: with 5 seconds, a second cast at second 3 ends the
    // buff at second 8, not 5.
    buffCall_.cancel();
    buffCall_ = invoke(timeSkill3, [this] { EndBuff(); });
}

// Reached from the timer and from deactivation, so it must also work when no buff is running.
void Player5Control::EndBuff() {
    buffCall_.cancel();
    if (effectSkill3) effectSkill3->setActive(false);
    SetBonusAttack(HeroShare::skill, 0);
    if (showsHud(SkillHud::Piece::buff)) ShowHud(SkillHud::Piece::buff, false);
}

// ---------------------------------------------------------------- animation events

void Player5Control::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& name = entry.animationName();
    // Combo steps count from 0, so step 4 is the fifth, the fan; a negative value means the
    // animation is not a combo step.
    const int step = comboStep(name);
    if (e.name == eventStart) {
        if (name == skillName(0)) {
            ThrowBoomerang();
        } else if (name == skillName(1)) {
            if (isMain()) Zoom();
        } else if (name == skillName(2)) {
            BladeRing();
        } else if (name == skillName(4)) {
            if (isMain()) Zoom();
            SetSortingLayer("Land");
        } else if (step == 4) {
            // The facing is locked before the daggers leave, so the hero cannot turn away from its
            // own throw.
            canFlip = false;
            SetSortingLayer("Land");
            Fan();
            if (isMain()) camera().DoShake(KitCamera::Shake::big);
        } else if (step >= 0) {
            canFlip = false;
        }
    } else if (e.name == eventEnd) {
        if (step >= 0) canFlip = false;
        if (step == 4) SetSortingLayer("Player");
    } else if (e.name == eventCall) {
        if (step == 4) {
            canFlip = false;
        } else if (step >= 0) {
            // Indexed by the step being entered, less one: going from step 0 to 1 plays the first
            // entry, from 3 to 4 the last. Step 4 never gets here, which keeps the index within
            // four.
            const TypeClip sounds[4] = {TypeClip::player5Atk12, TypeClip::player5Atk3, TypeClip::player5Atk4,
                                        TypeClip::player5Atk5Skill1};
            const int next = ChainCombo(step);
            if (next > 0) Play(sounds[next - 1]);
        }
    } else if (e.name == eventMove) {
        const Vec2 lunges[5] = {velocityAtk1, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5};
        // The last step clears the speed left from earlier lunges before adding its own.
        if (step == 4) StopBody();
        if (step >= 0) Lunge(lunges[step]);
        else if (name == skillName(0) || name == skillName(4)) Lunge(velocityAtk51);
    } else if (e.name == eventMoveEnd) {
        StopBody();
        // The dash also moves the hero by a tween, which stopping the body would not end.
        if (name == aniDash) world().tweens().kill(&transform());
    } else if (e.name == eventSkill) {
        if (name == skillName(0)) ThrowStraight();
    } else if (e.name == eventShake) {
        camera().DoShake(KitCamera::Shake::big);
    }
}

// Callers check isMain first, since this changes the shared HUD and camera.
void Player5Control::Zoom() {
    ShowHud(SkillHud::Piece::dark2, true);
    camera().Zoom(kFovWide, kFovZoom, 1.0f, 1.0f, 0.5f);
}

// Out ahead in a straight line, then home to the hero's heal point.
void Player5Control::ThrowBoomerang() {
    const Template* t = projectile(kBoomerang);
    if (!t) return;
    Object& o = Spawn(*t, point(0));
    // With the defaults the flight out takes 0.22 seconds and the return starts at 0.5, leaving
    // the blade hovering for 0.28 seconds while it spins.
    world().tweens().move(o.transform(), {boomerangOut * FacingSign(), 0}, boomerangOutTime).setRelative().setEase(Ease::Linear);
    if (auto* home = o.getComponent<ReturnHome>()) home->ComeBack(*this, posHeal.get(), boomerangWait);
}

// Uses the boomerang's template but never calls ComeBack, so the blade does not home; its
// ReturnHome still limits its life.
void Player5Control::ThrowStraight() {
    const Template* t = projectile(kBoomerang);
    if (!t) return;
    Object& o = Spawn(*t, point(0));
    if (auto* b = o.getComponent<BulletPlayer>()) b->MoveX(FacingSign(), straightThrow);
}

// One dagger from each of the fan's points (posCallEffectSkill[1..]) along the point's
// angle: the level one flies straight on, the others make one angled flight and go back
// to the pool at its end, whatever they met.
void Player5Control::Fan() {
    const Template* t = projectile(kKnife);
    if (!t) return;
    // Starts at 1 because point 0 is the throwing point of the boomerang skill.
    for (size_t i = 1; i < posCallEffectSkill.size(); ++i) {
        const float angle = posCallEffectSkill[i] ? posCallEffectSkill[i]->transform().localAngle() : 0.0f;
        Object& o = Spawn(*t, point(i), angle);
        auto* b = o.getComponent<BulletPlayer>();
        if (!b) continue;
        // Exact comparison works because the angles are set as literals; an empty point also
        // counts as level.
        if (angle == 0) b->MoveX(FacingSign(), fanStraight);
        else b->Move(FacingSign(), angle, fanAngled, nullptr);
    }
}

// A blade from every point of the ring along its angle; after timeWaitSkill3 they all
// come back.
void Player5Control::BladeRing() {
    const Template* t = projectile(kBlade);
    if (!t) return;
    for (const Ref<Object>& p : posSkill3) {
        if (!p) continue;
        const float angle = p->transform().localAngle();
        Object& o = Spawn(*t, p->transform().position(), angle);
        // The local angle ignores the hero's flip, so the sign mirrors it: at 45 degrees and
        // distance 4 the blade goes (2.83, 2.83) facing right and (-2.83, 2.83) facing left.
        if (auto* blade = o.getComponent<Player5Skill3>()) blade->Move(FacingSign(), angle, bladeTime, bladeDistance);
        if (auto* home = o.getComponent<ReturnHome>()) home->ComeBack(*this, posHeal.get(), timeWaitSkill3);
    }
}

// ---------------------------------------------------------------- animation completed

void Player5Control::State_Complete(const TrackEntry& entry) {
    PlayerControl::State_Complete(entry);
    const std::string& name = entry.animationName();
    if (name == skillName(0) || name == skillName(2) || name == skillName(3)) {
        // A looping skill completes once per round, so it is ended only when the loop flag is off.
        if (!isSkillLoop_) EndSkill();
    } else if (name == skillName(1)) {
        if (showsHud(SkillHud::Piece::dark2)) ShowHud(SkillHud::Piece::dark2, false);
        ShowBurst(false);
        EndSkill();
    } else if (name == skillName(4)) {
        if (!isSkillLoop_) {
            if (showsHud(SkillHud::Piece::dark2)) ShowHud(SkillHud::Piece::dark2, false);
            SetSortingLayer("Player");
            EndSkill();
        }
    } else if (name == aniStart || name == atk[4]) {
        // Also covers a fan whose end event did not restore the layer.
        SetSortingLayer("Player");
    }
}

}  // namespace fb
