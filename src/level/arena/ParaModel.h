// Backgrounds: an endless strip of panels that wraps around the followed camera, and a
// scrolling band whose offset runs on an endless tween that the spawner pauses and resumes.
#pragma once
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/scene/Tween.h"

namespace fb {

class ParaModel : public Component {
public:
    std::vector<Ref<Object>> layers;  // the child panels, filled at start
    float bgSize = 20.0f;             // panel width
    float viewZone = 10.0f;           // wrap when the camera comes this close to an end
    int leftIndex = 0, rightIndex = 0;
    Ref<Object> cameraFollow;         // the transform followed (the camera)
    float parallax = 0.0f;            // share of the camera's motion the strip follows
    std::vector<std::string> materialBG;  // sprite of each background set
    float offsetY = 0.0f;

    void onStart() override;
    void onLateUpdate() override;
    void SetBG(int index);
    // The panels' sprite now.
    const std::string& sprite() const { return sprite_; }

private:
    void scroll(float followX);
    std::string sprite_;
};

// One panel of a strip, drawn in the world under the strip.
class BackgroundPanel : public Drawable {
public:
    Vec2 size{20.0f, 11.0f};  // world size; the bottom edge sits on the panel's origin
    int order = -100;         // further layers lower
    void draw(Painter& painter) override;
};

class RepeatBG : public Component {
public:
    bool isHor = true;
    float timeMove = 0.3f;
    float sign = 1.0f;
    bool isAutoPlay = true;
    Vec2 offset;  // the texture offset now

    void onStart() override;
    void Pause() {
        tween_.pause();
        playing_ = false;
    }
    void Play() {
        tween_.play();
        playing_ = true;
    }
    bool playing() const { return playing_; }

private:
    TweenHandle tween_;
    float value_ = 0.0f;
    bool playing_ = true;
};

}  // namespace fb
