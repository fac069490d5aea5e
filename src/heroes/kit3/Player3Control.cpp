/*
 * Runs the archer from the notifications of its skeleton animation. The start of a clip sets up
 * overlay, camera, buff or rapid fire, the events inside it release arrows and lunges at the right
 * frame, and its completion undoes the setup and ends the skill. Work that outlasts a single call
 * lives in named routines, a drift tween and delayed calls. Arrows come from the pool and are
 * given this hero as their owner as they are spawned.
 */
#include "heroes/kit3/Player3Control.h"

#include <cmath>

#include "combat/damage/DamageController.h"
#include "combat/damage/BulletPlayer.h"
#include "heroes/kit3/Kit3Effects.h"
#include "platform/base/Random.h"
#include "platform/camera/CameraRig.h"
#include "platform/physics/BodyTween.h"
#include "platform/render/MainCamera.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
constexpr float kFovWide = 43.0f, kFovFan = 45.0f;  // the fan's and the barrage's zoom out
// listObjectSkill by index (docs/kit3.md).
enum Shot : size_t { kArrow = 0, kRecoil = 1, kFan = 2, kRapid = 3, kBurst = 4, kBurstArrow = 5, kStep4 = 7,
                     kRain = 8, kStep2 = 9, kStep3 = 10, kStep5 = 11 };
}  // namespace

// ---------------------------------------------------------------- helpers

const Template* Player3Control::projectile(size_t i) const { return i < listObjectSkill.size() ? listObjectSkill[i] : nullptr; }

// A muzzle that is missing from the list or no longer exists falls back to a point 1.3 units above
// the hero's origin, so a shot still has somewhere to start.
Vec2 Player3Control::muzzle(size_t k) const {
    if (k < posAtk.size() && posAtk[k]) return posAtk[k]->transform().position();
    return transform().position() + Vec2{0, 1.3f};
}

// The overlay and the camera are left alone only for a hostile copy.
void Player3Control::ShowDark2(bool show) {
    if (!isCopy()) ShowHud(SkillHud::Piece::dark2, show);
}

// The arrow takes the hero's facing at this moment, and turning later does not affect it. Combo
// steps, the recoil shot and the rapid fire all pass an angle of 0.
Object* Player3Control::SpawnBullet(const Template& bullet, Vec2 pos, float angle, float maxDistance) {
    const bool flipped = transform().flipped();
    Object& o = world().pool().spawn(bullet, pos, flipped, angle);
    o.transform().setLocalScale({1, 1});
    Play(TypeClip::player3Atk);
    ChangeLayer(o);
    if (auto* source = o.getComponent<DamageControllerBase>())
        source->characterController = Ref<BaseCharacterController>(this);
    if (auto* b = o.getComponent<BulletPlayer>()) {
        b->characterController = Ref<BaseCharacterController>(this);
        const float sign = flipped ? -1.0f : 1.0f;
        // An exact comparison is enough, as 0 is passed as a literal to mean straight ahead rather
        // than being computed.
        if (angle == 0) b->MoveX(sign, maxDistance);
        else b->Move(sign, angle, maxDistance, nullptr);
    }
    return &o;
}

// ---------------------------------------------------------------- lifecycle

void Player3Control::onActivated() {
    HeroKit::onActivated();
    // Clears `rapid_` for a hero that comes back into use; left true, it would keep State_Start
    // from ever starting the rapid fire again.
    StopRapidFire();
}

void Player3Control::onDeactivated() {
    // Ends the buff now and cancels its timer, so neither the bonus nor a late EndBuff carries
    // over into the hero's next use.
    EndBuff();
    if (SkeletonAnimation* a = ani()) a->setEnabled(true);
    canAddBlood = false;
    StopRapidFire();
    HeroKit::onDeactivated();  // the overlays, the buff effect and the camera
}

// A grab, a stun or a lift off the ground: the rapid fire, its drift and the barrage stop,
// and the kit takes the next skill.
void Player3Control::StopSkill() {
    HeroKit::StopSkill();
    StopRapidFire();
    stopRoutine("RainRight");
    stopRoutine("RainLeft");
    stopRoutine("RainSound");
}

// ---------------------------------------------------------------- animation started

void Player3Control::State_Start(const TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        if (!isCopy()) {
            ShowDark2(true);
            camera().Zoom(kFovWide, kFovFan, 0.3f, 1.0f, 0.5f);
        }
        Play(TypeClip::player3Skill11);
    } else if (name == skillName(1)) {
        if (!isCopy()) {
            ShowDark2(true);
            // Slides the view 4 units towards the side the hero faces; State_Complete slides it
            // back by the same amount.
            camera().MoveOffset(0, transform().flipped() ? -4.0f : 4.0f, 0.3f);
        }
    } else if (name == skillName(2)) {
        StartBuff();
    } else if (name == skillName(3)) {
        // The clip loops, so a repeated start must not launch a second stream of arrows and a
        // second drift.
        if (!rapid_) {
            canFlip = true;
            StartRapidFire();
            Play(TypeClip::player3Skill4);
        }
    } else if (comboStep(name) >= 0) {
        // The hero may turn while drawing the bow, until the shot event locks the facing again.
        canFlip = true;
    }
}

void Player3Control::StartBuff() {
    Play(TypeClip::player3Skill3);
    if (isMain()) ShowHud(SkillHud::Piece::buff, true);
    if (effectSkill3) effectSkill3->setActive(true);
    // The bonus is half of the starting attack: 50 for an `attackStart` of 100.
    SetBonusAttack(HeroShare::skill, 0.5f * attackStart);
    // Drops the timer of a buff still running, so that a recast gets its full length. With 8
    // seconds, a recast at second 5 lasts until 13, where the old timer would have cut it off at
    // 8.
    buffCall_.cancel();
    buffCall_ = invoke(timeSkill3, [this] { EndBuff(); });
}

// Also runs when no buff is active, as on deactivation, so each step has to be harmless on its
// own.
void Player3Control::EndBuff() {
    buffCall_.cancel();
    if (effectSkill3) effectSkill3->setActive(false);
    SetBonusAttack(HeroShare::skill, 0);
    if (showsHud(SkillHud::Piece::buff)) ShowHud(SkillHud::Piece::buff, false);
}

// ---------------------------------------------------------------- rapid fire

void Player3Control::StartRapidFire() {
    // Must be set before the two calls below, because both the firing loop and the drift stop at
    // once when it is false.
    rapid_ = true;
    startRoutine("RapidFire", RapidFire());
    Drift();
}

void Player3Control::StopRapidFire() {
    rapid_ = false;
    stopRoutine("RapidFire");
    drift_.kill();
}

// Fires from muzzles 0, 1, 2 and round again until `rapid_` is cleared.
Routine Player3Control::RapidFire() {
    for (size_t k = 0; rapid_; k = (k + 1) % 3) {
        if (const Template* t = projectile(kRapid)) SpawnBullet(*t, muzzle(k), 0, shotDistance);
        // The wait stands outside the template check on purpose: without a projectile the loop
        // would otherwise spin without ever yielding.
        co_await WaitSeconds{timeStepSkill4};
    }
}

// One drift step forward after another, while the rapid fire lasts.
void Player3Control::Drift() {
    Rigidbody2D* body = rib();
    if (!body || !rapid_) return;
    // The facing is read anew for each step, so a hero who turns drifts the other way from the
    // next step on. The defaults of 0.5 units in 0.1 seconds give 5 units a second.
    const float step = transform().flipped() ? -disXSkill4 : disXSkill4;
    drift_ = tweenBodyMoveX(*body, step, timeSkill4).setRelative().setEase(Ease::Linear).onComplete([this] { Drift(); });
}

// ---------------------------------------------------------------- animation events

void Player3Control::State_Event(const TrackEntry& entry, const AnimationEvent& e) {
    const std::string& name = entry.animationName();
    const int step = comboStep(name);
    if (e.name == eventStart) {
        if (name == skillName(0)) {
            Play(TypeClip::player3Skill12);
            Fan();
        } else if (name == skillName(1)) {
            Play(TypeClip::player3Skill2);
            Lunge(velocitySkill2);
            if (const Template* t = projectile(kRecoil)) SpawnBullet(*t, muzzle(0), 0, shotDistance);
        } else if (name == skillName(4)) {
            if (isMain()) {
                ShowHud(SkillHud::Piece::dark2, true);
                camera().Zoom(kFovWide, kFovFan, 1.0f, 1.0f, 0.5f);
            }
            Barrage();
        } else if (step >= 0) {
            // Locks the facing as the arrow leaves, so the rest of the step cannot turn away from
            // its own shot.
            canFlip = false;
            // Maps the combo step to its slot in `listObjectSkill`, where the steps are not in a
            // row: the second step, index 1, uses slot 9 and the fourth uses slot 7.
            const size_t shots[5] = {kArrow, kStep2, kStep3, kStep4, kStep5};
            if (const Template* t = projectile(shots[step])) SpawnBullet(*t, muzzle(0), 0, shotDistance);
        }
    } else if (e.name == eventEnd) {
        if (step >= 0) canFlip = false;
    } else if (e.name == eventCall) {
        // Index 4 is the fifth and last step, so there is nothing to chain and only the facing is
        // locked.
        if (step == 4) canFlip = false;
        else ChainCombo(step);
    } else if (e.name == eventMove) {
        const Vec2 lunges[5] = {velocityAtk1, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5};
        if (step >= 0) Lunge(lunges[step]);
        else if (name == skillName(0) || name == skillName(4)) Lunge(velocityAtk5);
    } else if (e.name == eventMoveEnd) {
        StopBody();
        if (name == aniDash) {
            // Removes whatever still moves the transform or the body, so a dash cannot slide on
            // past its end marker.
            world().tweens().kill(&transform());
            if (Rigidbody2D* body = rib()) world().tweens().kill(body);
        }
    }
}

void Player3Control::Fan() {
    const Template* t = projectile(kFan);
    if (!t) return;
    Object& group = world().pool().spawn(*t, muzzle(0), transform().flipped());
    // Launch destroys the group, so `group` must not be used after this line.
    if (auto* fan = group.getComponent<Player3Skill1>()) fan->Launch(*this);
}

// The burst ahead at once, and a second later two rains of falling arrows.
void Player3Control::Barrage() {
    if (const Template* t = projectile(kBurst)) {
        Play(TypeClip::player3Skill51);
        Object& group = world().pool().spawn(*t, muzzle(0), transform().flipped());
        if (auto* burst = group.getComponent<Player3Skill5>()) burst->Move(*this, transform().flipped());
    }
    // The rains are scheduled even when the burst has no template, as they use a projectile of
    // their own.
    invoke(1.0f, [this] {
        startRoutine("RainRight", Rain(1));
        startRoutine("RainLeft", Rain(-1));
        startRoutine("RainSound", RainSound());
    });
}

// Drops 3 volleys of 10 arrows on one side, each volley stepping outwards from the same start:
// with a spacing of 0.5 the offsets run from 0 to 4.5. At 0.03 to 0.06 seconds an arrow, a side
// takes between 0.9 and 1.8 seconds.
Routine Player3Control::Rain(float sign) {
    const Template* t = projectile(kRain);
    for (int volley = 0; volley < 3 && t; ++volley)
        for (int i = 0; i < 10; ++i) {
            // Height and start are worked out again for each arrow, so the rain follows a moving
            // hero and camera. Without a camera rig, 6 units above the hero stands in for the top
            // of the screen.
            float top = transform().position().y + 6;
            if (CameraRig* rig = findMainCamera(world())) top = rig->state().topRight().y;
            const float x0 = posCallEffectSkill.empty() || !posCallEffectSkill[0] ? transform().position().x
                                                                                  : posCallEffectSkill[0]->transform().position().x;
            Object& o = world().pool().spawn(*t, {x0 + paddingBulletSkill5 * static_cast<float>(i) * sign, top + rainHeight},
                                             false, -90);
            ChangeLayer(o);
            if (auto* source = o.getComponent<DamageControllerBase>())
                source->characterController = Ref<BaseCharacterController>(this);
            if (auto* b = o.getComponent<BulletPlayer>()) {
                b->characterController = Ref<BaseCharacterController>(this);
                // With `rainHeight` at 7 the arrow travels 19 units, which ends 12 below the top
                // of the screen. The angle points straight down, so the hero's facing plays no
                // part.
                b->Move(1, -90, rainHeight + 12, nullptr);
            }
            co_await WaitSeconds{Random::global().range(0.03f, 0.06f)};
        }
    // Only the left rain lifts the overlay, so it happens once for the pair. It stands after the
    // loop and so also runs when there is no rain template.
    if (sign < 0) ShowDark2(false);
}

// Plays the sound five times, at 0.1, 0.4, 0.7, 1.0 and 1.3 seconds after the rains begin.
Routine Player3Control::RainSound() {
    co_await WaitSeconds{0.1f};
    for (int i = 0; i < 5; ++i) {
        Play(TypeClip::player3Skill52);
        co_await WaitSeconds{0.3f};
    }
}

// ---------------------------------------------------------------- air attack

Routine Player3Control::JumpingAtk() {
    jumpShots_ = 0;
    const Template* t = projectile(kArrow);
    // An empty list of gun points ends the attack without a shot, which also protects the modulo
    // below from dividing by zero.
    for (size_t g = 0; t && !posGunJump.empty();) {
        Object* gun = posGunJump[g].get();
        if (gun)
            if (auto* flash = gun->getComponentInChildren<SkeletonAnimation>()) {
                // Empties the track first so the flash plays from its beginning even if the last
                // one has not finished.
                if (flash->state()) flash->state()->setEmptyAnimation(0, 0);
                flash->setAnimation(0, "1", false);
            }
        const Vec2 at = gun ? gun->transform().position() : transform().position();
        Object& shot = world().pool().spawn(*t, at);
        ChangeLayer(shot);
        if (auto* source = shot.getComponent<DamageControllerBase>())
            source->characterController = Ref<BaseCharacterController>(this);
        const float z = gun ? gun->transform().localAngle() : -45.0f;
        // The arrow is spawned unflipped, so the facing goes into the angle: a gun at -30 degrees
        // gives 210 when turned, down and to the left.
        shot.transform().setLocalAngle(transform().flipped() ? 180.0f - z : z);
        // The line from the figure's origin to the gun is both direction and speed, as each leg
        // covers it once in `timeMoveBulletJumping`. A gun further out therefore shoots faster
        // arrows. The angle above only turns the picture.
        Vec2 d = at - (ani() ? ani()->transform().position() : transform().position());
        FlyLeg(LifeRef<Object>(&shot), d);
        ++jumpShots_;
        g = (g + 1) % posGunJump.size();
        // Leaves before the wait, so the last arrow adds no pause: 15 arrows half a second apart
        // take 7 seconds.
        if (jumpShots_ >= maxBulletJump) break;
        co_await WaitSeconds{timeStepBulletJumping};
    }
}

// Legs of `d` in real time until the arrow is far from the hero, then back to the pool.
void Player3Control::FlyLeg(LifeRef<Object> shot, Vec2 d) {
    Object* o = shot.get();
    // The arrow may be gone between two legs, and then the chain simply ends.
    if (!o) return;
    const Vec2 gap = o->transform().position() - transform().position();
    // Distance is tested only between legs. With the hero at rest and legs of 3 units down from
    // level, the gaps are 3, 6, 9 and 12, and the arrow goes back at 12. A zero leg would never
    // get far enough, so it is returned at once.
    if (std::abs(gap.x) >= 15 || std::abs(gap.y) >= 10 || (d.x == 0 && d.y == 0)) {
        world().pool().recycle(*o);
        return;
    }
    // The callback holds references instead of `this`, because the arrow can outlive the hero; in
    // that case it is recycled at the end of its leg.
    Ref<Player3Control> self(this);
    world().tweens().move(o->transform(), d, timeMoveBulletJumping).setRelative().setRealTime().setEase(Ease::Linear)
        .onComplete([self, shot, d] {
            if (Player3Control* h = self.get()) h->FlyLeg(shot, d);
            else if (Object* s = shot.get()) s->world().pool().recycle(*s);
        });
}

// ---------------------------------------------------------------- animation completed

void Player3Control::State_Complete(const TrackEntry& entry) {
    PlayerControl::State_Complete(entry);
    const std::string& name = entry.animationName();
    if (name == skillName(0)) {
        if (!isSkillLoop_) {
            ShowDark2(false);
            EndSkill();
        }
    } else if (name == skillName(1)) {
        if (!isCopy()) {
            ShowDark2(false);
            camera().MoveOffset(transform().flipped() ? -4.0f : 4.0f, 0, 0.3f);
        }
        EndSkill();
    } else if (name == skillName(2) || name == skillName(4)) {
        if (!isSkillLoop_) EndSkill();
    } else if (name == skillName(3)) {
        // While the skill loops, each finished pass lands here and changes nothing. Once the loop
        // is released, the firing stops and the closing clip plays, and only the end of that clip
        // ends the skill.
        if (!isSkillLoop_) {
            world().tweens().kill(&transform());
            StopRapidFire();
            SetAnimation(skillName(3, 1), false, true, 0.3f);
        }
    } else if (name == skillName(3, 1)) {
        if (!isSkillLoop_) EndSkill();
    }
}

}  // namespace fb
