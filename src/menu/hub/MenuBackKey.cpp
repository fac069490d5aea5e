#include "menu/hub/MenuBackKey.h"

#include "core/save/PrefsKeys.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"

namespace fb {

void MenuBackKey::onUpdate() {
    if (!Input::global().keyDown(Key::Escape)) return;
    CanvasMenu* hub = CanvasMenu::Ins();
    if (!hub || hub->CloseTopPopup()) return;
    // Nothing open: once the tutorial is over the back key offers to quit.
    if (hub->exit && Preferences::global().getInt(PrefsKeys::IntroStart) > 2) hub->exit->setActive(true);
}

}  // namespace fb
