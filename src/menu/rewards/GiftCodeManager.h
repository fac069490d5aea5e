// The gift code panel: a text field, Confirm (pressable while the field holds text) and a
// notice. A matched, unused code is paid and marked used in one save step, the panel
// closes and the reward popup shows what was paid; anything else reads "Invalid gift
// code!". Its link button opens GiftCodeUI, the page where codes are published.
#pragma once
#include <string>

#include "data/rewards/RewardTables.h"
#include "menu/hub/PopupBase.h"

namespace fb {

class Button;
class InputField;
class Text;

class GiftCodeManager : public PopupBase {
public:
    Ref<InputField> input;
    Ref<Text> txtGift;  // the notice
    Ref<Button> btnConfirm;
    GiftCodeInfors codes;  // "tables/GiftCodes", read when the panel is built
    Ref<Object> giftCodeUI;

    void onActivated() override;
    void OnButtonConfirmClick();
    void ShowNotify(const std::string& content);
};

// The link panel: it redeems nothing; Get opens the codes page in the browser.
class GiftCodeUI : public PopupBase {
public:
    static inline const char* urlGift = "https://fiveblades.game/giftcodes";
    Ref<InputField> inputField;
    Ref<Text> txtGift;

    void onActivated() override;
    // This game has no network layer, so it reads as offline.
    void OnClickOk();
};

GiftCodeManager& buildGiftCodeManager(Object& parent);

}  // namespace fb
