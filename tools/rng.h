// The tools' small random generator (splitmix64), our own so that a seed gives the same study
// or tree everywhere.
#pragma once

#include <cstdint>

namespace qx::tools {

class Rng {
public:
    // Each generator starts from its own stream, so that one seed gives unrelated sequences
    // to the study generator and the large trees.
    Rng(uint64_t seed, uint64_t stream) : m_state(seed * 0x9E3779B97F4A7C15ull + stream) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }
    int Int(int lo, int hi) { // inclusive
        return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
    }
    bool Chance(double p) { return Uniform(0, 1) < p; }

private:
    uint64_t m_state;
};

} // namespace qx::tools
