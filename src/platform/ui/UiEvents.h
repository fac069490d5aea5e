// The UI's pointer routing: the raycast of the pointer against every graphic, and the
// per-frame delivery of presses, clicks, drags and the wheel to widgets, the focus of
// text fields, and the on-screen buttons' hold state into Input.
//
// Call process() once a frame after the input intake and before the world steps.
#pragma once
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Ref.h"

namespace fb {

class Component;
class Graphic;
class Input;
class InputField;
class Object;
class World;

struct RaycastHit {
    Object* object = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;  // of the graphic's canvas
    const std::string& tag() const;
};

// Every graphic under a screen point (canvas units of the drawing surface), topmost first.
std::vector<RaycastHit> raycastUi(World& world, Vec2 screen);

class UiEvents {
public:
    static UiEvents& global();

    float dragThreshold = 10.0f;  // screen units a press moves before it becomes a drag

    void process(World& world, Input& input);
    // The text field being typed into (set by pressing on it).
    InputField* focused() const;
    void focus(InputField* field);
    // Forgets every press and the focus (a scene change).
    void reset();

private:
    struct Press {
        int pointer = 0;
        Ref<Component> press, click, drag;  // handlers found when it went down
        bool dragging = false;
        bool clickable = true;
        Vec2 last;
    };
    struct Holder {
        std::string name;
        int index = 0;
    };
    void pointerDown(World& world, Press& p, Vec2 at);
    void pointerMoved(Press& p, Vec2 at, Vec2 pressedAt);
    void pointerUp(World& world, Press& p, Vec2 at, Vec2 pressedAt);
    void touchButtons(World& world, Input& input);

    std::vector<Press> presses_;
    std::vector<Holder> holders_;  // on-screen buttons held into Input last frame
    Ref<Component> focus_;
};

}  // namespace fb
