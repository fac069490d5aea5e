// The shop tour (with "IntroStart" 2 the shop shows it): one panel per shop tab, one
// per click (clicks within 1 s of the last are ignored); the click after the last panel
// ends the tour and the tutorial ("IntroStart" 3).
#pragma once
#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;

class IntroShop : public Component {
public:
    Ref<Button> btnClick;
    std::vector<Ref<Object>> introTab;  // the panels, in order
    int indexClick = 0;
    bool canClick = false;
    // Called with a panel's index whenever it shows (the shop opens the tab it talks about).
    std::function<void(int)> onShow;

    void onStart() override;
    void OnClick();
    // Shown again after its screen was closed mid-tour: the panel it had reached.
    void ShowCurrent();

private:
    void showPanel(int i);
    bool started_ = false;
};

// A tour of `tabs` hint texts (keys) under `parent`, hidden: the shop calls this with its
// tabs. With `pointAtX` (one x per panel, of what it talks about along the top row) each
// panel sits under its tab with a pointer up at it; without, at the bottom.
IntroShop& buildIntroShop(Object& parent, const std::vector<const char*>& tabTextKeys,
                          const std::vector<float>& pointAtX = {});

}  // namespace fb
