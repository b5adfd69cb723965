// The head loss per metre of pipe, raised by the percentage for local losses: Darcy-Weisbach
// with the friction factor of Colebrook-White (or of laminar flow), or Hazen-Williams.
#include <cmath>

#include "engine/check/friction.h"
#include "study/qxdoc.h"

namespace qx {

namespace {

constexpr double kGravity = 9.806;        // m/s2
constexpr double kPi = 3.141592653589793; //
constexpr double kQuarterPi = 0.7853981633974483;
constexpr double kLaminarLimit = 2000; // Reynolds number
constexpr double kStartFactor = 0.03;
constexpr double kTolerance = 0.0001;
// Hazen-Williams in SI units, as EPANET 2.2 computes it: h = 10.667 L Q^1.852 C^-1.852 D^-4.871.
constexpr double kHazenWilliamsFactor = 10.667;
constexpr double kHazenWilliamsFlowExponent = 1.852;
constexpr double kHazenWilliamsDiameterExponent = 4.871;

double HazenWilliamsSlope(double flow, double c, double d) {
    return kHazenWilliamsFactor * std::pow(std::fabs(flow), kHazenWilliamsFlowExponent) *
           std::pow(c, -kHazenWilliamsFlowExponent) * std::pow(d, -kHazenWilliamsDiameterExponent);
}

} // namespace

double ColebrookUnitLoss(double flow, double diameter, double roughness, double viscosity,
                         double lossIncrease) {
    const double d = diameter;
    const double k = 1 / (std::pow(d, 5) * kGravity * kPi * kPi * 0.125); // 8 / (g pi2 D5)
    const double reynolds = std::fabs(flow) / (viscosity * d * kQuarterPi);
    double lambda;
    if (reynolds < 1) {
        lambda = 64; // the laminar law with Re taken as 1
    } else if (reynolds < kLaminarLimit) {
        lambda = 64 / reynolds;
    } else {
        const double relative = roughness / d;
        lambda = kStartFactor;
        double previous;
        do {
            previous = lambda;
            const double x = std::log10(2.51 / (std::sqrt(previous) * reynolds) + relative / 3.7);
            lambda = 0.25 / (x * x);
        } while (std::fabs(lambda - previous) > kTolerance);
    }
    return flow * flow * lambda * k * (lossIncrease / 100 + 1);
}

double HazenWilliamsUnitLoss(double flow, double diameter, double c, double lossIncrease) {
    return HazenWilliamsSlope(flow, c, diameter) * (lossIncrease / 100 + 1);
}

// Runs under the floating-point fault guard: a zero diameter, say, traps here.
double CQxDoc5::UnitFrictionLoss(double flow, const tagDiam& diameter) const {
    if (UsesHazenWilliams())
        return HazenWilliamsUnitLoss(flow, diameter.diameter, HazenWilliamsC(diameter),
                                     m_dLossIncrease);
    return ColebrookUnitLoss(flow, diameter.diameter, diameter.roughness, KinematicViscosity(),
                             m_dLossIncrease);
}

} // namespace qx
