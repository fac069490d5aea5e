/*
 * Produces a repeatable number sequence by spreading one seed over four state words that next()
 * steps, with the integer and float draws all built on that step, so the number and order of draws
 * decide what follows.
 */
#include "platform/base/Random.h"

namespace fb {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::setSeed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // Each call moves x on, so the words differ even for seed 0; an all-zero state would yield
    // zeros forever.
    for (auto& s : s_) s = splitmix(x);
}

uint64_t Random::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::rangeInclusive(int lo, int hi) {
    // Returns without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow int: the full int range has a span of 2^32.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>(next() % span));
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return rangeInclusive(lo, hi - 1);
}

float Random::value01() {
    // The top 24 bits fit a float exactly, so the largest result stays just below 1.
    return static_cast<float>(next() >> 40) / static_cast<float>(1ULL << 24);
}

float Random::range(float lo, float hi) {
    // 24 bits over the closed range so that hi itself can come out.
    float t = static_cast<float>(next() >> 40) / static_cast<float>((1ULL << 24) - 1);
    return lo + (hi - lo) * t;
}

Random& Random::global() {
    static Random instance;
    return instance;
}

}  // namespace fb
