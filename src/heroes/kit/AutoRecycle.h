// Returns its object to the pool `life` seconds after every spawn: the timer of the
// kits' short-lived effects (bursts, sparks).
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class AutoRecycle : public Component {
public:
    float life = 0.6f;  // seconds

    void onActivated() override;
};

}  // namespace fb
