// The developer cheat panel (developer builds only, FB_DEVELOPER): a small DEV button in
// the menu's corner opens it; its buttons add coins or gems through the hub's wallet, reset
// them, open the next locked level or every level, raise the current hero's level, and
// open the ads test panel. A default build has no such panel and nothing that opens it.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;

class HackControl : public Component {
public:
    static constexpr int kCoins = 1000;  // what btnCoin adds
    static constexpr int kGems = 1000;   // what btnGem adds

    Ref<Button> btnHAck;  // opens the panel
    Ref<Object> popupHack;
    Ref<Button> btnClose, btnGem, btnCoin, btnLvUp, btnOpenMap, btnFullMap, btnResetCoin, btnResetGem;
    Ref<Button> btnAds;   // shows or hides the ads test panel
    Ref<Object> testAds;  // the ads test panel (TestAPI)

    void onStart() override;

    void AddCoin();
    void AddGem();
    void ResetCoin();
    void ResetGem();
    // Opens the first locked level ("DataMap.json"); nothing when none is locked.
    void OpenMap();
    // Opens every level.
    void FullMap();
    // The current hero one level up, unless it is at its maximum.
    void LevelUp();
};

// The DEV button and the panel (hidden) under the menu's canvas.
HackControl& buildHackControl(Object& parent);

}  // namespace fb
