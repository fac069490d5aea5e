// The archer's kit: every combo step looses an arrow, the air attack streams arrows from
// the gun points of the skeleton, and five skills: a fan of arrows, a recoil shot, an
// attack buff, a drifting rapid fire (it loops) and a barrage of a burst and two rains of
// falling arrows. It reacts to the figure's notifications like every kit.
//
// Build it with buildPlayer3 (Player3Template.h), which fills the template values below.
#pragma once
#include <string>
#include <vector>

#include "heroes/kit/HeroKit.h"

namespace fb {

class Player3Control : public HeroKit {
public:
    // ---- Template values
    // Lunge (recoil) impulses of combo steps 1 to 5; velocityAtk5 also serves the fan and
    // the barrage.
    Vec2 velocityAtk1{2, 0}, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5;
    Vec2 velocitySkill2{-4, 0};     // the recoil shot's push (backwards)
    float timeSkill3 = 8.0f;        // length of the attack buff, seconds
    float timeSkill4 = 0.1f;        // one drift step of the rapid fire, seconds
    float timeStepSkill4 = 0.1f;    // between rapid-fire shots, seconds
    float disXSkill4 = 0.5f;        // one drift step, units
    float paddingBulletSkill5 = 0.5f;  // spacing of the falling arrows
    Ref<Object> effectSkill3;       // aura of the attack buff
    std::vector<Ref<Object>> posAtk;    // muzzles: 0 the main one, 0..2 in turn for the rapid fire
    std::vector<Ref<Object>> posGunJump;  // gun points of the air attack, each with its own figure
    float timeMoveBulletJumping = 1.0f;   // seconds of one leg of an air-attack arrow
    float timeStepBulletJumping = 0.5f;   // between air-attack arrows
    int maxBulletJump = 15;               // most arrows of one air attack
    float shotDistance = 6.0f;            // straight shots fly this far past the camera
    float rainHeight = 7.0f;              // falling arrows start this far above the screen's top

    bool isRapidFire() const { return rapid_; }
    int jumpShots() const { return jumpShots_; }  // arrows of the running air attack

    // Spawns `bullet` at `pos` as this hero's: angle 0 flies straight ahead for
    // `maxDistance`; another angle makes one angled step.
    Object* SpawnBullet(const Template& bullet, Vec2 pos, float angle, float maxDistance);

    void onActivated() override;
    void onDeactivated() override;

protected:
    void State_Start(const TrackEntry& entry) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    void StopSkill() override;
    Routine JumpingAtk() override;

private:
    const Template* projectile(size_t i) const;
    Vec2 muzzle(size_t k) const;
    void ShowDark2(bool show);
    void StartBuff();
    void StartRapidFire();
    void StopRapidFire();
    Routine RapidFire();
    void Drift();
    void Fan();
    void Barrage();
    Routine Rain(float sign);
    Routine RainSound();
    void FlyLeg(LifeRef<Object> shot, Vec2 d);
    void EndBuff();

    bool rapid_ = false;
    int jumpShots_ = 0;
    TweenHandle drift_;
    DelayedCall buffCall_;
};

}  // namespace fb
