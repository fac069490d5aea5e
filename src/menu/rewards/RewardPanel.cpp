/*
 * Supplies the parts the reward screens share: a hidden panel, the popup for a paid claim and the
 * look of a disabled button. Callers add their own component to the returned root and wire the
 * close button themselves.
 */
#include "menu/rewards/RewardPanel.h"

#include "core/util/MenuWidgets.h"
#include "menu/hub/CanvasMenu.h"
#include "menu/hub/RewardPopup.h"
#include "platform/scene/World.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace fb {

RewardPanel makeRewardPanel(Object& parent, std::string name, std::string title, Vec2 size) {
    RewardPanel p;
    Object& root = uiFill(parent, std::move(name));
    root.addComponent<UiImage>().color = MenuColors::dim;  // catches every press behind it
    p.root = &root;
    Object& content = uiNode(root, "Content", {640, 372}, size);
    content.addComponent<UiImage>().sprite = "panel_parchment";
    p.content = &content;
    // Placed from the panel's size: at a width of 1160 the ribbon is centred at 580 and the close
    // button at 1116.
    uiImage(content, "Ribbon", {size.x * 0.5f, 4}, {460, 92}, "ribbon_title");
    uiText(content, "Title", {size.x * 0.5f, -2}, {340, 52}, std::move(title), 38, MenuColors::gold);
    p.close = &uiButton(content, "BtnClose", {size.x - 44, 44}, {72, 72}, "button_red", "X", 36);
    root.setActive(false);
    return p;
}

void showPaid(World& world, const std::string& title, const std::vector<ItemClameInfo>& slots) {
    // The hub's coin text is refreshed even if the world has no reward popup.
    if (CanvasMenu* hub = CanvasMenu::Ins()) hub->SetTextCoin();
    if (RewardPopup* popup = findRewardPopup(world)) popup->Show(title, slots);
}

void setPressable(Button& button, bool on) {
    button.interactable = on;
    if (Text* label = buttonLabel(button)) label->color.a = on ? 1.0f : 0.5f;
}

}  // namespace fb
