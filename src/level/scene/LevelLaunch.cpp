/*
 * Parses the launch options and carries them into the first level. The parsers fill their outputs
 * only on success, the process-wide choice is kept in one static object, and a scene-load hook
 * applies it once when the menu appears. A requested hero level works on a separate save file,
 * which the closing call removes.
 */
#include "level/scene/LevelLaunch.h"

#include <algorithm>
#include <charconv>

#include "core/flow/GameManager.h"
#include "core/save/MyUtils.h"
#include "core/save/PrefsKeys.h"
#include "data/hero/DataControl.h"
#include "data/map/LevelFiles.h"
#include "data/map/MapControl.h"
#include "platform/base/Log.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

namespace {
// The roster entry of `type` from now on loads and saves a copy of its record at `level`.
void playHeroCopy(HeroType type, int level) {
    DataControl* dc = DataControl::Ins();
    HeroInfo* hero = dc ? dc->FindHero(type) : nullptr;
    if (!hero) {
        logLine("--hero-level: no hero of type " + std::to_string(static_cast<int>(type)) + " in the roster");
        return;
    }
    HeroInfo2 copy = hero->heroInfo2;  // as loaded at start: equipment and unlock
    // The inner max keeps the upper bound from falling below 1, which std::clamp does not allow.
    // With a maxLevel of 30, a request for 50 gives 30.
    copy.currentLevel = std::clamp(level, 1, std::max(1, hero->maxLevel));
    copy.exp = 0;
    // The file is written before the roster entry is changed, so a failed write leaves the hero on
    // its own record.
    if (!MyUtils::SaveData(kRunHeroFile, copy, false, kSentinelPassword)) {
        logLine("--hero-level: the hero copy could not be written; the hero plays as saved");
        return;
    }
    hero->fileDataHero = kRunHeroFile;
    hero->heroInfo2 = copy;
}
}  // namespace

LevelLaunch& levelLaunch() {
    static LevelLaunch launch;
    return launch;
}

bool parseStartLevel(const std::string& text, int& stage, int& level, std::string& error) {
    // The whole piece must be a number: "3" passes, while "3x" and an empty string fail. "-1" does
    // parse, and the range check below rejects it.
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc() && end == s.data() + s.size();
    };
    const size_t colon = text.find(':');
    int s = 0, l = 0;
    if (colon == std::string::npos || !number(std::string_view(text).substr(0, colon), s) ||
        !number(std::string_view(text).substr(colon + 1), l) || s < 0 || s >= kMapCount || l < 0 || l >= kLevelsPerMap) {
        error = "--start-level wants STAGE:LEVEL with each in 0..9, e.g. 0:3, not '" + text + "'";
        return false;
    }
    stage = s;
    level = l;
    return true;
}

bool parseHeroNumber(const std::string& text, HeroType& hero, std::string& error) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !isPlayableHero(heroOfNumber(n))) {
        error = "--hero wants a hero number 1..5, not '" + text + "'";
        return false;
    }
    hero = heroOfNumber(n);
    return true;
}

void installLevelLaunch(World& world) {
    world.onSceneLoaded([&world, done = false](int scene) mutable {
        const LevelLaunch& launch = levelLaunch();
        if (done || scene != kSceneMenu || !launch.straightToPlay()) return;
        // Set before the MapControl check, so later returns to the menu behave normally even if
        // this one attempt found no map.
        done = true;
        MapControl* map = MapControl::Ins();
        if (!map) return;
        if (launch.survival) {
            map->modeGame = ModeGame::Servival;
        } else {
            map->modeGame = ModeGame::Campaign;
            map->SetMapCurrent(launch.stage, launch.level);  // the saved map position, as the briefing does
            map->stage = launch.stage;
            map->level = launch.level;
        }
        // For this run only: the hero equipped in the menu stays as saved.
        if (launch.hero != HeroType::None) map->heroType = launch.hero;
        // Runs after the hero override, so the level applies to the hero that will actually play.
        if (launch.heroLevel > 0) playHeroCopy(map->heroType, launch.heroLevel);
        Preferences& prefs = Preferences::global();
        // Only an untouched value of 0 is replaced; progress already stored stays.
        if (prefs.getInt(PrefsKeys::IntroStart) == 0) prefs.setInt(PrefsKeys::IntroStart, 1);
        world.loadSceneAsync(kSceneGamePlay);
    });
}

void endLevelLaunch() {
    if (levelLaunch().heroLevel > 0) MyUtils::DeletFile(kRunHeroFile);
}

}  // namespace fb
