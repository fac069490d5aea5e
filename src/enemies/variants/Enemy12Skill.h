// The frost troll's ice pillar: `ShowUp` bursts it out of the ground (`aniUp`), it holds
// (`aniLoop`), sinks (`aniDown`) and goes back to the pool. Its hitbox is a child whose
// window the figure's animations open.
#pragma once
#include <string>

#include "platform/render/SkeletonAnimation.h"
#include "platform/scene/Component.h"

namespace fb {

class Enemy12Skill : public Component {
public:
    std::string aniUp = "up", aniLoop = "loop", aniDown = "down";
    Ref<SkeletonAnimation> ani;

    void ShowUp();
    void onStart() override;

private:
    void Complete(const std::string& anim);
};

}  // namespace fb
