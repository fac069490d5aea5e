// The base of the menu's animated popups: shown, it goes on the popup stack and its
// content pops in (0.3 s, out-back, real time); hidden, it pops the stack.
#pragma once
#include "menu/hub/MenuPopup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class PopupBase : public Component, public MenuPopup {
public:
    Ref<Object> content;  // the panel that is animated

    void onActivated() override;
    void onDeactivated() override;
    // Hides the popup (which pops the stack).
    void Close() override;
};

}  // namespace fb
