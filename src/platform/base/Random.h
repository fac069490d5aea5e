// The game's one source of randomness. Seedable, so a headless run with a seed
// and an input script repeats exactly.
#pragma once
#include <cstdint>

namespace fb {

class Random {
public:
    explicit Random(uint64_t seed = 0x5eed) { setSeed(seed); }

    void setSeed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Next raw 64-bit value (xoshiro256**).
    uint64_t next();
    // Integer in [lo, hi], both ends included. Returns lo when hi < lo.
    int rangeInclusive(int lo, int hi);
    // Integer in [lo, hi): the engine's integer range (upper end excluded). Returns lo when hi <= lo.
    int range(int lo, int hi);
    // Float in [lo, hi], both ends included.
    float range(float lo, float hi);
    // Float in [0, 1).
    float value01();

    // The process-wide source used by game code; tests and the app reseed it.
    static Random& global();

private:
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace fb
