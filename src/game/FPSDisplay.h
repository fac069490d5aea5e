// The frame counter of --fps: "FPS: 60" in the bottom-left corner of every screen, from the
// real frame time smoothed over about ten frames. It lives on an object kept across scene
// loads; off unless asked for.
#pragma once
#include <string>

#include "platform/render/Drawable.h"

namespace fb {

class FPSDisplay : public Drawable {
public:
    void onUpdate() override;
    void draw(Painter& painter) override;

    // "FPS: " and the smoothed rate, no decimals ("FPS: 0" before the first frame).
    const std::string& txtFps() const { return txtFps_; }

private:
    float smoothed_ = 0;  // seconds per frame
    std::string txtFps_ = "FPS: 0";
};

// Creates the counter's object in `world`, kept across scene loads.
void createFPSDisplay(World& world);

}  // namespace fb
