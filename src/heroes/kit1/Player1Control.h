// The sword hero's kit: five lunging combo steps with a heavy fifth strike that bursts a
// dark blast, and five skills: a travelling blade wave, a vanishing dash, an attack buff,
// a heal and a barrage of falling swords. It reacts to the figure's notifications (an
// animation started, an event fired, an animation completed) to chain the combo, move
// the hero, spawn effects and projectiles, play sounds and end skills.
//
// Build it with buildPlayer1 (Player1Template.h), which fills the template values below.
#pragma once
#include <string>

#include "heroes/kit/HeroKit.h"

namespace fb {

class Player1Control : public HeroKit {
public:
    // ---- Template values
    // Lunge impulses of combo steps 1 to 5; step 5's also drives skill 1, skill 5 and
    // the reappearing cut of skill 2.
    Vec2 velocityAtk1{2, 0}, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5;
    std::string eventSkill = "shoot";     // event of skill 1 that launches its projectile
    Ref<Object> effectSkill2;             // trail shown while the hero is hidden (skill 2)
    float timeSkill2 = 2.0f;              // length of the vanishing dash, seconds
    float timeSkill3 = 8.0f;              // length of the attack buff, seconds
    float timeSkill5 = 2.0f;              // pause before the closing animation of skill 5
    Ref<Object> effectSkill3;             // aura shown during the attack buff
    Ref<Object> effectSkill4;             // hidden when the hero is deactivated
    Ref<Object> posAtk5;                  // where the fifth combo step's dark blast appears
    const Template* effectDark = nullptr; // the dark blast
    float dashDistance = 8.0f;            // how far the vanishing dash carries the hero
    float waveDistance = 8.0f;            // flight bound of skill 1's projectile
    float barrageAngle = -60.0f;          // degrees, of each falling sword
    float barrageLength = 5.0f;           // flight of each falling sword
    float barrageDelay = 0.2f;            // seconds before and between the falling swords

    // Spawns `bullet` at `pos`, owned by this hero and faded out over 1 s: angle 0 flies
    // straight ahead for `maxDistance`; another angle makes one angled step.
    Object* SpawnBullet(const Template& bullet, Vec2 pos, float angle, float maxDistance);

    bool isHidden() const { return hidden_; }      // vanished by skill 2
    bool isBuffed() const { return buffCall_.pending(); }

    void onDeactivated() override;

protected:
    void State_Start(const TrackEntry& entry) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    void StopSkill() override;

private:
    void StartBuff();
    void Heal();
    void StartVanish();
    void EndVanish();
    void SetVanishSpeed(float vx);  // horizontal speed of the vanished hero
    void ShootWave();
    void ComboStrike();    // the fifth step's impact
    void BarrageStart();   // camera, overlay and routine of skill 5
    Routine Barrage();
    void BigShake();                  // through the level camera's shake rules
    void SetOwner(Object& shot);      // the hero owns a spawned shot and its damage
    void ShowDark(bool show);
    void ShowBuff(bool show);
    void SetHidden(bool hidden);

    bool hidden_ = false;
    DelayedCall buffCall_, vanishCall_, closingCall_;
};

}  // namespace fb
