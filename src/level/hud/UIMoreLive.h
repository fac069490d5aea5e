// The revive offer after the hero's death: Yes plays a rewarded video and revives the
// hero with `perHp` per cent of its hit points once it was watched to the end (a skipped
// or failed video changes nothing); No shows a full-screen ad and then the game-over
// panel. The offer comes once per life unless the player declines.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class Button;

class UIMoreLive : public Component {
public:
    bool isRevied = false;  // the offer of this life was taken
    Ref<Button> btnYes, btnNo;
    int perHp = 50;         // per cent of the maximum hit points restored

    void OnClickYes();
    void OnClickNo();

    void onStart() override;

private:
    void setRevied(bool revived);
};

}  // namespace fb
