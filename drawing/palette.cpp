/*
 * Works out the colours and line widths of the plan. Diameters and margins are first turned into a
 * position from 0 to 1, and Ramp then mixes the two neighbouring colours of a fixed table.
 * MarginScaleTop gives the round value that MarginColour can take as the top of its scale.
 */
#include "drawing/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qx::drawing {

namespace {

// A colour at a position; Ramp needs a table's stops in ascending order of at, from 0 to 1.
struct Stop {
    double at;
    Colour colour;
};

Colour Ramp(const Stop* stops, size_t count, double t) {
    // A value that is not finite counts as 0, since clamp would let a NaN through.
    t = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0);
    size_t i = 1;
    while (i + 1 < count && stops[i].at < t)
        ++i;
    const Stop& a = stops[i - 1];
    const Stop& b = stops[i];
    // On the diameter ramp t = 0.1 lies halfway between the stops at 0 and 0.2, which gives (67,
    // 35, 110) after rounding.
    const double f = b.at > a.at ? std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0) : 0.0;
    const auto mix = [f](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * f));
    };
    return {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g), mix(a.colour.b, b.colour.b)};
}

// A perceptually even ramp from dark violet through blue and green to yellow-green; its
// lightest yellow is left out, as it hardly shows on white.
constexpr std::array<Stop, 6> kDiameterRamp = {{{0.0, {68, 1, 84}},
                                                {0.2, {65, 68, 135}},
                                                {0.4, {42, 120, 142}},
                                                {0.6, {34, 168, 132}},
                                                {0.8, {122, 209, 81}},
                                                {1.0, {188, 223, 39}}}};

// Red, orange, pale yellow, light blue, blue.
constexpr std::array<Stop, 5> kMarginRamp = {{{0.0, {215, 48, 39}},
                                              {0.25, {252, 141, 89}},
                                              {0.5, {254, 224, 144}},
                                              {0.75, {145, 191, 219}},
                                              {1.0, {69, 117, 180}}}};

} // namespace

Colour DiameterColour(int index, int count) {
    // A single diameter has no range to divide by, so it takes a fixed place on the ramp.
    if (count <= 1)
        return Ramp(kDiameterRamp.data(), kDiameterRamp.size(), 0.2);
    // The largest diameter darkest.
    const double t = 1.0 - static_cast<double>(index) / (count - 1);
    return Ramp(kDiameterRamp.data(), kDiameterRamp.size(), t);
}

double DiameterWidth(int index, int count) {
    if (count <= 1)
        return 3;
    // From 1.5 to 6: index 2 of 5 gives 1.5 + 4.5 * 2 / 4 = 3.75.
    return 1.5 + 4.5 * static_cast<double>(std::clamp(index, 0, count - 1)) / (count - 1);
}

Colour MarginColour(double margin, double top) {
    return Ramp(kMarginRamp.data(), kMarginRamp.size(), top > 0 ? margin / top : 0);
}

double MarginScaleTop(double largest) {
    // Written as a negation so that a NaN gives 1 as well.
    if (!(largest > 1))
        return 1;
    // The power of ten at or below the value: for 37 it is 10, the steps tried are 10, 20, 25 and
    // 50, and the result is 50.
    const double decade = std::pow(10.0, std::floor(std::log10(largest)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (largest <= step * decade)
            return step * decade;
    return 10 * decade;
}

} // namespace qx::drawing
