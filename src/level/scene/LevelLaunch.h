// The command-line ways straight into a level: --start-level STAGE:LEVEL, --survival,
// --hero N, --hero-level and --autopilot. The normal scene flow still runs (splash, then
// menu); the first time the menu scene is entered, the chosen level or mode is stored in MapControl,
// the first-run tutorial is marked done, and the gameplay scene is loaded.
//
// --hero N plays hero N instead of the equipped one (the saved choice stays).
// --hero-level N plays the run's hero at level N on a throwaway copy of its record
// (kRunHeroFile, equipment and all, experience 0): the roster entry saves there for the
// rest of the process, so the player's own record is never written, and
// endLevelLaunch deletes the copy.
#pragma once
#include <string>

#include "data/hero/HeroType.h"

namespace fb {

class World;

struct LevelLaunch {
    bool autopilot = false;  // the autopilot plays the main hero
    bool novice = false;     // with the novice profile
    bool survival = false;   // survival mode instead of a campaign level
    bool startLevel = false; // a campaign level was chosen
    int stage = 0, level = 0;
    int heroLevel = 0;       // the run's hero at this level (0: as saved)
    HeroType hero = HeroType::None;  // the hero to play; None: the one equipped in the menu
    bool straightToPlay() const { return survival || startLevel; }
};

inline constexpr int kMaxHeroLevel = 100;  // the last level of the experience curve
inline constexpr const char* kRunHeroFile = "RunHero.json";  // the --hero-level copy

// The process-wide choice (the app fills it from its options).
LevelLaunch& levelLaunch();

// "STAGE:LEVEL" with STAGE and LEVEL in 0..9. On failure returns false with a one-line
// error ("--start-level wants STAGE:LEVEL, e.g. 0:3, not 'x'").
bool parseStartLevel(const std::string& text, int& stage, int& level, std::string& error);

// "N" with N in 1..5. On failure returns false with a one-line error.
bool parseHeroNumber(const std::string& text, HeroType& hero, std::string& error);

// Installs the scene-load hook that carries the choice into the gameplay scene.
void installLevelLaunch(World& world);
// Deletes what the launch left in the data folder (the hero copy); call at exit.
void endLevelLaunch();

}  // namespace fb
