// Pressure classes: a pipe takes, of each nominal size, the cheapest row rated for its static
// head at the tank elevation. The rule on a pipe worked by hand, then the least cost on
// generated networks whose pipes span three classes, at several elevations and under both
// friction laws, against CLP on the programme over the candidates the rule gives, made here
// from the catalogue apart from the engine's own choice.
#include <gtest/gtest.h>

#include <map>

#include "bench/lp_reference.h"
#include "tests/sizing/class_rule.h"
#include "tests/sizing/sizing_fixture.h"
#include "text/c_locale.h"
#include "tools/class_catalogue.h"

namespace qx::test {
namespace {

// The one pipe in three classes.
struct OnePipe : TestStudy {
    OnePipe() { OnePipeInClasses(doc); }
};

TEST(PressureClassesTest, APipeTakesTheCheapestClassThatBearsItsStaticHead) {
    struct Case {
        double z;
        double bore; // mm of the row taken
    };
    // At 60 m the static head reaches the lowest rating, which still holds; just above it
    // the pipe moves to the next class.
    const Case cases[] = {{20, 100}, {60, 100}, {60.001, 96}, {100, 96}, {100.5, 92}, {160, 92}};
    OnePipe s;
    ASSERT_TRUE(s.doc.m_bDataOK);
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatC("tank at %g m", c.z));
        ASSERT_TRUE(Solve(s.doc, c.z));
        ASSERT_EQ(s.doc.m_candidateStart.back(), 1);
        EXPECT_NEAR(s.doc.m_candidates[0].diameter * 1000, c.bore, 1e-9);
        EXPECT_NEAR(s.doc.m_dCost, s.doc.m_candidates[0].cost * 100, 1e-9);
        const sizing::Design design = s.doc.MakeDesign(c.z);
        ASSERT_EQ(design.pipes[0].segments.size(), 1u);
        EXPECT_EQ(s.doc.m_diameters[static_cast<size_t>(design.pipes[0].segments[0].catalogueRow)]
                      .diameter,
                  s.doc.m_candidates[0].diameter);
    }
}

TEST(PressureClassesTest, APipeAboveTheHighestClassIsNamedWithItsStaticHead) {
    OnePipe s;
    ASSERT_TRUE(s.doc.m_bDataOK);
    s.doc.ClearErrorList();
    EXPECT_FALSE(Solve(s.doc, 161.5));
    EXPECT_EQ(s.errors.lines, std::vector<std::string>{"503: Σωλήνας 1 Στατική πίεση 161.50 m "
                                                       "πάνω από την ανώτερη κλάση πίεσης "
                                                       "160.00 m"});
    // A lower tank is sized again.
    EXPECT_TRUE(Solve(s.doc, 150));
}

struct ClassCase {
    int pipes;
    uint32_t seed;
    bool probabilistic;
    bool hazenWilliams;
};

// A generated study whose catalogue is sold in three classes that its pipes span.
void ExpectClpAtSeveralElevations(const ClassCase& c) {
    tools::StudyOptions options;
    options.pipes = c.pipes;
    options.seed = c.seed;
    options.probabilistic = c.probabilistic;
    options.hazenWilliams = c.hazenWilliams;
    GeneratedStudy s(options);
    ASSERT_TRUE(s.doc.m_bDataOK);
    const double plain = s.doc.MinimumTankElevation();
    s.doc.m_diameters =
        tools::PressureClasses(s.doc.m_diameters, tools::ThreeClassRatings(s.doc, plain, 8));
    s.doc.m_bDataOK = s.doc.RunNetworkCheck();
    ASSERT_TRUE(s.doc.m_bDataOK);
    const double lowest = s.doc.MinimumTankElevation();
    std::map<double, int> classesUsed;
    for (const double above : {0.0, 1.0, 3.0, 6.0}) {
        const double z = lowest + above;
        SCOPED_TRACE(FormatC("tank at %.3f m", z));
        const auto lists = RuleCandidates(s.doc, z);
        ASSERT_EQ(PipeWithoutRow(lists), -1);
        const bench::LpSolution lp = bench::LpReference(s.doc, lists).Solve(z);
        ASSERT_TRUE(lp.optimal);
        ASSERT_TRUE(Solve(s.doc, z));
        EXPECT_NEAR(s.doc.m_dCost, lp.cost, 1e-9 * lp.cost);
        EXPECT_DOUBLE_EQ(s.doc.m_dCost, s.doc.NetworkCost());
        for (const tagDiaCFloss& v : s.doc.m_candidates)
            ++classesUsed[s.doc.m_diameters[static_cast<size_t>(v.row)].rating];
    }
    EXPECT_EQ(classesUsed.size(), 3u) << "the candidates span three classes";
}

TEST(PressureClassesTest, TheLeastCostIsClpsOverTheRulesCandidates) {
    const ClassCase cases[] = {{30, 3, false, false},
                               {120, 7, false, true},
                               {80, 4, true, false},
                               {200, 9, true, true},
                               {300, 12, false, false}};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(FormatC("%d pipes, seed %u, %s, %s", c.pipes, c.seed,
                             c.probabilistic ? "probabilistic" : "cumulative",
                             c.hazenWilliams ? "Hazen-Williams" : "Colebrook"));
        ExpectClpAtSeveralElevations(c);
    }
}

} // namespace
} // namespace qx::test
