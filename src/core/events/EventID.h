// Event ids of the game's bus.
#pragma once
#include <cstdint>

namespace fb {

enum class EventID : int32_t {
    None = 0,
    SpawnWave = 1,       // an enemy died or left the level; the spawner counts it
    LevelUp = 2,         // float: experience of the dying enemy
    KillEnemyBoss2 = 3,  // an enemy marked for boss 2 died
    UpdateUiShop = 4,    // int: the selected shop tab
    Quest = 5,           // TypeQuest: achievement progress
    Reward = 6,          // TypeQuest: an achievement reward was claimed
    notification = 7,    // int: a notification-mark code (10/11, 20/21, 30/31, 40/41)
    countVideo = 8,      // posted by the watch-video dialog; nobody listens
    DailyQuest = 9,      // int: daily-quest id
};

}  // namespace fb
