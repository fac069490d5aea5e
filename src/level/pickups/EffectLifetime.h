// Lifetimes and motions of short-lived effects: gone after a fixed time, or after their
// animation or particle burst; a rectangular loop; a fade marker.
#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Tween.h"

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

// An endless rectangular loop of relative linear moves: right by x, down by y, left by x,
// up by y, each lasting its side length / speedMove. It starts with the move right when it
// starts, pauses while inactive and goes on where it was when active again.
class EffectMove : public Component {
public:
    float x = 1.0f, y = 1.0f;  // side lengths
    float speedMove = 1.0f;    // units a second

    void onStart() override { Step(0); }
    void onActivated() override { move_.play(); }
    void onDeactivated() override { move_.pause(); }

private:
    void Step(int side);
    TweenHandle move_;
};

// Marks an effect that its owner fades; it has no behaviour of its own.
class EffectFade : public Component {};

}  // namespace fb
