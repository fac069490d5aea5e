// The hammer hero's kit: five heavy combo steps (the second and fourth burst a dark blast,
// the fourth shakes the camera) and five skills: a held whirl with a live hitbox, a guard
// that sends hits back at half strength, an aura, a ground wave and a finishing blow with
// the view pushed ahead. It reacts to the figure's notifications like every kit.
//
// Build it with buildPlayer2 (Player2Template.h), which fills the template values below.
#pragma once
#include <string>

#include "heroes/kit/HeroKit.h"

namespace fb {

class Player2Control : public HeroKit {
public:
    // ---- Template values
    // Lunge impulses: velocityAtk2 serves combo steps 1 and 2, then one per step;
    // velocityAtk5 also drives the whirl and the finishing blow.
    Vec2 velocityAtk2{2, 0}, velocityAtk3, velocityAtk4, velocityAtk5;
    float timeSkill2 = 2.0f;              // seconds the guard holds after its animation, before it blinks out
    float timeSkill3 = 8.0f;              // length of the aura, seconds
    Ref<Object> effectSkill1;             // the whirl's effect
    Ref<Object> effectSkill2;             // the guard (an EffectSkill with ProtectPlayer2)
    Ref<ParticleSystem> effectSkill21;    // burst when the guard is raised
    Ref<ParticleSystem> effectSkill32;    // burst when the aura starts
    Ref<Object> effectSkill3;             // the aura
    const Template* effectSkill4 = nullptr;  // the ground wave (EffectSkill4Player2)
    const Template* effectDark = nullptr;    // the dark blast of steps 2 and 4
    float offsetSkill5 = 4.0f;            // how far the finishing blow pushes the view ahead

    // The guard is up: hits go back to their senders at half strength and do not hurt.
    bool isGuarding() const { return guarding_; }
    bool isReflecting() const { return isReflect; }
    bool isWhirling() const { return whirling_; }

    void onActivated() override;
    void onDeactivated() override;

protected:
    void State_Start(const TrackEntry& entry) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    void StopSkill() override;

private:
    void StartWhirl();
    void EndWhirl();
    void RaiseGuard();
    void EndGuard();
    Routine GuardTimer();
    void StartAura();
    void GroundWave();
    void DarkBlast();
    Routine FinisherSounds();
    void ShowWhirlTrigger(bool show);
    float FacingSign() const { return transform().flipped() ? -1.0f : 1.0f; }

    bool whirling_ = false, guarding_ = false;
    DelayedCall auraCall_;
};

}  // namespace fb
