// The notice that progress could not be saved: a banner over every screen, saying why,
// from a failed save until every file that failed has been saved again (the game keeps
// running and tries again at its next save). It lives on an object kept across scene
// loads.
#pragma once
#include "platform/render/Drawable.h"

namespace fb {

class SaveNotice : public Drawable {
public:
    static constexpr const char* kTitle = "Progress could not be saved";

    // Whether the banner shows now.
    static bool shown();

    void draw(Painter& painter) override;
};

// Creates the notice's object in `world`, kept across scene loads.
void createSaveNotice(World& world);

}  // namespace fb
