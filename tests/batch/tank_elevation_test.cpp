// The tank elevation a sizing uses: with economic data in use the least present-worth point
// of the characteristic (traced when missing, by the program's sizing command too), else the
// lowest feasible one; an elevation as the report prints it is taken, an absurd one refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "support/support.h"
#include "tests/batch/batch_fixture.h"
#include "text/c_locale.h"

namespace qx::test {
namespace {

// The study of BatchFolder f saved again with the economic data in use or not.
void SetEconomic(const BatchFolder& f, bool economic) {
    TestStudy s;
    ASSERT_TRUE(s.Open(f / "S.qx"));
    s.doc.m_bEconomic = economic;
    ASSERT_TRUE(s.doc.OnSaveDocument(f / "S.qx"));
}

// The elevation of the first point of least present-worth cost in characteristic points, as
// the CSV prints it, and the first point's (the lowest feasible elevation, to the millimetre).
struct Points {
    std::string cheapest, lowest;
};
Points ReadPoints(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    Points p;
    double least = 0;
    while (std::getline(lines, line)) {
        const std::string elevation = line.substr(0, line.find(','));
        const double worth = StrtodC(line.substr(line.rfind(',') + 1).c_str(), nullptr);
        if (p.lowest.empty())
            p.lowest = elevation;
        if (p.cheapest.empty() || worth < least) {
            least = worth;
            p.cheapest = elevation;
        }
    }
    return p;
}

// The tank elevation that a run's message names ("tank elevation Z m, why").
std::string ChosenElevation(const std::string& out) {
    const std::string mark = "qxbatch: tank elevation ";
    const size_t at = out.find(mark);
    if (at == std::string::npos)
        return "";
    return out.substr(at + mark.size(), out.find(" m,", at) - at - mark.size());
}

TEST(QxbatchTankElevation, WithEconomicDataTheLeastPresentWorthPointIsSized) {
    BatchFolder f(StudyOf(60, 5));
    SetEconomic(f, true);
    ASSERT_EQ(f.Run("characteristic S.qx --output c.txt --csv p.csv").status, 0);
    const Points points = ReadPoints(ReadBytes(f / "p.csv"));
    ASSERT_GT(StrtodC(points.cheapest.c_str(), nullptr),
              StrtodC(points.lowest.c_str(), nullptr) + 0.001)
        << "a study whose cheapest point is not the lowest one";

    for (const char* command : {"size S.qx --output r.txt", "export S.qx n.inp"}) {
        SCOPED_TRACE(command);
        const ProgramOutput o = f.Run(command);
        ASSERT_EQ(o.status, 0) << o.out;
        EXPECT_EQ(ChosenElevation(o.out), points.cheapest) << o.out;
        EXPECT_NE(o.out.find("m, the least present-worth cost of the network characteristic (the "
                             "study's economic data are in use)"),
                  std::string::npos)
            << o.out;
        EXPECT_NE(o.out.find("Υπολογισμός χαρακτηριστικής δικτύου OK"), std::string::npos);
    }
    EXPECT_NE(
        ReadBytes(f / "r.txt").find(Utf8ToCp1253("ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ ") + points.cheapest),
        std::string::npos);
    const std::string network = ReadBytes(f / "n.inp");
    const size_t reservoir = network.find("[RESERVOIRS]");
    ASSERT_NE(reservoir, std::string::npos);
    const double head = StrtodC(network.c_str() + network.find(" 1 ", reservoir) + 3, nullptr);
    EXPECT_NEAR(head, StrtodC(points.cheapest.c_str(), nullptr), 0.0005);

    SetEconomic(f, false);
    const ProgramOutput plain = f.Run("size S.qx --output r.txt");
    ASSERT_EQ(plain.status, 0) << plain.out;
    EXPECT_EQ(FormatC("%.3f", StrtodC(ChosenElevation(plain.out).c_str(), nullptr)), points.lowest);
    EXPECT_NE(plain.out.find("m, the lowest that serves every network end (the study's economic "
                             "data are not in use)"),
              std::string::npos)
        << plain.out;
    EXPECT_EQ(plain.out.find("χαρακτηριστικής"), std::string::npos) << "no characteristic needed";
}

TEST(QxbatchTankElevation, TheProgramsSizingCommandProposesTheSamePoint) {
    BatchFolder f(StudyOf(60, 5));
    SetEconomic(f, true);
    ASSERT_EQ(f.Run("characteristic S.qx --output c.txt --csv p.csv").status, 0);
    const Points points = ReadPoints(ReadBytes(f / "p.csv"));

    TestStudy s;
    ASSERT_TRUE(s.Open(f / "S.qx"));
    ASSERT_TRUE(s.doc.m_bDataOK);
    ASSERT_TRUE(s.doc.m_characteristic.empty());
    s.ui.runs.clear();
    s.doc.OnSizing(); // the tank dialog is cancelled
    ASSERT_EQ(s.ui.offeredElevations.size(), 1u);
    EXPECT_EQ(FormatC("%.3f", s.ui.offeredElevations[0].first), points.cheapest);
    ASSERT_EQ(s.ui.runs.size(), 1u) << "the characteristic, traced for the proposal";
    EXPECT_EQ(s.ui.runs[0].kind, ProcessKind::Characteristic);
    // Asked again, the characteristic it has is used.
    s.doc.OnSizing();
    EXPECT_EQ(s.ui.runs.size(), 1u);
    EXPECT_EQ(s.ui.offeredElevations.back(), s.ui.offeredElevations.front());
}

TEST(QxbatchTankElevation, AnElevationAsPrintedIsTakenAndAnAbsurdOneRefused) {
    BatchFolder f;
    const ProgramOutput lowestRun = f.Run("size S.qx --output r.txt");
    ASSERT_EQ(lowestRun.status, 0) << lowestRun.out;
    const std::string exact = ChosenElevation(lowestRun.out); // to the micrometre
    const double lowest = StrtodC(exact.c_str(), nullptr);
    const std::string report = ReadBytes(f / "r.txt");
    const double below = lowest - 0.00049;
    struct Case {
        double given;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {below, 0, FormatC("(%.10g m as given is less than half a millimetre below it)", below)},
        {lowest + 0.000001, 0, "m, as given"}, // above the exact value, printed to 1e-6
        {lowest + 0.25, 0, "m, as given"},
        {lowest - 0.0006, 2,
         FormatC("is within 0.1 m of the lowest that serves every network end (%.3f m): the "
                 "lowest accepted tank elevation for this network is %.3f m; give one from",
                 lowest - 0.1, lowest)},
        {1e300, 2,
         FormatC("a tank at 1e+300 m is beyond any sensible elevation for this network: give "
                 "one from %.3f m to %.3f m",
                 lowest, lowest + 10000)},
        {-1e300, 2,
         FormatC("a tank at -1e+300 m cannot serve every network end: the lowest accepted tank "
                 "elevation for this network is %.3f m, 0.1 m above the lowest that serves them "
                 "all (%.3f m); give one from %.3f m to %.3f m\n",
                 lowest, lowest - 0.1, lowest, lowest + 10000)},
        {lowest + 10000.5, 2, "is beyond any sensible elevation"},
    };
    for (const Case& c : cases) {
        const std::string given = FormatC("%.10g", c.given);
        SCOPED_TRACE(given);
        const ProgramOutput o = f.Run("size S.qx --output g.txt --elevation " + given);
        EXPECT_EQ(o.status, c.status) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
    }
    // Less than half a millimetre below, the run is the lowest one's, report and all.
    ASSERT_EQ(f.Run("size S.qx --output g.txt --elevation " + FormatC("%.10g", below)).status, 0);
    EXPECT_EQ(ReadBytes(f / "g.txt"), report);
}

} // namespace
} // namespace qx::test
