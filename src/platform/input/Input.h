// The per-frame input state: keys, pointers (mouse and touch, in canvas units), the
// gamepad, typed text, and the named on-screen buttons the game reads.
//
// Each frame: beginFrame(), then the frame's events (handleEvent for SDL, or a script
// player, or the press/release calls directly), then the UI's pointer routing, then the
// game reads. "Down" and "up" mean "went down / up during this frame's intake"; a press
// and release inside one frame reports both.
#pragma once
#include <SDL2/SDL_events.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/draw/Viewport.h"
#include "platform/input/Keys.h"

typedef struct _SDL_GameController SDL_GameController;

namespace fb {

// The game's named on-screen buttons.
namespace buttons {
inline constexpr std::string_view MoveLeft = "MoveLeft";
inline constexpr std::string_view MoveRight = "MoveRight";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Dash = "Dash";
inline constexpr std::string_view Skill1 = "Skill1";
inline constexpr std::string_view Skill2 = "Skill2";
inline constexpr std::string_view Skill3 = "Skill3";
inline constexpr std::string_view Skill4 = "Skill4";
inline constexpr std::array<std::string_view, 9> all = {MoveLeft, MoveRight, Attack, Jump, Dash,
                                                       Skill1,   Skill2,    Skill3, Skill4};
bool isKnown(std::string_view name);
}  // namespace buttons

// Who holds a named button down. A button is held while any holder holds it.
enum class ButtonSource : uint8_t { Key = 1, Pad = 2, Touch = 3, Script = 4 };

// A desktop key that holds a named button.
struct KeyBinding {
    Key key = Key::Unknown;
    std::string button;
};

enum class PadButton : uint8_t { A, B, X, Y, Back, Start, LB, RB, DpadLeft, DpadRight, DpadUp, DpadDown, Count };
enum class PadAxis : uint8_t { LeftX, LeftY, LT, RT, Count };

// Script and recording names of pad buttons and axes ("A", "DpadLeft", "LeftX", "RT").
std::string_view padButtonName(PadButton b);
PadButton padButtonFromName(std::string_view name);  // Count when unknown
std::string_view padAxisName(PadAxis a);
PadAxis padAxisFromName(std::string_view name);      // Count when unknown

struct ScriptEvent;

// One pointer: the mouse or a finger. Id 0 is the mouse or the first finger.
struct Pointer {
    int id = 0;
    Vec2 position;       // canvas units (1280×720 reference, y down)
    Vec2 pressPosition;  // where it last went down
    bool held = false;
    bool down = false;   // went down this frame
    bool up = false;     // went up this frame
};

// Normal and pressed pictures (sprite names) of an on-screen button.
struct ButtonPictures {
    std::string normal;
    std::string pressed;
};

class Input {
public:
    static constexpr float kStickThreshold = 0.5f;    // stick or trigger travel that counts as pressed
    static constexpr float kWheelStep = 40.0f;        // canvas units per wheel notch

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The service the game reads.
    static Input& global();

    // Releases and clears everything (bindings and pictures stay).
    void reset();

    // Sees every raw intake call (keys, repeats, text, pointers, wheel, pad) as the script
    // event that would replay it; named-button holds from scripts and widgets are not raw
    // intake and are not seen. Empty: nobody listens.
    using Recorder = std::function<void(const ScriptEvent&)>;
    void setRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

    // ---- Frame and SDL intake
    void beginFrame();
    long frame() const { return frame_; }
    // Takes one SDL event (keys, text, mouse, touch, controllers). True when used.
    bool handleEvent(const SDL_Event& e);
    // Maps window coordinates to canvas units: the output size in pixels and the window
    // size in points (they differ on high-density displays); letterboxed like the drawing.
    void setScreen(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
    const Viewport& viewport() const { return viewport_; }

    // ---- Keys
    bool keyDown(Key k) const { return keys_[idx(k)].down; }
    bool keyHeld(Key k) const { return keys_[idx(k)].held; }
    bool keyUp(Key k) const { return keys_[idx(k)].up; }
    // Went down or auto-repeated this frame (text editing keys).
    bool keyTyped(Key k) const { return keys_[idx(k)].down || keys_[idx(k)].repeated; }
    void pressKey(Key k, bool repeat = false);
    void releaseKey(Key k);
    // While set (a text field has focus) keys stop driving the named buttons.
    void setTextCapture(bool capture);
    bool textCapture() const { return textCapture_; }

    // ---- Text typed this frame (UTF-8)
    const std::string& text() const { return text_; }
    void addText(std::string_view utf8);

    // ---- Pointers
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* pointer(int id = 0) const;
    // The primary pointer (id 0).
    bool pointerDown() const;
    bool pointerHeld() const;
    bool pointerUp() const;
    Vec2 pointerPosition() const;
    // Wheel scroll this frame in canvas units (positive: content moves down).
    float wheel() const { return wheel_; }
    void pointerPress(Vec2 canvas, int id = 0);
    void pointerMove(Vec2 canvas, int id = 0);
    void pointerRelease(int id = 0);
    void addWheel(float units);

    // ---- Named buttons
    bool buttonDown(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonUp(std::string_view name) const;
    // A source holds or lets go of a button; `index` tells holders of one kind apart
    // (the key, the pad button, the on-screen widget).
    void setButtonHeld(std::string_view name, ButtonSource source, int index, bool held);
    // The sources that took hold of a named button this frame (one bit per ButtonSource,
    // 1 << source): tells a keyboard or pad player from a finger on the screen.
    uint32_t pressSourcesThisFrame() const { return pressSources_; }
    static constexpr uint32_t sourceBit(ButtonSource s) { return 1u << static_cast<unsigned>(s); }
    // A disabled button reports nothing and ignores its sources (going up if it was held).
    void setButtonEnabled(std::string_view name, bool enabled);
    bool buttonEnabled(std::string_view name) const;
    // Lets go of a button: it reads released until every source holding it lets go.
    void resetButton(std::string_view name);
    void setButtonPictures(std::string_view name, std::string normal, std::string pressed);
    const ButtonPictures& buttonPictures(std::string_view name) const;

    // ---- Desktop bindings
    static std::vector<KeyBinding> defaultKeyBindings();
    const std::vector<KeyBinding>& keyBindings() const { return bindings_; }
    void setKeyBindings(std::vector<KeyBinding> bindings);

    // ---- Gamepad (SDL_GameController events land here; tests call these directly)
    void padButton(PadButton b, bool held);
    void padAxis(PadAxis axis, float value);  // -1..1 (triggers 0..1)
    // The named button of a pad button ("" for Start and the unused ones).
    static std::string_view padButtonTarget(PadButton b);

private:
    struct KeyState {
        bool held = false, down = false, up = false, repeated = false;
    };
    struct ButtonState {
        std::string name;
        std::vector<uint32_t> holders;  // source << 16 | index
        bool enabled = true;
        bool suppressed = false;  // reset while held: released until every holder lets go
        bool held = false, down = false, up = false;
        ButtonPictures pictures;
    };

    static int idx(Key k) { return static_cast<int>(k); }
    ButtonState& button(std::string_view name);
    const ButtonState* findButton(std::string_view name) const;
    void refresh(ButtonState& b);
    void applyBindings(Key k, bool held);
    Pointer& pointerSlot(int id);
    Vec2 windowToCanvas(float x, float y) const;
    int fingerPointer(int64_t fingerId, bool create);
    void record(const ScriptEvent& e) const;
    void openController(int deviceIndex);
    void closeController(int instanceId);

    long frame_ = 0;
    std::array<KeyState, kKeyCount> keys_{};
    bool textCapture_ = false;
    std::string text_;
    std::vector<Pointer> pointers_;
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL finger id -> pointer id
    float wheel_ = 0.0f;
    std::vector<ButtonState> buttons_;
    uint32_t pressSources_ = 0;  // sourceBit of every holder that took a button this frame
    std::vector<KeyBinding> bindings_;
    Viewport viewport_;
    float pointToPixel_ = 1.0f;
    std::vector<SDL_GameController*> controllers_;
    Recorder recorder_;
};

}  // namespace fb
