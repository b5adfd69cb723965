/*
 * Saves one study that passes the checks and one with an error, then runs the batch program's info
 * command on both and compares exit status and text. Status 0 stands for a study without errors
 * and 1 for a study whose errors are listed. Status 2 covers a file that is no study, a missing
 * file and a missing argument.
 */
#include <gtest/gtest.h>

#include "tests/common/run_program.h"
#include "tests/study/study_fixture.h"

namespace {

using namespace qx;
using namespace qx::test;

ProgramOutput Qxbatch(const std::string& arguments) {
    return RunProgram(std::string(QXBATCH) + " " + arguments);
}

TEST(QxbatchInfo, ListsWhatTheStudyHoldsAndItsErrors) {
    TempFolder dir;
    ResetAllTables();
    {
        TestStudy s;
        s.ui.answerDescription = "Δοκιμή";
        s.New();
        TubesRow(0, {"100", "10", "0", "2", "0.007"});
        // Only nodes 2 and 1 get records below, but pipes 1-2 and 2-3 join three nodes, hence
        // "Nodes: 2" beside a node list of 1 2 3.
        ElemsRow(0, {"1", "2", "100"});
        ElemsRow(1, {"2", "3", "50"});
        NodesRow(0, {"2", "110", "100", ""});
        NodesRow(1, {"1", "108", "95", "1"});
        ASSERT_TRUE(s.doc.OnSaveDocument(dir / "good.qx"));
        TubesRow(0, {"10", "10", "0", "2", "0.007"}); // a diameter below 50 mm
        ASSERT_TRUE(s.doc.OnSaveDocument(dir / "bad.qx"));
    }
    const ProgramOutput good = Qxbatch("info " + dir / "good.qx");
    EXPECT_EQ(good.status, 0) << good.out;
    EXPECT_NE(good.out.find("Description: Δοκιμή\n"), std::string::npos) << good.out;
    EXPECT_NE(good.out.find("Flow mode: cumulative\n"), std::string::npos);
    EXPECT_NE(good.out.find("Diameters: 1\nPipes: 2\nNodes: 2\nNode list: 1 2 3\n"),
              std::string::npos)
        << good.out;

    const ProgramOutput bad = Qxbatch("info " + dir / "bad.qx");
    EXPECT_EQ(bad.status, 1) << bad.out;
    EXPECT_NE(bad.out.find("107: Γραμμή 1 Η εσωτερική διάμετρος 10 mm"), std::string::npos)
        << bad.out;

    WriteBytes(dir / "junk.qx", "not a study at all");
    const ProgramOutput junk = Qxbatch("info " + dir / "junk.qx");
    EXPECT_EQ(junk.status, 2);
    EXPECT_NE(junk.out.find("Ασύμβατο αρχείο δεδομένων"), std::string::npos);
    EXPECT_EQ(Qxbatch("info " + dir / "missing.qx").status, 2);
    EXPECT_EQ(Qxbatch("info").status, 2);
    EXPECT_EQ(Qxbatch("--help").status, 0);
}

} // namespace
