/*
 * Turns unit names into factors that multiply a value into litres per second or metres of water.
 * Flow names are looked up in a table that also carries the US customary flag, pressure names in a
 * chain of comparisons. Both lookups match the exact spelling, case included, and leave the output
 * argument untouched when they return false.
 */
#include "exchange/units.h"

#include <array>
#include <string_view>

namespace qx::exchange {

namespace {

constexpr double kGallon = 3.785411784;        // US gallon, litres
constexpr double kImperialGallon = 4.54609;    // litres
constexpr double kCubicFoot = 28.316846592;    // litres
constexpr double kAcreFoot = 1233481.83754752; // litres
constexpr double kDay = 86400, kHour = 3600, kMinute = 60;

struct NamedFlow {
    std::string_view name;
    FlowUnits units;
};

// Each factor is the unit's volume in litres over its period in seconds: GPM gives 3.785411784 /
// 60, about 0.0631 l/s, and CMH 1000 / 3600, about 0.278 l/s.
constexpr std::array<NamedFlow, 11> kFlows = {{
    {"CFS", {kCubicFoot, true}},
    {"GPM", {kGallon / kMinute, true}},
    {"MGD", {1e6 * kGallon / kDay, true}},
    {"IMGD", {1e6 * kImperialGallon / kDay, true}},
    {"AFD", {kAcreFoot / kDay, true}},
    {"LPS", {1, false}},
    {"LPM", {1 / kMinute, false}},
    {"MLD", {1e6 / kDay, false}},
    {"CMS", {1000, false}},
    {"CMH", {1000 / kHour, false}},
    {"CMD", {1000 / kDay, false}},
}};

// Pressure in metres of water (density 1000 kg/m3, standard gravity 9.80665 m/s2).
constexpr double kPascalsPerMetre = 9806.65;

} // namespace

bool FindFlowUnits(const std::string& name, FlowUnits& units) {
    for (const NamedFlow& f : kFlows)
        if (f.name == name) {
            units = f.units;
            return true;
        }
    return false;
}

// Units of force per area are divided by the pascals under one metre of water, so PSI gives
// 6894.757 / 9806.65, about 0.703 m.
bool FindPressureUnits(const std::string& name, double& metres) {
    if (name == "METERS")
        metres = 1;
    else if (name == "FEET")
        metres = kMetresPerFoot;
    else if (name == "PSI")
        metres = 6894.757293168 / kPascalsPerMetre;
    else if (name == "KPA")
        metres = 1000 / kPascalsPerMetre;
    else if (name == "BAR")
        metres = 100000 / kPascalsPerMetre;
    else
        return false;
    return true;
}

} // namespace qx::exchange
