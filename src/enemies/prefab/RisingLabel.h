// A word over an enemy (the shellback's "ROLL!"): it rises `rise` units and fades out over
// `duration` seconds, then goes back to the pool.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class RisingLabel : public Component {
public:
    float rise = 0.6f;
    float duration = 0.9f;

    void onActivated() override;
};

}  // namespace fb
