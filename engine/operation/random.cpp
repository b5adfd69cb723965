// xoshiro256** (Blackman and Vigna), its state filled by splitmix64 from the seed.
#include "engine/operation/random.h"

namespace qx::operation {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(uint64_t seed) {
    for (uint64_t& word : m_state)
        word = SplitMix64(seed);
}

uint64_t Random::Next() {
    uint64_t* s = m_state;
    const uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t n) {
    // The draws at or above the largest multiple of n are drawn again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t x;
    do
        x = Next();
    while (x >= limit);
    return x % n;
}

} // namespace qx::operation
