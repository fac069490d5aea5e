// The dagger hero's kit: a five-step combo whose last step throws a fan of daggers, and
// five skills: a boomerang that flies out and homes back, a dark burst with a zoom, a
// ring of eight blades that fly out and come back, a strong attack buff and a lunging
// finisher with a zoom. It reacts to the figure's notifications like every kit; its
// screen effects are the main hero's only.
//
// Build it with buildPlayer5 (Player5Template.h), which fills the template values below.
#pragma once
#include <string>
#include <vector>

#include "heroes/kit/HeroKit.h"

namespace fb {

class Player5Control : public HeroKit {
public:
    // ---- Template values
    Vec2 velocityAtk1{2, 0}, velocityAtk2, velocityAtk3, velocityAtk4, velocityAtk5;  // combo lunges
    Vec2 velocityAtk51;             // lunge of the boomerang throw and of the finisher
    std::string eventSkill = "skill";  // event of the boomerang skill: the straight throw
    Ref<Object> effectSkill2;       // the burst's dark ring (shown while it runs)
    float timeSkill3 = 5.0f;        // length of the attack buff, seconds
    Ref<Object> effectSkill3;       // aura of the attack buff
    std::string eventShake = "shake";  // event that shakes the camera
    std::vector<Ref<Object>> posSkill3;  // launch points of the blade ring, each aimed by its z angle
    float timeWaitSkill3 = 1.0f;    // seconds before the blades come back
    // ---- Distances and times of the throws
    float boomerangOut = 6.0f, boomerangOutTime = 0.22f;  // the boomerang's flight out
    float boomerangWait = 0.5f;     // seconds from the throw to its return
    float straightThrow = 8.0f;     // the straight throw flies this far past the camera
    float fanStraight = 6.0f;       // the fan's level dagger flies this far past the camera
    float fanAngled = 8.0f;         // the fan's angled daggers fly this far, then go
    float bladeDistance = 4.0f, bladeTime = 0.2f;  // the ring's blades fly out this far, this fast

    static constexpr float kBuffShare = 0.8f;  // of attackStart

    void onDeactivated() override;

protected:
    void State_Start(const TrackEntry& entry) override;
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    void StopSkill() override;

private:
    const Template* projectile(size_t i) const;
    Vec2 point(size_t i) const;
    float FacingSign() const { return transform().flipped() ? -1.0f : 1.0f; }
    // Spawns `t` at `at` as this hero's attack, turned like the hero and to `angle`.
    Object& Spawn(const Template& t, Vec2 at, float angle = 0);
    void ThrowBoomerang();
    void ThrowStraight();
    void Fan();
    void BladeRing();
    void Zoom();
    void StartBuff();
    void EndBuff();
    void ShowBurst(bool show);

    DelayedCall buffCall_;
};

}  // namespace fb
