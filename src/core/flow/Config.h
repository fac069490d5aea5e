// Constants shared across the game: tags, colours and ratios (layers: core/layers/LayerNames.h).
#pragma once
#include "platform/base/Math.h"

namespace fb::Config {

// Tags.
inline constexpr const char* TAG_ENEMY = "Enemy";
inline constexpr const char* TAG_ATK_ENEMY = "AttackEnemy";
inline constexpr const char* TAG_PLAYER = "Player";
inline constexpr const char* TAG_PLAYER_ATT = "AttackPlayer";
inline constexpr const char* TAG_ITEM = "Item";
inline constexpr const char* TAG_CHECKPOINT = "checkMid";
inline constexpr const char* TAG_LAND = "Land";

// Growth ratios.
inline constexpr int expRate = 2;
inline constexpr int ratioHpLevelUp = 15;
inline constexpr int ratioAtkLevelUp = 8;
inline constexpr int ratioCritHitLevelUp = 2;
inline constexpr int ratioCritRateLevelUp = 1;

// Stat labels.
inline constexpr const char* NAME_DAMAGE = "Damage :";
inline constexpr const char* NAME_HP = "Hp :";
inline constexpr const char* NAME_CRIT_HIT = "Crit Damage: ";
inline constexpr const char* NAME_CRIT_RATE = "Crit Rate: ";
inline constexpr const char* NAME_TITLE_USE_GEM = "Buy any of the following package of Gold";

// The tutorial progress key.
inline constexpr const char* IntroStart = "IntroStart";

// Turning a character to face the other way: 180 degrees about the vertical axis.
inline constexpr float flipCharacter = 180.0f;

inline constexpr Color colorDisable{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
inline constexpr Color colorNormal{1, 1, 1, 1};
inline constexpr Color colorFade{1, 1, 1, 0};

// Rich-text colour openers (each begins with a space) and the closer.
inline constexpr const char* ColorRed = " <color=#ff0000ff>";
inline constexpr const char* ColorBlack = " <color=#000000ff>";
inline constexpr const char* ColorBlue = " <color=#0000ffff>";
inline constexpr const char* ColorCyan = " <color=#00ffffff>";
inline constexpr const char* ColorYellow = " <color=#ffff00ff>";
inline constexpr const char* ColorPurple = " <color=#800080ff>";
inline constexpr const char* ColorOrange = " <color=#ffa500ff>";
inline constexpr const char* ColorGreen = " <color=#008000ff>";
inline constexpr const char* ColorDarkblue = " <color=#0000a0ff>";
inline constexpr const char* ColorLime = " <color=#00ff00ff>";
inline constexpr const char* ColorClose = "</color>";

}  // namespace fb::Config
