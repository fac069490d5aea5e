#include "menu/hub/MenuBackKey.h"

#include "menu/hub/CanvasMenu.h"
#include "platform/input/Input.h"

namespace fb {

void MenuBackKey::onUpdate() {
    if (!Input::global().keyDown(Key::Escape)) return;
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->CloseTopPopup();
}

}  // namespace fb
