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
    p.fillRoundRect({8, 8, 118, 30}, 8, Paint::solid({0, 0, 0, 0.55f}));
    TextStyle style = TextStyle::label(18, {0.6f, 1, 0.6f, 1});
    style.rich = false;
    p.text(txtFps_, {18, 12}, style);
}

void createFPSDisplay(World& world) {
    Object& o = world.createObject("FPSDisplay");
    o.addComponent<FPSDisplay>();
    o.keepAcrossLoads();
}

}  // namespace fb
