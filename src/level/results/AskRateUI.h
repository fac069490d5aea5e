// The two-step rating prompt the win panel opens (Win::showRatePrompt): "Do you enjoy the game?", then, after
// Yes, "Rate us": Yes there posts the rating quest, opens the game's store page and stops
// the asking for good ("Rate" 1); No there resets the count ("CountRate" 0).
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;

class AskRateUI : public Component {
public:
    Ref<Button> btnYes, btnNo;
    bool isAsk = true;    // the first panel
    Ref<Object> rateObj;  // the second panel, shown after Yes on the first

    void onStart() override;
    void Close();
    void OnClickYes();
    void OnClickNo();
};

// Both panels under `parent`, hidden; returns the first (the second is its `rateObj`).
AskRateUI& buildAskRate(Object& parent);

}  // namespace fb
