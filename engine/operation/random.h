// The analysis's own random numbers, the same on every machine and with every standard
// library: xoshiro256** seeded through splitmix64, with uniform and Bernoulli draws written
// here (the standard distributions may differ between libraries).
#pragma once

#include <cstdint>

namespace qx::operation {

class Random {
public:
    explicit Random(uint64_t seed);

    uint64_t Next();
    // Uniform on [0, 1): the top 53 bits.
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // True with probability p (p 0: never; p 1: always).
    bool Bernoulli(double p) { return Uniform() < p; }
    // Uniform on 0 .. n - 1 for n > 0, without the bias of a remainder.
    uint64_t Below(uint64_t n);

private:
    uint64_t m_state[4];
};

} // namespace qx::operation
