// The home screen's title art, drawn in the UI layer: the emblem of five blades and the
// game's name with a shine that sweeps across it once enabled.
#pragma once
#include "platform/ui/Graphic.h"

namespace fb {

// Five legendary blades fanned around a warm glow, bobbing gently.
class HomeEmblem : public Graphic {
public:
    HomeEmblem() { raycastTarget = false; }
    void draw(Painter& painter) override;
};

// "FIVE BLADES" over a ribbon; with `shine` a light band sweeps over it every few seconds.
class HomeLogo : public Graphic {
public:
    bool shine = false;
    HomeLogo() { raycastTarget = false; }
    void draw(Painter& painter) override;
};

}  // namespace fb
