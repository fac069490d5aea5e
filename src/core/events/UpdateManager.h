// The update manager: many components stepped from a few pages of at most 20,
// instead of one engine update call each.
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

// Base of the components the update manager drives. A driven component calls
// Register() when it becomes active and UnRegister() when it becomes inactive.
class OverridableTicker1 : public Component {
public:
    virtual void UpdateMe1() {}
    void Register();
    void UnRegister();
};

// One page of driven components, on a child object named "UpdateControl".
class UpdateControl : public Component {
public:
    static constexpr int maxImplement = 20;

    // Accepts `c` when it is already held or the page holds fewer than 20.
    bool AddScript(OverridableTicker1& c);
    void RemoveScript(OverridableTicker1& c);
    void onUpdate() override;

    std::vector<Ref<OverridableTicker1>> regularArray;
    int regularUpdateArrayCount = 0;  // the list's size after the last change
};

// The process-wide manager of the pages.
class ManagerUpdate : public Component {
public:
    static ManagerUpdate* Ins() { return Slot::get(); }

    void AddScript(OverridableTicker1& c);
    void RemoveScript(OverridableTicker1& c);
    void onCreated() override;

    std::vector<Ref<UpdateControl>> updateControl;

private:
    using Slot = SceneSlot<ManagerUpdate, SlotRule::process>;
};

// An optional scene component: when destroyed it restores the time scale and the
// fixed step that go with it.
class TimerManager : public Component {
public:
    float slowdownFactor = 0.05f;
    float slowdownLength = 2.0f;
    float timeScale = 1.0f;
    void onDestroyed() override;
};

}  // namespace fb
