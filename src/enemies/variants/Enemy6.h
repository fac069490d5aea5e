// The sky shaman: raises its staff and calls a storm cloud that drifts over the hero and
// strikes lightning down on it; the shaman stands still while it calls.
#pragma once
#include "enemies/control/EnemyCloseFight.h"

namespace fb {

class Enemy6 : public EnemyCloseFight {
public:
    float durationAtk = 5;          // seconds it stands still after calling the cloud
    Ref<Object> lastEffect;         // the cloud it called last

    void Attack() override;
    void onDeactivated() override;

protected:
    void State_Event(const TrackEntry& entry, const AnimationEvent& e) override;
    void State_Complete(const TrackEntry& entry) override;
    // A stun that wears off frees it too.
    void StunEnded() override;

private:
    void CallCloud();
};

}  // namespace fb
