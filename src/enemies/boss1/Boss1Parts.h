// The small components of boss 1's attacks: a falling rock of skill 1, an eruption of
// skill 2 and the close blast.
#pragma once
#include <string>

#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Component.h"

namespace fb {

// Shared: the figure among the object's children.
class Boss1Part : public Component {
protected:
    SkeletonAnimation* figure();
    void Play(const std::string& name);

private:
    Ref<SkeletonAnimation> figure_;
};

// A rock of skill 1: the warning mark, the fall, then a blink and back to the pool.
class Boss1Skill1 : public Boss1Part {
public:
    Ref<Object> warning;          // mark on the ground while the rock falls
    std::string ani1 = "fall";

    void Show();
    void onCreated() override;

private:
    Routine BlinkAndRecycle();
};

// An eruption of skill 2: a small shake, then warn, erupt and fade, then back to the pool.
class Boss1Skill2 : public Boss1Part {
public:
    std::string ani1 = "warn", ani2 = "erupt", ani3 = "fade";

    void Play();
    void onCreated() override;
};

// The close blast: plays aniOn when it appears, then aniOff, then goes back to the pool.
class Boss1Atk2 : public Boss1Part {
public:
    std::string aniOff = "off", aniOn = "on";

    void onCreated() override;
    void onActivated() override;
};

}  // namespace fb
