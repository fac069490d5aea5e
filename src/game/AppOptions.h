// The game's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/sdk/AdsOutcome.h"
#include "services/moregames/MoregameFetch.h"
#include "services/store/StoreOutcome.h"

namespace fb {

struct AppOptions {
    bool headless = false;           // no window, no audio device; fixed 1/60 s frames
    long frames = -1;                // quit after this many frames (-1: run until closed)
    std::string dataDir;             // persistent folder; empty: the XDG data folder
    std::optional<uint64_t> seed;    // random seed (default: from the clock)
    std::optional<int64_t> clockStart;  // the wall clock at the first frame (default: now)
    std::string screenshot;          // PNG of the last frame, written at exit
    std::optional<AdsOutcome> ads;   // how the house ads answer (tests and demos)
    std::optional<StoreOutcome> store;  // how the stand-in store answers purchases
    std::optional<MoregamesOutcome> moregames;  // how the more-games downloads answer
    std::string inputScript;         // a file of timed input events to replay
    bool quitAfterScript = false;    // quit once the input script has run its last event
    std::string statusFile;          // a file that gets a JSON line whenever the shown state changes
    bool fixedStep = false;          // fixed 1/60 s frames in a window too, as fast as the machine allows
    bool autopilot = false;          // the autopilot plays the main hero
    bool novice = false;             // ... as a new player would (implies autopilot)
    bool survival = false;           // go straight into the survival mode
    std::string startLevel;          // "STAGE:LEVEL": go straight into that campaign level
    int heroLevel = 0;               // the run's hero at this level, on a throwaway copy (0: as saved)
    int hero = 0;                    // 1..5: the hero of a --start-level or --survival run (0: the equipped one)
    bool demo = false;               // open the showcase scene instead of the splash
    std::string record;              // write the session to this recording file at its end
    std::string replay;              // replay this recording into a fresh data folder
    std::string language;            // "en" or "vi": the language to show and keep (empty: the stored choice)
    std::string renderer = "auto";   // auto, gpu or cpu (the window's drawing path)
    bool fps = false;                // the frame counter in the corner
    long crashAtFrame = -1;          // test builds only: abort at this frame (flight-recorder tests)
    // The options as typed that shape what the simulation does (not where files go or how
    // it is shown): what a recording keeps so that its replay runs the same game.
    std::vector<std::string> simulationArgs;
    bool showHelp = false;
    bool showVersion = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // one line; empty when the command line is good
};

ParseResult parseAppOptions(const std::vector<std::string>& args);
// Test executables call this before parsing: it admits the options that only tests may use
// (--crash-at-frame). The game itself never does.
void enableTestOptions();
std::string appHelpText();
std::string appVersionText();

}  // namespace fb
