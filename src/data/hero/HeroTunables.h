// The tunables of every hero template ("tables/HeroesTunables"): one row per hero kit,
// written by fiveblades-contentgen and checked by fiveblades-data check. The kit's
// template reads its row by name when it is built; what only one kit has sits in the
// row's `values`, read by that kit under its field name.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/hero/HeroType.h"
#include "platform/store/Record.h"

namespace fb {

inline constexpr const char* kHeroesTunablesResource = "tables/HeroesTunables";

struct HeroTunables {
    std::string id;                 // the template's name: "Player1"
    HeroType heroType = HeroType::Player1;
    std::string skeleton;           // figure: content/skeletons/<skeleton>.json
    float moveSpeed2 = 5;           // running speed, m/s
    float jumpHeight = 2.02f;       // metres from the ground to the jump's apex
    float gravityScale = 3;
    float mass = 1;                 // kg: the lunges and pushes below assume it
    float bodyWidth = 0.6f;         // solid box and hurtbox, feet at the origin
    float bodyHeight = 1.7f;
    float airAttackRise = 100;      // N over one 0.02 s step: an air attack begun while rising
    float airAttackFall = 400;      // the same, begun while falling
    float runJumpPush = 250;        // forward push of a running jump
    std::vector<float> lunges;      // m/s forward of the kit's lunges, combo steps 1..5
    std::map<std::string, float> values;  // the kit's own tunables by field name
};
FB_RECORD(HeroTunables, id, heroType, skeleton, moveSpeed2, jumpHeight, gravityScale, mass, bodyWidth, bodyHeight,
          airAttackRise, airAttackFall, runJumpPush, lunges, values)

struct HeroesTunables {
    std::vector<HeroTunables> listHero;
};
FB_RECORD(HeroesTunables, listHero)

// The row named `id`; null when there is none.
const HeroTunables* findHeroTunables(const HeroesTunables& table, std::string_view id);
// A kit's own value, or `fallback` when the row has none.
float heroValue(const HeroTunables& row, const std::string& name, float fallback);
// Lunge k (0-based), or `fallback` when the row has fewer.
float heroLunge(const HeroTunables& row, size_t k, float fallback);

}  // namespace fb
