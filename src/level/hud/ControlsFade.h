// Lets the on-screen controls step aside on a desktop: a press from the keyboard or a
// gamepad fades them out, a touch or a click anywhere on the screen brings them back. The
// saved setting "ControlsAlwaysOn" keeps them shown. Faded controls still take presses.
// It sits on the controls' canvas beside its CanvasGroup, and fades in real time (a paused
// game keeps its state).
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class CanvasGroup;

class ControlsFade : public Component {
public:
    static constexpr float kFadeOut = 0.5f;  // seconds from shown to gone
    static constexpr float kFadeIn = 0.15f;  // and back

    static bool alwaysOn();
    static void setAlwaysOn(bool on);  // saved at once

    bool shown() const { return shown_; }  // where the fade is heading
    float alpha() const;

    void onCreated() override;
    void onUpdate() override;

private:
    Ref<CanvasGroup> group_;
    bool shown_ = true;
};

}  // namespace fb
