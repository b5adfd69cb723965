// qxbatch's command line as a user meets it: what is wrong is named with what was expected,
// --option=value reads as --option value, every command has its --help with its exit
// statuses, "-" is standard output, and a file that is no study is named with the reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/batch/batch_fixture.h"

namespace qx::test {
namespace {

// The cases share one folder. After a case the folder must still hold S.qx alone, so a file
// written by one case also fails the cases after it. The message is looked for anywhere in the
// output, and standard error is part of that output.
TEST(QxbatchCommandLine, WhatIsWrongIsNamedWithWhatWasExpected) {
    BatchFolder f;
    const std::string inp = Q(std::string(QX_EXCHANGE_DATA) + "/si-lps.inp");
    struct Case {
        std::string arguments;
        const char* message;
    };
    // The arguments pass through the shell, so '' arrives as an empty argument and the network's
    // path is quoted. "1e999" is beyond the range of a double, "nan" is text that strtod accepts
    // as a number, and "2O" ends in a letter. The last two messages end in a newline, so they
    // match only when nothing follows the range on its line.
    const Case cases[] = {
        {"size S.qx --elevation 1e999",
         "size: --elevation: \"1e999\" is not an elevation in metres"},
        {"size S.qx --elevation=12m", "--elevation: \"12m\" is not an elevation in metres"},
        {"export S.qx N.inp --elevation nan", "--elevation: \"nan\" is not an elevation in metres"},
        {"size S.qx --bogus", "unknown option \"--bogus\""},
        {"size S.qx -x", "unknown option \"-x\""},
        {"size S.qx --output", "--output: a FILE is expected after it"},
        {"size", "missing STUDY: the study file (.qx)"},
        {"export S.qx", "missing NETWORK.inp"},
        {"size S.qx extra", "unexpected argument \"extra\""},
        {"size S.qx --elevation 300 --elevation=301", "--elevation: given 2 times"},
        {"check S.qx --candidates=yes", "--candidates takes no value"},
        {"characteristic S.qx --output --csv", "--output: \"--csv\" looks like an option"},
        {"characteristic S.qx --csv ''", "--csv: a FILE name is expected"},
        {"size -", "STUDY: \"-\" (standard input) cannot be read here"},
        {"import " + inp + " -", "a new STUDY.qx cannot be standard output"},
        {"import " + inp + " new.qx --min-pressure 2O",
         "--min-pressure: \"2O\" is not a pressure in metres"},
        {"tables extra", "unexpected argument \"extra\""},
        {"sise S.qx", "unknown command \"sise\""},
        {"design " + inp, "missing --catalogue FILE: the diameter catalogue"},
        // A range is said once.
        {"import " + inp + " new.qx --min-length 11",
         "--min-length: \"11\" is not a length in metres from 0 to 10\n"},
        {"import " + inp + " new.qx --local-losses 31",
         "--local-losses: \"31\" is not a percentage from 0 to 30\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramOutput o = f.Run(c.arguments);
        EXPECT_EQ(o.status, 2) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        EXPECT_EQ(f.Names(), std::vector<std::string>{"S.qx"}) << "nothing written";
    }
}

// The second run also puts an option before the study, so the order of arguments is covered as
// well as the equals sign. Two output names keep both reports for the comparison.
TEST(QxbatchCommandLine, AnOptionTakesItsValueWithOrWithoutAnEqualsSign) {
    BatchFolder f;
    const ProgramOutput apart = f.Run("size S.qx --elevation 300 --output a.txt");
    const ProgramOutput joined = f.Run("size --output=b.txt S.qx --elevation=300");
    ASSERT_EQ(apart.status, 0) << apart.out;
    ASSERT_EQ(joined.status, 0) << joined.out;
    // Two empty reports would be equal too, so one is first shown to hold something.
    EXPECT_FALSE(ReadBytes(f / "a.txt").empty());
    EXPECT_EQ(ReadBytes(f / "a.txt"), ReadBytes(f / "b.txt"));
    // A negative number is a value, not an option.
    const ProgramOutput low = f.Run("size S.qx --elevation -5");
    // Status 2 alone would also fit an unknown option "-5". The message about the lowest elevation
    // shows that -5 was taken as the value and measured against the network.
    EXPECT_EQ(low.status, 2);
    EXPECT_NE(low.out.find("the lowest accepted tank elevation for this network is"),
              std::string::npos)
        << low.out;
}

TEST(QxbatchCommandLine, EveryCommandHasItsHelpWithItsExitStatuses) {
    BatchFolder f;
    const ProgramOutput all = f.Run("--help");
    ASSERT_EQ(all.status, 0);
    for (const char* command : {"characteristic", "check", "design", "export", "import", "info",
                                "plan", "profile", "size", "tables"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(all.out.find(std::string("  qxbatch ") + command), std::string::npos);
        // The last form has an unknown option before --help. On its own that option ends with
        // status 2, but a request for help wins over it and ends with 0.
        for (const std::string& asked :
             {std::string(command) + " --help", std::string(command) + " -h",
              "help " + std::string(command), std::string(command) + " S.qx --bogus --help"}) {
            const ProgramOutput o = f.Run(asked);
            EXPECT_EQ(o.status, 0) << asked;
            // A backward search from position 0 can match only at the start, so this holds when
            // the usage line is the first thing printed.
            EXPECT_EQ(o.out.rfind(std::string("usage: qxbatch ") + command, 0), 0u) << o.out;
            EXPECT_NE(o.out.find("\nexit status:\n  0  "), std::string::npos) << o.out;
            EXPECT_NE(o.out.find("\n  2  wrong arguments"), std::string::npos) << o.out;
        }
    }
    const ProgramOutput size = f.Run("size --help");
    for (const char* option :
         {"--elevation Z", "--output FILE", "--constrain-offending", "-q, --quiet"})
        EXPECT_NE(size.out.find(option), std::string::npos) << option;
    // A CSV header is never cut, and the catalogue's limits are said.
    const ProgramOutput design = f.Run("design --help");
    // The leading space and the closing newline are part of the match, so a header wrapped over
    // two lines would not be found.
    EXPECT_NE(design.out.find(" diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,"
                              "roughness_mm\n"),
              std::string::npos)
        << design.out;
    EXPECT_NE(design.out.find("diameters from 50 to 5000 mm"), std::string::npos) << design.out;
    // Asking for help ends with 0, while giving no command at all counts as wrong arguments.
    EXPECT_EQ(f.Run("").status, 2) << "no command";
}

TEST(QxbatchCommandLine, ADashIsStandardOutput) {
    BatchFolder f;
    // Standard error is dropped in the runs whose standard output is compared or checked at its
    // first byte, because progress lines would otherwise be mixed into it.
    const ProgramOutput plain = f.Run("size S.qx --elevation 300", false);
    const ProgramOutput dash = f.Run("size S.qx --elevation 300 --output -", false);
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(dash.status, 0);
    EXPECT_NE(dash.out.find("ΠΡΟΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ"), std::string::npos);
    EXPECT_EQ(dash.out, plain.out);

    // The report goes to c.txt, which leaves standard output to the points alone. Their header
    // must then be the very first bytes.
    const ProgramOutput points = f.Run("characteristic S.qx --output c.txt --csv -", false);
    ASSERT_EQ(points.status, 0);
    EXPECT_EQ(points.out.rfind("elevation_m,network_cost_eur,present_worth_cost_eur\n", 0), 0u)
        << points.out;
    const ProgramOutput network = f.Run("export S.qx - --elevation 300", false);
    ASSERT_EQ(network.status, 0);
    EXPECT_EQ(network.out.rfind("[TITLE]\n", 0), 0u) << network.out;
    // "[END]" with its newline is six bytes, so nothing may follow the closing section.
    EXPECT_EQ(network.out.substr(network.out.size() - 6), "[END]\n");
    // The report and the points cannot both go there.
    const ProgramOutput both = f.Run("characteristic S.qx --csv -");
    EXPECT_EQ(both.status, 2);
    EXPECT_NE(both.out.find("--csv -: standard output takes the report"), std::string::npos);
    // c.txt is left from the run that printed the points. The names are sorted by byte, which puts
    // the capital S before the small c, and a file named "-" would come before both.
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"S.qx", "c.txt"})) << "no file named -";
}

TEST(QxbatchCommandLine, AFileThatIsNoStudyIsNamedWithTheReason) {
    BatchFolder f;
    WriteBytes(f / "junk.qx", "not a study");
    const std::string study = ReadBytes(f / "S.qx");
    // The first 5000 bytes keep the start of a real study, so this file gets past the signature
    // that junk.qx fails on and is refused for its contents.
    WriteBytes(f / "cut.qx", study.substr(0, 5000));
    std::filesystem::create_directory(f / "folder.qx");
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"junk.qx", "junk.qx: not a study file: it does not begin with the signature "
                    "\"$ZoltaQxDataFile$\""},
        {"cut.qx", "cut.qx: cannot be read as a study (cut short or damaged)"},
        {"missing.qx", "missing.qx: no such file"},
        {"folder.qx", "folder.qx: not a file"},
    };
    // These commands all take a study to read, and the reason must be worded alike whichever of
    // them meets the file.
    for (const char* command : {"info", "check", "size", "characteristic"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.name);
            const ProgramOutput o = f.Run(std::string(command) + " " + c.name);
            EXPECT_EQ(o.status, 2);
            EXPECT_NE(o.out.find(std::string("qxbatch: ") + c.reason), std::string::npos) << o.out;
        }
    }
    // The program's own message follows, once.
    const ProgramOutput junk = f.Run("info junk.qx");
    EXPECT_NE(junk.out.find("\n  Ασύμβατο αρχείο δεδομένων"), std::string::npos) << junk.out;
    // The first and the last occurrence are the same only if there is just one. Both searches
    // would also agree on a missing word, which the check before this one rules out.
    EXPECT_EQ(junk.out.find("Ασύμβατο"), junk.out.rfind("Ασύμβατο")) << junk.out;
}

} // namespace
} // namespace qx::test
