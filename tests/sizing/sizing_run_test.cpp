// The whole sizing run: its steps and their lines, the report, and the ways it ends early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "support/support.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

// Matches whole lines only: a line that merely holds the text as a part does not count.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The base loads and checks the study before this constructor's body makes the results file, so
// each test starts from a checked study with a file ready for its report.
struct SizingStudy : GeneratedStudy {
    explicit SizingStudy(const tools::StudyOptions& options) : GeneratedStudy(options) {
        doc.NewResultsFile();
    }
    // The dialog pointer is set for the one run only. run is a member of this type and is
    // destroyed before the base that holds doc, so a pointer left behind would dangle.
    int Size(double z) {
        doc.m_pProcessDlg = &run;
        const int result = doc.RunSizing(z);
        doc.m_pProcessDlg = nullptr;
        return result;
    }
    RecordingRun run;
};

// The seed is fixed, so the studies for the two values of probabilistic come from options that
// differ in nothing else.
tools::StudyOptions Small(bool probabilistic) {
    tools::StudyOptions options;
    options.pipes = 25;
    options.seed = 77;
    options.probabilistic = probabilistic;
    options.constrained = 0;
    return options;
}

TEST(SizingRun, WritesTheReportAndComputesTheHeadsAgainAfterTheCorrection) {
    for (const bool probabilistic : {false, true}) {
        SizingStudy s(Small(probabilistic));
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        // Sized at the very elevation the document gives as its minimum, with no margin: the run
        // must succeed at the limit itself.
        const double z = s.doc.MinimumTankElevation();
        ASSERT_EQ(s.Size(z), 1);
        EXPECT_GT(CQxDoc::QueryFileLength(s.doc.m_strResultsFile), 0);
        EXPECT_TRUE(Contains(s.run.lines, "Επανυπολογισμός πιεζομέτρων κόμβων OK"));
        const std::vector<std::string> steps = {
            "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα OK",
            "Προετοιμασία μεθόδου Simplex OK",
            "Περιορισμός κόστους με την μέθοδο Simplex OK",
            "Υπολογισμός πιεζομέτρων κόμβων OK",
            "Ελεγχος ενδιαμέσων κόμβων OK",
            "Διόρθωση μηκών σωλήνων OK",
            "Επανυπολογισμός πιεζομέτρων κόμβων OK"};
        auto at = s.run.lines.begin();
        for (const std::string& step : steps) {
            // Each search goes on from where the previous step was found, so the steps must come
            // in this order, though other lines may stand between them. Once a step is missing, at
            // stays at the end and the later steps fail too.
            at = std::find(at, s.run.lines.end(), step);
            EXPECT_NE(at, s.run.lines.end()) << step;
        }
        // After the correction no segment is shorter than the minimum, unless its pipe is.
        for (size_t l = 0; l < s.doc.m_tubes.size(); ++l) {
            if (s.doc.m_tubes[l].length <= s.doc.m_dMinPipeLength)
                continue;
            // The candidates of pipe l are numbered from m_candidateStart[l] up to, but not
            // including, m_candidateStart[l + 1]. Two pipes with 2 and 3 candidates give the
            // starts 0, 2, 5, so the second pipe owns 2, 3 and 4.
            for (int32_t v = s.doc.m_candidateStart[l]; v < s.doc.m_candidateStart[l + 1]; ++v) {
                const double length = LengthOf(s.doc, v);
                EXPECT_TRUE(length == 0 || length >= s.doc.m_dMinPipeLength) << length;
            }
        }
    }
}

// The run hands out its design: the lengths the basis holds, the grade line that follows
// from them, the cost and elevation the report gives.
TEST(SizingRun, HandsOutTheDesignItSized) {
    for (const bool probabilistic : {false, true}) {
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        SizingStudy s(Small(probabilistic));
        ASSERT_EQ(s.doc.m_bDataOK, 1);
        // No design may exist before the run, so the one examined below can only come from it.
        EXPECT_FALSE(s.doc.CurrentDesign());
        // The odd fraction has more decimals than the report is held to: the design must keep z
        // exactly, while the reported elevation is compared within 0.0005, half a unit of the
        // third decimal.
        const double z = s.doc.MinimumTankElevation() + 1.23456;
        ASSERT_EQ(s.Size(z), 1);
        ASSERT_TRUE(s.doc.CurrentDesign());
        const sizing::Design& d = *s.doc.CurrentDesign();
        EXPECT_EQ(d.elevation, z);
        EXPECT_EQ(d.cost, s.doc.m_dCost);
        EXPECT_EQ(d.changeCount, s.doc.ChangeCount());
        ASSERT_EQ(d.pipes.size(), s.doc.m_tubes.size());
        for (size_t l = 0; l < d.pipes.size(); ++l) {
            const sizing::DesignPipe& p = d.pipes[l];
            EXPECT_EQ(p.flow, s.doc.m_tubes[l].flow);
            double built = 0;
            for (int32_t v = s.doc.m_candidateStart[l]; v < s.doc.m_candidateStart[l + 1]; ++v) {
                const auto segment =
                    std::find_if(p.segments.begin(), p.segments.end(),
                                 [v](const sizing::DesignSegment& x) { return x.candidate == v; });
                // A candidate without a segment must have no length in the basis either, otherwise
                // the design would have lost a part of the pipe.
                if (segment == p.segments.end()) {
                    EXPECT_EQ(LengthOf(s.doc, v), 0) << "pipe " << l + 1;
                    continue;
                }
                EXPECT_EQ(segment->length, LengthOf(s.doc, v));
                // Has to stop the test on failure: the row is used as an index next, and a
                // negative one would turn into a huge size_t.
                ASSERT_GE(segment->catalogueRow, 0);
                EXPECT_EQ(s.doc.m_diameters[static_cast<size_t>(segment->catalogueRow)].diameter,
                          segment->diameter);
                built += segment->length;
            }
            // The segments together must fill the pipe. The tolerance is relative: 1e-7 m for a
            // pipe of 100 m.
            EXPECT_NEAR(built, p.length, 1e-9 * p.length);
            // Each node lies below the one towards the tank by its pipe's loss.
            const int32_t up = p.firstUpstream ? p.firstNode : p.secondNode;
            const int32_t down = p.firstUpstream ? p.secondNode : p.firstNode;
            // Node 1 is the tank, so its head is the elevation z and is not looked up among the
            // design's nodes.
            const double above = up == 1 ? z : d.Node(up)->head;
            ASSERT_TRUE(d.Node(down));
            EXPECT_NEAR(above - d.Node(down)->head, p.Loss(), 1e-9 * std::max(1.0, z));
        }
        EXPECT_EQ(d.nodes.size(), s.doc.NodesByNumber().size());
        for (const sizing::DesignNode& n : d.nodes) {
            EXPECT_EQ(n.head, s.doc.m_nodes[n.number].computedHead);
            // Pressures are heads above the ground. With z = 100, ground 40 and a computed head of
            // 90, the pressure is 50 and the static pressure, which leaves out the losses, is 60.
            EXPECT_EQ(n.pressure, n.head - s.doc.m_nodes[n.number].ground);
            EXPECT_EQ(n.staticPressure, z - s.doc.m_nodes[n.number].ground);
        }
        // The report says the same.
        double reported = 0;
        std::string cost;
        ASSERT_TRUE(CQxDoc::ReadReportedSizing(ReadBytes(s.doc.m_strResultsFile), reported, cost));
        EXPECT_NEAR(reported, z, 0.0005);
        EXPECT_EQ(cost, Commas(d.cost));
    }
}

TEST(SizingRun, WithoutAMinimumLengthTheHeadsAreComputedOnce) {
    SizingStudy s(Small(false));
    s.doc.m_dMinPipeLength = 0;
    ASSERT_EQ(s.Size(s.doc.MinimumTankElevation() + 1), 1);
    EXPECT_TRUE(Contains(s.run.lines, "Υπολογισμός πιεζομέτρων κόμβων OK"));
    for (const std::string& line : s.run.lines) {
        // Searched for as a part of the line, so the step is caught whatever follows these words.
        EXPECT_EQ(line.find("Επανυπολογισμός"), std::string::npos);
        EXPECT_EQ(line.find("Διόρθωση μηκών"), std::string::npos);
    }
}

TEST(SizingRun, AFloatingPointFaultEndsTheRunWithCode701) {
    TestStudy s;
    // A unit loss so large that the head loss of the pipe overflows.
    ASSERT_TRUE(InstallNetwork(s.doc, {{1, 2, 100, {{45, 1e307}}}}, {{2, 0}}));
    s.doc.NewResultsFile();
    RecordingRun run;
    s.doc.m_pProcessDlg = &run;
    // The loss is 1e307 * 100 = 1e309, beyond the largest double of about 1.8e308.
    EXPECT_EQ(s.doc.RunSizing(50), 0);
    s.doc.m_pProcessDlg = nullptr;
    ASSERT_EQ(s.errors.lines.size(), 1u);
    EXPECT_EQ(s.errors.lines[0].rfind("701: ", 0), 0u);
    // The log and the error list carry the same sentence; only the error list puts the code in
    // front.
    EXPECT_EQ("701: " + run.lines.back(), s.errors.lines[0]);
    EXPECT_EQ(CQxDoc::QueryFileLength(s.doc.m_strResultsFile), 0);
    // The guard is gone: the same overflow is quiet again.
    volatile double big = 1e307;
    // Because big is volatile, the product is computed here at run time, where a trap still
    // enabled would fire, and not folded by the compiler.
    EXPECT_TRUE(std::isinf(big * 100));
}

TEST(SizingRun, AResultsFileThatCannotBeOpenedIsSaidInTheLogAndTheErrors) {
    enum class Why { NoPath, NoFolder, HeldElsewhere };
    for (const bool characteristic : {false, true}) {
        for (const Why why : {Why::NoPath, Why::NoFolder, Why::HeldElsewhere}) {
            SCOPED_TRACE(testing::Message() << (characteristic ? "characteristic" : "sizing")
                                            << ", case " << static_cast<int>(why));
            SizingStudy s(Small(false));
            ASSERT_EQ(s.doc.m_bDataOK, 1);
            int holder = -1;
            if (why == Why::NoPath) {
                ::unlink(s.doc.m_strResultsFile.c_str());
                // Cleared only after the unlink, which still needs the path.
                s.doc.m_strResultsFile.clear();
            } else if (why == Why::NoFolder) {
                ::unlink(s.doc.m_strResultsFile.c_str());
                s.doc.m_strResultsFile = "/nonexistent-qx-folder/~QXresults";
            } else {
                holder = ::open(s.doc.m_strResultsFile.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(holder, 0);
                // An flock lock belongs to the open file description, so this one conflicts with a
                // lock tried through another open even within the same process. LOCK_NB makes a
                // file already locked fail the test at once instead of hanging it.
                ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
            }
            const double z = s.doc.MinimumTankElevation();
            s.doc.m_pProcessDlg = &s.run;
            const int result = characteristic ? s.doc.RunCharacteristic(z) : s.doc.RunSizing(z);
            s.doc.m_pProcessDlg = nullptr;
            EXPECT_EQ(result, 0);
            // In the case without a path the name is empty, and the expected line ends with the
            // blank.
            const std::string line =
                "Δεν ήταν δυνατό να ανοίξει το αρχείο αποτελεσμάτων " + s.doc.m_strResultsFile;
            EXPECT_EQ(s.errors.lines, std::vector<std::string>{"702: " + line});
            ASSERT_FALSE(s.run.lines.empty());
            EXPECT_EQ(s.run.lines.back(), line);
            EXPECT_TRUE(s.doc.m_characteristic.empty());
            EXPECT_FALSE(s.doc.CurrentDesign());
            // Closing releases the lock, so it comes after the run and its checks. In the other
            // two cases holder is still -1.
            if (holder >= 0)
                ::close(holder);
        }
    }
}

TEST(SizingRun, RejectedNodesEndTheRunWithoutAReport) {
    TestStudy s;
    // Stands for a user who ticks every node shown and confirms the dialog with 1.
    class TickAll : public TestUi {
        int UserCheckNodes(int32_t, tagCheckNode* nodes, int32_t count,
                           const StudyNames&) override {
            for (int32_t i = 0; i < count; ++i)
                nodes[i].ticked = 1;
            return 1;
        }
    } ui;
    s.doc.SetStudyUi(&ui);
    // Each pipe loses 100 * 0.01 = 1 m, so from a tank at 100 the head at node 2 is 99, short of
    // the 99.9 it asks for. Node 2 is an intermediate node without a constraint, so the shortfall
    // comes up only in the check after the Simplex; the ends 3 and 4 have 98 and ask for 0.
    ASSERT_TRUE(InstallNetwork(
        s.doc, {{1, 2, 100, {{45, 0.01}}}, {2, 3, 100, {{45, 0.01}}}, {2, 4, 100, {{45, 0.01}}}},
        {{2, 99.9}, {3, 0}, {4, 0}}));
    s.doc.NewResultsFile();
    EXPECT_EQ(s.doc.RunSizing(100), 0);
    EXPECT_EQ(
        s.errors.lines,
        std::vector<std::string>{"601: Κόμβος 2 Υπολογισμένο 99.00 Απαιτούμενο 99.90 Εδαφος 0.00"});
    EXPECT_EQ(CQxDoc::QueryFileLength(s.doc.m_strResultsFile), 0);
    EXPECT_EQ(s.doc.m_bDataOK, 0);
    // The ticked node is now constrained and the data no longer count as checked, so the network
    // must pass its check again before another sizing.
    EXPECT_EQ(s.doc.m_nodes[2].constraint, 1);
    EXPECT_FALSE(s.doc.CurrentDesign());
}

} // namespace
} // namespace qx::test
