// The shared part of widgets the player presses: the interactable flag, the pressed state
// and the tint they give their target graphic (normal, pressed, disabled).
#pragma once
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace fb {

class Graphic;

class Selectable : public Component, public PointerPressHandler {
public:
    bool interactable = true;
    Color normalTint = {1, 1, 1, 1};
    Color pressedTint = {0.78f, 0.78f, 0.78f, 1};
    Color disabledTint = {0.78f, 0.78f, 0.78f, 0.5f};
    // The graphic tinted by the state; empty: the first graphic on this object.
    Ref<Graphic> targetGraphic;

    UiEvent<> onPressed;   // went down on it (while interactable)
    UiEvent<> onReleased;  // the press ended, wherever the pointer is

    // Interactable, active, and no group above says otherwise.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDeactivated() override { pressed_ = false; }
    void onLateUpdate() override { applyTint(); }
    void applyTint();

protected:
    Graphic* target() const;

private:
    bool pressed_ = false;
    mutable uint64_t groupsVersion_ = 0;  // the hierarchy version groupAbove_ was found at
    mutable bool groupAbove_ = true;      // a canvas group on this object or an ancestor
};

// A push button: a click while interactable fires onClick.
class Button : public Selectable, public ClickHandler {
public:
    UiEvent<> onClick;

    void onPointerClick(const PointerEvent& e) override;
    // Clicks it as the player would (nothing when not interactable).
    void click();
};

// An on/off switch; a click flips it. The checkmark object is shown while on.
class Toggle : public Selectable, public ClickHandler {
public:
    Ref<Object> checkmark;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on_; }
    // Sets the state; listeners hear of a change unless `notify` is false.
    void setIsOn(bool on, bool notify = true);
    void onPointerClick(const PointerEvent& e) override;
    void onActivated() override { showCheckmark(); }

private:
    void showCheckmark();
    bool on_ = false;
};

}  // namespace fb
