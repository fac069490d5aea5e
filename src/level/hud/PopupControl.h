// The level's popups: the pause button and the device back key (both only while
// `playing`), and the panels they and the level flow open.
//
// Every other accepted press of the pause button (the 1st, 3rd, ...) goes through a
// full-screen ad after the tutorial; the others open the panel at once.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SceneSlot.h"

namespace fb {

class Button;

class PopupControl : public Component {
public:
    static PopupControl* Ins() { return Slot::get(); }

    Ref<Object> win, gameover, goMoreLive, pause;  // the panels
    Ref<Button> btnPause;
    bool isPause = false;  // flips on each accepted press of the pause button

    // The pause button's press.
    void OnClickPause();
    // Opens the pause panel, after a full-screen ad once the tutorial is done.
    void ShowPauseWithAd();
    void ShowPause();
    bool pauseOpen() const;

    void onCreated() override { Slot::claim(*this); }
    void onStart() override;
    void onUpdate() override;

private:
    using Slot = SceneSlot<PopupControl, SlotRule::newest>;
    void freeze();
};

}  // namespace fb
