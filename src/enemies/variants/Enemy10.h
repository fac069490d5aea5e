// The tide priestess: keeps its distance and casts a wave that weaves through the air; now
// and then it calls a deepling up from the water in front of it. The deepling joins the
// wave's count when it is called and starts a second later, whatever became of the
// priestess meanwhile.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy10 : public EnemyCloseFight {
public:
    std::string aniSkill = "skill";          // the summon (its `atk` calls the minion)
    float timerSkill = 0;                    // game time of the last summon
    float cooldownSkill = 8;
    Ref<Object> posCallSkill1;               // where the minion comes up (on its own ground)
    const Template* skeletonPrefab = nullptr;  // the minion
    float minionStart = 1;                   // seconds from the call to the minion's Init
    // The wave's flight (MovementCurve, sine).
    float waveSpeed = 5, waveAmplitude = 0.5f, wavePeriod = 0.8f;

    bool SkillReady() const { return now() >= timerSkill + cooldownSkill; }
    void Attack() override;

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;

private:
    void Cast();
    void Summon();
};

}  // namespace fb
