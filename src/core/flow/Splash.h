// The splash scene's component: it moves on to the menu as soon as it starts.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class Splash : public Component {
public:
    void onStart() override;
};

// The process-wide keep-awake object of the menu scene: it keeps the screen on, and
// whenever it is disabled (also at quit) it writes the time under "DateEnergy".
class DontDestroy : public Component {
public:
    static DontDestroy* Ins() { return Slot::get(); }
    void onCreated() override;
    void onDeactivated() override;

private:
    using Slot = SceneSlot<DontDestroy, SlotRule::process>;
};

}  // namespace fb
