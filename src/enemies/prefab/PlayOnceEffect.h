// A purely visual effect: plays one animation of its figure when it appears and goes
// back to the pool when that animation completes.
#pragma once
#include <string>

#include "platform/render/SkeletonAnimation.h"

namespace fb {

class PlayOnceEffect : public Component {
public:
    std::string animation;

    void onCreated() override;
    void onActivated() override;

private:
    Ref<SkeletonAnimation> figure_;
};

}  // namespace fb
