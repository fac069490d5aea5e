// A plain stage for pictures of the hero: sky, ruins and ground tiles in world space,
// the ground's top at y = 0.
#pragma once
#include <cmath>

#include "core/art/GameArt.h"
#include "platform/render/Drawable.h"

namespace fb::test {

class TestStage : public Drawable {
public:
    void draw(Painter& p) override {
        const Rect view = p.camera().visibleWorld();
        p.setSpace(Space::World);
        p.setLayer("Background");
        Sprites::draw("bg_sky", p, view);
        p.setOrder(1);
        Sprites::draw("bg_ruins", p, {view.x, -0.2f, view.w, view.h * 0.45f});
        p.setLayer("Land");
        for (float x = std::floor(view.x); x < view.x + view.w; x += 2.0f)
            Sprites::draw("ground_tile", p, {x, view.y, 2.0f, -view.y});
    }
};

}  // namespace fb::test
