/*
 * Turns script text into a list of timed events and replays that list into Input. A line is split
 * into words: the first gives the moment, the rest the event. A bad line is reported and left out
 * while the good ones still load. The player keeps one cursor into the list and looks at nothing
 * past the event under it, so a later event cannot overtake an earlier one. Relative moments count
 * from the frame and time at which the previous event really ran, which feed() records after
 * applying it.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/input/Input.h"

namespace fb {

namespace {
constexpr double kTimeEpsilon = 1e-6;  // frame times are sums of floats

// Splits a line into words; a double-quoted word keeps its spaces; '#' outside quotes ends
// the line. False (with `error`) for an unterminated quote.
bool tokenize(std::string_view line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) d = line[i++];
                word += d;
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
            // A bare word can't begin with a quote, since that character leads into this branch,
            // so the mark is unambiguous. An empty "" still yields a word, the mark alone.
            words.push_back("\"" + word);  // the mark tells a quoted word from a bare one
            continue;
        }
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') word += line[i++];
        // A '#' ends a bare word even without a space before it: "D#note" gives "D", and the outer
        // loop then stops at the '#'.
        words.push_back(word);
    }
    return true;
}

// The whole word must be consumed, so "12x" fails instead of reading as 12. from_chars takes a
// minus sign but no plus, which leaves range checks to the callers and makes "++2" an error.
bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool parseInt(std::string_view s, long& out) {
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// "12", "f12", "1.5s", "+2", "+0.5s".
bool parseWhen(std::string_view w, ScriptEvent& e, std::string& error) {
    bool relative = !w.empty() && w[0] == '+';
    if (relative) w.remove_prefix(1);
    // The suffix decides between seconds and frames. "+0.5s" loses its '+', then its 's', and
    // becomes SecondsAfter with 0.5; "1.5" without the 's' is rejected, because a frame must be a
    // whole number.
    if (!w.empty() && w.back() == 's') {
        double s = 0;
        if (!parseNumber(w.substr(0, w.size() - 1), s) || s < 0) {
            error = "bad time '" + std::string(w) + "'";
            return false;
        }
        e.when = relative ? ScriptEvent::When::SecondsAfter : ScriptEvent::When::Time;
        e.seconds = s;
        return true;
    }
    // The 'f' prefix is accepted for absolute frames only: "f12" is frame 12, but "+f2" keeps its
    // 'f' and fails in parseInt.
    if (!relative && !w.empty() && w[0] == 'f') w.remove_prefix(1);
    long f = 0;
    if (!parseInt(w, f) || f < 0) {
        error = "bad frame number '" + std::string(w) + "'";
        return false;
    }
    e.when = relative ? ScriptEvent::When::FramesAfter : ScriptEvent::When::Frame;
    e.frame = f;
    return true;
}

// A word as written: a quoted one loses its mark.
std::string plain(const std::string& word) { return !word.empty() && word[0] == '"' ? word.substr(1) : word; }

// The up event that ends a zero-length tap: the same control, let go in the same frame.
ScriptEvent tapRelease(const ScriptEvent& down) {
    // Copying the down event keeps the key, button name, pad index or pointer id, so the release
    // hits the same control. The position is dropped because the down half has already put the
    // pointer there.
    ScriptEvent up = down;
    up.when = ScriptEvent::When::FramesAfter;
    up.frame = 0;
    up.hasPosition = false;
    switch (down.kind) {
        case ScriptEvent::Kind::KeyDown: up.kind = ScriptEvent::Kind::KeyUp; break;
        case ScriptEvent::Kind::ButtonDown: up.kind = ScriptEvent::Kind::ButtonUp; break;
        case ScriptEvent::Kind::PadDown: up.kind = ScriptEvent::Kind::PadUp; break;
        case ScriptEvent::Kind::PointerDown: up.kind = ScriptEvent::Kind::PointerUp; break;
        default: break;
    }
    return up;
}

// `tap` is set for "tap" events: `e` is then their down half.
bool parseEvent(const std::vector<std::string>& words, ScriptEvent& e, bool& tap, const WaitConditions& conditions,
                std::string& error) {
    // Counts include the moment and the event word, so "30 key up D" has 4. A passed check is also
    // what makes the later indexing of `words` valid.
    auto need = [&](size_t n, const char* usage) {
        if (words.size() == n) return true;
        error = std::string("expected: ") + usage;
        return false;
    };
    // Needs at least two words, which parse() checks before calling.
    const std::string& what = words[1];
    // For wheel, text and wait the third word is a value and not an action, so a condition that
    // happens to be called "tap" must not produce a second event.
    tap = words.size() > 2 && words[2] == "tap" && what != "wheel" && what != "text" && what != "wait";
    bool down = words.size() > 2 && (words[2] == "down" || tap);
    bool up = words.size() > 2 && words[2] == "up";
    if (what == "key") {
        if (!need(4, "key down|up|tap|repeat NAME")) return false;
        bool repeat = words[2] == "repeat";
        if (!down && !up && !repeat) {
            error = "key takes down, up, tap or repeat, not '" + words[2] + "'";
            return false;
        }
        // A tap has `down` set as well, so it is stored as a plain KeyDown; parse() adds the
        // release.
        e.kind = down ? ScriptEvent::Kind::KeyDown : up ? ScriptEvent::Kind::KeyUp : ScriptEvent::Kind::KeyRepeat;
        e.key = keyFromName(words[3]);
        if (e.key == Key::Unknown) {
            error = "unknown key '" + words[3] + "'";
            return false;
        }
        return true;
    }
    if (what == "button") {
        if (!need(4, "button down|up|tap NAME")) return false;
        if (!down && !up) {
            error = "button takes down, up or tap, not '" + words[2] + "'";
            return false;
        }
        e.kind = down ? ScriptEvent::Kind::ButtonDown : ScriptEvent::Kind::ButtonUp;
        e.text = words[3];
        if (!buttons::isKnown(e.text)) {
            error = "unknown button '" + e.text + "'";
            return false;
        }
        return true;
    }
    if (what == "pointer") {
        if (words.size() < 3) {
            error = "expected: pointer down|move|up|tap [X Y] [id=N]";
            return false;
        }
        const std::string& action = words[2];
        if (action == "down" || action == "tap") e.kind = ScriptEvent::Kind::PointerDown;
        else if (action == "move") e.kind = ScriptEvent::Kind::PointerMove;
        else if (action == "up") e.kind = ScriptEvent::Kind::PointerUp;
        else {
            error = "pointer takes down, move, up or tap, not '" + action + "'";
            return false;
        }
        // What follows the action is an optional position and then an optional id. The id is
        // recognised only as the last word and is removed first, so exactly zero or two words may
        // remain.
        std::vector<std::string> rest(words.begin() + 3, words.end());
        if (!rest.empty() && rest.back().rfind("id=", 0) == 0) {
            long id = 0;
            if (!parseInt(std::string_view(rest.back()).substr(3), id) || id < 0 || id > 9) {
                error = "bad pointer id '" + rest.back() + "' (0..9)";
                return false;
            }
            e.pointer = static_cast<int>(id);
            rest.pop_back();
        }
        if (rest.size() == 2) {
            double x = 0, y = 0;
            if (!parseNumber(rest[0], x) || !parseNumber(rest[1], y)) {
                error = "bad position '" + rest[0] + " " + rest[1] + "'";
                return false;
            }
            e.hasPosition = true;
            e.position = {float(x), float(y)};
        } else if (!rest.empty() || e.kind != ScriptEvent::Kind::PointerUp) {
            // Reached with a wrong number of coordinates. Only a pointer up may have none, and it
            // then releases wherever the pointer is.
            error = e.kind == ScriptEvent::Kind::PointerUp ? "pointer up takes an optional X Y"
                                                           : "pointer " + action + " needs X Y";
            return false;
        }
        return true;
    }
    if (what == "pad") {
        // Tested before the button forms because an axis line has five words and would fail their
        // count of four.
        if (words.size() > 2 && words[2] == "axis") {
            if (!need(5, "pad axis NAME VALUE")) return false;
            e.kind = ScriptEvent::Kind::PadAxis;
            PadAxis axis = padAxisFromName(words[3]);
            double v = 0;
            if (axis == PadAxis::Count) {
                error = "unknown pad axis '" + words[3] + "'";
                return false;
            }
            if (!parseNumber(words[4], v) || v < -1.0 || v > 1.0) {
                error = "bad axis value '" + words[4] + "' (-1..1)";
                return false;
            }
            // `pad` holds a button or an axis index depending on `kind`, so readers must check the
            // kind before casting it back.
            e.pad = int(axis);
            e.value = float(v);
            return true;
        }
        if (!need(4, "pad down|up|tap BUTTON")) return false;
        if (!down && !up) {
            error = "pad takes down, up, tap or axis, not '" + words[2] + "'";
            return false;
        }
        e.kind = down ? ScriptEvent::Kind::PadDown : ScriptEvent::Kind::PadUp;
        PadButton b = padButtonFromName(words[3]);
        if (b == PadButton::Count) {
            error = "unknown pad button '" + words[3] + "'";
            return false;
        }
        e.pad = int(b);
        return true;
    }
    if (what == "wheel") {
        if (!need(3, "wheel UNITS")) return false;
        double v = 0;
        if (!parseNumber(words[2], v)) {
            error = "bad wheel amount '" + words[2] + "'";
            return false;
        }
        e.kind = ScriptEvent::Kind::Wheel;
        e.value = float(v);
        return true;
    }
    if (what == "text") {
        if (!need(3, "text \"TEXT\"")) return false;
        // The quote mark left by tokenize() is what tells "text "hi"" from a bare word, which is
        // refused here.
        if (words[2].empty() || words[2][0] != '"') {
            error = "text needs a quoted string";
            return false;
        }
        e.kind = ScriptEvent::Kind::Text;
        e.text = words[2].substr(1);
        return true;
    }
    if (what == "wait") {
        if (words.size() < 3) {
            error = "expected: wait CONDITION [ARGUMENT]";
            return false;
        }
        e.kind = ScriptEvent::Kind::Wait;
        e.text = plain(words[2]);
        // Words are joined by a single space whatever the spacing in the line, while spaces inside
        // quotes survive. The words 1 and 2 give the argument "1 2".
        for (size_t i = 3; i < words.size(); ++i) e.argument += (i > 3 ? " " : "") + plain(words[i]);
        for (const WaitCondition& c : conditions) {
            if (c.word != e.text) continue;
            // The first condition with this word decides. `error` is still empty here, since
            // parse() makes a new one for each line and parseWhen() sets it only on failure, so a
            // condition without a check accepts any argument.
            if (c.check) error = c.check(e.argument);
            return error.empty();
        }
        error = "unknown wait condition '" + e.text + "'";
        return false;
    }
    error = "unknown event '" + what + "'";
    return false;
}
}  // namespace

InputScript InputScript::parse(std::string_view text, std::vector<ScriptError>& errors,
                               const WaitConditions& conditions) {
    InputScript script;
    int lineNo = 0;
    long lastFrame = -1;       // last absolute frame, to catch lines that go back
    double lastTime = -1.0;
    size_t pos = 0;
    // With <=, text that ends in a newline gives one last empty line, which is skipped below. The
    // loop still ends, because `pos` is then one past the size.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        std::vector<std::string> words;
        std::string error;
        if (!tokenize(line, words, error)) {
            errors.push_back({lineNo, error});
            continue;
        }
        if (words.empty()) continue;
        ScriptEvent e;
        e.line = lineNo;
        if (words.size() < 2) {
            errors.push_back({lineNo, "expected a time and an event"});
            continue;
        }
        bool tap = false;
        if (!parseWhen(words[0], e, error) || !parseEvent(words, e, tap, conditions, error)) {
            errors.push_back({lineNo, error});
            continue;
        }
        // Events run in file order, so a frame 20 written after frame 30 could not run on time and
        // is refused. Equal frames are fine. Relative moments are not checked, and frames and
        // seconds are tracked apart because how they relate depends on the frame rate.
        if (e.when == ScriptEvent::When::Frame) {
            if (e.frame < lastFrame) {
                errors.push_back({lineNo, "frame " + std::to_string(e.frame) + " comes before frame " +
                                              std::to_string(lastFrame)});
                continue;
            }
            // Set only for accepted lines, so a rejected one doesn't make the lines after it look
            // out of order.
            lastFrame = e.frame;
        }
        if (e.when == ScriptEvent::When::Time) {
            if (e.seconds < lastTime) {
                errors.push_back({lineNo, "time goes back"});
                continue;
            }
            lastTime = e.seconds;
        }
        script.events.push_back(e);
        // The release directly follows its press and is due 0 frames after it, so both run in the
        // same feed() call. A tap therefore counts as two in ScriptPlayer::applied().
        if (tap) script.events.push_back(tapRelease(e));
    }
    // The good events are returned even when some lines failed; callers learn of failures from
    // `errors` alone.
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file, std::vector<ScriptError>& errors,
                              const WaitConditions& conditions) {
    std::error_code ec;
    // Asked first because some platforms let a folder be opened as a stream, and the failure would
    // then show only on reading. The error_code overload keeps a missing path from throwing; it is
    // reported by the open below.
    if (std::filesystem::is_directory(file, ec)) {
        errors.push_back({0, "names a folder, not a script file"});
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back({0, "cannot read " + file.string()});
        return {};
    }
    std::stringstream ss;
    // An empty file sets the fail bit on `ss` but not the bad bit on `in`, so it passes as a
    // script without events.
    ss << in.rdbuf();
    if (in.bad()) {
        errors.push_back({0, "cannot read " + file.string()});
        return {};
    }
    return parse(ss.str(), errors, conditions);
}

// ---- Writing

namespace {
// The shortest text that reads back as the same float.
std::string number(float v) {
    char buf[32];
    // Nine significant digits are enough to restore any float, so the loop ends with an exact
    // text. 0.1f already matches at 6 digits and is written "0.1"; 1.0f/3 needs 8 and becomes
    // "0.33333334".
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Escapes the same two characters that tokenize() unescapes.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
}  // namespace

std::string formatScriptEvent(const ScriptEvent& e) {
    using K = ScriptEvent::Kind;
    // Pointer 0 is the parser's default and is left out. A non-zero id goes after the position,
    // the only place where parseEvent() looks for it.
    std::string id = e.pointer ? " id=" + std::to_string(e.pointer) : "";
    std::string at = e.hasPosition ? " " + number(e.position.x) + " " + number(e.position.y) : "";
    switch (e.kind) {
        case K::KeyDown: return "key down " + std::string(keyName(e.key));
        case K::KeyUp: return "key up " + std::string(keyName(e.key));
        case K::KeyRepeat: return "key repeat " + std::string(keyName(e.key));
        case K::ButtonDown: return "button down " + e.text;
        case K::ButtonUp: return "button up " + e.text;
        case K::PointerDown: return "pointer down" + at + id;
        case K::PointerMove: return "pointer move" + at + id;
        case K::PointerUp: return "pointer up" + at + id;
        case K::Text: return "text " + quotedText(e.text);
        case K::PadDown: return "pad down " + std::string(padButtonName(PadButton(e.pad)));
        case K::PadUp: return "pad up " + std::string(padButtonName(PadButton(e.pad)));
        case K::PadAxis: return "pad axis " + std::string(padAxisName(PadAxis(e.pad))) + " " + number(e.value);
        case K::Wheel: return "wheel " + number(e.value);
        case K::Wait: break;
    }
    return {};
}

// ---- Player

bool ScriptPlayer::due(const ScriptEvent& e, long frame, double time) const {
    // The tests use >= so that an event whose exact frame was passed, for example during a wait,
    // still runs late instead of blocking the script. Before the first event both reference values
    // are 0, so a leading "+2" is due at frame 2.
    switch (e.when) {
        case ScriptEvent::When::Frame: return frame >= e.frame;
        // Ten steps of 0.1 add up to slightly less than 1.0 in a double; without the margin a "1s"
        // event would slip to the next frame.
        case ScriptEvent::When::Time: return time + kTimeEpsilon >= e.seconds;
        case ScriptEvent::When::FramesAfter: return frame >= lastFrame_ + e.frame;
        case ScriptEvent::When::SecondsAfter: return time + kTimeEpsilon >= lastTime_ + e.seconds;
    }
    return false;
}

void ScriptPlayer::apply(const ScriptEvent& e, Input& input) {
    switch (e.kind) {
        case ScriptEvent::Kind::KeyDown: input.pressKey(e.key); break;
        case ScriptEvent::Kind::KeyUp: input.releaseKey(e.key); break;
        case ScriptEvent::Kind::KeyRepeat: input.pressKey(e.key, true); break;
        case ScriptEvent::Kind::PadDown: input.padButton(PadButton(e.pad), true); break;
        case ScriptEvent::Kind::PadUp: input.padButton(PadButton(e.pad), false); break;
        case ScriptEvent::Kind::PadAxis: input.padAxis(PadAxis(e.pad), e.value); break;
        case ScriptEvent::Kind::Wheel: input.addWheel(e.value); break;
        case ScriptEvent::Kind::ButtonDown: input.setButtonHeld(e.text, ButtonSource::Script, 0, true); break;
        case ScriptEvent::Kind::ButtonUp: input.setButtonHeld(e.text, ButtonSource::Script, 0, false); break;
        case ScriptEvent::Kind::PointerDown: input.pointerPress(e.position, e.pointer); break;
        case ScriptEvent::Kind::PointerMove: input.pointerMove(e.position, e.pointer); break;
        case ScriptEvent::Kind::PointerUp:
            // Moves before releasing, so that the release happens at the given position.
            if (e.hasPosition) input.pointerMove(e.position, e.pointer);
            input.pointerRelease(e.pointer);
            break;
        case ScriptEvent::Kind::Text: input.addText(e.text); break;
        case ScriptEvent::Kind::Wait: break;
    }
}

bool ScriptPlayer::conditionHolds(const ScriptEvent& e) const {
    for (const WaitCondition& c : conditions_)
        if (c.word == e.text) return c.holds && c.holds(e.argument);
    return false;  // a condition this player was not given never holds
}

void ScriptPlayer::feed(Input& input, long frame, double time) {
    // Cleared on each call and set again only if the script is still held, so waitingAt() reflects
    // the latest feed().
    waiting_ = false;
    while (next_ < script_.events.size() && due(script_.events[next_], frame, time)) {
        const ScriptEvent& e = script_.events[next_];
        if (e.kind == ScriptEvent::Kind::Wait && !conditionHolds(e)) {
            // Leaves the cursor and the reference moment alone, so the same wait is asked again
            // next frame and whatever follows it stays back.
            waiting_ = true;
            return;
        }
        apply(e, input);
        ++next_;
        // The actual frame is stored, not the scheduled one: if a frame 30 event runs at 32, a
        // following "+2" is due at 34. A wait that has just held passes through here too, which
        // makes its successors count from the frame it held.
        lastFrame_ = frame;
        lastTime_ = time;
    }
}

}  // namespace fb
