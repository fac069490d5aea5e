#include "platform/ui/TouchButton.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
// The active buttons of every world. A button leaves the list when it is deactivated, which
// the world always does before it destroys an active object.
std::vector<TouchButton*>& live() {
    static std::vector<TouchButton*> buttons;
    return buttons;
}
}  // namespace

std::vector<TouchButton*> TouchButton::activeIn(const World& world) {
    std::vector<TouchButton*> out;
    for (TouchButton* b : live())
        if (&b->world() == &world) out.push_back(b);
    return out;
}

void TouchButton::onActivated() {
    Selectable::onActivated();
    live().push_back(this);
}

void TouchButton::onDeactivated() {
    std::erase(live(), this);
    Selectable::onDeactivated();
}

void TouchButton::onDestroyed() { std::erase(live(), this); }

const std::string& TouchButton::name() const { return buttonName.empty() ? object().name() : buttonName; }

void TouchButton::setState(bool held, bool enabled, const ButtonPictures& pictures) {
    held_ = held;
    enabled_ = enabled;
    pictures_ = pictures;
}

void TouchButton::onLateUpdate() {
    if (auto* img = object().getComponent<UiImage>()) {
        const std::string& pic = held_ && !pictures_.pressed.empty() ? pictures_.pressed : pictures_.normal;
        if (!pic.empty()) img->sprite = pic;
    }
    if (Graphic* g = target()) g->stateTint = !enabled_ || !isInteractable() ? disabledTint : held_ ? pressedTint : normalTint;
}

}  // namespace fb
