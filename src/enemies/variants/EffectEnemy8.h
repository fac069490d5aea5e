// The two stone spikes of the ravager's landing: out of the ground one after the other,
// `duration` seconds up (the hitbox on the root strikes meanwhile), back down, and the
// effect goes back to the pool.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Collider;

class EffectEnemy8 : public Component {
public:
    Ref<Object> go1, go2;     // the spikes (children)
    float timeMove = 0.2f;    // seconds each spike takes to rise or sink
    float duration = 2;       // seconds both stay up
    float rise = 0.62f;       // how far they come up

    void onActivated() override { startRoutine("up", Up()); }
    void onDeactivated() override;

private:
    Routine Up();
    void MoveBy(const Ref<Object>& spike, float dy);  // a tween over timeMove
    void SetStriking(bool on);
};

}  // namespace fb
