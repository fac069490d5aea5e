#include "level/scene/LevelLaunch.h"

#include <charconv>

#include "core/flow/GameManager.h"
#include "core/save/PrefsKeys.h"
#include "data/map/LevelFiles.h"
#include "data/map/MapControl.h"
#include "platform/scene/World.h"
#include "platform/store/Preferences.h"

namespace fb {

LevelLaunch& levelLaunch() {
    static LevelLaunch launch;
    return launch;
}

bool parseStartLevel(const std::string& text, int& stage, int& level, std::string& error) {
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

void installLevelLaunch(World& world) {
    world.onSceneLoaded([&world, done = false](int scene) mutable {
        const LevelLaunch& launch = levelLaunch();
        if (done || scene != kSceneMenu || !launch.straightToPlay()) return;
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
        Preferences& prefs = Preferences::global();
        if (prefs.getInt(PrefsKeys::IntroStart) == 0) prefs.setInt(PrefsKeys::IntroStart, 1);
        world.loadSceneAsync(kSceneGamePlay);
    });
}

}  // namespace fb
