// qxbatch size, run as a user runs it.
#include <gtest/gtest.h>

#include "tests/common/run_program.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {
namespace {

// Without errors, standard error is discarded and the captured text is standard output alone;
// otherwise messages can be looked for in it too.
std::string Size(const std::string& arguments, bool withErrors = true) {
    return std::string(QXBATCH) + " size " + arguments + (withErrors ? "" : " 2>/dev/null");
}

// The command in a subshell. Built by appending: GCC 12 at -O3 warns (-Wrestrict) on
// "(" + std::string&&.
std::string Subshell(const std::string& command) {
    // Inside the parentheses the command keeps its own redirections, whatever is added after the
    // closing one.
    std::string out = "(";
    out += command;
    out += ")";
    return out;
}

// The seed is fixed, so the number of pipes and the flow mode settle the network. The constructor
// uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does
// not allow.
struct StudyFile {
    explicit StudyFile(int pipes, bool probabilistic = false) {
        tools::StudyOptions options;
        options.pipes = pipes;
        options.probabilistic = probabilistic;
        options.seed = 11;
        EXPECT_TRUE(tools::WriteStudy(path, options));
    }
    // Must stay above path, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    TempFolder folder;
    std::string path = folder / "net.qx";
};

TEST(QxbatchSize, TheFileGetsTheResultsBytesAndTheConsoleTheSameTextInUtf8) {
    StudyFile study(20, true);
    const std::string report = study.folder / "report.txt";
    const ProgramOutput toFile =
        RunProgram(Subshell(Size(study.path + " --output " + report, false)));
    ASSERT_EQ(toFile.status, 0) << toFile.out;
    EXPECT_EQ(toFile.out, "");
    const ProgramOutput toConsole = RunProgram(Subshell(Size(study.path, false)));
    ASSERT_EQ(toConsole.status, 0);

    const std::string bytes = ReadBytes(report);
    ASSERT_FALSE(bytes.empty());
    std::string plain;
    // Brings the file to the console's form: every LF must follow a CR, the CRs are dropped, and a
    // missing last line end is added. "a\r\nb" becomes "a\nb\n", which is then converted from code
    // page 1253 for the comparison.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line end without CR at " << i;
        }
        if (bytes[i] != '\r')
            plain += bytes[i];
    }
    if (plain.back() != '\n')
        plain += '\n';
    EXPECT_EQ(toConsole.out, Cp1253ToUtf8(plain));
    // Looks for the Greek title literally, so the comparison above cannot pass on text that is
    // wrong in the same way on both sides.
    EXPECT_NE(toConsole.out.find("Τυχαίο δίκτυο 20 αγωγών"), std::string::npos);
}

// The minimum elevation is never below 0.1 m, so -5 is too low for any network. The number itself
// is well formed, so the refusal must name the lowest accepted elevation.
TEST(QxbatchSize, RefusesATankBelowTheMinimumElevation) {
    StudyFile study(10);
    const ProgramOutput o = RunProgram(Size(study.path + " --elevation -5"));
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.out.find("the lowest accepted tank elevation for this network is"), std::string::npos)
        << o.out;
}

TEST(QxbatchSize, TheElevationIsDecimalTextOnly) {
    StudyFile study(10);
    struct Case {
        const char* elevation;
        int status;
    };
    // C's strtod would take the nan, inf and hexadecimal forms, and 1e999 overflows a double. A
    // decimal comma, a trailing unit and empty text are refused as well. The two accepted values,
    // 1000 and 1000.5 m, are high enough for the network to be sized.
    const Case cases[] = {
        {"nan", 2}, {"-nan", 2}, {"inf", 2}, {"infinity", 2}, {"0x7f", 2},    {"1e999", 2},
        {"", 2},    {"12 m", 2}, {"1,5", 2}, {"1e3", 0},      {"+1000.5", 0},
    };
    for (const Case& c : cases) {
        // The single quotes keep the empty text and "12 m" one argument each in the shell.
        const ProgramOutput o =
            RunProgram(Size(study.path + " --elevation '" + c.elevation + "' --output /dev/null"));
        EXPECT_EQ(o.status, c.status) << c.elevation << "\n" << o.out;
        // A tank that is too low also exits with 2, so the usage text is needed to show that the
        // argument itself was refused.
        if (c.status == 2) {
            EXPECT_NE(o.out.find("usage: qxbatch size"), std::string::npos) << c.elevation;
        }
    }
}

// The first run exits with 1, because the nodes it made constraints call for another sizing. The
// second run is given no option, so its status 0 depends on the flags saved in the study file.
TEST(QxbatchSize, ConstrainedOffendingNodesAreSavedAndTheNextRunIsClean) {
    StudyFile study(20);
    const ProgramOutput first = RunProgram(Size(study.path + " --constrain-offending"));
    ASSERT_EQ(first.status, 1) << first.out;
    EXPECT_NE(first.out.find("Intermediate nodes below their minimum pressure (all made "
                             "constraints)"),
              std::string::npos);
    EXPECT_NE(first.out.find("601: Κόμβος"), std::string::npos);
    // The flags are in the study now: the check counts the nodes as ends.
    TestStudy s;
    // Reads the file back in this process, to see the flags on disk and not just the program's
    // report of them.
    ASSERT_TRUE(s.Open(study.path));
    int constrained = 0;
    for (const auto& [number, node] : s.doc.m_nodes)
        constrained += node.constraint;
    EXPECT_GT(constrained, 0);
    const ProgramOutput second = RunProgram(Size(study.path));
    EXPECT_EQ(second.status, 0) << second.out;
}

// A clean run means status 0, the bill of quantities printed, and no heading about intermediate
// nodes, so none of the samples has an offending node.
TEST(QxbatchSize, SizesEverySampleStudyCleanly) {
    for (const char* name : {"small-cumulative.qx", "small-probabilistic.qx", "network-100.qx"}) {
        // A copy: sizing must not touch the sample beside it.
        TempFolder folder;
        const std::string copy = folder / name;
        WriteBytes(copy, ReadBytes(std::string(QX_EXAMPLES) + "/" + name));
        const ProgramOutput o = RunProgram(Size(copy));
        EXPECT_EQ(o.status, 0) << name << "\n" << o.out;
        EXPECT_NE(o.out.find("Δέσμευση μνήμης γιά Simplex διανύσματα OK"), std::string::npos);
        EXPECT_EQ(o.out.find("Intermediate nodes"), std::string::npos) << name;
        EXPECT_NE(o.out.find("ΠΡΟΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ"), std::string::npos) << name;
    }
}

// No study, an elevation that is not a number and a file that does not exist share exit status 2,
// apart from the 1 of a run that ended with new constraints.
TEST(QxbatchSize, WrongArgumentsAndUnusableFiles) {
    TempFolder folder;
    EXPECT_EQ(RunProgram(Size("")).status, 2);
    EXPECT_EQ(RunProgram(Size("a.qx --elevation x")).status, 2);
    EXPECT_EQ(RunProgram(Size(folder / "missing.qx")).status, 2);
}

} // namespace
} // namespace qx::test
