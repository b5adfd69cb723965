// The characteristic with pressure classes: where a pipe's static head reaches a row's rating
// the curve holds the least cost with the row and then, at the same elevation, the least cost
// without it; where some pipe has no class left the curve ends and the report says why. Every
// point against CLP over the rows the rule allows on its side of the jump, on a pipe worked
// by hand and on generated networks whose elevations span three classes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/lp_reference.h"
#include "tests/characteristic/characteristic_fixture.h"
#include "tests/sizing/class_rule.h"
#include "text/c_locale.h"
#include "tools/class_catalogue.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

// Whether point i is the second of two at one elevation: the cost just above a jump.
bool AboveJump(const std::vector<tagHarEpik>& points, size_t i) {
    return i > 0 && points[i].elevation == points[i - 1].elevation;
}

// The report of the last run, in UTF-8.
std::string Report(const CharacteristicDoc& d) {
    return Cp1253ToUtf8(ReadBytes(d.doc.m_strResultsFile));
}

TEST(ClassCharacteristic, OnePipeJumpsAtEachRatingAndEndsAboveTheHighest) {
    CharacteristicDoc d;
    OnePipeInClasses(d.doc);
    ASSERT_TRUE(d.doc.m_bDataOK);
    const double z0 = StrtodC(FormatC("%.3f", d.doc.MinimumTankElevation()).c_str(), nullptr);
    ASSERT_EQ(d.RunCharacteristic(z0), 1) << ::testing::PrintToString(d.Run().lines);
    // One size: the cost is the class's price over 100 m, steady between the ratings.
    const std::vector<tagHarEpik> expected = {{z0, 1000, 0},  {60, 1000, 0},  {60, 1300, 0},
                                              {100, 1300, 0}, {100, 1600, 0}, {160, 1600, 0}};
    ASSERT_EQ(d.doc.m_characteristic.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(d.doc.m_characteristic[i].elevation, expected[i].elevation) << i;
        EXPECT_NEAR(d.doc.m_characteristic[i].cost, expected[i].cost, 1e-9) << i;
    }
    ASSERT_TRUE(d.doc.m_characteristicEnd);
    EXPECT_EQ(d.doc.m_characteristicEnd->why, CQxDoc7::CharacteristicStop::NoClassLeft);
    EXPECT_NE(Report(d).find("\r\n\r\n     Η χαρακτηριστική τελειώνει στα 160.000 m: πιο ψηλά η "
                             "στατική πίεση του σωλήνα 1\r\n     ξεπερνά την ανώτερη κλάση "
                             "πίεσής του, 160.00 m"),
              std::string::npos)
        << Report(d);
    EXPECT_TRUE(d.errors.lines.empty());
    EXPECT_EQ(d.graphs.points.size(), expected.size());

    // A run that the classes do not end says nothing of it.
    d.doc.m_diameters[0].rating = 0;
    d.doc.m_bDataOK = d.doc.RunNetworkCheck();
    ASSERT_EQ(d.RunCharacteristic(z0), 1);
    EXPECT_FALSE(d.doc.m_characteristicEnd);
    EXPECT_EQ(d.doc.m_characteristic.back().elevation, 100);
    EXPECT_EQ(Report(d).find("τελειώνει"), std::string::npos);
}

TEST(ClassCharacteristic, EndsWhereTheNextClassLeavesTheEndShort) {
    // The pipe 1000 m long: the lowest class loses loss metres, the next 1.2 times as much
    // (a bore 4 % smaller). Rated loss + 0.5 m, the lowest class gives way just above that
    // elevation, where the next one would leave the end short.
    CharacteristicDoc d;
    OnePipeInClasses(d.doc);
    d.doc.m_tubes[0].length = 1000;
    d.doc.m_bDataOK = d.doc.RunNetworkCheck();
    ASSERT_TRUE(d.doc.m_bDataOK);
    const double loss = 1000 * d.doc.m_candidates[0].unitLoss;
    ASSERT_GT(loss, 3); // the next class's extra loss is more than the 0.5 m
    d.doc.m_diameters[2].rating = std::round(loss * 1000) / 1000 + 0.5;
    d.doc.m_bDataOK = d.doc.RunNetworkCheck();
    const double z0 = StrtodC(FormatC("%.3f", d.doc.MinimumTankElevation()).c_str(), nullptr);
    ASSERT_EQ(d.RunCharacteristic(z0), 1) << ::testing::PrintToString(d.Run().lines);
    const double limit = d.doc.m_diameters[2].rating;
    ASSERT_EQ(d.doc.m_characteristic.size(), 2u);
    EXPECT_EQ(d.doc.m_characteristic[1].elevation, limit);
    EXPECT_NEAR(d.doc.m_characteristic[1].cost, 10000, 1e-9);
    ASSERT_TRUE(d.doc.m_characteristicEnd);
    EXPECT_EQ(d.doc.m_characteristicEnd->why, CQxDoc7::CharacteristicStop::EndsShort);
    EXPECT_NE(Report(d).find(FormatC("Η χαρακτηριστική τελειώνει στα %.3f m: πιο ψηλά, με τις "
                                     "κλάσεις πίεσης που\r\n     απαιτούνται, κάποιο άκρο του "
                                     "δικτύου δεν έχει την ελάχιστη πίεσή του",
                                     limit)),
              std::string::npos)
        << Report(d);
}

struct ClassCase {
    int pipes;
    uint32_t seed;
    bool probabilistic;
    bool hard;
    bool hazenWilliams;
};

// A generated study whose catalogue is sold in three classes that its pipes span from the
// lowest elevation without classes up to 8 m above it, checked.
void ClassStudy(CharacteristicDoc& d, const ClassCase& c) {
    tools::StudyOptions options;
    options.pipes = c.pipes;
    options.seed = c.seed;
    options.probabilistic = c.probabilistic;
    options.hard = c.hard;
    options.hazenWilliams = c.hazenWilliams;
    tools::FillStudy(d.doc, options);
    ReadAndCheck(d.doc);
    ASSERT_TRUE(d.doc.m_bDataOK);
    const double plain = d.doc.MinimumTankElevation();
    d.doc.m_diameters =
        tools::PressureClasses(d.doc.m_diameters, tools::ThreeClassRatings(d.doc, plain, 8));
    d.doc.m_bDataOK = d.doc.RunNetworkCheck();
    ASSERT_TRUE(d.doc.m_bDataOK);
}

void ExpectJumpsAgreeWithClp(const ClassCase& c) {
    CharacteristicDoc d;
    ClassStudy(d, c);
    const double z0 = StrtodC(FormatC("%.3f", d.doc.MinimumTankElevation()).c_str(), nullptr);
    ASSERT_EQ(d.RunCharacteristic(z0), 1) << ::testing::PrintToString(d.errors.lines);
    const std::vector<tagHarEpik> points = d.doc.m_characteristic;
    int jumps = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(FormatC("point %zu at %.6f m", i, points[i].elevation));
        const bool above = AboveJump(points, i);
        if (i > 0) {
            EXPECT_GE(points[i].elevation, points[i - 1].elevation);
        }
        if (above) {
            ++jumps;
            EXPECT_GE(points[i].cost, points[i - 1].cost) << "the lower cost first";
        }
        const auto lists = RuleCandidates(d.doc, points[i].elevation, above);
        ASSERT_EQ(PipeWithoutRow(lists), -1);
        const bench::LpSolution lp = bench::LpReference(d.doc, lists).Solve(points[i].elevation);
        ASSERT_TRUE(lp.optimal);
        EXPECT_NEAR(points[i].cost, lp.cost, 1e-9 * lp.cost);
    }
    EXPECT_GE(jumps, 2) << "the curve crosses classes";

    // The curve ends where the rule leaves the named pipe without a row.
    ASSERT_TRUE(d.doc.m_characteristicEnd);
    const CQxDoc7::CharacteristicEnd& end = *d.doc.m_characteristicEnd;
    ASSERT_EQ(end.why, CQxDoc7::CharacteristicStop::NoClassLeft);
    EXPECT_EQ(end.elevation, points.back().elevation);
    EXPECT_EQ(PipeWithoutRow(RuleCandidates(d.doc, end.elevation, true)), end.pipe);
    EXPECT_NE(Report(d).find(FormatC("Η χαρακτηριστική τελειώνει στα %.3f m: πιο ψηλά η "
                                     "στατική πίεση του σωλήνα %d\r\n",
                                     end.elevation, end.pipe + 1)),
              std::string::npos);
}

TEST(ClassCharacteristic, JumpsAgreeWithClpEitherSide) {
    const ClassCase cases[] = {{30, 3, false, false, false},
                               {60, 21, false, true, false},
                               {50, 4, true, false, true},
                               {80, 22, true, true, false}};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(FormatC("%d pipes, seed %u%s%s%s", c.pipes, c.seed,
                             c.probabilistic ? ", probabilistic" : "", c.hard ? ", hard" : "",
                             c.hazenWilliams ? ", Hazen-Williams" : ""));
        ExpectJumpsAgreeWithClp(c);
    }
}

// A segment cut at an elevation ends with the cost there, whether the curve is composed or
// swept: both land on the uncut curve.
TEST(ClassCharacteristic, ASegmentCutAtAnElevationEndsOnTheCurve) {
    CharacteristicDoc d;
    tools::StudyOptions options;
    options.pipes = 60;
    options.seed = 31;
    options.hard = true;
    tools::FillStudy(d.doc, options);
    ReadAndCheck(d.doc);
    ASSERT_TRUE(d.doc.m_bDataOK);
    const double z0 = StrtodC(FormatC("%.3f", d.doc.MinimumTankElevation()).c_str(), nullptr);
    ASSERT_EQ(d.RunCharacteristic(z0), 1);
    const std::vector<tagHarEpik> whole = d.doc.m_characteristic;
    ASSERT_GT(whole.size(), 4u);
    const double Q = d.doc.TankOutflow();
    for (const double share : {0.3, 0.7}) {
        const double top = z0 + share * (whole.back().elevation - z0);
        for (const bool swept : {false, true}) {
            SCOPED_TRACE(FormatC("cut at %.6f m, %s", top, swept ? "swept" : "composed"));
            d.FreshSimplexCost(z0);
            d.doc.m_characteristic = {{z0, d.doc.m_dCost, 0}};
            d.doc.m_pProcessDlg = &d.ui.run;
            ASSERT_EQ(swept ? d.doc.CharacteristicSweep(z0, Q, top)
                            : d.doc.CharacteristicPoints(z0, Q, top),
                      1);
            d.doc.m_pProcessDlg = nullptr;
            const std::vector<tagHarEpik>& cut = d.doc.m_characteristic;
            EXPECT_EQ(cut.back().elevation, top);
            const double clp = bench::LpReference(d.doc).Solve(top).cost;
            EXPECT_NEAR(cut.back().cost, clp, 1e-9 * clp);
            for (const tagHarEpik& p : cut)
                EXPECT_LE(p.elevation, top);
        }
    }
}

} // namespace
} // namespace qx::test
