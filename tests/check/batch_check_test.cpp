// qxbatch check on study files written by the document, one per flow mode, and the exits of
// a failing check, a study without a usable node table and a file that is no study.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/check/check_fixture.h"
#include "tests/common/run_program.h"

namespace qx::test {
namespace {

struct Output {
    int status = -1;
    std::vector<std::string> lines; // standard output and error, UTF-8
};

Output RunCheck(const std::string& study, const std::string& options = "") {
    const ProgramOutput run =
        RunProgram(std::string(QXBATCH) + " check '" + study + "' " + options);
    Output o{run.status, {}};
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        o.lines.push_back(line);
    return o;
}

bool Has(const Output& o, const std::string& line) {
    return std::find(o.lines.begin(), o.lines.end(), line) != o.lines.end();
}

// The lines after the one that reads header.
std::vector<std::string> After(const Output& o, const std::string& header) {
    auto it = std::find(o.lines.begin(), o.lines.end(), header);
    return it == o.lines.end() ? std::vector<std::string>{}
                               : std::vector<std::string>(it + 1, o.lines.end());
}

class BatchCheckTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAllTables(); }
    void TearDown() override { ResetAllTables(); }

    // Diameters 100, 150, 200 mm at 20, 35, 50 per metre; velocities 0 (100 mm) or 0.3 (the
    // others) to maxVelocity m/s.
    void Catalogue(const char* maxVelocity) {
        TubesRow(0, {"100", "20", "0", maxVelocity, "0.1"});
        TubesRow(1, {"150", "35", "0.3", maxVelocity, "0.1"});
        TubesRow(2, {"200", "50", "0.3", maxVelocity, "0.1"});
    }

    std::string Save(const char* name, int32_t flowMode) {
        const std::string path = dir / name;
        CQxDoc doc;
        doc.m_strDescription = "check";
        doc.m_nFlowMode = flowMode;
        EXPECT_TRUE(doc.OnSaveDocument(path));
        ResetAllTables();
        return path;
    }

    TempFolder dir;
};

// Pipes 1-2, 2-3 and 4-2 with demands 4, 3 and 2 l/s at nodes 2, 3 and 4: 9, 3 and -2 l/s.
void CumulativeNetwork() {
    ElemsRow(0, {"1", "2", "100"});
    ElemsRow(1, {"2", "3", "80"});
    ElemsRow(2, {"4", "2", "60"});
    NodesRow(0, {"4", "110", "100", ""}); // node 2
    NodesRow(1, {"3", "105", "95", ""});  // node 3
    NodesRow(2, {"2", "108", "98", ""});  // node 4
}

TEST_F(BatchCheckTest, CumulativeStudyPasses) {
    Catalogue("3");
    CumulativeNetwork();
    const Output o = RunCheck(Save("cumulative.qx", 0), "--candidates");
    EXPECT_EQ(o.status, 0);
    for (const char* line :
         {"ΚΑΤΑΣΚΕΥΗ ΒΑΣΙΚΟΥ ΔΕΝΔΡΟΥ", "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ", "Φυσικά πέρατα δικτύου 2",
          "Λογιστικά πέρατα δικτύου 2", "Κωδικοποίηση διαδρομών OK", "Υπολογισμός παροχών OK",
          "Διόρθωση παροχών OK", "Ελεγχος διαμέτρων εμπορίου OK", "Κατάταξη αγωγών OK",
          "Network check: passed"})
        EXPECT_TRUE(Has(o, line)) << line;
    // No line of the check was left at " ...": a replaced line shows only its final text.
    for (const std::string& line : After(o, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"))
        EXPECT_FALSE(line.ends_with(" ...")) << line;

    // 9 l/s: 100 mm at 1.15 m/s, 150 mm at 0.51 m/s, 200 mm below 0.3 m/s; 3 and 2 l/s fit
    // only 100 mm (whose minimum velocity is 0).
    const std::vector<std::string> candidates =
        After(o, "Candidates (diameter mm, cost per metre, unit loss m/m):");
    ASSERT_EQ(candidates.size(), 7u);
    EXPECT_EQ(candidates[0], "Pipe 1 (1-2) flow 9.000000 l/s");
    EXPECT_EQ(candidates[3], "Pipe 2 (2-3) flow 3.000000 l/s");
    EXPECT_EQ(candidates[5], "Pipe 3 (4-2) flow -2.000000 l/s");
    CQxDoc doc; // the unit losses as the document computes them, with its defaults
    const struct {
        size_t line;
        double diameter, cost, flow;
    } rows[] = {{1, 150, 35, 0.009}, {2, 100, 20, 0.009}, {4, 100, 20, 0.003}, {6, 100, 20, 0.002}};
    for (const auto& r : rows) {
        double d = 0, cost = 0, loss = 0;
        ASSERT_EQ(std::sscanf(candidates[r.line].c_str(), "%lf %lf %lf", &d, &cost, &loss), 3)
            << candidates[r.line];
        EXPECT_EQ(d, r.diameter);
        EXPECT_EQ(cost, r.cost);
        const double expected =
            doc.UnitFrictionLoss(r.flow, {r.diameter / 1000, r.cost, 0, 3, 1e-4});
        EXPECT_NEAR(loss, expected, expected * 1e-8) << candidates[r.line];
    }
}

// The same study opened in-process: the check runs after the load in its own processing run,
// and the check command runs it again with the error list emptied first.
TEST_F(BatchCheckTest, TheCheckRunsAfterOpenAndOnCommand) {
    Catalogue("3");
    CumulativeNetwork();
    const std::string path = Save("open.qx", 0);
    TestStudy study;
    ASSERT_TRUE(study.Open(path));
    ASSERT_EQ(study.ui.runs.size(), 2u);
    EXPECT_EQ(study.ui.runs[1].kind, ProcessKind::NetworkCheck);
    EXPECT_EQ(study.ui.runs[1].caption, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ");
    EXPECT_EQ(study.ui.runs[1].result, 1);
    EXPECT_EQ(study.doc.m_bDataOK, 1);
    EXPECT_EQ(study.doc.m_candidateStart, (std::vector<int32_t>{0, 2, 3, 4}));

    // Slower limits fail the first pipe; the old candidates and ends go.
    for (tagDiam& d : study.doc.m_diameters)
        d.maxVelocity = 0.5;
    study.errors.lines = {"an old line"};
    const size_t shown = study.text.shown.size();
    study.doc.CheckNetwork(false);
    EXPECT_EQ(study.doc.m_bDataOK, 0);
    EXPECT_EQ(study.errors.lines,
              std::vector<std::string>{"501: Σωλήνας 1 Παροχή 9.0 (l/s) Αποτυχία περιορισμού "
                                       "ταχύτητας"});
    // The results belong to the data as they were when they were made; only a change of
    // the data (its notification) or a failed run empties them, never the check.
    EXPECT_EQ(study.text.shown.size(), shown) << "the check leaves the results alone";
    EXPECT_TRUE(study.doc.m_candidates.empty());
    EXPECT_TRUE(study.doc.m_ends.empty());
}

TEST_F(BatchCheckTest, ProbabilisticStudyPasses) {
    Catalogue("3");
    Elems1Row(0, {"1", "2", "100", "20"});
    Elems1Row(1, {"2", "3", "80", "5"});
    Elems1Row(2, {"4", "2", "60", "4"});
    Nodes1Row(0, {"110", "100", "1"}); // node 2, constrained
    Nodes1Row(1, {"105", "95", ""});
    Nodes1Row(2, {"108", "98", ""});
    const Output o = RunCheck(Save("probabilistic.qx", 1), "--candidates");
    EXPECT_EQ(o.status, 0);
    EXPECT_TRUE(Has(o, "Λογιστικά πέρατα δικτύου 3"));
    EXPECT_FALSE(Has(o, "Υπολογισμός παροχών OK")); // the entered flows are the design flows
    EXPECT_TRUE(Has(o, "Διόρθωση παροχών OK"));
    EXPECT_TRUE(Has(o, "Network check: passed"));
    const std::vector<std::string> candidates =
        After(o, "Candidates (diameter mm, cost per metre, unit loss m/m):");
    // 20 l/s fits all three, most expensive first; 5 and 4 l/s fit only 100 mm.
    ASSERT_EQ(candidates.size(), 8u);
    EXPECT_EQ(candidates[0], "Pipe 1 (1-2) flow 20.000000 l/s");
    for (size_t line = 1; line <= 3; ++line) {
        double d = 0;
        ASSERT_EQ(std::sscanf(candidates[line].c_str(), "%lf", &d), 1);
        EXPECT_EQ(d, 250 - 50.0 * double(line));
    }
    EXPECT_EQ(candidates[6], "Pipe 3 (4-2) flow 4.000000 l/s");
}

TEST_F(BatchCheckTest, AVelocityFailureFailsTheCheck) {
    Catalogue("0.5");
    CumulativeNetwork();
    const Output o = RunCheck(Save("slow.qx", 0), "--candidates");
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(Has(o, "Αποτυχία περιορισμού ταχύτητας"));
    EXPECT_EQ(After(o, "Errors:").front(),
              "501: Σωλήνας 1 Παροχή 9.0 (l/s) Αποτυχία περιορισμού ταχύτητας");
    EXPECT_TRUE(Has(o, "Network check: failed"));
    EXPECT_TRUE(After(o, "Candidates (diameter mm, cost per metre, unit loss m/m):").empty());
}

TEST_F(BatchCheckTest, WithoutADiameterTableTheCheckDoesNotRun) {
    CumulativeNetwork();
    const Output o = RunCheck(Save("nodiameters.qx", 0));
    EXPECT_EQ(o.status, 1);
    EXPECT_FALSE(Has(o, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"));
    EXPECT_FALSE(After(o, "Errors:").empty());
    EXPECT_TRUE(Has(o, "The network check did not run: the study has no usable diameter table."));
}

TEST_F(BatchCheckTest, AFileThatIsNoStudy) {
    const std::string path = dir / "other.qx";
    std::ofstream(path) << "not a study";
    EXPECT_EQ(RunCheck(path).status, 2);
    EXPECT_EQ(RunCheck(dir / "missing.qx").status, 2);
    EXPECT_EQ(RunCheck(path, "--bogus").status, 2);
}

} // namespace
} // namespace qx::test
