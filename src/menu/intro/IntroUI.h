// The menu tour after the tutorial level (the hub's `goIntro`): five panels, one per
// click (clicks within 0.5 s of the last are ignored): the home, the equipment, the shop,
// the gifts, the achievements; the fifth click ends the tour and points the level
// selection at the equipment ("IntroStart" stays 2 for the upgrade and shop tours).
// The close button ends the whole tutorial at any step ("IntroStart" 3).
#pragma once
#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;

class IntroUI : public Component {
public:
    Ref<Button> btnClose, btnClick;
    Ref<Object> introHome, introEquip, introShop, introGift, introAchie;
    Ref<Object> fill;
    int indexClick = 0;
    bool canClick = false;

    void onStart() override;
    void OnClick();
    void OnClose();

private:
    void showOnly(const Ref<Object>& panel);
};

// The tour under `parent`, hidden.
IntroUI& buildIntroUI(Object& parent);

}  // namespace fb
