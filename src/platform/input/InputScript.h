// Input scripts: timed input events in a small text format, replayed into Input frame by
// frame (the app's --input-script, and headless tests).
//
//   # a comment (also after an event)
//   0       key down D            # frame 0
//   30      key up D
//   1.5s    button down Attack    # 1.5 seconds into the run
//   +2      button up Attack      # 2 frames after the previous event
//   +0.25s  pointer down 640 360  # canvas units; optional pointer id: "id=1"
//   +1      pointer move 700 360
//   +1      pointer up
//   +1      text "Gift 2024"      # typed text; \" and \\ escape
//   +1      key repeat Backspace  # a held key's auto-repeat
//   +1      pad down A            # a gamepad button (A B X Y Back Start LB RB DpadLeft ...)
//   +1      pad axis LeftX -0.75  # a gamepad axis (LeftX LeftY LT RT), -1..1
//   +1      wheel -40             # mouse wheel, canvas units
//   +1      key tap J             # down and up in one frame (also button, pad and pointer tap)
//   +0      wait scene 1          # stop here until the host's condition "scene" holds for "1"
//
// Events run in file order: each waits for its moment, then the next is considered. A
// wait event, once its moment comes, holds the script until its condition holds; moments
// relative to it ("+N") count from the frame it held. The host names the conditions it
// knows (the platform knows none); any other word is an error of its line.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/input/Keys.h"

namespace fb {

class Input;

struct ScriptEvent {
    enum class Kind {
        KeyDown, KeyUp, KeyRepeat, ButtonDown, ButtonUp, PointerDown, PointerMove, PointerUp, Text,
        PadDown, PadUp, PadAxis, Wheel, Wait
    };
    enum class When { Frame, Time, FramesAfter, SecondsAfter };

    int line = 0;               // line in the script file
    When when = When::Frame;
    long frame = 0;             // Frame / FramesAfter
    double seconds = 0.0;       // Time / SecondsAfter
    Kind kind = Kind::KeyDown;
    Key key = Key::Unknown;
    std::string text;           // button name, typed text or wait condition
    std::string argument;       // wait: the rest of the line, words joined by one space
    bool hasPosition = false;   // pointer events (a pointer up may leave it out)
    Vec2 position;
    int pointer = 0;
    int pad = 0;                // PadDown / PadUp: a PadButton; PadAxis: a PadAxis
    float value = 0.0f;         // PadAxis: -1..1; Wheel: canvas units
};

// One event as a script line without its moment ("key down D", "pointer move 640 360 id=1"),
// numbers written so that reading them back gives the same floats. Not for Wait events.
std::string formatScriptEvent(const ScriptEvent& e);

struct ScriptError {
    int line = 0;
    std::string message;
    // "line N: message"; errors of the whole file (line 0) are the message alone.
    std::string format() const { return line > 0 ? "line " + std::to_string(line) + ": " + message : message; }
};

// A condition a `wait` event can name, supplied by the host.
struct WaitCondition {
    std::string word;                                        // the word after "wait"
    std::function<bool(const std::string& argument)> holds;  // asked once a frame while waiting
    // Checks the argument when the script is read: "" when good, else the error. Optional.
    std::function<std::string(const std::string& argument)> check;
};
using WaitConditions = std::vector<WaitCondition>;

struct InputScript {
    std::vector<ScriptEvent> events;

    // Parses a whole script; every bad line adds an error (and no event). Wait events may
    // name only the given conditions.
    static InputScript parse(std::string_view text, std::vector<ScriptError>& errors,
                             const WaitConditions& conditions = {});
    // Reads and parses a file; a missing or unreadable file, or a folder, is one error on
    // line 0.
    static InputScript load(const std::filesystem::path& file, std::vector<ScriptError>& errors,
                            const WaitConditions& conditions = {});
};

// Feeds a script into an Input, one frame at a time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script, WaitConditions conditions = {})
        : script_(std::move(script)), conditions_(std::move(conditions)) {}

    // Applies every event due at this frame (`frame` counts from 0, `time` is seconds
    // since the run began at the start of this frame). Call after Input::beginFrame().
    void feed(Input& input, long frame, double time);
    bool finished() const { return next_ >= script_.events.size(); }
    size_t applied() const { return next_; }
    // The wait event the script is held at (null while it is not waiting).
    const ScriptEvent* waitingAt() const { return waiting_ ? &script_.events[next_] : nullptr; }

private:
    bool due(const ScriptEvent& e, long frame, double time) const;
    bool conditionHolds(const ScriptEvent& e) const;
    static void apply(const ScriptEvent& e, Input& input);

    InputScript script_;
    WaitConditions conditions_;
    size_t next_ = 0;
    bool waiting_ = false;   // the next event is a due wait whose condition does not hold yet
    long lastFrame_ = 0;     // when the previous event ran
    double lastTime_ = 0.0;
};

}  // namespace fb
