// The home screen: the title comes in, the menu music starts, Play wakes up, then the
// side buttons fade in and the bottom bar (Rate, More) slides up.
#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class HomeEmblem;
class HomeLogo;
class RectTransform;
class UiImage;

class HomeUI : public Component {
public:
    Ref<Button> btnPlay;
    Ref<Object> playHolder;           // breathes while Play waits
    Ref<HomeEmblem> ani;              // the title art that plays aniStart, then aniLoop
    std::string aniStart = "start";   // the title's entrance
    std::string aniLoop = "idle";     // its loop after the entrance
    Ref<Object> logo;
    Ref<HomeLogo> effectLogo;         // the logo's shine
    std::vector<Ref<UiImage>> buttonLeft;
    Ref<RectTransform> btnBot;        // the bar that slides in
    float btnBotShownY = 650.0f;      // its resting height
    Ref<Button> btnRate, btnMore;
    Ref<Object> story;                // the intro story

    void onStart() override;
    // The title animation's completion: after aniStart the logo shows and aniLoop runs.
    void OnAnimationComplete(const std::string& name);
    void OnClickPlay();
    // Posts the rating quest (for a scene binding).
    void SendEventRate();
    const std::string& playingAnimation() const { return playing_; }

private:
    Routine Intro();
    Routine WakeUp();
    void PlayTitle(const std::string& name, bool loop);

    std::string playing_;  // the title animation running
};

// The home screen under `parent`, active.
HomeUI& buildHome(Object& parent);

}  // namespace fb
