// The pause panel: level or survival records, Resume, Quit, the music and sound
// toggles, and Restart. Shown with the time scale at 0; its slide runs in real time.
#pragma once
#include <array>
#include <string>

#include "platform/scene/Component.h"

namespace fb {

class Button;
class Text;
class UiImage;

class Pause : public Component {
public:
    static constexpr float kHiddenX = 1434, kShownX = 640;  // goLeft's slide

    Ref<Button> btnQuit, btnResume, btnSound, btnMusic, btnRestart;
    // Keeps the on-screen controls shown while a keyboard or pad plays (ControlsFade);
    // its text reads "ALWAYS" or "AUTO".
    Ref<Button> btnControls;
    Ref<Text> txtControls;
    Ref<Text> txtLevel, txtRecord, txtHighRecord;
    std::array<std::string, 2> iconSound = {"icon_sound_on", "icon_sound_off"};  // [0] on, [1] off
    Ref<Object> goLeft;  // the sliding panel

    // Opening the panel during the tutorial ("IntroStart" 0) marks it ended (1), so that
    // quitting from here ends it. Resume and Restart take back only that mark of this
    // opening: "IntroStart" never goes below what it was when the panel opened.
    void OnClickResume();
    void OnClickQuit();
    void OnClickRestart();
    void OnClickMusic();
    void OnClickSound();
    void OnClickControls();

    void onStart() override;
    void onActivated() override;
    void onDeactivated() override;

private:
    void showIcons();
    // Takes back this opening's tutorial mark, if it made one.
    void keepTutorial();

    bool markedTutorial_ = false;  // this opening moved "IntroStart" from 0 to 1
};

// The panel's level line: "Level 3 - Stage 1" for level index 2 of map 0.
std::string levelLine(int level, int stage);

}  // namespace fb
