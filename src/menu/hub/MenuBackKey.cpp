#include "menu/hub/MenuBackKey.h"

#include "core/save/PrefsKeys.h"
#include "menu/hub/CanvasMenu.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include "platform/store/Preferences.h"

namespace fb {

void MenuBackKey::onUpdate() {
    if (!Input::global().keyDown(Key::Escape)) return;
    // Until the tutorial is over the tours lead the way: every popup then has its own
    // close button (MenuSettings.EveryFirstRunPopupHasItsOwnWayOut).
    if (Preferences::global().getInt(PrefsKeys::IntroStart) <= 2) return;
    CanvasMenu* hub = CanvasMenu::Ins();
    if (!hub || hub->CloseTopPopup()) return;
    if (hub->exit) hub->exit->setActive(true);  // nothing open: offer to quit
}

}  // namespace fb
