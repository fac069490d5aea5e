#include "game/FPSDisplay.h"

#include <cmath>

#include "platform/scene/World.h"

namespace fb {

void FPSDisplay::onUpdate() {
    const float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    smoothed_ = smoothed_ <= 0 ? dt : smoothed_ + (dt - smoothed_) * 0.1f;
    txtFps_ = "FPS: " + std::to_string(std::lround(1.0f / smoothed_));
}

void FPSDisplay::draw(Painter& p) {
    p.setSpace(Space::Screen);
    p.setLayer("UI");
    p.setOrder(1 << 21);  // above everything, the save notice included
    // The bottom-left corner, under the level's move arrows and the menus' buttons (the ads
    // banner takes the bottom centre).
    const Rect box{8, 694, 100, 24};
    p.fillRoundRect(box, 8, Paint::solid({0, 0, 0, 0.55f}));
    TextStyle style = TextStyle::label(16, {0.6f, 1, 0.6f, 1});
    style.rich = false;
    style.align = Align::Center;
    p.text(txtFps_, {box.x + box.w * 0.5f, box.y + 3}, style);
}

void createFPSDisplay(World& world) {
    Object& o = world.createObject("FPSDisplay");
    o.addComponent<FPSDisplay>();
    o.keepAcrossLoads();
}

}  // namespace fb
