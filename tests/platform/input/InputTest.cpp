/*
 * Feeds keyboard, gamepad, mouse, finger and text events to an Input and checks the named buttons,
 * pointers and text it reports. The tests open a frame with beginFrame, pass events through
 * handleEvent or call pressKey, releaseKey and setButtonHeld directly, then read the state back
 * within the same frame. The order matters: down and up last for one frame and are gone after the
 * next beginFrame, while held carries over until the last source lets go.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_touch.h>

#include "platform/input/Input.h"

namespace fb::test {

// What a named button reported on one frame.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Edges& e) {
    return os << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}
Edges edges(const Input& in, std::string_view name) { return {in.buttonDown(name), in.buttonHeld(name), in.buttonUp(name)}; }

SDL_Event keyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

TEST(InputTest, KeyDrivesItsButtonDownHeldUpOnTheRightFrames) {
    Input in;
    in.beginFrame();
    in.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_J));
    EXPECT_EQ(edges(in, "Attack"), (Edges{true, true, false}));
    EXPECT_TRUE(in.keyDown(Key::J));
    in.beginFrame();
    in.handleEvent(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_J, true));  // auto-repeat is not a new press
    EXPECT_EQ(edges(in, "Attack"), (Edges{false, true, false}));
    // keyTyped accepts the repeat that keyDown ignores, so a held key can repeat in text editing
    // without firing its button again.
    EXPECT_TRUE(in.keyTyped(Key::J));
    EXPECT_FALSE(in.keyDown(Key::J));
    in.beginFrame();
    in.handleEvent(keyEvent(SDL_KEYUP, SDL_SCANCODE_J));
    EXPECT_EQ(edges(in, "Attack"), (Edges{false, false, true}));
    in.beginFrame();
    EXPECT_EQ(edges(in, "Attack"), (Edges{false, false, false}));
}

TEST(InputTest, TapInsideOneFrameReportsDownAndUp) {
    Input in;
    in.beginFrame();
    in.pressKey(Key::K);
    in.releaseKey(Key::K);
    // Both edges survive although the key is up again by the time it is read; code that looks only
    // at held would miss such a tap.
    EXPECT_EQ(edges(in, "Jump"), (Edges{true, false, true}));
}

TEST(InputTest, DefaultBindingsCoverEveryNamedButton) {
    struct Case {
        Key key;
        std::string_view button;
    };
    const Case cases[] = {{Key::A, "MoveLeft"}, {Key::Left, "MoveLeft"}, {Key::D, "MoveRight"}, {Key::Right, "MoveRight"},
                          {Key::J, "Attack"},   {Key::K, "Jump"},        {Key::Space, "Jump"},  {Key::L, "Dash"},
                          {Key::U, "Skill1"},   {Key::I, "Skill2"},      {Key::O, "Skill3"},    {Key::P, "Skill4"}};
    for (const Case& c : cases) {
        Input in;
        in.beginFrame();
        in.pressKey(c.key);
        for (std::string_view name : buttons::all)
            EXPECT_EQ(in.buttonHeld(name), name == c.button) << keyName(c.key) << " -> " << name;
    }
}

TEST(InputTest, ButtonStaysHeldWhileAnySourceHoldsIt) {
    Input in;
    in.beginFrame();
    in.pressKey(Key::A);
    in.setButtonHeld("MoveLeft", ButtonSource::Touch, 7, true);
    in.beginFrame();
    in.releaseKey(Key::A);
    // The touch source still holds the button, so letting go of the key gives no up edge; that
    // comes below, when the last source leaves.
    EXPECT_EQ(edges(in, "MoveLeft"), (Edges{false, true, false}));
    in.setButtonHeld("MoveLeft", ButtonSource::Touch, 7, false);
    EXPECT_EQ(edges(in, "MoveLeft"), (Edges{false, false, true}));
}

TEST(InputTest, DisabledButtonIgnoresSourcesAndReturnsWhenEnabled) {
    Input in;
    in.beginFrame();
    in.setButtonEnabled("Skill2", false);
    in.pressKey(Key::I);
    EXPECT_EQ(edges(in, "Skill2"), (Edges{false, false, false}));
    in.beginFrame();
    in.setButtonEnabled("Skill2", true);
    // The key went down a frame earlier and has sent nothing since, yet enabling the button counts
    // as a new press because its source is still held.
    EXPECT_EQ(edges(in, "Skill2"), (Edges{true, true, false}));
    in.beginFrame();
    in.setButtonEnabled("Skill2", false);  // disabling a held button lets go of it
    EXPECT_EQ(edges(in, "Skill2"), (Edges{false, false, true}));
    EXPECT_FALSE(in.buttonEnabled("Skill2"));
}

TEST(InputTest, ResetReleasesUntilEverySourceLetsGo) {
    Input in;
    in.beginFrame();
    in.pressKey(Key::D);
    in.beginFrame();
    // Unlike disabling, which reports up, a reset drops the button without an up edge, so code
    // waiting for the release is not triggered.
    in.resetButton("MoveRight");
    EXPECT_EQ(edges(in, "MoveRight"), (Edges{false, false, false}));
    in.beginFrame();
    EXPECT_FALSE(in.buttonHeld("MoveRight"));  // the key is still down but no longer counts
    in.releaseKey(Key::D);
    in.beginFrame();
    in.pressKey(Key::D);
    EXPECT_EQ(edges(in, "MoveRight"), (Edges{true, true, false}));
}

TEST(InputTest, TextCaptureStopsKeysFromPressingButtons) {
    Input in;
    in.beginFrame();
    in.setTextCapture(true);
    in.pressKey(Key::J);
    EXPECT_FALSE(in.buttonHeld("Attack"));
    // Capture cuts only the link from keys to buttons; the key's own state is still tracked, which
    // lets the button come back below without a new key event.
    EXPECT_TRUE(in.keyHeld(Key::J));
    in.setTextCapture(false);
    EXPECT_TRUE(in.buttonHeld("Attack"));
}

TEST(InputTest, GamepadButtonsAndStickMapToNamedButtons) {
    struct Case {
        Uint8 sdlButton;
        std::string_view button;
    };
    const Case cases[] = {{SDL_CONTROLLER_BUTTON_A, "Jump"},
                          {SDL_CONTROLLER_BUTTON_X, "Attack"},
                          {SDL_CONTROLLER_BUTTON_B, "Dash"},
                          {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Skill1"},
                          {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Skill2"},
                          {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "MoveLeft"},
                          {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "MoveRight"}};
    for (const Case& c : cases) {
        Input in;
        in.beginFrame();
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = c.sdlButton;
        EXPECT_TRUE(in.handleEvent(e));
        EXPECT_EQ(edges(in, c.button), (Edges{true, true, false})) << c.button;
        e.type = SDL_CONTROLLERBUTTONUP;
        in.handleEvent(e);
        EXPECT_FALSE(in.buttonHeld(c.button));
    }

    Input in;
    in.beginFrame();
    auto axis = [&](Uint8 a, Sint16 v) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = a;
        e.caxis.value = v;
        in.handleEvent(e);
    };
    axis(SDL_CONTROLLER_AXIS_LEFTX, -12000);  // inside the dead zone
    EXPECT_FALSE(in.buttonHeld("MoveLeft"));
    // Full deflection is about 32768, so -12000 is some 37% of the way and this is 92%; the
    // threshold lies between them.
    axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_TRUE(in.buttonHeld("MoveLeft"));
    // Swinging straight across, with no centred event between, must still release the old
    // direction.
    axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_FALSE(in.buttonHeld("MoveLeft"));
    EXPECT_TRUE(in.buttonHeld("MoveRight"));
    axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_TRUE(in.buttonHeld("Skill3"));
    EXPECT_TRUE(in.buttonHeld("Skill4"));

    // Start is reported as the Escape key rather than as a named button, so one check serves pad
    // and keyboard.
    SDL_Event start{};
    start.type = SDL_CONTROLLERBUTTONDOWN;
    start.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    in.handleEvent(start);
    EXPECT_TRUE(in.keyDown(Key::Escape));
}

TEST(InputTest, MouseMapsThroughTheLetterboxAndIgnoresTouchCopies) {
    Input in;
    in.setScreen(1920, 1200, 960, 600);  // 16:9 area 1920×1080 with 60-pixel bars; 2 pixels per point
    in.beginFrame();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Window points become pixels (480 × 2 = 960), the bar is taken off y (30 × 2 - 60 = 0), and
    // 1920 pixels over a canvas 1280 wide is 1.5 pixels per unit, so 960 / 1.5 = 640.
    e.button.x = 480;  // pixel 960 -> canvas x 640
    e.button.y = 30;   // pixel 60 -> canvas y 0
    in.handleEvent(e);
    ASSERT_TRUE(in.pointerDown());
    EXPECT_NEAR(in.pointerPosition().x, 640.0f, 1e-3f);
    EXPECT_NEAR(in.pointerPosition().y, 0.0f, 1e-3f);

    in.beginFrame();
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONUP;
    copy.button.button = SDL_BUTTON_LEFT;
    // SDL marks mouse events it makes from touches with this id. Finger events already cover the
    // touch, so accepting the copy would count it twice; here it would end the real mouse's hold.
    copy.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(in.handleEvent(copy));
    EXPECT_TRUE(in.pointerHeld());
}

TEST(InputTest, FingersGetTheirOwnPointers) {
    Input in;
    in.setScreen(1280, 720, 1280, 720);
    in.beginFrame();
    // SDL gives finger positions as fractions of the window, so 0.25 of 1280 becomes 320 and 0.5
    // of 720 becomes 360.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        in.handleEvent(e);
    };
    finger(SDL_FINGERDOWN, 501, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f);
    // The SDL ids 501 and 502 are mapped to the pointer ids 0 and 1.
    ASSERT_EQ(in.pointers().size(), 2u);
    EXPECT_EQ(in.pointer(0)->position, (Vec2{320, 360}));
    EXPECT_EQ(in.pointer(1)->position, (Vec2{960, 360}));
    in.beginFrame();
    finger(SDL_FINGERUP, 501, 0.25f, 0.5f);
    // A lifted finger keeps its pointer through this frame so that up can be read; after the next
    // beginFrame its id is free, while the other finger keeps id 1.
    EXPECT_TRUE(in.pointer(0)->up);
    EXPECT_TRUE(in.pointer(1)->held);
    in.beginFrame();
    finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f);  // the free id 0 is reused
    EXPECT_TRUE(in.pointer(0)->down);
    EXPECT_EQ(in.pointer(0)->position, (Vec2{640, 360}));
}

TEST(InputTest, TextArrivesPerFrame) {
    Input in;
    in.beginFrame();
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "h\xc3\xa9");
    in.handleEvent(e);
    EXPECT_EQ(in.text(), "h\xc3\xa9");
    in.beginFrame();
    EXPECT_EQ(in.text(), "");
}

}  // namespace fb::test
