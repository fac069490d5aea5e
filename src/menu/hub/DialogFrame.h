// The look every menu dialog shares: a dimmed screen that swallows the pointer, a
// parchment panel with a title ribbon, a message and up to two buttons.
#pragma once
#include <string>

#include "platform/base/Math.h"

namespace fb {

class Button;
class Object;
class Text;

struct DialogFrame {
    Object* root = nullptr;     // the dialog object (inactive when made)
    Object* content = nullptr;  // the panel that pops in
    Text* message = nullptr;
    Button* yes = nullptr;      // null when not asked for
    Button* no = nullptr;
};

// A dialog under `parent`, hidden; empty button labels leave that button out.
DialogFrame makeDialogFrame(Object& parent, std::string name, std::string title, std::string message,
                            std::string yesLabel, std::string noLabel, Vec2 size = {640, 380});
// Spreads the shown ones of a dialog panel's buttons (BtnYes, BtnNo) over its bottom.
void arrangeButtons(Object& content);
// Pops a dialog's panel in, in real time (for dialogs that are not a PopupBase).
void popInDialog(Object& content);

}  // namespace fb
