#include "game/AppOptions.h"

#include <charconv>

#include "level/scene/LevelLaunch.h"

namespace fb {

namespace {
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

ParseResult parseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                r.error = "--frames wants a whole number of frames, not '" + v + "'";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            if (o.dataDir.empty()) {
                r.error = "--data-dir wants a folder";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            uint64_t s = 0;
            if (!parseNumber(v, s)) {
                r.error = "--seed wants a non-negative whole number, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            if (o.screenshot.empty()) {
                r.error = "--screenshot wants a file name";
                return r;
            }
        } else if (a == "--ads") {
            if (!value(v)) return r;
            auto ads = parseAdsOutcome(v);
            if (!ads) {
                r.error = "--ads wants fill, nofill, fail or skip, not '" + v + "'";
                return r;
            }
            o.ads = *ads;
        } else if (a == "--input-script") {
            if (!value(o.inputScript)) return r;
            if (o.inputScript.empty()) {
                r.error = "--input-script wants a file";
                return r;
            }
        } else if (a == "--quit-after-script") {
            o.quitAfterScript = true;
        } else if (a == "--status-file") {
            if (!value(o.statusFile)) return r;
            if (o.statusFile.empty()) {
                r.error = "--status-file wants a file";
                return r;
            }
        } else if (a == "--fixed-step") {
            o.fixedStep = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--survival") {
            o.survival = true;
        } else if (a == "--start-level") {
            if (!value(o.startLevel)) return r;
            int stage = 0, level = 0;
            if (!parseStartLevel(o.startLevel, stage, level, r.error)) return r;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--help" || a == "-h") {
            o.showHelp = true;
        } else if (a == "--version") {
            o.showVersion = true;
        } else {
            r.error = "unknown option '" + a + "' (try --help)";
            return r;
        }
    }
    return r;
}

std::string appHelpText() {
    return "Usage: fiveblades [options]\n"
           "\n"
           "  --headless         run without a window or audio device; frames are stepped\n"
           "                     at a fixed 1/60 s as fast as the machine allows, and one\n"
           "                     JSON line with the final state is printed at exit\n"
           "  --frames N         quit after N frames\n"
           "  --data-dir DIR     folder for preferences and save files\n"
           "                     (default: $XDG_DATA_HOME/fiveblades or ~/.local/share/fiveblades)\n"
           "  --seed N           seed of the random numbers, for reproducible runs\n"
           "  --screenshot FILE  write a PNG of the last frame at exit (also when headless)\n"
           "  --ads OUTCOME      how the ads answer: fill (default), nofill, fail, skip\n"
           "  --autopilot        the autopilot plays the hero (through the same buttons a player uses)\n"
           "  --start-level S:L  go straight into campaign stage S, level L (0..9 each) after the splash\n"
           "  --survival         go straight into the survival mode after the splash\n"
           "  --input-script F   replay the timed input events of file F (see docs/ui-and-input.md)\n"
           "  --quit-after-script  quit once the input script has run its last event\n"
           "  --status-file F    append a JSON line (the exit line's fields, the open popup,\n"
           "                     the wallet and the clickable buttons) to F whenever they change\n"
           "  --fixed-step       step fixed 1/60 s frames in a window too, as fast as the\n"
           "                     machine allows; the window shows a few of them a second\n"
           "  --demo             open the showcase scene (animated fighters and widgets)\n"
           "  --version          print the version and exit\n"
           "  --help             print this text and exit\n"
           "\n"
           "Keys in a window: F11 toggles fullscreen, Escape is the back key.\n";
}

std::string appVersionText() { return "fiveblades 0.1.0"; }

}  // namespace fb
