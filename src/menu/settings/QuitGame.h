// The quit panel the back key offers on the menu when no popup is open and the tutorial
// is over: Yes ends the game, No (or the back key again) closes the panel.
#pragma once
#include "menu/hub/PopupBase.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;

class QuitGame : public PopupBase {
public:
    Ref<Button> btnYes, btnNo;
    Ref<Text> txt;

    void onStart() override;
};

// The panel under `parent`, hidden.
QuitGame& buildQuitGame(Object& parent);

}  // namespace fb
