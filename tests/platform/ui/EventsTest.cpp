/*
 * Checks how pointer input reaches widgets: clicks, groups and masks that gate them, on-screen
 * buttons and scrolling. Tests lay out widgets on the fixture's canvas, feed pointer steps through
 * tap() or a function passed to frame(), then read click counters, button states or scroll
 * offsets. The down and up states belong to a single frame, so they have to be read after each
 * frame() call. Rectangles are x, y, width and height, relative to the parent.
 */
#include "UiFixture.h"
#include "platform/input/InputScript.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchButton.h"

namespace fb::test {

using EventsTest = UiFixture;

TEST_F(EventsTest, ClickGoesToTheTopmostWidgetOnly) {
    int below = 0, above = 0;
    // The rectangles overlap in x 150 to 300 and y 120 to 200: (200, 150) is in both, (120, 110)
    // only in the lower one.
    button("below", {100, 100, 200, 100}, &below);
    button("above", {150, 120, 200, 100}, &above);
    tap({200, 150});  // over both
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    tap({120, 110});  // only the lower one
    EXPECT_EQ(below, 1);
}

TEST_F(EventsTest, PressOnAChildGraphicClicksTheButtonAbove) {
    int clicks = 0;
    Button& b = button("button", {100, 100, 200, 100}, &clicks);
    // The icon covers 110 to 160 in both directions, so the tap at (120, 120) hits it first. It
    // has no click handling of its own, and the click goes up to the button that holds it.
    panel("icon", {10, 10, 50, 50}, &b.object());
    tap({120, 120});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, ReleasingElsewhereOrDraggingCancelsTheClick) {
    int clicks = 0;
    button("button", {100, 100, 200, 100}, &clicks);
    frame([](Input& in) { in.pointerPress({150, 150}); });
    // The move and the release arrive in the same frame, and the pointer ends far outside the
    // button.
    frame([](Input& in) {
        in.pointerMove({500, 500});
        in.pointerRelease();
    });
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, InertWidgetsStillCatchThePointer) {
    int below = 0, above = 0;
    button("below", {100, 100, 200, 100}, &below);
    Button& top = button("above", {100, 100, 200, 100}, &above);
    // The disabled button is still the topmost hit, so it swallows the tap instead of passing it
    // down. The zero sum covers both counters.
    top.interactable = false;
    tap({150, 150});
    EXPECT_EQ(above + below, 0);
}

TEST_F(EventsTest, CanvasGroupsGateInteractionAndThePointer) {
    int below = 0, above = 0;
    button("below", {100, 100, 200, 100}, &below);
    Object& group = createUiObject(world, "group", &canvasObject);
    // Stretched over the canvas, the group leaves its child at the same canvas position as the
    // lower button, so one tap point serves both.
    group.getComponent<RectTransform>()->stretch();
    CanvasGroup& g = group.addComponent<CanvasGroup>();
    Button& top = button("above", {100, 100, 200, 100}, &above, &group);

    g.interactable = false;  // inert, but it still covers the lower button
    tap({150, 150});
    EXPECT_EQ(above + below, 0);
    EXPECT_FALSE(top.isInteractable());

    // The group is still not interactable at this point, so the upper button gets no click either.
    g.blocksPointer = false;  // the pointer goes through to the lower button
    tap({150, 150});
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);

    g.interactable = true;
    g.blocksPointer = true;
    // Half transparency does not stop clicks; it only scales the alpha the button's image is drawn
    // with.
    g.alpha = 0.5f;
    tap({150, 150});
    EXPECT_EQ(above, 1);
    EXPECT_FLOAT_EQ(top.object().getComponent<UiImage>()->drawColor().a, 0.5f);
}

// A button remembers whether a group is above it until the hierarchy changes: a group added
// above it later, a move under a group and the group's removal are all seen at once.
TEST_F(EventsTest, GroupsAddedOrLeftLaterStillGateAButton) {
    int clicks = 0;
    Object& holder = createUiObject(world, "holder", &canvasObject);
    holder.getComponent<RectTransform>()->stretch();
    Button& b = button("button", {100, 100, 200, 100}, &clicks, &holder);
    // This call is needed for the test: it makes the button store its answer, so the checks below
    // would fail if a later change did not discard it.
    EXPECT_TRUE(b.isInteractable());  // no group above: remembered

    CanvasGroup& g = holder.addComponent<CanvasGroup>();
    g.interactable = false;
    EXPECT_FALSE(b.isInteractable());
    holder.removeComponent(g);
    EXPECT_TRUE(b.isInteractable());

    Object& inert = createUiObject(world, "inert", &canvasObject);
    inert.addComponent<CanvasGroup>().interactable = false;
    b.object().setParent(&inert);
    EXPECT_FALSE(b.isInteractable());
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    // Back under the first holder, whose group was removed above, the button is free to click
    // again.
    b.object().setParent(&holder);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, RaycastReturnsEveryHitTopmostFirstWithTags) {
    Object& back = panel("back", {0, 0, 1280, 720});
    Object& mid = panel("mid", {100, 100, 300, 300});
    mid.setTag("UI");
    panel("front", {150, 150, 50, 50});
    Object& other = world.createObject("popupCanvas");
    // The higher sorting order puts this canvas in front, so its panel heads the list. Within the
    // fixture's canvas, siblings created later come first.
    other.addComponent<Canvas>().sortingOrder = 5;
    other.addComponent<RectTransform>();
    Object& popup = panel("popup", {0, 0, 400, 400}, &other);

    auto hits = raycastUi(world, {160, 160});
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"popup", "front", "mid", "back"}));
    EXPECT_EQ(hits[2].tag(), "UI");
    // An inactive object takes no part in the raycast, which leaves the frontmost panel of the
    // other canvas as the first hit.
    popup.setActive(false);
    EXPECT_EQ(raycastUi(world, {160, 160}).front().object->name(), "front");
    (void)back;
}

TEST_F(EventsTest, MasksClipTheRaycast) {
    Object& view = panel("view", {0, 0, 200, 200});
    view.addComponent<RectMask>();
    int clicks = 0;
    // The button spans 150 to 250 but the mask ends at 200, so (230, 230) is on the clipped part
    // and (180, 180) on the visible one.
    button("inside", {150, 150, 100, 100}, &clicks, &view);
    tap({230, 230});  // on the button but outside the mask
    EXPECT_EQ(clicks, 0);
    tap({180, 180});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsTest, OnScreenButtonsReportDownHeldUpFromThePointer) {
    // The object's name is also the button's name in Input: the checks below ask for "MoveLeft"
    // and "MoveRight".
    Object& left = panel("MoveLeft", {20, 500, 120, 120});
    left.addComponent<TouchButton>();
    Object& right = panel("MoveRight", {160, 500, 120, 120});
    right.addComponent<TouchButton>();
    std::vector<std::string> log;
    // Called after each frame with a hand-counted number, it notes only changes. MoveLeft is asked
    // first, which fixes the order of two entries from one frame.
    auto record = [&](int f) {
        for (const char* n : {"MoveLeft", "MoveRight"}) {
            if (input.buttonDown(n)) log.push_back(std::to_string(f) + " " + n + " down");
            if (input.buttonUp(n)) log.push_back(std::to_string(f) + " " + n + " up");
        }
    };
    frame([](Input& in) { in.pointerPress({50, 550}); });
    record(0);
    frame();
    EXPECT_TRUE(input.buttonHeld("MoveLeft"));
    EXPECT_TRUE(left.getComponent<TouchButton>()->held());
    record(1);
    // The left control covers x 20 to 140 and the right one 160 to 280. Sliding from 50 to 200
    // therefore lets go of one and presses the other in a single frame, without lifting the
    // finger.
    frame([](Input& in) { in.pointerMove({200, 550}); });  // the finger slides across
    record(2);
    frame([](Input& in) { in.pointerRelease(); });
    record(3);
    EXPECT_EQ(log, (std::vector<std::string>{"0 MoveLeft down", "2 MoveLeft up", "2 MoveRight down", "3 MoveRight up"}));

    // A disabled control does not respond; a second finger works alongside the first.
    input.setButtonEnabled("MoveLeft", false);
    frame([](Input& in) {
        in.pointerPress({50, 550}, 0);
        in.pointerPress({200, 550}, 1);
    });
    EXPECT_FALSE(input.buttonHeld("MoveLeft"));
    EXPECT_TRUE(input.buttonHeld("MoveRight"));
    // Destroying a held control lets go of it.
    world.destroy(right);
    // The release is seen only after another frame, and it comes although finger 1 never let go.
    frame();
    EXPECT_TRUE(input.buttonUp("MoveRight"));
}

// Another world made meanwhile (a scene being built) does not take this world's buttons.
TEST_F(EventsTest, OnScreenButtonsWorkWhileAnotherWorldIsCurrent) {
    Object& left = panel("MoveLeft", {20, 500, 120, 120});
    left.addComponent<TouchButton>();
    frame();
    // Constructing a World is enough to make it the current one; the object is not used otherwise.
    World other;
    frame([](Input& in) { in.pointerPress({50, 550}); });
    World another;  // and a third while the finger is held
    frame();
    EXPECT_TRUE(input.buttonHeld("MoveLeft"));
    frame([](Input& in) { in.pointerRelease(); });
    EXPECT_FALSE(input.buttonHeld("MoveLeft"));
}

TEST_F(EventsTest, ButtonPicturesFollowThePressedState) {
    Object& atk = panel("Attack", {0, 0, 100, 100});
    atk.addComponent<TouchButton>();
    input.setButtonPictures("Attack", "button_green", "button_orange");
    // The picture is applied during a frame, so one has to run before the sprite is read.
    frame();
    EXPECT_EQ(atk.getComponent<UiImage>()->sprite, "button_green");
    frame([](Input& in) { in.pointerPress({50, 50}); });
    EXPECT_EQ(atk.getComponent<UiImage>()->sprite, "button_orange");
}

TEST_F(EventsTest, DragScrollsAndFlingCoastsInRealTimeUntilClamped) {
    Object& view = panel("view", {0, 0, 400, 300});
    view.addComponent<RectMask>();
    // Content 3000 high in a view of 300 leaves 2700 to scroll, the offset expected at the end of
    // the test.
    Object& content = panel("content", {0, 0, 400, 3000}, &view);
    ScrollView& s = view.addComponent<ScrollView>();
    s.viewport = view.getComponent<RectTransform>();
    s.content = content.getComponent<RectTransform>();
    int clicks = 0;
    button("row", {0, 0, 400, 100}, &clicks, &content);

    world.time().setTimeScale(0.0f);  // paused: the list still scrolls
    frame([](Input& in) { in.pointerPress({200, 80}); });  // on the row's button
    // Five moves of 30 take the pointer from y 80 to -70. The drag goes on after it has left the
    // view, and the full 150 arrives as offset, with nothing lost before scrolling starts.
    for (int i = 1; i <= 5; ++i) frame([&](Input& in) { in.pointerMove({200, 80.0f - 30.0f * i}); });
    EXPECT_NEAR(s.offset().y, 150.0f, 1e-3f);  // the content follows the pointer
    frame([](Input& in) { in.pointerRelease(); });
    EXPECT_EQ(clicks, 0);  // a drag is not a click
    EXPECT_GT(s.velocity.y, 0.0f);
    // With the time scale at 0, the coasting from 150 past 200 can only come from real time.
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_GT(s.offset().y, 200.0f);

    // Negative velocity moves towards the start. Reaching the limit also sets the velocity to
    // zero, so nothing keeps pushing against it.
    s.velocity = {0, -100000};  // a settable velocity, clamped at the start
    frame();
    EXPECT_NEAR(s.offset().y, 0.0f, 1e-3f);
    EXPECT_EQ(s.velocity.y, 0.0f);
    // A normalized y of 1 means the far end, not the top.
    s.setNormalizedPosition({0, 1});
    EXPECT_NEAR(s.offset().y, 2700.0f, 1e-3f);
}

}  // namespace fb::test

namespace fb::test {

TEST_F(EventsTest, InputScriptPressesOnScreenButtonsThroughThePointer) {
    Object& jump = panel("Jump", {1100, 540, 140, 140});
    jump.addComponent<TouchButton>();
    std::vector<ScriptError> errors;
    // A plain number is a frame and +n counts from the line before, so the steps fall on frames 3,
    // 5, 6 and 7. The point (1170, 610) is the centre of the Jump panel.
    ScriptPlayer player(InputScript::parse("3 pointer down 1170 610\n+2 pointer up\n+1 key down K\n+1 key up K\n", errors));
    ASSERT_TRUE(errors.empty());
    std::vector<std::string> log;
    for (long f = 0; f < 10; ++f) {
        // The player gets both the frame number and the time in seconds, here at 60 frames a
        // second.
        frame([&](Input& in) { player.feed(in, f, f / 60.0); });
        if (input.buttonDown("Jump")) log.push_back(std::to_string(f) + " down");
        if (input.buttonHeld("Jump")) log.push_back(std::to_string(f) + " held");
        if (input.buttonUp("Jump")) log.push_back(std::to_string(f) + " up");
    }
    // Frame 3 reports down and held together, while a release frame reports only up. The K key
    // drives the same Jump button as the pointer, so frames 6 and 7 repeat the pattern.
    EXPECT_EQ(log, (std::vector<std::string>{"3 down", "3 held", "4 held", "5 up", "6 down", "6 held", "7 up"}));
}

}  // namespace fb::test
