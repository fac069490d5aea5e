// What the splash and the menu scene show while their screens are still to come:
// the game's backdrop and title.
#pragma once
#include <string>

#include "platform/render/Drawable.h"

namespace fb {

class TitleView : public Drawable {
public:
    std::string background = "bg_menu";  // sprite stretched over the canvas
    std::string subtitle;                 // small line under the title
    void draw(Painter& painter) override;
};

}  // namespace fb
