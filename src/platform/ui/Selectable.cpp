/*
 * Keeps the pressed state of widgets and derives their tint from it, and gates presses and clicks
 * through isInteractable(). The tint is applied at once on a press or release and again every late
 * update, which picks up changes to the flags or to groups above.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace fb {

bool Selectable::isInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Most widgets have no group above them; whether one does is kept until the hierarchy
    // changes, while a group's own settings are read every time.
    const uint64_t version = world().hierarchyVersion();
    // While the version still equals the initial 0, groupAbove_ keeps its initial true, so the
    // groups are consulted rather than skipped.
    if (groupsVersion_ != version) {
        groupsVersion_ = version;
        groupAbove_ = hasCanvasGroup(object());
    }
    return !groupAbove_ || groupsInteractable(object());
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().getComponent<Graphic>();
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!isInteractable()) return;
    pressed_ = true;
    applyTint();
    onPressed.invoke();
}

void Selectable::onPointerUp(const PointerEvent&) {
    // Only a press that was accepted gets a release. Deactivation clears pressed_, so a press cut
    // short that way fires no onReleased.
    if (!pressed_) return;
    pressed_ = false;
    applyTint();
    onReleased.invoke();
}

void Selectable::applyTint() {
    if (Graphic* g = target()) g->stateTint = !isInteractable() ? disabledTint : pressed_ ? pressedTint : normalTint;
}

void Button::onPointerClick(const PointerEvent&) { click(); }

void Button::click() {
    if (isInteractable()) onClick.invoke();
}

void Toggle::setIsOn(bool on, bool notify) {
    // Setting the current value again does nothing, so listeners hear real changes only.
    if (on_ == on) return;
    on_ = on;
    showCheckmark();
    if (notify) onValueChanged.invoke(on_);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (isInteractable()) setIsOn(!on_);
}

void Toggle::showCheckmark() {
    if (Object* c = checkmark.get()) c->setActive(on_);
}

}  // namespace fb
