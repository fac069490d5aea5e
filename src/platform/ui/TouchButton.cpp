#include "platform/ui/TouchButton.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/UiImage.h"

namespace fb {

namespace {
// The active buttons of every world, as weak handles: one that goes away reads as empty.
std::vector<Ref<TouchButton>>& live() {
    static std::vector<Ref<TouchButton>> buttons;
    return buttons;
}
}  // namespace

std::vector<TouchButton*> TouchButton::activeIn(const World& world) {
    std::erase_if(live(), [](const Ref<TouchButton>& r) { return !r; });
    std::vector<TouchButton*> out;
    for (const Ref<TouchButton>& r : live())
        if (&r->world() == &world) out.push_back(r.get());
    return out;
}

void TouchButton::onActivated() {
    Selectable::onActivated();
    live().emplace_back(this);
}

void TouchButton::onDeactivated() {
    std::erase_if(live(), [this](const Ref<TouchButton>& r) { return !r || r.get() == this; });
    Selectable::onDeactivated();
}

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
