/*
 * Reads the outcome of a run from live state, the spawner's error text and kill counts and the
 * popups' visible panels, and stores nothing itself. An answer therefore holds only while that
 * scene and its panels exist.
 */
#include "level/scene/LevelEnd.h"

#include "level/hud/PopupControl.h"
#include "level/spawner/SpawnManager.h"
#include "platform/scene/Object.h"

namespace fb {

namespace {
bool shown(const Ref<Object>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

// The order decides: a level error is checked before the popups, so it is reported even without
// them, and a shown win panel outranks a losing one.
LevelResult levelResult() {
    SpawnManager* spawner = SpawnManager::Ins();
    if (!spawner) return LevelResult::none;
    if (!spawner->levelError.empty()) return LevelResult::error;
    PopupControl* popups = PopupControl::Ins();
    if (!popups) return LevelResult::none;
    if (shown(popups->win)) return LevelResult::win;
    // The revive offer waits for a video the player may never watch: the hero is dead.
    if (shown(popups->gameover) || shown(popups->goMoreLive)) return LevelResult::lose;
    return LevelResult::none;
}

const char* levelResultName(LevelResult result) {
    switch (result) {
        case LevelResult::win: return "win";
        case LevelResult::lose: return "lose";
        case LevelResult::error: return "error";
        case LevelResult::none: break;
    }
    return "none";
}

std::string levelErrorText() {
    SpawnManager* spawner = SpawnManager::Ins();
    return spawner ? spawner->levelError : std::string();
}

std::vector<std::pair<std::string, int>> levelKills() {
    std::vector<std::pair<std::string, int>> out;
    // Without a spawner the list is simply empty.
    if (SpawnManager* spawner = SpawnManager::Ins())
        for (auto& [kind, n] : spawner->kills) out.emplace_back(enemyTypeName(kind), n);
    return out;
}

}  // namespace fb
