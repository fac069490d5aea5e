// The settings popup: the sound and music switches (saved by the sound manager) and the
// language switch (saved by the language manager). The ads banner shows while it is open.
#pragma once
#include <array>
#include <string>

#include "menu/hub/PopupBase.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;

class SettingUI : public PopupBase {
public:
    Ref<Button> btnClose, btnSound, btnMusic, btnLanguage;
    Ref<Text> txtLanguage;  // the language shown, in its own words
    std::array<std::string, 2> iconSound = {"icon_sound_on", "icon_sound_off"};  // [0] on, [1] muted

    void onStart() override;
    void onActivated() override;
    void onDeactivated() override;

    void OnClickSound();
    void OnClickMusic();
    // Switches to the next supported language.
    void OnClickLanguage();

private:
    void showState();
};

// The popup under `parent`, hidden.
SettingUI& buildSettingUI(Object& parent);

}  // namespace fb
