// The picture story a new player sees after the first Play ("IntroStart" 0): the
// pictures fade in one by one (0.1 s wait, a fade of `time` s, 1 s each); the skip button
// shows after the sixth picture's turn; skipping, or 2 s after the last picture, starts
// the tutorial level, once.
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class UiImage;

class IntroStory : public Component {
public:
    Ref<Button> btnClose;
    std::vector<Ref<Object>> listStory;  // the pictures, in order (each fades as a group)
    float time = 0.5f;                   // the fade-in of one picture

    void onStart() override;
    // Starts the tutorial level unless it was started already.
    void StartFirstLevel();
    int levelStarts() const { return starts_; }

private:
    Routine Story();
    int starts_ = 0;
};

// The story under `parent`, hidden.
IntroStory& buildIntroStory(Object& parent);

}  // namespace fb
