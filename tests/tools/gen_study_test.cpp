// gen-study's command line: its whole numbers are decimal number text, checked and in range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "study/qxdoc.h"
#include "tests/common/run_program.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

using tools::WholeNumber;

TEST(GenStudy, WholeNumbersAreDecimalTextInTheirRange) {
    struct Case {
        const char* text;
        std::optional<int64_t> value; // in 1 .. 1500
    };
    const Case cases[] = {
        {"1", 1},
        {"1500", 1500},
        {"+15e2", 1500},
        {"0150", 150},
        {"15.0", 15},
        {"2E1", 20},
        {"0", std::nullopt},
        {"1501", std::nullopt},
        {"-3", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"12k", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"e3", std::nullopt},
        {".", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumber(c.text, 1, 1500), c.value) << '"' << c.text << '"';
    // The seed's range is exact at its ends.
    EXPECT_EQ(WholeNumber("4294967295", 0, UINT32_MAX), int64_t{4294967295});
    EXPECT_EQ(WholeNumber("4294967296", 0, UINT32_MAX), std::nullopt);
    EXPECT_EQ(WholeNumber("-0", 0, UINT32_MAX), 0);
}

TEST(GenStudy, BadNumberTextIsRefusedWithExitStatus2AndNothingWritten) {
    const std::string out = testing::TempDir() + "gen-study-" + std::to_string(getpid()) + ".qx";
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--pipes nan", "--pipes wants a whole number from 1 to 1500 in decimal, not \"nan\""},
        {"--pipes 0x10", "--pipes wants a whole number from 1 to 1500 in decimal, not \"0x10\""},
        {"--pipes 12abc", "not \"12abc\""},
        {"--pipes 1501", "not \"1501\""},
        {"--seed -1", "--seed wants a whole number from 0 to 4294967295 in decimal, not \"-1\""},
        {"--seed 2.5", "not \"2.5\""},
        {"--diameters inf", "--diameters wants a whole number from 1 to 20 in decimal"},
        {"--diameters 21", "not \"21\""},
        {"--dead-ends 501", "--dead-ends wants a whole number from 0 to 500 in decimal"},
        {"--wrong", "usage: gen-study"},
    };
    for (const Case& c : cases) {
        std::remove(out.c_str());
        const ProgramOutput o = RunProgram(std::string(GEN_STUDY) + " " + out + " " + c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << c.arguments << ": " << o.out;
        EXPECT_NE(access(out.c_str(), F_OK), 0) << c.arguments << ": a file was written";
    }
    // Good text writes the study.
    const ProgramOutput o = RunProgram(std::string(GEN_STUDY) + " " + out +
                                       " --pipes +2e1 --seed 7 --diameters 6 --dead-ends 3 "
                                       "--ties --ticked");
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(access(out.c_str(), F_OK), 0);
    std::remove(out.c_str());
}

// A generated study, loaded and checked as the program does after opening it.
struct Checked {
    explicit Checked(const tools::StudyOptions& options) {
        tools::FillStudy(doc, options);
        doc.OnStudyLoaded();
    }
    CQxDoc doc;
};

// Dead-end branches take their pipes from the study: each ends in a pipe without flow, and
// a branch of two pipes or more has the series correction's 1e-9 m3/s above that one. Without
// a lower velocity limit such a pipe keeps every diameter of the catalogue.
TEST(GenStudy, DeadEndBranchesCarryNoFlowAndKeepEveryDiameterWithTies) {
    for (const bool ties : {false, true}) {
        tools::StudyOptions options;
        options.pipes = 300;
        options.hard = true;
        options.seed = 12;
        options.deadEnds = 15;
        options.ties = ties;
        Checked s(options);
        ASSERT_EQ(s.doc.m_bDataOK, 1) << ties;
        ASSERT_EQ(s.doc.m_tubes.size(), 300u);
        int dry = 0, trickling = 0;
        for (size_t l = 0; l < s.doc.m_tubes.size(); ++l) {
            const double flow = std::fabs(s.doc.m_tubes[l].flow);
            const int32_t candidates = s.doc.m_candidateStart[l + 1] - s.doc.m_candidateStart[l];
            if (flow == 0) {
                ++dry;
                EXPECT_EQ(candidates, ties ? 20 : 1) << "pipe " << l + 1;
            } else if (flow < 1e-8) {
                ++trickling;
            }
        }
        EXPECT_GE(dry, 15) << ties; // a branch may hang from a node that then draws nothing
        EXPECT_GT(trickling, 0) << ties;
        for (const tagDiam& d : s.doc.m_diameters) {
            if (ties) {
                EXPECT_EQ(d.minVelocity, 0);
            }
        }
    }
    // Without dead ends every pipe carries water.
    tools::StudyOptions plain;
    plain.pipes = 300;
    plain.hard = true;
    plain.seed = 12;
    Checked s(plain);
    for (const tagTube& t : s.doc.m_tubes)
        EXPECT_GT(std::fabs(t.flow), 1e-6);
}

// Ticking: the intermediate nodes that a sizing at the lowest tank leaves short become design
// constraints, and a sizing of the ticked study leaves none short.
TEST(GenStudy, TickedNodesAreTheOnesASizingLeftShort) {
    for (const bool probabilistic : {false, true}) {
        SCOPED_TRACE(probabilistic ? "probabilistic" : "cumulative");
        tools::StudyOptions options;
        options.pipes = 200;
        options.hard = true;
        options.probabilistic = probabilistic;
        options.seed = 3;
        options.deadEnds = 5;
        options.ties = true;
        Checked plain(options);
        options.tickShortNodes = true;
        Checked ticked(options);
        ASSERT_EQ(plain.doc.m_bDataOK, 1);
        ASSERT_EQ(ticked.doc.m_bDataOK, 1);
        EXPECT_GT(ticked.doc.m_ends.size(), plain.doc.m_ends.size());
        const double z = ticked.doc.MinimumTankElevation();
        ASSERT_TRUE(ticked.doc.OptimalSizing(z) && ticked.doc.ComputeNodeHeads(z, -1, -1));
        for (const auto& [number, node] : ticked.doc.m_nodes) {
            EXPECT_LE(node.minPressure, node.computedHead + 0.05) << "node " << number;
            // Only the constraints differ from the study as first made.
            const tagNode& before = plain.doc.m_nodes[number];
            EXPECT_EQ(node.minPressure, before.minPressure);
            EXPECT_GE(node.constraint, before.constraint);
        }
    }
}

} // namespace
} // namespace qx::test
