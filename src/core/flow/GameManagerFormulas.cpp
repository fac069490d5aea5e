#include "core/flow/GameManager.h"

#include <cmath>

#include "core/flow/Config.h"

namespace fb {

namespace {
float growth(int level, float start, float percent, float rate) {
    return std::pow(rate, static_cast<float>(level - 1)) * (start + start * percent / 100.0f);
}
}  // namespace

float GameManager::GetDamage(int level, float start) { return growth(level, start, Config::ratioAtkLevelUp, 1.08f); }
float GameManager::GetHp(int level, float start) { return growth(level, start, Config::ratioHpLevelUp, 1.15f); }
float GameManager::GetCritHit(int level, float start) {
    return start + static_cast<float>(Config::ratioCritHitLevelUp * level);
}
float GameManager::GetCritRate(int level, float start) {
    return start + static_cast<float>(Config::ratioCritRateLevelUp * level);
}
float GameManager::GetDamageEnemy(int level, float start) { return growth(level, start, 8.0f, 1.08f); }
float GameManager::GetHpEnemy(int level, float start) { return growth(level, start, 18.0f, 1.15f); }

float GameManager::GetRewardSurvival(int wave) {
    // R(1) = 100; R(w) = R(w-1) + ((w + 5) / 100 * R(w-1) + 10 * w). Waves below 1 pay R(1).
    float r = 100.0f;
    for (int w = 2; w <= wave; ++w) r = r + ((static_cast<float>(w + 5) / 100.0f) * r + static_cast<float>(10 * w));
    return r;
}

float GameManager::GetResult(int level, float start, float ratio) {
    return (start + start * ratio / 100.0f) * std::pow(1.0f + ratio / 100.0f, static_cast<float>(level - 1));
}

int GameManager::GetResultItem(int level, int start, const std::vector<int>& ratio) {
    // G(0) = s; G(L) = G(L-1) + G(L-1) * t[L-1] / 100 in 32-bit integers. Levels past
    // the end of the table keep the last value.
    int g = start;
    for (int l = 1; l <= level && l - 1 < static_cast<int>(ratio.size()); ++l) g = g + g * ratio[l - 1] / 100;
    return g;
}

}  // namespace fb
