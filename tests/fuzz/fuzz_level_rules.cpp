// The level rules on levels built field by field from the input, so that every value
// (huge counts, negative levels, NaN and infinite percentages, unknown kinds) reaches
// them: no crash, and whatever they accept is playable.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <limits>

#include "FuzzLevels.h"

namespace {

// Half of the eight draws (4 to 7) give a small number from -3 to 40, with or without a half, so
// wave splits land near real enemy counts and also miss whole numbers.
float anyFloat(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return std::numeric_limits<float>::quiet_NaN();
        case 1: return std::numeric_limits<float>::infinity();
        case 2: return -std::numeric_limits<float>::infinity();
        case 3: return in.ConsumeFloatingPoint<float>();
        default: return static_cast<float>(in.ConsumeIntegralInRange(-3, 40)) + (in.ConsumeBool() ? 0.5f : 0.0f);
    }
}

// Mixes the full int range with -2 to 12, since unrestricted values alone would rarely form a
// level that passes.
int anyInt(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-2, 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fb;
    FuzzedDataProvider in(data, size);
    LevelInfo level;
    level.level = anyInt(in);
    // Zero waves is a wanted case: an exhausted input yields the lowest value of each range, and
    // expectPlayable aborts on a level without waves, so checkLevel has to report it.
    const int waves = in.ConsumeIntegralInRange(0, 6);
    for (int w = 0; w < waves; ++w) {
        TurnInfo turn;
        turn.StartPercent = anyFloat(in);
        // Zero means a wave in one part, so about half the waves skip the split conditions.
        turn.StepPercent = in.ConsumeBool() ? 0.0f : anyFloat(in);
        const int groups = in.ConsumeIntegralInRange(0, 5);
        for (int g = 0; g < groups; ++g) {
            EnemyInfo e;
            e.IsMiniBoss = in.ConsumeBool();
            e.isBoss = in.ConsumeBool();
            // The upper bound is one past the last index: that extra pick casts an arbitrary int
            // to EnemyType, which may be no known kind.
            const size_t pick = in.ConsumeIntegralInRange<size_t>(0, kAllEnemyTypes.size());
            e.enemyType = pick < kAllEnemyTypes.size() ? kAllEnemyTypes[pick] : static_cast<EnemyType>(anyInt(in));
            e.count = anyInt(in);
            const int levels = in.ConsumeIntegralInRange(0, 3);
            for (int l = 0; l < levels; ++l) e.EnemyLevels.push_back(anyInt(in));
            turn.listEnemy.push_back(std::move(e));
        }
        level.listTurn.push_back(std::move(turn));
    }
    const std::vector<LevelProblem> problems = checkLevel(level);
    for (const LevelProblem& p : problems)
        if (p.field.empty() || p.message.empty()) std::abort();
    // Checked in one direction only: a refused level is not tested for being playable after all.
    if (problems.empty()) fb::fuzz::expectPlayable(level);
    return 0;
}
