// Game speed for the level: slow motion (0.2 for about `duration` real seconds) and the
// pause that freezes it. The fixed physics step follows the time scale while slow motion
// runs and never drops to 0; resuming from a pause brings back the speed in force
// (slow motion if it is still running, normal speed otherwise).
#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class SlowMotion : public Component {
public:
    static constexpr float kSlowScale = 0.2f;
    static constexpr float kBaseFixedStep = 0.02f;

    static SlowMotion* Ins() { return Slot::get(); }

    float duration = 0;  // length in slowed game time × 5 (about real seconds)
    float timer = 0;     // progress towards `duration`
    bool IsShowing() const { return showing_; }
    // Paused by a panel (time scale 0).
    bool isPaused() const { return paused_; }

    // Starts (or restarts) slow motion; `callback` runs once when it ends.
    void DoSlowmotion(float duration, std::function<void()> callback = {});
    // Time scale 0 (the pause and game-over panels). Slow motion stays pending.
    void PauseGame();
    // Brings back the time scale in force: 0.2 while slow motion runs, 1 otherwise.
    void ResumeGame();
    // Ends slow motion at once without its callback (a restart, the win panel).
    void Cancel();

    void onCreated() override { Slot::claim(*this); }
    void onLateUpdate() override;

private:
    using Slot = SceneSlot<SlowMotion, SlotRule::newest>;
    std::function<void()> callback_;
    bool showing_ = false;
    bool paused_ = false;
};

// The level's slow motion, or nothing when the scene has none.
inline SlowMotion* slowMotion() { return SlowMotion::Ins(); }

}  // namespace fb
