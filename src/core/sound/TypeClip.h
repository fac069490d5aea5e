// Ids of every sound the game plays. The numbers are stored by scenes and code,
// so the order never changes: new clips go before `end`.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fb {

enum class TypeClip : int32_t {
    start, musicGamePlay, musicMenu, player1Atk, player1Skill1, player1Skill2,
    player1Skill3, player1Skill4, player1Skill5, player2Atk, player2Skill1, player2Skill2,
    player2Skill3, player2Skill4, player2Skill5, playerMove, dash, win,
    gameOver, click, upgradeSuccess, enemy1, enemy2, enemy3,
    enemy4, enemy5, enemy6, enemy7, enemy8, enemy9,
    enemy10, enemyDie, enemyHit, boss1Atk1, boss1Atk2, boss1Die,
    boss1Skill11, boss1Skill12, boss1Skill21, boss1Skill22, boss2Atk1, boss2Atk2,
    boss2Die, boss2NiemChu, boss2FootStep, boss2Skill1Atk, player3Atk, player3Skill11,
    player3Skill12, player3Skill2, player3Skill3, player3Skill4, player3Skill51, player3Skill52,
    player4Atk, player4Skill1, player4Skill21, player4Skill22, player4Skill3, player4Skill4,
    player4Skill51, player4Skill52, player4Atk2, player4Atk3, player4Atk4, player4Atk5,
    player4Skill53, pickItem, boss3Atk, boss3Die, boss3Skill1, boss3Skill2,
    boss3Skill3, boss4Atk1, boss4Atk2, boss4Die, boss4Skill1, boss4Skill3,
    finalwave, itemPick, player5Atk12, player5Atk3, player5Atk4, player5Atk5Skill1,
    player5Skill2, player5Skill3, player5Skill4, player5Skill5, boss5atk1, boss5atk21,
    boss5atk22, boss5Skill1, boss5Skill2Die, boss5Skill3, enemyspriderAtk, eSpiderDie,
    enemyCao, enemyBop, enemyDapdat, enemyVutlua, player1Atk4, player1atk5,
    player2Atk2, player2Atk3, player2Atk4, player2Atk5, itemNormal, itemRare,
    itemLeg, popupclame, jumpup, jupmdown, player1jumpDownAtk, player2jumpDownAtk,
    player1JumpXoay, player2JumpXoay, player3JumpXoay, player4JumpXoay, player5JumpXoay, end,
};

constexpr int32_t kTypeClipCount = 120;

inline constexpr std::array<const char*, kTypeClipCount> kTypeClipNames = {
    "start", "musicGamePlay", "musicMenu", "player1Atk", "player1Skill1",
    "player1Skill2", "player1Skill3", "player1Skill4", "player1Skill5", "player2Atk",
    "player2Skill1", "player2Skill2", "player2Skill3", "player2Skill4", "player2Skill5",
    "playerMove", "dash", "win", "gameOver", "click",
    "upgradeSuccess", "enemy1", "enemy2", "enemy3", "enemy4",
    "enemy5", "enemy6", "enemy7", "enemy8", "enemy9",
    "enemy10", "enemyDie", "enemyHit", "boss1Atk1", "boss1Atk2",
    "boss1Die", "boss1Skill11", "boss1Skill12", "boss1Skill21", "boss1Skill22",
    "boss2Atk1", "boss2Atk2", "boss2Die", "boss2NiemChu", "boss2FootStep",
    "boss2Skill1Atk", "player3Atk", "player3Skill11", "player3Skill12", "player3Skill2",
    "player3Skill3", "player3Skill4", "player3Skill51", "player3Skill52", "player4Atk",
    "player4Skill1", "player4Skill21", "player4Skill22", "player4Skill3", "player4Skill4",
    "player4Skill51", "player4Skill52", "player4Atk2", "player4Atk3", "player4Atk4",
    "player4Atk5", "player4Skill53", "pickItem", "boss3Atk", "boss3Die",
    "boss3Skill1", "boss3Skill2", "boss3Skill3", "boss4Atk1", "boss4Atk2",
    "boss4Die", "boss4Skill1", "boss4Skill3", "finalwave", "itemPick",
    "player5Atk12", "player5Atk3", "player5Atk4", "player5Atk5Skill1", "player5Skill2",
    "player5Skill3", "player5Skill4", "player5Skill5", "boss5atk1", "boss5atk21",
    "boss5atk22", "boss5Skill1", "boss5Skill2Die", "boss5Skill3", "enemyspriderAtk",
    "eSpiderDie", "enemyCao", "enemyBop", "enemyDapdat", "enemyVutlua",
    "player1Atk4", "player1atk5", "player2Atk2", "player2Atk3", "player2Atk4",
    "player2Atk5", "itemNormal", "itemRare", "itemLeg", "popupclame",
    "jumpup", "jupmdown", "player1jumpDownAtk", "player2jumpDownAtk", "player1JumpXoay",
    "player2JumpXoay", "player3JumpXoay", "player4JumpXoay", "player5JumpXoay", "end",
};

// The clip's name as content files write it ("" for a number out of range).
constexpr const char* TypeClipName(TypeClip clip) {
    auto i = static_cast<int32_t>(clip);
    return i >= 0 && i < kTypeClipCount ? kTypeClipNames[static_cast<size_t>(i)] : "";
}

// The clip of that exact name, or none.
constexpr std::optional<TypeClip> TypeClipFromName(std::string_view name) {
    for (int32_t i = 0; i < kTypeClipCount; ++i) {
        if (name == kTypeClipNames[static_cast<size_t>(i)]) return static_cast<TypeClip>(i);
    }
    return std::nullopt;
}

static_assert(static_cast<int32_t>(TypeClip::end) == kTypeClipCount - 1);
static_assert(static_cast<int32_t>(TypeClip::click) == 19);
static_assert(static_cast<int32_t>(TypeClip::finalwave) == 78);
static_assert(static_cast<int32_t>(TypeClip::popupclame) == 109);

}  // namespace fb
