// The developer panel of the ads facade: one button per operation and a status line
// that tells what was asked (and, from the callbacks, what came back). Developer builds
// only (FB_DEVELOPER): the menu's cheat panel opens it.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class Text;

class TestAPI : public Component {
public:
    Ref<Text> TxtStatus;

    // Builds the panel (six buttons and the status line) under a UI object or canvas.
    static TestAPI& build(Object& parent);

    void OnShowBanner();
    void OnHideBanner();
    void OnShowFull();
    void OnShowReward();
    void OnGotoGame();
    void OnGotoStore();

private:
    void status(const char* text);
};

}  // namespace fb
