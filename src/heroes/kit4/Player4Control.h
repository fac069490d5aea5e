// The lancer's kit: a five-step spear combo with a sound per step, and five skills: a
// phantom of the lancer that strikes ahead, a long ground-spike attack, an attack buff,
// a rain of lances over the screen and a finisher that calls a copy of the hero into the
// fight as an ally. It reacts to the figure's notifications like every kit; its screen
// effects (overlays, zooms, shakes) are the main hero's only.
//
// Build it with buildPlayer4 (Player4Template.h), which fills the template values below.
#pragma once
#include <string>
#include <vector>

#include "heroes/kit/HeroKit.h"

namespace fb {

class Player4Control : public HeroKit {
public:
    // ---- Template values
    // Lunge impulses of combo steps 1 to 5; velocityAtk5 also serves the phantom strike,
    // the finisher and the spike attack's loop.
    Vec2 velocityAtk1{2, 0}, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5;
    float timeSkill1 = 6.0f;        // seconds the spike attack holds its loop
    Ref<Object> effectSkill3;       // aura of the attack buff
    Ref<Object> posAtk5;            // where the fifth step's dark blast bursts
    Ref<Object> posSkill2;          // where the spike rows rise
    Ref<ParticleSystem> aniSkill2;  // charge of the spike attack
    float durationSkill3 = 6.0f;    // length of the attack buff, seconds
    Ref<Object> triggerSkill1;      // the phantom strike's own hitbox
    Ref<Object> triggerSkill2;      // the spike attack's loop hitbox (the "live trigger")
    Ref<Object> effectSkill4;       // the rain's curtain of red streaks (Player4Skill4Scroll)
    const Template* effectDark = nullptr;    // the dark blast
    int rainColumns = 5;            // posCallEffectSkill[1 .. rainColumns] are the rain's columns
    float rainHeight = 7.0f;        // the lances start this far above their column
    float rainDistance = 12.0f;     // and fly this far along their angle
    float phantomHold = 1.6f;       // seconds of the hold after the phantom is sent

    // ---- Read-outs
    bool isRaining() const { return raining_; }
    bool isBuffed() const { return buffCall_.pending(); }
    Ref<Object> lastAlly() const { return ally_; }  // the last ally this hero summoned

    void onActivated() override;
    void onDeactivated() override;

protected:
    void State_Start(const TrackEntry& entry) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    void StopSkill() override;

private:
    const Template* projectile(size_t i) const;
    Vec2 pointAt(const Ref<Object>& p) const;
    void DarkBlast(Vec2 at);
    void StartBuff();
    void EndBuff();
    void SendPhantom();
    void StartSpikes();
    Routine Rain();
    void Shoot(const Template& shot, Vec2 pos, float angle);
    void SummonAlly();
    void ShowTrigger(const Ref<Object>& t, bool show);
    // Cancels the phase calls and the rain, hides the loop hitboxes and the charge.
    void StopRoutines();

    bool raining_ = false;
    DelayedCall buffCall_;
    DelayedCall phaseCall_;   // the next phase of the phantom or spike skill
    Ref<Object> ally_;
};

}  // namespace fb
