// Ids of every sound the game plays. The numbers are stored by scenes and code,
// so the order never changes: new clips go before `end`.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/base/EnumNames.h"

namespace fb {

// Every clip: X(name, number).
#define FB_TYPE_CLIPS(X) \
    X(start, 0) X(musicGamePlay, 1) X(musicMenu, 2) X(player1Atk, 3) X(player1Skill1, 4) X(player1Skill2, 5) \
    X(player1Skill3, 6) X(player1Skill4, 7) X(player1Skill5, 8) X(player2Atk, 9) X(player2Skill1, 10) \
    X(player2Skill2, 11) X(player2Skill3, 12) X(player2Skill4, 13) X(player2Skill5, 14) X(playerMove, 15) \
    X(dash, 16) X(win, 17) X(gameOver, 18) X(click, 19) X(upgradeSuccess, 20) X(enemy1, 21) X(enemy2, 22) \
    X(enemy3, 23) X(enemy4, 24) X(enemy5, 25) X(enemy6, 26) X(enemy7, 27) X(enemy8, 28) X(enemy9, 29) \
    X(enemy10, 30) X(enemyDie, 31) X(enemyHit, 32) X(boss1Atk1, 33) X(boss1Atk2, 34) X(boss1Die, 35) \
    X(boss1Skill11, 36) X(boss1Skill12, 37) X(boss1Skill21, 38) X(boss1Skill22, 39) X(boss2Atk1, 40) \
    X(boss2Atk2, 41) X(boss2Die, 42) X(boss2NiemChu, 43) X(boss2FootStep, 44) X(boss2Skill1Atk, 45) \
    X(player3Atk, 46) X(player3Skill11, 47) X(player3Skill12, 48) X(player3Skill2, 49) X(player3Skill3, 50) \
    X(player3Skill4, 51) X(player3Skill51, 52) X(player3Skill52, 53) X(player4Atk, 54) X(player4Skill1, 55) \
    X(player4Skill21, 56) X(player4Skill22, 57) X(player4Skill3, 58) X(player4Skill4, 59) \
    X(player4Skill51, 60) X(player4Skill52, 61) X(player4Atk2, 62) X(player4Atk3, 63) X(player4Atk4, 64) \
    X(player4Atk5, 65) X(player4Skill53, 66) X(pickItem, 67) X(boss3Atk, 68) X(boss3Die, 69) \
    X(boss3Skill1, 70) X(boss3Skill2, 71) X(boss3Skill3, 72) X(boss4Atk1, 73) X(boss4Atk2, 74) X(boss4Die, 75) \
    X(boss4Skill1, 76) X(boss4Skill3, 77) X(finalwave, 78) X(itemPick, 79) X(player5Atk12, 80) \
    X(player5Atk3, 81) X(player5Atk4, 82) X(player5Atk5Skill1, 83) X(player5Skill2, 84) X(player5Skill3, 85) \
    X(player5Skill4, 86) X(player5Skill5, 87) X(boss5atk1, 88) X(boss5atk21, 89) X(boss5atk22, 90) \
    X(boss5Skill1, 91) X(boss5Skill2Die, 92) X(boss5Skill3, 93) X(enemyspriderAtk, 94) X(eSpiderDie, 95) \
    X(enemyCao, 96) X(enemyBop, 97) X(enemyDapdat, 98) X(enemyVutlua, 99) X(player1Atk4, 100) \
    X(player1atk5, 101) X(player2Atk2, 102) X(player2Atk3, 103) X(player2Atk4, 104) X(player2Atk5, 105) \
    X(itemNormal, 106) X(itemRare, 107) X(itemLeg, 108) X(popupclame, 109) X(jumpup, 110) X(jupmdown, 111) \
    X(player1jumpDownAtk, 112) X(player2jumpDownAtk, 113) X(player1JumpXoay, 114) X(player2JumpXoay, 115) \
    X(player3JumpXoay, 116) X(player4JumpXoay, 117) X(player5JumpXoay, 118) X(end, 119)

enum class TypeClip : int32_t { FB_TYPE_CLIPS(FB_ENUM_MEMBER) };

constexpr int32_t kTypeClipCount = 120;

// Each clip with its name as content files write it, in number order.
inline constexpr auto kTypeClipNames = FB_ENUM_TABLE(TypeClip, FB_TYPE_CLIPS);
static_assert(kTypeClipNames.size() == kTypeClipCount);

// The clip's name as content files write it ("" for a number out of range).
constexpr const char* TypeClipName(TypeClip clip) { return enumName(kTypeClipNames, clip); }

// The clip of that exact name, or none.
constexpr std::optional<TypeClip> TypeClipFromName(std::string_view name) { return enumFromName(kTypeClipNames, name); }

static_assert(static_cast<int32_t>(TypeClip::end) == kTypeClipCount - 1);
static_assert(static_cast<int32_t>(TypeClip::click) == 19);
static_assert(static_cast<int32_t>(TypeClip::finalwave) == 78);
static_assert(static_cast<int32_t>(TypeClip::popupclame) == 109);

}  // namespace fb
