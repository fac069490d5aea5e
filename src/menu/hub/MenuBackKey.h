// The back key (Escape) in the menu: closes the top popup through its own close path.
#pragma once
#include "platform/scene/Component.h"

namespace fb {

class MenuBackKey : public Component {
public:
    void onUpdate() override;
};

}  // namespace fb
