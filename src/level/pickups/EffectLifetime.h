// Lifetimes of short-lived effects: gone after a fixed time, or after their animation
// or particle burst.
#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace fb {

class DestroyAffterTime : public Component {
public:
    enum class TypeDestroy : int { destroy = 0, recycle = 1, hide = 2 };
    float time = 1.0f;
    TypeDestroy typeDestroy = TypeDestroy::recycle;
    void onActivated() override;
};

// Plays its animation once (if it has a figure) and recycles itself after the particle
// system's duration or else the animation's (measured once).
class EffectRecycle : public Component {
public:
    std::string animationName;
    void onActivated() override;

private:
    float duration_ = -1.0f;
};

// Recycles `parent` (or its own object) after its particle system's duration.
class ParticleControl : public Component {
public:
    Ref<Object> parent;
    void onActivated() override;

private:
    float duration_ = -1.0f;
};

}  // namespace fb
