// The head loss per metre of a pipe at a flow: Darcy-Weisbach with the friction factor of
// Colebrook-White (or of laminar flow), raised by the percentage for local losses. The check
// computes its candidates' losses with it, and the operation analysis a design's losses at
// the flows of each configuration.
#pragma once

namespace qx {

// flow in m3/s (either sign), diameter and roughness in m, viscosity in m2/s, lossIncrease
// in per cent; m/m. 0 at no flow.
double ColebrookUnitLoss(double flow, double diameter, double roughness, double viscosity,
                         double lossIncrease);
// Hazen-Williams with the pipe's coefficient c; the same units.
double HazenWilliamsUnitLoss(double flow, double diameter, double c, double lossIncrease);

} // namespace qx
