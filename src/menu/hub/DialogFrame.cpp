/*
 * Builds the common dialog: a dimmed full-screen root that holds a parchment panel with ribbon,
 * title, message and up to two buttons. The returned frame gives callers the parts they need to
 * wire up or change. The dialog starts hidden, and showing it is left to the caller.
 */
#include "menu/hub/DialogFrame.h"

#include "core/util/MenuWidgets.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiTweens.h"

namespace fb {

DialogFrame makeDialogFrame(Object& parent, std::string name, std::string title, std::string message,
                            std::string yesLabel, std::string noLabel, Vec2 size) {
    DialogFrame f;
    Object& root = uiFill(parent, std::move(name));
    root.addComponent<UiImage>().color = MenuColors::dim;  // catches every press behind it
    f.root = &root;

    Vec2 centre{640, 360};
    Object& content = uiNode(root, "Content", centre, size);
    content.addComponent<UiImage>().sprite = "panel_parchment";
    f.content = &content;
    uiImage(content, "Ribbon", {size.x * 0.5f, 4}, {size.x * 0.8f, 92}, "ribbon_title");
    uiText(content, "Title", {size.x * 0.5f, -2}, {size.x * 0.62f, 52}, std::move(title), 38, MenuColors::gold);

    Text& msg = uiText(content, "Message", {size.x * 0.5f, size.y * 0.44f}, {size.x - 90, size.y * 0.42f},
                       std::move(message), 32, MenuColors::ink);
    msg.outline = 0;
    msg.shadowOffset = {};
    msg.wrap = true;
    f.message = &msg;

    // An empty label means no button, and its field in the frame stays unset. On a panel 600 wide,
    // two buttons sit at x = 420 (yes) and 180 (no); a single one is centred at 300.
    bool two = !yesLabel.empty() && !noLabel.empty();
    float by = size.y - 70;
    if (!yesLabel.empty())
        f.yes = &uiButton(content, "BtnYes", {two ? size.x * 0.7f : size.x * 0.5f, by}, {220, 84}, "button_green",
                          std::move(yesLabel), 34);
    if (!noLabel.empty())
        f.no = &uiButton(content, "BtnNo", {two ? size.x * 0.3f : size.x * 0.5f, by}, {220, 84}, "button_red",
                         std::move(noLabel), 34);
    root.setActive(false);
    return f;
}

// Repeats that placement after a caller has shown or hidden a button. It finds them by the names
// given above, so renaming either one breaks it. It reads each button's own active flag, so it
// also works while the dialog itself is hidden.
void arrangeButtons(Object& content) {
    Object* yes = content.findChild("BtnYes");
    Object* no = content.findChild("BtnNo");
    bool both = yes && no && yes->activeSelf() && no->activeSelf();
    float w = content.getComponent<RectTransform>()->sizeDelta.x;
    if (yes) yes->getComponent<RectTransform>()->anchoredPosition.x = both ? w * 0.7f : w * 0.5f;
    if (no) no->getComponent<RectTransform>()->anchoredPosition.x = both ? w * 0.3f : w * 0.5f;
}

void popInDialog(Object& content) { popIn(content, 0.3f); }

}  // namespace fb
