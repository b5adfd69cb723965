// qxbatch import and export as a user runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

// Diameter table for the export test. The smallest size has a minimum velocity of 0, so a pipe
// with very little flow breaks no lower limit there.
const char kCatalogue[] =
    "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm\n"
    "66.4,4.1,0,2,0.01\n81.4,6.2,0.1,2,0.01\n101.6,9.3,0.1,2,0.01\n130.8,15.7,0.1,2,0.01\n";

// The first import has to succeed, because the study it leaves, a.qx, is what the existing study
// case runs into. The refused imports that name a new study all name b.qx, so one check after each
// shows that nothing was left behind.
TEST(QxbatchExchangeTest, ImportPrintsTheNewNumbersAndRefusesWithStatus2) {
    TempFolder folder;
    const std::string inp = Q(DataFile("si-lps.inp"));
    ProgramOutput o = Qxbatch("import " + inp + " " + Q(folder / "a.qx") + " --min-pressure 20");
    ASSERT_EQ(o.status, 0) << o.out;
    // Five nodes joined by four pipes form a tree, so any further pipe between two of them closes
    // a loop; the loop case below relies on this.
    EXPECT_NE(o.out.find("4 pipes, 5 nodes (the tank included), cumulative flow mode"),
              std::string::npos)
        << o.out;
    // The names file's lines: the tank and J7 by the numbers they were given.
    EXPECT_NE(o.out.find("node\t1\t\tSrc\nnode\t2\t1.5\t2\nnode\t3\t2.25\tJ7\n"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("Coordinates of 4 nodes and 3 inner points of 2 pipes kept in"),
              std::string::npos)
        << o.out;

    struct Case {
        const char* name;
        std::string arguments;
        const char* message;
    };
    std::string loop = ReadBytes(DataFile("si-lps.inp"));
    // The pipe is added as a second [PIPES] section in front of [END], so the reader has to accept
    // a repeated section before it can find the loop.
    loop.insert(loop.find("[END]"), "[PIPES]\n p5 J7 4 10 100 0.1\n");
    WriteBytes(folder / "loop.inp", loop);
    // The bad number ends in the letter O, not a zero: it must be refused whole rather than read
    // as 2. The no pressure case lacks only the option that made the first import work.
    const std::vector<Case> cases = {
        {"no arguments", "import", "usage: qxbatch import"},
        {"no study", "import " + inp, "usage: qxbatch import"},
        {"bad number", "import " + inp + " " + Q(folder / "b.qx") + " --min-pressure 2O",
         "usage: qxbatch import"},
        {"unknown option", "import " + inp + " " + Q(folder / "b.qx") + " --pressure 20",
         "usage: qxbatch import"},
        {"existing study", "import " + inp + " " + Q(folder / "a.qx") + " --min-pressure 20",
         "already exists"},
        {"no pressure", "import " + inp + " " + Q(folder / "b.qx"), "--min-pressure M"},
        {"loop",
         "import " + Q(folder / "loop.inp") + " " + Q(folder / "b.qx") + " --min-pressure 1",
         "closes a loop"},
        {"missing catalogue",
         "import " + inp + " " + Q(folder / "b.qx") + " --min-pressure 1 --catalogue " +
             Q(folder / "none.csv"),
         "none.csv: No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o = Qxbatch(c.arguments);
        EXPECT_EQ(o.status, 2) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        // A study left behind by one refused import would also make the following cases fail with
        // the wrong message.
        EXPECT_FALSE(std::filesystem::exists(folder / "b.qx"));
    }
}

TEST(QxbatchExchangeTest, ExportSizesThenWritesTheNetwork) {
    TempFolder folder;
    WriteBytes(folder / "cat.csv", kCatalogue);
    ProgramOutput o = Qxbatch("import " + Q(DataFile("si-lps.inp")) + " " + Q(folder / "a.qx") +
                              " --min-pressure 20 --catalogue " + Q(folder / "cat.csv"));
    ASSERT_EQ(o.status, 0) << o.out;
    // No check or sizing is run on the study beforehand: export does both from the imported data.
    // The 140 must then show up both in the printed line and as the head of Src.
    o = Qxbatch("export " + Q(folder / "a.qx") + " " + Q(folder / "a.inp") + " --elevation 140");
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("the design for a tank elevation of 140.000 m"), std::string::npos)
        << o.out;
    const std::string text = ReadBytes(folder / "a.inp");
    // The file's own IDs come back (the study's names file), with its coordinates.
    EXPECT_NE(text.find(" Src             140\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[COORDINATES]\n;Node            X-Coord             Y-Coord\n"
                        " Src             0                   0\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" J7              200                 50\n"), std::string::npos) << text;

    struct Case {
        const char* name;
        std::string arguments;
        int status;
        const char* message;
    };
    // A single diameter, too wide for this network: 500 mm is a bore of about 0.196 m2, so 0.5 m/s
    // needs some 98 l/s. The import accepts the table, and only the check during export turns it
    // down.
    WriteBytes(folder / "slow.csv",
               "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm\n"
               "500,100,0.5,2,0.01\n");
    ASSERT_EQ(Qxbatch("import " + Q(DataFile("si-lps.inp")) + " " + Q(folder / "slow.qx") +
                      " --min-pressure 20 --catalogue " + Q(folder / "slow.csv"))
                  .status,
              0);
    // The catalogue is optional at import, so this study is created without diameters and the lack
    // shows only at export.
    ASSERT_EQ(Qxbatch("import " + Q(DataFile("si-lps.inp")) + " " + Q(folder / "bare.qx") +
                      " --min-pressure 20")
                  .status,
              0);
    // Status 1 stands for a network that was read but failed its check, status 2 for a command
    // that could not be carried out as given. The elevation of 100 is refused on the same study
    // that accepted 140.
    const std::vector<Case> cases = {
        {"no arguments", "export", 2, "usage: qxbatch export"},
        {"below the lowest elevation",
         "export " + Q(folder / "a.qx") + " " + Q(folder / "b.inp") + " --elevation 100", 2,
         "the lowest accepted tank elevation for this network is"},
        {"no catalogue", "export " + Q(folder / "bare.qx") + " " + Q(folder / "b.inp"), 2,
         "no usable diameter table"},
        {"check fails", "export " + Q(folder / "slow.qx") + " " + Q(folder / "b.inp"), 1,
         "the network check did not pass"},
        {"no study", "export " + Q(folder / "none.qx") + " " + Q(folder / "b.inp"), 2,
         "no such file"},
        {"unwritable", "export " + Q(folder / "a.qx") + " " + Q(folder / "none/b.inp"), 2,
         "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o = Qxbatch(c.arguments);
        EXPECT_EQ(o.status, c.status) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "b.inp"));
    }
}

TEST(QxbatchExchangeTest, TheSampleNetworkImportsChecksAndExportsCleanly) {
    TempFolder folder;
    const std::string examples = QX_EXAMPLES;
    ProgramOutput o =
        Qxbatch("import " + Q(examples + "/branch.inp") + " " + Q(folder / "b.qx") +
                " --catalogue " + Q(examples + "/catalogue.csv") + " --min-pressure 25");
    ASSERT_EQ(o.status, 0) << o.out;
    o = Qxbatch("check " + Q(folder / "b.qx"));
    EXPECT_EQ(o.status, 0) << o.out;
    // Without --elevation the command has to settle the tank elevation itself, and no pressure may
    // be reported as falling short.
    o = Qxbatch("export " + Q(folder / "b.qx") + " " + Q(folder / "b.inp"));
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(o.out.find("fall short"), std::string::npos) << o.out;
    EXPECT_NE(ReadBytes(folder / "b.inp").find("[COORDINATES]"), std::string::npos);
}

} // namespace
} // namespace qx::test

namespace qx::test {
namespace {

// The import's options for demands, design flows, encodings and general data, as given on the
// command line: what the study holds afterwards.
TEST(QxbatchExchangeTest, ImportOptionsShapeTheStudy) {
    TempFolder folder;
    ProgramOutput o = Qxbatch("import " + Q(DataFile("clement.inp")) + " " + Q(folder / "c.qx") +
                              " --probabilistic --operating-probability=0.4 --local-losses 5 "
                              "--min-length 0.5");
    ASSERT_EQ(o.status, 0) << o.out;
    {
        // The block limits this study to its own checks: CurrentTables is given the flow mode but
        // no study, so its result depends on what was opened before the call.
        TestStudy s;
        ASSERT_TRUE(s.Open(folder / "c.qx"));
        const Table pipes = CurrentTables(true).pipes;
        ASSERT_EQ(pipes.size(), 5u);
        // With a probability of 0.4, 20 is 0.4 * 50 and 180 is 0.4 * 0.6 * 750, so the flow is 20
        // + 1.645 * 13.416 = 42.07. For the second pipe 16 is 0.4 * 40 and 156 is 0.24 * 650,
        // which gives 36.55.
        EXPECT_NEAR(pipes[0][3], 20 + 1.645 * std::sqrt(180.0), 1e-6);
        EXPECT_NEAR(pipes[1][3], 16 + 1.645 * std::sqrt(156.0), 1e-6);
        EXPECT_EQ(s.doc.m_dLossIncrease, 5);
        EXPECT_EQ(s.doc.m_dMinPipeLength, 0.5);
    }
    o = Qxbatch("import " + Q(DataFile("no-demands.inp")) + " " + Q(folder / "d.qx") +
                " --min-pressure 20 --demands " + Q(DataFile("no-demands.csv")) +
                " --default-demand 2 --default-demand-at all");
    ASSERT_EQ(o.status, 0) << o.out;
    {
        TestStudy s;
        ASSERT_TRUE(s.Open(folder / "d.qx"));
        const Table nodes = CurrentTables(false).nodes;
        ASSERT_EQ(nodes.size(), 4u);
        // The default of 2 only fills gaps: 12.5 and 7.25 come from the demands file and must
        // survive even with --default-demand-at all.
        EXPECT_EQ(nodes[0][0], 2);
        EXPECT_EQ(nodes[1][0], 12.5);
        EXPECT_EQ(nodes[3][0], 7.25);
    }
    // No --encoding is given, so the code page has to be recognised from the bytes, and a note
    // tells the user which one was used.
    o = Qxbatch("import " + Q(DataFile("greek-1253.inp")) + " " + Q(folder / "g.qx"));
    ASSERT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("note: " + DataFile("greek-1253.inp") +
                         " is not UTF-8: read in the Greek Windows code page"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("node\t2\t3\tΚόμβος1\n"), std::string::npos) << o.out;

    struct Case {
        const char* name;
        std::string arguments;
        const char* message;
    };
    // Byte 0xC1 is a letter in the Greek code page but can never occur in UTF-8. The 0.4 given
    // without --probabilistic is a valid value in itself, so the missing mode is the only reason
    // to refuse it.
    const std::vector<Case> cases = {
        {"UTF-8 forced on a Greek Windows file",
         Q(DataFile("greek-1253.inp")) + " --encoding utf-8", "line 3: the byte 0xC1 is not UTF-8"},
        {"an unknown encoding", Q(DataFile("greek-1253.inp")) + " --encoding greek",
         "--encoding: \"greek\" is not an encoding"},
        {"no demands", Q(DataFile("no-demands.inp")) + " --min-pressure 20", "draw no water"},
        {"unknown IDs",
         Q(DataFile("no-demands.inp")) + " --min-pressure 20 --demands " +
             Q(DataFile("unknown-ids.csv")),
         "unknown-ids.csv line 4: \"H9\" is no junction of the network"},
        {"a probability without the probabilistic mode",
         Q(DataFile("clement.inp")) + " --operating-probability 0.4",
         "needs the probabilistic flow mode"},
        {"a probability above 1", Q(DataFile("clement.inp")) + " --operating-probability 2",
         "--operating-probability"},
        {"local losses out of range", Q(DataFile("clement.inp")) + " --local-losses 40",
         "--local-losses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The arguments begin with the network file, so the options stand between the two paths
        // here, while the first tests put them after both.
        o = Qxbatch("import " + c.arguments + " " + Q(folder / "bad.qx"));
        EXPECT_EQ(o.status, 2) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "bad.qx"));
    }
}

} // namespace
} // namespace qx::test
