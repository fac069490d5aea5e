/*
 * Turns SDL events and direct intake calls into per-frame state for keys, pointers, text, wheel
 * and named buttons. handleEvent translates an event and passes it to the same press, move and
 * release methods that other callers may use directly; these hand a replayable event to the
 * recorder and then change the state. Keys and pad input reach the named buttons through
 * setButtonHeld, which keeps a list of holders per button, and refresh turns that list into held,
 * down and up. beginFrame has to come before a frame's intake, since it wipes the edges of the
 * previous one.
 */
#include "platform/input/Input.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/input/InputScript.h"

namespace fb {

namespace buttons {
bool isKnown(std::string_view name) { return std::find(all.begin(), all.end(), name) != all.end(); }
}  // namespace buttons

namespace {
// Packs source and index into one number, so key 100 and pad index 100 stay different holders: Pad
// (2) with 100 gives 2 * 65536 + 100 = 131172. Only the low 16 bits of the index count.
uint32_t holderId(ButtonSource s, int index) { return static_cast<uint32_t>(s) << 16 | (static_cast<uint32_t>(index) & 0xffff); }

// Pad axes hold buttons with these indices (pad buttons use their own number).
constexpr int kAxisLeft = 100, kAxisRight = 101, kAxisLT = 102, kAxisRT = 103;

// Count means no match; handleEvent then reports the event as unused.
PadButton padFromSdl(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LB;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RB;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        default: return PadButton::Count;
    }
}

PadAxis axisFromSdl(int a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LT;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RT;
        default: return PadAxis::Count;
    }
}
// Indexed by enum value, so the order must follow PadButton. The asserts below catch a wrong
// length, not two swapped names.
constexpr std::string_view kPadButtonNames[] = {"A",  "B",  "X",        "Y",         "Back",   "Start",
                                                "LB", "RB", "DpadLeft", "DpadRight", "DpadUp", "DpadDown"};
constexpr std::string_view kPadAxisNames[] = {"LeftX", "LeftY", "LT", "RT"};
static_assert(std::size(kPadButtonNames) == size_t(PadButton::Count));
static_assert(std::size(kPadAxisNames) == size_t(PadAxis::Count));

ScriptEvent intake(ScriptEvent::Kind kind) {
    ScriptEvent e;
    e.kind = kind;
    return e;
}
}  // namespace

// "Unknown" does not parse back to a button: padButtonFromName returns Count for it.
std::string_view padButtonName(PadButton b) { return b < PadButton::Count ? kPadButtonNames[size_t(b)] : "Unknown"; }
PadButton padButtonFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadButtonNames); ++i)
        if (kPadButtonNames[i] == name) return PadButton(i);
    return PadButton::Count;
}
std::string_view padAxisName(PadAxis a) { return a < PadAxis::Count ? kPadAxisNames[size_t(a)] : "Unknown"; }
PadAxis padAxisFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(kPadAxisNames); ++i)
        if (kPadAxisNames[i] == name) return PadAxis(i);
    return PadAxis::Count;
}

void Input::record(const ScriptEvent& e) const {
    if (recorder_) recorder_(e);
}

Input::Input() : bindings_(defaultKeyBindings()) {}

Input::~Input() {
    // After SDL_Quit the controllers are gone already.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

Input& Input::global() {
    static Input input;
    return input;
}

// Held buttons drop here without reporting up. The button entries themselves stay, because the
// pictures live in them. Finger ids are forgotten, so a finger still on the screen is ignored
// until it goes down again.
void Input::reset() {
    keys_ = {};
    textCapture_ = false;
    text_.clear();
    pointers_.clear();
    fingers_.clear();
    wheel_ = 0.0f;
    pressSources_ = 0;
    for (ButtonState& b : buttons_) {
        b.holders.clear();
        b.enabled = true;
        b.suppressed = b.held = b.down = b.up = false;
    }
}

// ---- Frame and SDL intake

void Input::beginFrame() {
    // Clears what happened during the last frame but leaves held flags and button holders alone,
    // so a key kept down stays held without a new down.
    ++frame_;
    for (KeyState& k : keys_) k.down = k.up = k.repeated = false;
    text_.clear();
    wheel_ = 0.0f;
    // Lifted fingers go; the mouse (id 0) stays so its position is known.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.held && p.id != 0; });
    for (Pointer& p : pointers_) p.down = p.up = false;
    for (ButtonState& b : buttons_) b.down = b.up = false;
    pressSources_ = 0;
}

void Input::setScreen(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    viewport_ = Viewport::fit(outputWidth, outputHeight);
    // Points to pixels, taken from the widths: a 2560 pixel output in a 1280 point window gives 2.
    // A zero width falls back to 1 instead of dividing by it.
    pointToPixel_ = windowWidth > 0 ? float(outputWidth) / float(windowWidth) : 1.0f;
}

Vec2 Input::windowToCanvas(float x, float y) const { return viewport_.pixelToCanvas(Vec2{x, y} * pointToPixel_); }

bool Input::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: pressKey(keyFromScancode(e.key.keysym.scancode), e.key.repeat != 0); return true;
        case SDL_KEYUP: releaseKey(keyFromScancode(e.key.keysym.scancode)); return true;
        case SDL_TEXTINPUT: addText(e.text.text); return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as fingers; their mouse copies are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            if (e.type == SDL_MOUSEBUTTONDOWN) pointerPress(windowToCanvas(float(e.button.x), float(e.button.y)), 0);
            else {
                // Moves first, so the pointer ends at the place of the release even if no motion
                // event came before it.
                pointerMove(windowToCanvas(float(e.button.x), float(e.button.y)), 0);
                pointerRelease(0);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
            pointerMove(windowToCanvas(float(e.motion.x), float(e.motion.y)), 0);
            return true;
        case SDL_MOUSEWHEEL: {
            // SDL gives flipped wheels the opposite sign; this undoes it. One notch with y = 1
            // becomes 40 units, or -40 when flipped.
            float notches = float(e.wheel.y) * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            addWheel(notches * kWheelStep);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the whole output, bars included.
            Vec2 output = viewport_.pixels.min() * 2.0f + viewport_.pixels.size();
            Vec2 canvas = viewport_.pixelToCanvas({e.tfinger.x * output.x, e.tfinger.y * output.y});
            // Only a finger going down may get a new pointer id. Motion or lifting of an unmapped
            // finger yields -1 and is dropped.
            int id = fingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return false;
            if (e.type == SDL_FINGERDOWN) pointerPress(canvas, id);
            else pointerMove(canvas, id);
            if (e.type == SDL_FINGERUP) {
                pointerRelease(id);
                // Frees the mapping at once, while the pointer itself stays with up set until the
                // next beginFrame.
                std::erase_if(fingers_, [&](auto& f) { return f.first == e.tfinger.fingerId; });
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b = padFromSdl(e.cbutton.button);
            if (b == PadButton::Count) return false;
            padButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            PadAxis a = axisFromSdl(e.caxis.axis);
            if (a == PadAxis::Count) return false;
            // SDL axes run from -32768 to 32767, so the lowest value would come out just below -1
            // without the clamp.
            padAxis(a, std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f));
            return true;
        }
        default: return false;
    }
}

void Input::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) controllers_.push_back(c);
}

// SDL names a removed controller by instance id, whereas the added event carries a device index,
// so the open controllers are searched for the matching id.
void Input::closeController(int instanceId) {
    std::erase_if(controllers_, [&](SDL_GameController* c) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instanceId) return false;
        SDL_GameControllerClose(c);
        return true;
    });
}

// ---- Keys

void Input::pressKey(Key k, bool repeat) {
    if (k == Key::Unknown) return;
    KeyState& s = keys_[idx(k)];
    // A key already held takes no second press: a repeat just sets repeated, which keyTyped reads,
    // and the named buttons are not touched.
    if (s.held) {
        if (repeat) {
            s.repeated = true;
            ScriptEvent e = intake(ScriptEvent::Kind::KeyRepeat);
            e.key = k;
            record(e);
        }
        return;
    }
    ScriptEvent e = intake(ScriptEvent::Kind::KeyDown);
    e.key = k;
    record(e);
    s.held = s.down = true;
    applyBindings(k, true);
}

void Input::releaseKey(Key k) {
    KeyState& s = keys_[idx(k)];
    // A release without a press is ignored and not recorded, so up is reported only for a key that
    // was held.
    if (k == Key::Unknown || !s.held) return;
    ScriptEvent e = intake(ScriptEvent::Kind::KeyUp);
    e.key = k;
    record(e);
    s.held = false;
    s.up = true;
    applyBindings(k, false);
}

void Input::applyBindings(Key k, bool held) {
    // One key may drive several buttons. During text capture a press arrives here as not held,
    // while a release passes as usual, so a button cannot stay stuck on a key let go while typing.
    for (const KeyBinding& b : bindings_)
        if (b.key == k) setButtonHeld(b.button, ButtonSource::Key, idx(k), held && !textCapture_);
}

// The flag changes before the held keys are applied again, and applyBindings reads it. With J
// held, turning capture on makes Attack go up; turning it off while J is still held makes it go
// down again.
void Input::setTextCapture(bool capture) {
    if (textCapture_ == capture) return;
    textCapture_ = capture;
    for (int k = 1; k < kKeyCount; ++k)
        if (keys_[k].held) applyBindings(static_cast<Key>(k), true);
}

// ---- Pointers

Pointer& Input::pointerSlot(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    Pointer fresh;
    fresh.id = id;
    pointers_.push_back(fresh);
    // Sorting keeps pointers() in id order but moves entries, hence the second search. A returned
    // reference holds only until the list next changes.
    std::sort(pointers_.begin(), pointers_.end(), [](const Pointer& a, const Pointer& b) { return a.id < b.id; });
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    return pointers_.back();
}

const Pointer* Input::pointer(int id) const {
    for (const Pointer& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Pointer 0 does not exist before its first event; these four then read false, or a default
// position.
bool Input::pointerDown() const { return pointer(0) && pointer(0)->down; }
bool Input::pointerHeld() const { return pointer(0) && pointer(0)->held; }
bool Input::pointerUp() const { return pointer(0) && pointer(0)->up; }
Vec2 Input::pointerPosition() const { return pointer(0) ? pointer(0)->position : Vec2{}; }

void Input::addText(std::string_view utf8) {
    // Empty text is dropped before recording, so it leaves no event behind.
    if (utf8.empty()) return;
    ScriptEvent e = intake(ScriptEvent::Kind::Text);
    e.text = utf8;
    record(e);
    text_ += utf8;
}

void Input::addWheel(float units) {
    ScriptEvent e = intake(ScriptEvent::Kind::Wheel);
    e.value = units;
    record(e);
    // Adds up within a frame: two notches of 40 read as 80.
    wheel_ += units;
}

void Input::pointerPress(Vec2 canvas, int id) {
    ScriptEvent e = intake(ScriptEvent::Kind::PointerDown);
    e.hasPosition = true;
    e.position = canvas;
    e.pointer = id;
    record(e);
    Pointer& p = pointerSlot(id);
    p.position = p.pressPosition = canvas;
    // A second press on a held pointer moves its position and pressPosition but does not report
    // another down.
    if (!p.held) p.down = true;
    p.held = true;
}

void Input::pointerMove(Vec2 canvas, int id) {
    // Asked before pointerSlot creates the entry. Otherwise a first move landing on a new
    // pointer's default position would look like no movement and go unrecorded.
    bool known = pointer(id) != nullptr;
    Pointer& p = pointerSlot(id);
    if (known && p.position.x == canvas.x && p.position.y == canvas.y) return;
    ScriptEvent e = intake(ScriptEvent::Kind::PointerMove);
    e.hasPosition = true;
    e.position = canvas;
    e.pointer = id;
    record(e);
    p.position = canvas;
}

void Input::pointerRelease(int id) {
    Pointer& p = pointerSlot(id);
    // An unknown id has just been given an unheld slot by pointerSlot, so it stops here too, with
    // nothing recorded.
    if (!p.held) return;
    ScriptEvent e = intake(ScriptEvent::Kind::PointerUp);
    e.pointer = id;
    record(e);
    p.held = false;
    p.up = true;
}

// Returns the id already given to this finger, or the lowest free one if create is set. Two
// fingers get 0 and 1; if the first lifts and a third lands, it gets 0 while the second keeps 1.
// With the mouse button held on 0, a first finger gets 1.
int Input::fingerPointer(int64_t fingerId, bool create) {
    for (auto& [finger, id] : fingers_)
        if (finger == fingerId) return id;
    if (!create) return -1;
    int id = 0;
    auto taken = [&](int candidate) {
        const Pointer* p = pointer(candidate);
        if (p && p->held) return true;
        return std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == candidate; });
    };
    while (taken(id)) ++id;
    fingers_.emplace_back(fingerId, id);
    return id;
}

// ---- Named buttons

Input::ButtonState& Input::button(std::string_view name) {
    // Creates the button on first use, so a name needs no registration. Adding one can move the
    // others in memory, so the reference must not be kept across another call that may add a
    // button.
    for (ButtonState& b : buttons_)
        if (b.name == name) return b;
    ButtonState fresh;
    fresh.name = std::string(name);
    buttons_.push_back(std::move(fresh));
    return buttons_.back();
}

// The reading methods use this lookup, so asking about an unknown name does not create a button.
const Input::ButtonState* Input::findButton(std::string_view name) const {
    for (const ButtonState& b : buttons_)
        if (b.name == name) return &b;
    return nullptr;
}

bool Input::buttonDown(std::string_view name) const {
    const ButtonState* b = findButton(name);
    return b && b->down;
}
bool Input::buttonHeld(std::string_view name) const {
    const ButtonState* b = findButton(name);
    return b && b->held;
}
bool Input::buttonUp(std::string_view name) const {
    const ButtonState* b = findButton(name);
    return b && b->up;
}

// Works out held from the holders, the enabled flag and suppression, and sets an edge when it
// changes. It never clears down or up, so a press and release in one frame leave both set. With a
// key and a pad button holding Attack, letting go of one changes nothing.
void Input::refresh(ButtonState& b) {
    bool any = !b.holders.empty();
    if (!any) b.suppressed = false;
    bool held = b.enabled && !b.suppressed && any;
    if (held && !b.held) b.down = true;
    if (!held && b.held) b.up = true;
    b.held = held;
}

void Input::setButtonHeld(std::string_view name, ButtonSource source, int index, bool held) {
    ButtonState& b = button(name);
    uint32_t id = holderId(source, index);
    auto it = std::find(b.holders.begin(), b.holders.end(), id);
    // The same holder is added once, however often it reports: a trigger sending 0.6, 0.7 and 0.8
    // makes one press. The source bit is set for a new holder even if the button is already held
    // or disabled.
    if (held && it == b.holders.end()) {
        b.holders.push_back(id);
        pressSources_ |= sourceBit(source);
    }
    if (!held && it != b.holders.end()) b.holders.erase(it);
    refresh(b);
}

void Input::setButtonEnabled(std::string_view name, bool enabled) {
    ButtonState& b = button(name);
    // Holders are still tracked while the button is disabled, so enabling it with a key still down
    // reports a fresh down.
    b.enabled = enabled;
    refresh(b);
}

bool Input::buttonEnabled(std::string_view name) const {
    const ButtonState* b = findButton(name);
    // A name that was never used counts as enabled.
    return !b || b->enabled;
}

void Input::resetButton(std::string_view name) {
    ButtonState& b = button(name);
    // Suppresses only when something holds the button. With no holders, a set flag would survive
    // until the next press and swallow it.
    b.suppressed = !b.holders.empty();
    // Clears the edges directly instead of calling refresh, so the reset does not show as an up.
    b.held = b.down = b.up = false;
}

void Input::setButtonPictures(std::string_view name, std::string normal, std::string pressed) {
    button(name).pictures = {std::move(normal), std::move(pressed)};
}

const ButtonPictures& Input::buttonPictures(std::string_view name) const {
    // Static, so the reference returned for an unknown button stays valid after the call.
    static const ButtonPictures none;
    const ButtonState* b = findButton(name);
    return b ? b->pictures : none;
}

// ---- Bindings

std::vector<KeyBinding> Input::defaultKeyBindings() {
    // Two keys on one button are separate holders: with A and Left both down, MoveLeft stays held
    // until both are up.
    return {
        {Key::A, "MoveLeft"},  {Key::Left, "MoveLeft"}, {Key::D, "MoveRight"}, {Key::Right, "MoveRight"},
        {Key::J, "Attack"},    {Key::K, "Jump"},        {Key::Space, "Jump"},  {Key::L, "Dash"},
        {Key::U, "Skill1"},    {Key::I, "Skill2"},      {Key::O, "Skill3"},    {Key::P, "Skill4"},
    };
}

void Input::setKeyBindings(std::vector<KeyBinding> bindings) {
    // Held keys let go through the old table first. After the swap a removed binding could no
    // longer be found, and its button would stay held. A key bound to the same button in both
    // tables can therefore report up and down in this frame.
    for (int k = 1; k < kKeyCount; ++k)
        if (keys_[k].held) applyBindings(static_cast<Key>(k), false);
    bindings_ = std::move(bindings);
    for (int k = 1; k < kKeyCount; ++k)
        if (keys_[k].held) applyBindings(static_cast<Key>(k), true);
}

// ---- Gamepad

std::string_view Input::padButtonTarget(PadButton b) {
    switch (b) {
        case PadButton::A: return buttons::Jump;
        case PadButton::X: return buttons::Attack;
        case PadButton::B: return buttons::Dash;
        case PadButton::LB: return buttons::Skill1;
        case PadButton::RB: return buttons::Skill2;
        case PadButton::DpadLeft: return buttons::MoveLeft;
        case PadButton::DpadRight: return buttons::MoveRight;
        default: return {};
    }
}

void Input::padButton(PadButton b, bool held) {
    if (b >= PadButton::Count) return;
    ScriptEvent e = intake(held ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp);
    e.pad = int(b);
    record(e);
    // Start stands for Escape; its key intake is the pad's, not a recorded key.
    Recorder quiet = std::exchange(recorder_, {});
    if (b == PadButton::Start) {
        // Goes through the normal key path, so Escape shows up in keyDown and keyHeld and any
        // binding on it applies.
        held ? pressKey(Key::Escape) : releaseKey(Key::Escape);
        // Must be put back on this early return as well, or recording would end with the first use
        // of Start.
        recorder_ = std::move(quiet);
        return;
    }
    recorder_ = std::move(quiet);
    std::string_view target = padButtonTarget(b);
    // The index is the PadButton value, at most 11, so it cannot meet the axis indices that start
    // at 100.
    if (!target.empty()) setButtonHeld(target, ButtonSource::Pad, static_cast<int>(b), held);
}

void Input::padAxis(PadAxis axis, float value) {
    if (axis >= PadAxis::Count) return;
    ScriptEvent e = intake(ScriptEvent::Kind::PadAxis);
    e.pad = int(axis);
    e.value = value;
    // Recorded on each call, including LeftY and small moves that change no button.
    record(e);
    switch (axis) {
        case PadAxis::LeftX:
            // Both directions are set on each move, so a jump from -0.8 to 0.9 releases MoveLeft
            // and holds MoveRight in one call. Exactly 0.5 does not count as pressed.
            setButtonHeld(buttons::MoveLeft, ButtonSource::Pad, kAxisLeft, value < -kStickThreshold);
            setButtonHeld(buttons::MoveRight, ButtonSource::Pad, kAxisRight, value > kStickThreshold);
            break;
        case PadAxis::LT: setButtonHeld(buttons::Skill3, ButtonSource::Pad, kAxisLT, value > kStickThreshold); break;
        case PadAxis::RT: setButtonHeld(buttons::Skill4, ButtonSource::Pad, kAxisRT, value > kStickThreshold); break;
        default: break;
    }
}

}  // namespace fb
