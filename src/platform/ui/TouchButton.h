// An on-screen control of the touch kit: while a pointer holds it, the named button of
// the same name reads held in Input. Its picture (a UiImage on the same object) shows the
// button's normal or pressed sprite from Input::buttonPictures, greyed while disabled.
//
// The name defaults to the object's name, so "Skill1" or a dash button is addressed by
// the name of its scene object in Input::setButtonEnabled.
#pragma once
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"

namespace fb {

class TouchButton : public Selectable {
public:
    std::string buttonName;  // empty: the object's name

    // Every active touch button of `world`, in the order they became active.
    static std::vector<TouchButton*> activeIn(const World& world);

    const std::string& name() const;
    // Set by the event system each frame from Input: whether the named button reads held
    // and enabled, and its pictures.
    bool held() const { return held_; }
    bool buttonEnabled() const { return enabled_; }
    void setState(bool held, bool enabled, const ButtonPictures& pictures);
    // Picture and tint for the current state.
    void onLateUpdate() override;
    void onActivated() override;
    void onDeactivated() override;
    void onDestroyed() override;

private:
    bool held_ = false;
    bool enabled_ = true;
    ButtonPictures pictures_;
};

}  // namespace fb
