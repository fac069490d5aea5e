// The back key (Escape) in the menu, once the tutorial is over ("IntroStart" 3; before,
// it does nothing): closes the top popup through its own close path (the quit panel among
// them); with none open it opens the quit panel (the hub's `exit`).
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class MenuBackKey : public Component {
public:
    void onUpdate() override;
};

}  // namespace fb
