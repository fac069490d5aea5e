/*
 * Tests the input scripts from both ends: parsing text into events with an error for each bad
 * line, and feeding those events to an Input frame by frame. The playback tests call beginFrame(),
 * then the player's feed(), then look at the buttons, keys and pointers, and write what they see
 * into a log that must match a list of frames. Host supplies the conditions that a script can wait
 * for. One test goes the other way and records an Input, to prove that the recording replays as
 * the same events, and the last covers the swipe rules alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/Swipe.h"

namespace fb::test {

namespace {
// A host's conditions: "flag NAME" holds while `flags` has NAME; "at N" wants a number.
struct Host {
    std::set<std::string> flags;
    // Each condition has a name, a test of its argument, and a check made when the script is
    // parsed, which returns an empty string or the error message. The test for flag captures this,
    // so the Host must outlive every parser call and player that uses the result, and flags added
    // later are seen at once.
    WaitConditions conditions() {
        return {{"flag", [this](const std::string& a) { return flags.count(a) > 0; }, {}},
                {"at", [](const std::string&) { return true; },
                 [](const std::string& a) { return a.find_first_not_of("0123456789") == std::string::npos && !a.empty()
                                                       ? std::string()
                                                       : "at wants a frame number, not '" + a + "'"; }}};
    }
};
}  // namespace

TEST(InputScriptTest, ErrorsNameTheirLines) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"5 key down Q1", "unknown key 'Q1'"},
        {"5 key press A", "key takes down, up, tap or repeat, not 'press'"},
        {"5 wheel tap", "bad wheel amount 'tap'"},
        {"5 pad down Z", "unknown pad button 'Z'"},
        {"5 pad axis LeftX 2", "bad axis value '2' (-1..1)"},
        {"5 wheel far", "bad wheel amount 'far'"},
        {"x key down A", "bad frame number 'x'"},
        {"-1s key down A", "bad time '-1s'"},
        {"1.5q key down A", "bad frame number '1.5q'"},
        {"5 button down Fire", "unknown button 'Fire'"},
        {"5 pointer down 10", "pointer down needs X Y"},
        {"5 pointer up 10", "pointer up takes an optional X Y"},
        {"5 pointer move a b", "bad position 'a b'"},
        {"5 pointer down 1 2 id=12", "bad pointer id 'id=12' (0..9)"},
        {"5 text \"open", "unterminated quote"},
        {"5 text bare", "text needs a quoted string"},
        {"5 jump", "unknown event 'jump'"},
        {"5", "expected a time and an event"},
        {"5 wait", "expected: wait CONDITION [ARGUMENT]"},
        {"5 wait weather sunny", "unknown wait condition 'weather'"},
        {"5 wait at soon", "at wants a frame number, not 'soon'"},
    };
    Host host;
    for (const Case& c : cases) {
        std::vector<ScriptError> errors;
        std::string text = std::string("# header\n0 key down A\n\n") + c.line + "\n";
        InputScript script = InputScript::parse(text, errors, host.conditions());
        // Fatal, since errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].format(), std::string("line 4: ") + c.message);
        EXPECT_EQ(script.events.size(), 1u);  // the good line is kept
    }
}

TEST(InputScriptTest, EveryBadLineIsReportedAndFramesMayNotGoBack) {
    std::vector<ScriptError> errors;
    InputScript::parse("10 key down A\n5 key up A\n7 nothing\n2s key down D\n1s key up D\n", errors);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].format(), "line 2: frame 5 comes before frame 10");
    EXPECT_EQ(errors[1].format(), "line 3: unknown event 'nothing'");
    EXPECT_EQ(errors[2].format(), "line 5: time goes back");
}

TEST(InputScriptTest, MissingFileIsAnError) {
    std::vector<ScriptError> errors;
    InputScript::load("/nonexistent/script.txt", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 0);
}

TEST(InputScriptTest, PlayerDrivesButtonsOnTheScriptedFrames) {
    std::vector<ScriptError> errors;
    InputScript script = InputScript::parse(
        "2 button down Attack   # frame 2\n"
        "+2 button up Attack    # frame 4\n"
        "0.1s key down D        # first frame at or after 0.1 s: frame 6\n"
        "+0.05s key up D        # 0.05 s later: frame 9\n"
        "10 pointer down 100 200 id=1\n"
        "10 text \"a \\\"b\\\" #c\"\n"
        "+1 pointer up 110 200 id=1\n",
        errors);
    // The message is built only when the check fails, and then errors[0] exists.
    ASSERT_TRUE(errors.empty()) << errors[0].format();
    Input in;
    ScriptPlayer player(std::move(script));
    std::vector<std::string> log;
    for (long f = 0; f < 12; ++f) {
        // Starts a new frame before the events go in. The down and up marks and the text last for
        // a single frame, and without this call they would be logged again on the next one.
        in.beginFrame();
        // Frames run at 60 per second here, so 0.1 s is reached at frame 6 and 0.15 s at frame 9.
        player.feed(in, f, f / 60.0);
        auto mark = [&](std::string_view what, bool b) {
            if (b) log.push_back(std::to_string(f) + " " + std::string(what));
        };
        mark("attack down", in.buttonDown("Attack"));
        mark("attack held", in.buttonHeld("Attack"));
        mark("attack up", in.buttonUp("Attack"));
        mark("right down", in.buttonDown("MoveRight"));
        mark("right up", in.buttonUp("MoveRight"));
        // The pointer may be null while no such pointer is known, hence the test before each use.
        const Pointer* p = in.pointer(1);
        mark("pointer down", p && p->down && p->position == Vec2{100, 200});
        mark("pointer up", p && p->up && p->position == Vec2{110, 200});
        mark("text", !in.text().empty() && in.text() == "a \"b\" #c");
    }
    // Held is true on the frame of the press but no longer on that of the release, so Attack is
    // held on frames 2 and 3 only. In doubles 0.1 + 0.05 comes out a hair above 9 / 60.0, so a
    // plain comparison with that sum would move the release of D from frame 9 to frame 10.
    const std::vector<std::string> expected = {"2 attack down", "2 attack held", "3 attack held", "4 attack up",
                                               "6 right down",  "9 right up",    "10 pointer down", "10 text",
                                               "11 pointer up"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(player.finished());
}

// A tap goes down and up inside one frame, for every control that has a tap; the next
// event's "+N" counts from the tap's frame.
TEST(InputScriptTest, ATapIsADownAndAnUpInOneFrame) {
    std::vector<ScriptError> errors;
    InputScript script = InputScript::parse(
        "2 key tap J\n"
        "+1 button tap Jump\n"
        "+1 pad tap B\n"
        "+1 pointer tap 100 200 id=2\n"
        "+1 key tap A\n",
        errors);
    ASSERT_TRUE(errors.empty()) << errors[0].format();
    // Each of the five taps is stored as two events, a down and an up.
    ASSERT_EQ(script.events.size(), 10u);
    Input in;
    ScriptPlayer player(std::move(script));
    std::vector<std::string> log;
    for (long f = 0; f < 8; ++f) {
        in.beginFrame();
        player.feed(in, f, f / 60.0);
        for (std::string_view b : {"Attack", "Jump", "Dash", "MoveLeft"}) {
            // A proper tap shows both edges in one frame and is not held at its end. Any other
            // activity of the button is logged as well, so a tap spread over two frames spoils the
            // list.
            if (in.buttonDown(b) && in.buttonUp(b) && !in.buttonHeld(b)) log.push_back(std::to_string(f) + " " + std::string(b));
            else if (in.buttonDown(b) || in.buttonHeld(b) || in.buttonUp(b)) log.push_back(std::to_string(f) + " not a tap");
        }
        const Pointer* p = in.pointer(2);
        if (p && p->down && p->up && !p->held && p->pressPosition == Vec2{100, 200}) log.push_back(std::to_string(f) + " pointer");
        if (in.keyDown(Key::A) && in.keyUp(Key::A) && !in.keyHeld(Key::A)) log.push_back(std::to_string(f) + " key A");
    }
    // Key A appears twice on frame 6, once through the button it drives and once as the key
    // itself.
    const std::vector<std::string> expected = {"2 Attack", "3 Jump", "4 Dash", "5 pointer", "6 MoveLeft", "6 key A"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(player.finished());
}

// A wait holds the script until its condition holds; the moments after it count from then,
// absolute ones already past run at once, in file order.
TEST(InputScriptTest, WaitHoldsTheScriptUntilTheHostsConditionHolds) {
    Host host;
    std::vector<ScriptError> errors;
    InputScript script = InputScript::parse(
        "1 key down A\n"
        "+0 wait flag \"two words\" here   # due at frame 1, holds at frame 7\n"
        "+2 key up A                       # frame 9\n"
        "+0.1s key down D                  # 6 frames later: 15\n"
        "5 key up D                        # long past: at once, still 15\n"
        "+0 wait flag never\n"
        "+0 key down J\n",
        errors, host.conditions());
    ASSERT_TRUE(errors.empty()) << errors[0].format();
    // The quotes are dropped and the rest of the line is joined on with a space, while the
    // trailing comment is not part of the argument.
    EXPECT_EQ(script.events[1].argument, "two words here");
    Input in;
    // The conditions are needed twice: the parser checks names and arguments with them, and the
    // player asks them whether a wait is over.
    ScriptPlayer player(std::move(script), host.conditions());
    std::vector<std::string> log;
    for (long f = 0; f < 30; ++f) {
        // Set before feed(), so the wait ends on frame 7 itself and "+2" leads to frame 9.
        if (f == 7) host.flags.insert("two words here");
        in.beginFrame();
        player.feed(in, f, f / 60.0);
        auto mark = [&](std::string_view what, bool b) {
            if (b) log.push_back(std::to_string(f) + " " + std::string(what));
        };
        mark("left down", in.buttonDown("MoveLeft"));
        mark("left up", in.buttonUp("MoveLeft"));
        mark("right down", in.buttonDown("MoveRight"));
        mark("right up", in.buttonUp("MoveRight"));
        mark("attack", in.buttonDown("Attack"));
        // The event that is holding up the script, or null. On frame 14 it is null because the
        // second wait falls due only on frame 15, after the two events for D.
        const ScriptEvent* w = player.waitingAt();
        if (f == 1 || f == 6) {
            EXPECT_TRUE(w && w->line == 2) << f;
        }
        if (f == 7 || f == 14) {
            EXPECT_EQ(w, nullptr) << f;
        }
    }
    // D goes down and up on frame 15, since frame 5 has long passed when its turn comes. There is
    // no attack, as J stands behind the wait that never ends.
    const std::vector<std::string> expected = {"1 left down", "9 left up", "15 right down", "15 right up"};
    EXPECT_EQ(log, expected);
    ASSERT_NE(player.waitingAt(), nullptr);  // the last wait never held
    EXPECT_EQ(player.waitingAt()->line, 6);
    EXPECT_FALSE(player.finished());
}

// What a recorder sees of raw intake reads back, as a script, into the very same intake:
// keys and their repeats, text, the wheel, pointers (a move to where it already is is no
// event), pad buttons (Start is the pad's, not a key) and axes, with floats kept exactly.
TEST(InputScriptTest, RecordedIntakeReplaysAsTheSameEvents) {
    std::vector<std::string> first, second;
    Input live;
    // Every event gets the same frame number in front, which makes the recorded lines a valid
    // script that plays in a single frame.
    live.setRecorder([&](const ScriptEvent& e) { first.push_back("3 " + formatScriptEvent(e)); });
    live.pressKey(Key::A);
    live.pressKey(Key::A, true);
    live.releaseKey(Key::A);
    live.releaseKey(Key::A);  // not held: nothing happens, nothing is seen
    // A two-byte UTF-8 character, quotes and a backslash, which all have to survive the quoting in
    // the script text.
    live.addText("\xc3\xa9 \"q\" \\");
    live.addWheel(-40.0f);
    live.pointerPress({1.25f, 700.1f}, 2);
    live.pointerMove({1.25f, 700.1f}, 2);
    // Neither number is a short decimal, so they come back equal only if enough digits are
    // written.
    live.pointerMove({0.1f / 3.0f, 123456.79f}, 2);
    live.pointerRelease(2);
    live.padButton(PadButton::LB, true);
    live.padButton(PadButton::Start, true);
    live.padAxis(PadAxis::LeftX, -0.7071f);
    // Three key events, one text, one wheel, three for the pointer, two pad buttons and one axis.
    // The second release and the move to the same place add nothing.
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first[1], "3 key repeat A");
    EXPECT_EQ(first[8], "3 pad down LB");
    EXPECT_EQ(first[9], "3 pad down Start");

    std::string text;
    for (const std::string& l : first) text += l + "\n";
    std::vector<ScriptError> errors;
    ScriptPlayer player(InputScript::parse(text, errors));
    ASSERT_TRUE(errors.empty()) << errors[0].format();
    Input replayed;
    replayed.setRecorder([&](const ScriptEvent& e) { second.push_back("3 " + formatScriptEvent(e)); });
    // One call plays the whole script, as all its events are due on frame 3. They carry no times,
    // so the clock value plays no part.
    player.feed(replayed, 3, 0.0);
    EXPECT_EQ(second, first);
    // Replaying restores the state as well as the events: LB holds Skill1, the stick pushed left
    // holds MoveLeft although key A was released, and Start holds Escape even though it is
    // recorded as a pad button.
    EXPECT_TRUE(replayed.buttonHeld(buttons::Skill1));
    EXPECT_TRUE(replayed.buttonHeld(buttons::MoveLeft));
    EXPECT_TRUE(replayed.keyHeld(Key::Escape));
    EXPECT_EQ(replayed.text(), live.text());
}

// A swipe has to reach a minimum length and lean clearly towards one axis. Thus (60, 10) is a
// swipe to the right, while (60, 60) is long enough but favours neither axis and gives None.
TEST(SwipeTest, LengthAndAxisRules) {
    struct Case {
        Vec2 delta;
        SwipeDirection expected;
    };
    const Case cases[] = {
        {{-40, 0}, SwipeDirection::None},    // shorter than the default 50
        {{-60, 0}, SwipeDirection::Left},    {{60, 10}, SwipeDirection::Right},
        {{0, -60}, SwipeDirection::Up},      // y down: moving up the screen
        {{5, 80}, SwipeDirection::Down},     {{60, 60}, SwipeDirection::None},  // exactly 45 degrees
        {{-60, -60}, SwipeDirection::None},  {{0, 0}, SwipeDirection::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifySwipe(c.delta), c.expected) << c.delta.x << "," << c.delta.y;
    // The same 40 units that fail against the default length pass when the caller lowers it to 30.
    EXPECT_EQ(classifySwipe({-40, 0}, 30.0f), SwipeDirection::Left);
}

}  // namespace fb::test
