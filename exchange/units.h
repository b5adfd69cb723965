// EPANET's units: a file's flow units fix its unit system (US customary or SI metric); its
// pressure units may be either.
#pragma once

#include <string>

namespace qx::exchange {

struct FlowUnits {
    double litresPerSecond; // one flow unit in l/s
    bool us;                // lengths, elevations and heads in feet, diameters in inches
};

// The flow units by their EPANET name (upper case); false for a name EPANET does not know.
bool FindFlowUnits(const std::string& name, FlowUnits& units);

// Metres of water in one pressure unit (PSI, KPA, METERS, FEET, BAR); false for others.
bool FindPressureUnits(const std::string& name, double& metres);

constexpr double kMetresPerFoot = 0.3048;
// Water at 20 degrees C, the reference of EPANET's relative viscosity, m2/s (1 centistoke).
constexpr double kReferenceViscosity = 1.0e-6;

} // namespace qx::exchange
