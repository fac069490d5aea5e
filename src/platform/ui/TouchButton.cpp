#include "platform/ui/TouchButton.h"

#include "platform/scene/Object.h"
#include "platform/ui/UiImage.h"

namespace fb {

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
