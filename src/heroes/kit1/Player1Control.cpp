/*
 * Runs the hero's combo and skills as reactions to animation notifications. State_Start plays
 * sounds and begins effects, State_Event handles the impacts, lunges and launches timed within a
 * clip, and State_Complete ends a skill or leads it to its next clip. What outlasts a clip lives
 * in three delayed calls and the Barrage routine. StopSkill here cancels those of the dash and the
 * barrage and leaves the buff's call alone, while onDeactivated cancels all three calls and
 * restores the figure for the next use.
 */
#include "heroes/kit1/Player1Control.h"

#include "combat/damage/BulletPlayer.h"
#include "combat/damage/DamageController.h"
#include "core/flow/CameraControl.h"
#include "heroes/kit1/Kit1Effects.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
constexpr float kFovWide = 43.0f, kFovNear = 40.0f;  // skill 5's zoom
}  // namespace

// ---------------------------------------------------------------- helpers

// The HUD pieces are the main hero's alone.
void Player1Control::ShowDark(bool show) {
    if (isMain()) ShowHud(SkillHud::Piece::dark, show);
}

void Player1Control::ShowBuff(bool show) {
    if (isMain()) ShowHud(SkillHud::Piece::buff, show);
}

void Player1Control::BigShake() { camera().DoShake(KitCamera::Shake::big); }

void Player1Control::SetHidden(bool hidden) {
    hidden_ = hidden;
    // Only the skeleton component is switched off, not the object, so the body can go on carrying
    // the hero through the dash. The trail is on while the figure is off.
    if (SkeletonAnimation* a = ani()) a->setEnabled(!hidden);
    if (effectSkill2) effectSkill2->setActive(hidden);
}

// Called after each spawn, since a pooled shot may still carry the owner of its last flight.
// Either component may be absent.
void Player1Control::SetOwner(Object& shot) {
    if (auto* source = shot.getComponent<DamageControllerBase>())
        source->characterController = Ref<BaseCharacterController>(this);
    if (auto* bullet = shot.getComponent<BulletPlayer>()) bullet->characterController = Ref<BaseCharacterController>(this);
}

// ---------------------------------------------------------------- animation started

void Player1Control::State_Start(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        Play(TypeClip::player1Skill1);
    } else if (name == skillName(1)) {
        Play(TypeClip::player1Skill2);
        ShowDark(true);
    } else if (name == skillName(2)) {
        StartBuff();
    } else if (name == skillName(3)) {
        Heal();
    } else if (name == skillName(4)) {
        Play(TypeClip::player4Skill21);
    } else if (name == aniDie || name == aniStart) {
        SetSortingLayer("Land");
    } else if (const int step = comboStep(name); step >= 0) {
        // Steps count from 0, so 3 is the fourth attack and 4 the fifth.
        if (step == 3) Play(TypeClip::player1Atk4);
        if (step == 4) Play(TypeClip::player1atk5);
        // The hero may turn during a step's wind-up, until the step's start event locks his
        // facing.
        canFlip = true;
    }
}

void Player1Control::StartBuff() {
    Play(TypeClip::player1Skill3);
    ShowBuff(true);
    if (effectSkill3) effectSkill3->setActive(true);
    // Taken from the starting attack, not the current one: an attackStart of 100 gives a bonus of
    // 50.
    SetBonusAttack(HeroShare::skill, 0.5f * attackStart);
    // A second buff starts the time afresh; without the cancel, the earlier call would end the new
    // buff too soon.
    buffCall_.cancel();
    buffCall_ = invoke(timeSkill3, [this] {
        if (effectSkill3) effectSkill3->setActive(false);
        SetBonusAttack(HeroShare::skill, 0);
        ShowBuff(false);
    });
}

// The level's value is a percentage, so 30 passes 0.3 to AddtoHPPer. Without level data, or with
// an empty list, the sound and sparkles still play but no health is added.
void Player1Control::Heal() {
    Play(TypeClip::player1Skill4);
    if (ParticleSystem* p = hpItem.get()) p->restart();
    // The heal's share is read from the skill at list index 2.
    if (const DataSkillLevel* lv = dataHero.dataSkill.GetDataLevel(2); lv && !lv->attackPer.empty())
        AddtoHPPer(lv->attackPer[0] / 100.0f);
}

// ---------------------------------------------------------------- animation events

void Player1Control::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& name = entry.animationName();
    const int step = comboStep(name);
    if (e.name == eventStart) {
        // Steps 0 to 3 only lock the facing here; the fifth has its whole impact on this event.
        if (step >= 0 && step < 4) canFlip = false;
        else if (step == 4) ComboStrike();
        else if (name == skillName(4)) BarrageStart();
        else if (name == aniJumpAtk[1] && !isEnemy) BigShake();
    } else if (e.name == eventEnd) {
        if (step >= 0) canFlip = false;
        // Brings the hero back from the "Land" layer that ComboStrike put him on.
        if (step == 4) SetSortingLayer("Player");
    } else if (e.name == eventCall) {
        // The shared attack sound plays only when the chain moves on to step 1 or 2; the later
        // steps get their own sounds in State_Start.
        if (step == 4) canFlip = false;
        else if (const int next = ChainCombo(step); next == 1 || next == 2) Play(typeClipAtk);
    } else if (e.name == eventMove) {
        // Indexed by the step counted from 0, so comboStep must stay below 5; a negative step
        // means that the clip is no combo attack.
        const Vec2 lunges[5] = {velocityAtk1, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5};
        if (step >= 0) Lunge(lunges[step]);
        else if (name == skillName(0) || name == skillName(4) || name == skillName(1, 1)) Lunge(velocityAtk5);
    } else if (e.name == eventMoveEnd) {
        StopBody();
        if (name == aniDash) {
            // Tweens are killed by target, and the dash may be moving either the transform or the
            // body. One left running would carry the hero on after StopBody.
            world().tweens().kill(&transform());
            if (Rigidbody2D* body = rib()) world().tweens().kill(body);
        }
    }
    // Tested apart from the chain above, so the wave still launches if eventSkill is given the
    // same name as one of those events.
    if (e.name == eventSkill && name == skillName(0)) ShootWave();
}

void Player1Control::ComboStrike() {
    canFlip = false;
    SetSortingLayer("Land");
    if (effectDark) {
        // Falls back to the hero's own position when the rig has no posAtk5 point.
        const Vec2 at = posAtk5 ? posAtk5->transform().position() : transform().position();
        world().pool().spawn(*effectDark, at, transform().flipped());
    }
    Play(typeClipAtk);
    Play(TypeClip::player4Skill52);
    if (isMain()) BigShake();
}

void Player1Control::ShootWave() {
    // Entry 0 of both lists belongs to the wave; the barrage uses template 1 and the points from 1
    // on. If either is missing, no shot is made.
    if (listObjectSkill.empty() || !listObjectSkill[0] || posCallEffectSkill.empty() || !posCallEffectSkill[0]) return;
    const bool flipped = transform().flipped();
    Object& o = world().pool().spawn(*listObjectSkill[0], posCallEffectSkill[0]->transform().position(), flipped);
    ChangeLayer(o);
    // The owner is set before the flight starts, so that a hit at once already counts as this
    // hero's.
    SetOwner(o);
    if (auto* bullet = o.getComponent<BulletPlayer>()) bullet->MoveX(flipped ? -1.0f : 1.0f, waveDistance);
}

void Player1Control::BarrageStart() {
    Play(TypeClip::player4Skill52);
    if (isMain()) {
        ShowDark(true);
        camera().Zoom(kFovWide, kFovNear, 1.0f, 1.0f, 0.5f);
    }
    SetSortingLayer("Land");
    // Started under a name so that StopSkill can stop it when the skill is interrupted.
    startRoutine("Barrage", Barrage());
}

Routine Player1Control::Barrage() {
    co_await WaitSeconds{barrageDelay};
    // With three barrage points and the default 0.2 s delay, swords appear at 0.2, 0.4 and 0.6 s
    // and the overlay goes at 0.8 s. A missing point or template skips its sword but keeps the
    // rhythm.
    for (size_t i = 1; i < posCallEffectSkill.size(); ++i) {
        if (listObjectSkill.size() > 1 && listObjectSkill[1] && posCallEffectSkill[i])
            SpawnBullet(*listObjectSkill[1], posCallEffectSkill[i]->transform().position(), barrageAngle,
                        barrageLength);
        co_await WaitSeconds{barrageDelay};
    }
    ShowDark(false);
}

Object* Player1Control::SpawnBullet(const Template& bullet, Vec2 pos, float angle, float maxDistance) {
    const bool flipped = transform().flipped();
    Object& o = world().pool().spawn(bullet, pos, flipped, angle);
    if (Object* child = o.child(0))
        if (auto* sprite = child->getComponent<ProjectileSprite>()) {
            // A reused sword may still have the fade of its last flight running. It is killed and
            // the alpha put back to 1, or two tweens would write the same value.
            world().tweens().kill(sprite);
            world().tweens().kill(&child->transform());
            sprite->color = {1, 1, 1, 1};
            world()
                .tweens()
                .floatTo(
                    *child, sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
                    0.0f, 1.0f)
                .setEase(Ease::Linear);
        }
    SetOwner(o);
    if (auto* b = o.getComponent<BulletPlayer>()) {
        const float sign = flipped ? -1.0f : 1.0f;
        if (angle == 0) {
            o.transform().setLocalAngle(0);
            b->MoveX(sign, maxDistance);
        } else {
            // One dive; a sword that meets nothing on the way goes back to the pool at its end.
            Ref<BulletPlayer> shot(b);
            // The callback checks its reference first, since the shot may be gone by the time the
            // dive ends.
            b->Move(sign, angle, maxDistance, [shot] {
                if (shot) shot->Recycle();
            });
        }
    }
    return &o;
}

// ---------------------------------------------------------------- animation completed

void Player1Control::State_Complete(const TrackEntry& entry) {
    PlayerControl::State_Complete(entry);
    const std::string& name = entry.animationName();
    if (name == skillName(0) || name == skillName(2) || name == skillName(3)) {
        // A looping skill must not end because one pass of its clip has finished.
        if (!isSkillLoop_) EndSkill();
    } else if (name == skillName(1)) {
        // Skill 2 has two clips: the end of the first starts the vanish, and the second, played by
        // EndVanish, ends the skill.
        StartVanish();
    } else if (name == skillName(1, 1)) {
        EndSkill();
    } else if (name == skillName(4)) {
        if (!isSkillLoop_) {
            // Cancelling first keeps a repeated completion from queueing the closing clip twice.
            closingCall_.cancel();
            closingCall_ = invoke(timeSkill5, [this] { SetAnimation(skillName(4, 1), false, false, 0.1f); });
        }
    } else if (name == skillName(4, 1)) {
        if (!isSkillLoop_) {
            SetSortingLayer("Player");
            EndSkill();
        }
    } else if (name == aniStart || name == atk[4]) {
        SetSortingLayer("Player");
    }
}

// The speed is distance over time, so 8 units in 2 s give 4 units a second, or -4 when flipped;
// timeSkill2 must not be zero.
void Player1Control::StartVanish() {
    Play(TypeClip::dash);
    SetHidden(true);
    // The body carries the hero at an even speed, so walls stop him.
    SetVanishSpeed((transform().flipped() ? -dashDistance : dashDistance) / timeSkill2);
    vanishCall_.cancel();
    vanishCall_ = invoke(timeSkill2, [this] { EndVanish(); });
}

// Replaces only the horizontal part, so a fall or a rise goes on undisturbed.
void Player1Control::SetVanishSpeed(float vx) {
    Rigidbody2D* body = rib();
    if (!body) return;
    Vec2 v = body->velocity();
    v.x = vx;
    body->setVelocity(v);
}

// The skill isn't over yet: the reappearing clip started here ends it in State_Complete.
void Player1Control::EndVanish() {
    SetVanishSpeed(0);
    SetHidden(false);
    SetAnimation(skillName(1, 1), false, false, 0.1f);
    ShowDark(false);
}

// ---------------------------------------------------------------- interruptions

void Player1Control::StopSkill() {
    HeroKit::StopSkill();
    stopRoutine("Barrage");
    closingCall_.cancel();
    // Once its call is cancelled EndVanish can't run, so its stop and its reappearance are done
    // here, without the closing clip.
    if (vanishCall_.pending() || hidden_) {
        vanishCall_.cancel();
        SetVanishSpeed(0);
        SetHidden(false);
    }
}

void Player1Control::onDeactivated() {
    if (effectSkill3) effectSkill3->setActive(false);
    if (effectSkill2) effectSkill2->setActive(false);
    if (effectSkill4) effectSkill4->setActive(false);
    // The call that would have ended the buff is cancelled below, so the bonus has to be taken
    // back here.
    SetBonusAttack(HeroShare::skill, 0);
    buffCall_.cancel();
    vanishCall_.cancel();
    closingCall_.cancel();
    // With the trail already off above, this and the next line finish what SetHidden(false) would
    // do, so a hero deactivated in mid-dash comes back visible.
    hidden_ = false;
    if (SkeletonAnimation* a = ani()) a->setEnabled(true);
    canAddBlood = false;
    HeroKit::onDeactivated();  // the overlays, the buff effect and the camera
}

}  // namespace fb
