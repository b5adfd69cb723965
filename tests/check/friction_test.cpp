// Unit friction losses against the Darcy-Weisbach slope with the Colebrook-White friction
// factor solved here to machine precision by bisection, and against the laminar law.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#include "except/except.h"
#include "tests/check/check_fixture.h"
#include "text/c_locale.h"

namespace qx::test {
namespace {

constexpr double kG = 9.806;
constexpr double kPi = 3.141592653589793;

double Reynolds(double q, double d, double nu) {
    return 4 * std::fabs(q) / (kPi * nu * d);
}

// 1/sqrt(lambda) = -2 log10(eps / (3.7 D) + 2.51 / (Re sqrt(lambda))), solved for
// x = 1/sqrt(lambda), in which the equation's left side minus its right side increases.
double ColebrookFactor(double re, double relativeRoughness) {
    const auto g = [&](double x) {
        return x + 2 * std::log10(relativeRoughness / 3.7 + 2.51 * x / re);
    };
    double lo = 0.5, hi = 100; // lambda from 1e-4 to 4
    EXPECT_LT(g(lo), 0);
    EXPECT_GT(g(hi), 0);
    for (;;) {
        const double mid = (lo + hi) / 2;
        if (mid <= lo || mid >= hi)
            break;
        (g(mid) < 0 ? lo : hi) = mid;
    }
    return 1 / (lo * lo);
}

// The friction factor the document used, from its unit loss.
double FactorOf(double unitLoss, double q, double d, double lossIncrease) {
    const double slopePerFactor = 8 * q * q / (kG * kPi * kPi * std::pow(d, 5));
    return unitLoss / (slopePerFactor * (1 + lossIncrease / 100));
}

struct FrictionCase {
    const char* name;
    double d;         // m
    double q;         // m3/s
    double roughness; // m
    double viscosity; // cm2/s as entered
};

void PrintTo(const FrictionCase& c, std::ostream* os) {
    *os << c.name;
}

class FrictionTest : public CheckDocTest, public ::testing::WithParamInterface<FrictionCase> {};

TEST_P(FrictionTest, TurbulentFactorIsColebrooks) {
    const FrictionCase& c = GetParam();
    doc.m_dViscosity = c.viscosity;
    doc.m_dLossIncrease = 0;
    const double nu = (c.viscosity > 0 ? c.viscosity : 0.0131) / 10000;
    const double re = Reynolds(c.q, c.d, nu);
    ASSERT_GE(re, 2000);
    const double exact = ColebrookFactor(re, c.roughness / c.d);
    const double loss = doc.UnitFrictionLoss(c.q, {c.d, 10, 0, 3, c.roughness});
    // The iteration stops once two rounds differ by at most 1e-4; it contracts by far more
    // than half a step per round, so it lies within that of the root.
    EXPECT_NEAR(FactorOf(loss, c.q, c.d, 0), exact, 1e-4) << "Re " << re;
    EXPECT_GT(loss, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrictionTest,
    ::testing::Values(FrictionCase{"SmoothTypical", 0.1, 0.01, 0, 0.0131},
                      FrictionCase{"Rough", 0.1, 0.01, 0.0005, 0.0131},
                      FrictionCase{"VeryRoughSmallPipe", 0.05, 0.004, 0.01, 0.0131},
                      FrictionCase{"LargePipeHighFlow", 2.0, 8.0, 0.0001, 0.0131},
                      FrictionCase{"JustTurbulent", 0.1, 2000 * 0.0131e-4 * 0.1 * 0.7854, 0.0001,
                                   0.0131},
                      FrictionCase{"ZeroViscosityMeansDefault", 0.2, 0.03, 0.0001, 0},
                      FrictionCase{"NegativeFlow", 0.15, -0.02, 0.0002, 0.0101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CheckDocTest, LaminarLaw) {
    doc.m_dLossIncrease = 0;
    const double nu = 0.0131 / 10000, d = 0.1;
    for (const double re : {1500.0, 1.0, 1999.0}) {
        const double q = re * nu * d * kPi / 4;
        const double loss = doc.UnitFrictionLoss(q, {d, 10, 0, 3, 0.001});
        EXPECT_NEAR(FactorOf(loss, q, d, 0), 64 / re, 64 / re * 1e-12) << "Re " << re;
    }
    // Below Re = 1 the factor is that of Re = 1.
    const double q = 0.5 * nu * d * kPi / 4;
    EXPECT_NEAR(FactorOf(doc.UnitFrictionLoss(q, {d, 10, 0, 3, 0}), q, d, 0), 64, 1e-9);
}

TEST_F(CheckDocTest, LocalLossSurcharge) {
    const tagDiam d{0.1, 10, 0, 3, 0.0001};
    doc.m_dLossIncrease = 0;
    const double plain = doc.UnitFrictionLoss(0.01, d);
    doc.m_dLossIncrease = 10;
    EXPECT_NEAR(doc.UnitFrictionLoss(0.01, d), 1.1 * plain, 1e-15);
    doc.m_dLossIncrease = 25;
    EXPECT_NEAR(doc.UnitFrictionLoss(0.01, d), 1.25 * plain, 1e-15);
}

TEST_F(CheckDocTest, NoFlowNoLoss) {
    EXPECT_EQ(doc.UnitFrictionLoss(0, {0.1, 10, 0, 3, 0.0001}), 0.0);
}

// A zero diameter divides by zero: under the guard that is a fault, not an infinity.
TEST_F(CheckDocTest, ZeroDiameterFaultsUnderTheGuard) {
    bool faulted = false;
    {
        C87 guard(SetFaultTranslator(QxFaultTranslator));
        try {
            doc.UnitFrictionLoss(0.01, {0, 10, 0, 3, 0});
            ThrowPendingFault();
        } catch (CExcept* e) {
            faulted = true;
            EXPECT_EQ(e->Code(), static_cast<unsigned>(FPE_FLTDIV));
            e->Delete();
        }
    }
    EXPECT_TRUE(faulted);
    EXPECT_EQ(fegetexcept(), 0);
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// Hazen-Williams: J = 10.667 Q^1.852 C^-1.852 D^-4.871, worked out apart from the code (Python's
// floating point), C given as the reader hands the catalogue's last column out (C / 1000).
TEST_F(CheckDocTest, HazenWilliamsSlopeIsTheHandCalculation) {
    struct Case {
        double q, d, c, slope;
    };
    const Case cases[] = {
        {0.01, 0.1, 130, 0.019055449885857147}, {0.002, 0.05, 150, 0.021714305525797676},
        {0.25, 0.5, 100, 0.004735265125995557}, {0.01, 0.1, 40, 0.16905467733615506},
        {0.01, 0.1, 160, 0.012972153743646507}, {-0.01, 0.1, 130, 0.019055449885857147},
    };
    doc.m_frictionLaw = sizing::FrictionLaw::HazenWilliams;
    for (const double increase : {0.0, 10.0}) {
        doc.m_dLossIncrease = increase;
        for (const Case& c : cases) {
            SCOPED_TRACE(FormatC("Q %g D %g C %g, local losses %g%%", c.q, c.d, c.c, increase));
            const double loss = doc.UnitFrictionLoss(c.q, {c.d, 10, 0, 3, c.c / 1000});
            EXPECT_NEAR(loss, c.slope * (1 + increase / 100), 1e-12 * c.slope);
        }
    }
    EXPECT_EQ(doc.UnitFrictionLoss(0, {0.1, 10, 0, 3, 0.13}), 0.0);
    // The viscosity does not enter it.
    doc.m_dViscosity = 0.0101;
    EXPECT_NEAR(doc.UnitFrictionLoss(0.01, {0.1, 10, 0, 3, 0.13}), 1.1 * 0.019055449885857147,
                1e-14);
}

} // namespace
} // namespace qx::test
