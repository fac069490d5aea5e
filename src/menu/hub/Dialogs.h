// The small dialogs the menu screens share. Each goes on the popup stack when shown and
// comes off it exactly once, by whichever of its close paths is taken (the back key takes
// Close()).
#pragma once
#include <functional>
#include <string>

#include "menu/hub/MenuPopup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;

// "Do you want to buy more coin?" Yes leads to the shop's in-app tab (shown only while a
// shop exists); No closes.
class DialogBuyCoin : public Component, public MenuPopup {
public:
    Ref<Button> btnYes, btnNo;
    Ref<Text> txtContent;
    Ref<Object> content;  // the panel that pops in
    int id = 0;           // 0 coin, 1 gem, anything else energy

    void onActivated() override;
    // Stores the currency, sets the question and shows the dialog.
    void SetText(int id);
    void Close() override;
};

// A yes/no confirmation with an action for Yes; it pops the stack when hidden.
class DialogBuyHero : public Component, public MenuPopup {
public:
    Ref<Button> btnYes, btnNo;
    Ref<Object> content;
    std::function<void()> callBack;

    void onActivated() override;
    void onDeactivated() override;
    // Stores the action and shows the dialog.
    void SetCallBack(std::function<void()> action);
    void Close() override;
};

// Shown when the bag is full. Yes opens the equipment screen (shown only while it exists);
// No closes and, when a level was about to start (isPlay), starts it anyway; the corner
// cancel closes without starting anything.
class DialogSlot : public Component, public MenuPopup {
public:
    Ref<Button> btnYes, btnNo, btnCancel;
    Ref<Object> content;
    bool isPlay = false;  // set by the briefing's Play; cleared by every close

    void onActivated() override;
    void OnClickNo();
    // Closes without starting anything.
    void Close() override;
};

// The reward after a rewarded video of the shop's free offer: Yes credits `gem` coins.
// Every close pays, once.
class DialogWatchVideo : public Component, public MenuPopup {
public:
    Ref<Button> btnYes;
    Ref<Text> txt;
    Ref<Object> content;
    std::string des = "You received";  // shown before the amount
    int gem = 200;                      // the reward, credited as coins

    void onActivated() override;
    void Close() override;

private:
    bool paid_ = false;  // this showing has paid
};

// Builders: each dialog hidden under `parent`, wired to the hub.
DialogBuyCoin& buildDialogBuyCoin(Object& parent);
DialogBuyHero& buildDialogBuyHero(Object& parent);
DialogSlot& buildDialogSlot(Object& parent);
DialogWatchVideo& buildDialogWatchVideo(Object& parent);

}  // namespace fb
