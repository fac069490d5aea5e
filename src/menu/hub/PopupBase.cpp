/*
 * Activation and deactivation alone drive the popup stack here, so Close() merely hides the object
 * and must not pop by itself.
 */
#include "menu/hub/PopupBase.h"

#include "menu/hub/CanvasMenu.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiTweens.h"

namespace fb {

void PopupBase::onActivated() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Push(object());
    if (content) popIn(*content, 0.3f);
}

void PopupBase::onDeactivated() {
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->Pop();
}

void PopupBase::Close() { object().setActive(false); }

}  // namespace fb
