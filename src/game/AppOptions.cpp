/*
 * Turns the words of a command line into an options struct, in one pass from left to right that
 * stops at the first word it can't accept and leaves a one-line error. Words that shape the
 * simulation are also copied, exactly as typed, into a list that a recording can keep. Rules that
 * tie one option to another are checked after the pass, because options may come in any order. The
 * state kept between calls is one flag that admits test options, so it has to be set before
 * parsing. The help and version texts are fixed strings that the parser does not consult.
 */
#include "game/AppOptions.h"

#include <charconv>

#include "level/scene/LevelLaunch.h"
#include "platform/draw/RendererChoice.h"

namespace fb {

namespace {
// Lasts for the whole process: it starts false, enableTestOptions sets it, and nothing here clears
// it again.
bool gTestOptions = false;

// Options about files, windows and pacing: a replay supplies its own.
bool shapesNoSimulation(const std::string& a) {
    // This is a list of exceptions. An option missing from it counts as part of the simulation and
    // ends up in simulationArgs, as --ads and --hero do. A new option about output or windows has
    // to be added here, or recordings will carry it into their replays.
    static const char* const kOutside[] = {"--headless", "--frames",      "--data-dir",          "--seed",
                                           "--screenshot", "--input-script", "--quit-after-script", "--status-file",
                                           "--fixed-step", "--record",     "--replay",            "--renderer",   "--clock",
                                           "--fps",        "--help",       "-h",           "--version"};
    for (const char* o : kOutside)
        if (a == o) return true;
    return false;
}

// Accepts the text only if all of it is one number that fits T. "12" passes; "12x" fails because
// the parse stops before the end, and " 5" and "+5" fail because from_chars skips no spaces and
// takes no plus sign. A number too large for T sets ec. On failure `out` may still have been
// written ("12x" leaves 12 there), so callers must look at the result first.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// A one-way switch: it affects parses that start after it, not results already returned.
void enableTestOptions() { gTestOptions = true; }

// On an error the options hold whatever was read before the bad word, so callers should test
// `error` before using them. A repeated option overwrites its earlier value: "--hero 1 --hero 2"
// ends with hero 2, while simulationArgs keeps both pairs in order and so parses to the same
// result again.
ParseResult parseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the option word itself. It keeps naming the option after `value` has
        // moved `i` on, which the error texts and the check at the end of the loop body rely on.
        const std::string& a = args[i];
        // `value` moves `i` forward, so the start has to be remembered here for the copy into
        // simulationArgs.
        size_t first = i;  // where this option's words start
        // Takes the next word as this option's value and steps `i` onto it, so the loop does not
        // read it again as an option. The word is taken whatever it looks like, even with leading
        // dashes, which lets "-5" reach the range checks and get their message. At the end of the
        // line it sets the error and returns false, and the caller returns at once.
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
            // Negative counts are refused because -1 is the field's own mark for "no limit given".
            // Zero is accepted.
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                r.error = "--frames wants a whole number of frames, not '" + v + "'";
                return r;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
            // A shell can pass an empty word (""), and an empty dataDir means the default folder.
            // Refusing it keeps a blank value from quietly selecting the default. The other file
            // options apply the same rule, since empty means "not given" for them too.
            if (o.dataDir.empty()) {
                r.error = "--data-dir wants a folder";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // With an unsigned type from_chars does not accept a minus sign, so "-1" fails without
            // a range check. The local variable keeps the optional unset until the value is good,
            // so a seed of 0 stays distinct from no seed.
            uint64_t s = 0;
            if (!parseNumber(v, s)) {
                r.error = "--seed wants a non-negative whole number, not '" + v + "'";
                return r;
            }
            o.seed = s;
        } else if (a == "--clock") {
            if (!value(v)) return r;
            int64_t t = 0;
            // Unlike the seed this type is signed, so "-1" parses and has to be refused by range.
            if (!parseNumber(v, t) || t < 0) {
                r.error = "--clock wants seconds since 1970, not '" + v + "'";
                return r;
            }
            o.clockStart = t;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return r;
            if (o.screenshot.empty()) {
                r.error = "--screenshot wants a file name";
                return r;
            }
        } else if (a == "--ads") {
            if (!value(v)) return r;
            // Outcome words are turned into their enum here, and the option stays unset unless the
            // word is known. --store and --moregames follow the same pattern with their own
            // parsers.
            auto ads = parseAdsOutcome(v);
            if (!ads) {
                r.error = "--ads wants fill, nofill, fail or skip, not '" + v + "'";
                return r;
            }
            o.ads = *ads;
        } else if (a == "--store") {
            if (!value(v)) return r;
            auto store = parseStoreOutcome(v);
            if (!store) {
                r.error = "--store wants ok, cancel, fail or pending, not '" + v + "'";
                return r;
            }
            o.store = *store;
        } else if (a == "--moregames") {
            if (!value(v)) return r;
            auto moregames = parseMoregamesOutcome(v);
            if (!moregames) {
                r.error = "--moregames wants ok, fail, slow or noicons, not '" + v + "'";
                return r;
            }
            o.moregames = *moregames;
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
        } else if (a == "--fps") {
            o.fps = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--novice") {
            // Sets both flags, so code that tests `autopilot` alone also covers the novice.
            o.autopilot = o.novice = true;
        } else if (a == "--survival") {
            o.survival = true;
        } else if (a == "--start-level") {
            if (!value(o.startLevel)) return r;
            // Parsed just to check the text: the two numbers are dropped and the option keeps the
            // string as typed. Whoever uses startLevel has to parse it again.
            int stage = 0, level = 0;
            if (!parseStartLevel(o.startLevel, stage, level, r.error)) return r;
        } else if (a == "--hero-level") {
            if (!value(v)) return r;
            // The lower bound is 1 because 0 in this field means "as saved", and the checks after
            // the loop read 0 as "option not given".
            if (!parseNumber(v, o.heroLevel) || o.heroLevel < 1 || o.heroLevel > kMaxHeroLevel) {
                r.error = "--hero-level wants a hero level from 1 to " + std::to_string(kMaxHeroLevel) + ", not '" + v + "'";
                return r;
            }
        } else if (a == "--hero") {
            if (!value(v)) return r;
            HeroType hero = HeroType::None;
            if (!parseHeroNumber(v, hero, r.error)) return r;
            // Stored as a plain int, where the field's 0 stands for the equipped hero.
            o.hero = static_cast<int>(hero);
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--record") {
            if (!value(o.record)) return r;
            if (o.record.empty()) {
                r.error = "--record wants a file";
                return r;
            }
        } else if (a == "--replay") {
            if (!value(o.replay)) return r;
            if (o.replay.empty()) {
                r.error = "--replay wants a recording file";
                return r;
            }
        } else if (a == "--language") {
            if (!value(o.language)) return r;
            if (o.language != "en" && o.language != "vi") {
                r.error = "--language wants en or vi, not '" + o.language + "'";
                return r;
            }
        } else if (a == "--renderer") {
            if (!value(o.renderer)) return r;
            // The name is checked here but kept as text, so the mode has to be looked up again
            // where it is used.
            if (!rendererModeFromName(o.renderer)) {
                r.error = "--renderer wants auto, gpu or cpu, not '" + o.renderer + "'";
                return r;
            }
        } else if (a == "--crash-at-frame" && gTestOptions) {
            if (!value(v)) return r;
            if (!parseNumber(v, o.crashAtFrame) || o.crashAtFrame < 0) {
                r.error = "--crash-at-frame wants a frame number, not '" + v + "'";
                return r;
            }
        } else if (a == "--help" || a == "-h") {
            // Does not end the parse: a bad word later on the line still produces an error, even
            // though help was asked for.
            o.showHelp = true;
        } else if (a == "--version") {
            o.showVersion = true;
        } else {
            r.error = "unknown option '" + a + "' (try --help)";
            return r;
        }
        // Reached only when the option and its value were accepted. For {"--novice", "--hero",
        // "3"} the second round has first = 1 and `value` has moved i to 2, so words 1 and 2 are
        // copied; the + 1 is there because the end of the range is exclusive.
        if (!shapesNoSimulation(a))
            o.simulationArgs.insert(o.simulationArgs.end(), args.begin() + long(first), args.begin() + long(i) + 1);
    }
    // These checks do not return, so when several fail the last message replaces the earlier ones.
    // They need the whole line: --hero-level may come before the --start-level that makes it
    // valid.
    if (!o.record.empty() && !o.replay.empty()) r.error = "--record and --replay do not go together";
    if (o.heroLevel > 0 && !o.survival && o.startLevel.empty())
        r.error = "--hero-level needs --start-level or --survival";
    if (o.hero != 0 && !o.survival && o.startLevel.empty()) r.error = "--hero goes with --start-level or --survival";
    return r;
}

// The literals join into one string, so each line needs its own \n. The ranges and defaults are
// typed by hand, while the parser takes the top hero level from kMaxHeroLevel; a change there has
// to be repeated here.
std::string appHelpText() {
    return "Usage: fiveblades [options]\n"
           "\n"
           "  --headless         run without a window or audio device; frames are stepped\n"
           "                     at a fixed 1/60 s as fast as the machine allows, and one\n"
           "                     JSON line with the final state is printed at exit\n"
           "  --frames N         quit after N frames (without it, a headless autopilot run into\n"
           "                     a level quits when the level's result shows)\n"
           "  --data-dir DIR     folder for preferences and save files\n"
           "                     (default: $XDG_DATA_HOME/fiveblades or ~/.local/share/fiveblades)\n"
           "  --seed N           seed of the random numbers, for reproducible runs\n"
           "  --clock SECONDS    the wall clock at the first frame, in seconds since 1970\n"
           "                     (default: now); the game's clock then runs with the frames\n"
           "  --screenshot FILE  write a PNG of the last frame at exit (also when headless)\n"
           "  --ads OUTCOME      how the ads answer: fill (default), nofill, fail, skip\n"
           "  --store OUTCOME    how the store answers purchases: ok (default), cancel, fail, pending\n"
           "  --moregames OUTCOME  how the more-games list and its icons download:\n"
           "                     ok (default), fail, slow, noicons\n"
           "  --autopilot        the autopilot plays the hero (through the same buttons a player uses)\n"
           "  --novice           the autopilot plays as a new player: late, with misses\n"
           "  --start-level S:L  go straight into campaign stage S, level L (0..9 each) after the splash\n"
           "  --survival         go straight into the survival mode after the splash\n"
           "  --hero-level N     with --start-level or --survival: the run's hero at level N\n"
           "                     (1..100), played on a throwaway copy: the saved hero is untouched\n"
           "                     (the exit line of a run into a level adds \"result\": win, lose,\n"
           "                     none or error, \"endFrame\" and \"kills\" by enemy kind)\n"
           "  --hero N           play hero N (1..5) in that level or survival run, whichever hero\n"
           "                     the menu has equipped\n"
           "  --input-script F   replay the timed input events of file F (see docs/ui-and-input.md)\n"
           "  --quit-after-script  quit once the input script has run its last event\n"
           "  --status-file F    append a JSON line (the exit line's fields, the open popup,\n"
           "                     the wallet and the clickable buttons) to F whenever they change\n"
           "  --fixed-step       step fixed 1/60 s frames in a window too, as fast as the\n"
           "                     machine allows; the window shows a few of them a second\n"
           "  --demo             open the showcase scene (animated fighters and widgets)\n"
           "  --record FILE      write the session to FILE when it ends: its input frame by\n"
           "                     frame, the seed, the options and the data folder as it was\n"
           "                     at start (a window then steps fixed 1/60 s frames in real time)\n"
           "  --replay FILE      play a recording again in a fresh data folder (never the\n"
           "                     player's own) and check that it ends as it did; exit 3 if not\n"
           "  --language L       en or vi: show the game in that language (kept as the choice)\n"
           "  --renderer R       auto (default: the GPU unless its driver is a software one), gpu or cpu\n"
           "  --fps              show the frame rate in the bottom-left corner\n"
           "  --version          print the version and exit\n"
           "  --help             print this text and exit\n"
           "\n"
           "Exit codes: 0 done, 1 failed (no data folder, window or screenshot), 2 bad\n"
           "command line, 3 a replay that ends unlike its recording, 4 a headless run that\n"
           "could not save progress (the exit line's saveErrors counts the failed saves).\n"
           "\n"
           "Keys in a window: F11 toggles fullscreen, Escape is the back key, F9 writes a bug\n"
           "report (the session so far, the log and a screenshot) into the data folder.\n";
}

// Has no newline at the end, unlike the help text.
std::string appVersionText() { return "fiveblades 0.1.0"; }

}  // namespace fb
