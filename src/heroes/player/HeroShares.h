// The sources that add to the hero's attack bonus or make it invulnerable. Each source
// holds its own share: bonusAttack is the sum of the live shares and isProtect holds
// while any source holds it, so one source ending never cuts another short.
#pragma once
#include <array>

namespace fb {

enum class HeroShare : int {
    skill = 0,   // a kit's buff or guard skill
    pickup = 1,  // the damage pickup
    dash = 2,    // the dash
    revive = 3,  // the protection after a revive
};
inline constexpr int kHeroShares = 4;

struct HeroShares {
    std::array<float, kHeroShares> bonus{};    // attack bonus by source
    std::array<bool, kHeroShares> protect{};   // invulnerability by source

    float bonusSum() const {
        float s = 0;
        for (float b : bonus) s += b;
        return s;
    }
    bool anyProtect() const {
        for (bool p : protect)
            if (p) return true;
        return false;
    }
};

}  // namespace fb
