// The tutorial level's hints (the spawner shows this overlay while "IntroStart" is 0):
// after 5 s a dimmed screen shows how to move; each tap (taps within 1 s of the last are
// ignored) shows the next hint: move, attack, dash, skills; the tap after the last starts
// a 3-2-1 countdown, run by the GameManager, that ends with the overlay hidden.
#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace fb {

class Button;
class Text;

class Intro : public Component {
public:
    Ref<Button> btnClick;  // the whole screen
    Ref<Object> introMove1, introMove2, introAtk, introDash, introSkill;
    Ref<Object> fill;
    Ref<Text> txtCount;
    int indexClick = 0;
    bool canClick = false;

    void onStart() override;
    void OnClick();

private:
    Routine Begin();
    void showOnly(const Ref<Object>& panel);
};

// The overlay under the HUD canvas, hidden.
Intro& buildIntro(Object& canvas);

}  // namespace fb
