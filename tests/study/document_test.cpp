/*
 * Exercises the life of a study document: creating, opening, loading, saving and closing it, and
 * what each change of its data invalidates. Most tests type cells into the input tables or plant
 * values in the document, trigger one step and then look at the members, the recorded dialogs and
 * errors, and the files on disk. The input tables exist outside the document and are shared by all
 * tests, so the fixture empties them before each one. Loading follows a fixed path: the tables are
 * read, the base tree is built from the pipes, and the check runs only if every table was
 * accepted.
 */
#include <gtest/gtest.h>

#include "support/support.h"
#include "tests/study/study_fixture.h"

namespace {

using namespace qx;
using namespace qx::test;

// A small valid cumulative network: 1-2-3 and 2-4.
void FillSmallNetwork(bool probabilistic) {
    // Cells are text in the units of the user, here millimetres for the diameter. The diameters
    // are out of order on purpose, so that loading has something to sort.
    TubesRow(0, {"200", "30", "0.2", "2", "0.007"});
    TubesRow(1, {"90", "8", "0.2", "2", "0.007"});
    TubesRow(2, {"110", "12", "0.2", "2", "0.007"});
    if (probabilistic) {
        // A probabilistic study has its own pipe and node tables. The flow stands with the pipe in
        // the fourth column, and the node rows have no demand.
        Elems1Row(0, {"1", "2", "100", "20"});
        Elems1Row(1, {"2", "3", "50", "8"});
        Elems1Row(2, {"4", "2", "60", "5"});
        Nodes1Row(0, {"110", "100", ""});
        Nodes1Row(1, {"108", "95", "1"});
        Nodes1Row(2, {"107", "97", ""});
    } else {
        ElemsRow(0, {"1", "2", "100"});
        ElemsRow(1, {"2", "3", "50"});
        ElemsRow(2, {"4", "2", "60"});
        // Node rows carry no node number. They belong in ascending order to the nodes after the
        // first, so row 0 is node 2, row 1 is node 3 and row 2 is node 4.
        NodesRow(0, {"2", "110", "100", ""});
        NodesRow(1, {"8", "108", "95", "1"});
        NodesRow(2, {"5", "107", "97", ""});
    }
}

class Document : public ::testing::Test {
protected:
    void SetUp() override { ResetAllTables(); }
    TempFolder dir;
};

TEST_F(Document, ChangeNotificationsDoWhatEachChangeRequires) {
    struct Case {
        const char* name;
        // A pointer to member function, so that the same preparation and the same expectations
        // serve all five notifications.
        void (CQxDoc::*notify)();
        bool emptiesNodes;
        bool clearsCheck;
    };
    const Case cases[] = {
        {"diameters", &CQxDoc::OnDiametersChanged, false, true},
        {"pipes", &CQxDoc::OnPipesChanged, true, true},
        {"nodes", &CQxDoc::OnNodesChanged, false, true},
        {"economic data", &CQxDoc::OnEconomicDataChanged, false, false},
        {"general data", &CQxDoc::OnGeneralDataChanged, false, false},
    };
    for (const Case& c : cases) {
        // A study of its own for each case, since every notification leaves the document modified
        // and emptied.
        TestStudy s;
        s.New();
        // Something is planted in each place that a notification may clear: a node, a passed
        // check, a characteristic point and a result text. An expectation of emptiness would prove
        // nothing without it.
        s.doc.m_nodes[2] = tagNode{};
        s.doc.m_bDataOK = 1;
        s.doc.m_characteristic.push_back({100, 1000, 0});
        WriteBytes(s.doc.m_strResultsFile, "old report");
        // Starting the study may already have cleared the graph and shown the text, so both are
        // compared with the counts taken here.
        const int clears = s.graph.clears;
        const size_t shown = s.text.shown.size();

        (s.doc.*c.notify)();

        EXPECT_TRUE(s.doc.IsModified()) << c.name;
        EXPECT_EQ(s.doc.m_nodes.empty(), c.emptiesNodes) << c.name;
        EXPECT_EQ(s.doc.m_bDataOK, c.clearsCheck ? 0 : 1) << c.name;
        EXPECT_TRUE(s.doc.m_characteristic.empty()) << c.name;
        EXPECT_EQ(s.graph.clears, clears + 1) << c.name;
        EXPECT_EQ(ReadBytes(s.doc.m_strResultsFile), "") << c.name;
        EXPECT_EQ(s.text.shown.size(), shown + 1) << c.name << ": the empty text is shown";
    }
}

TEST_F(Document, NewStudyHasTheDefaultsAndEmptyTables) {
    TestStudy s;
    s.ui.answerFlowMode = 1;
    s.New();
    // These values differ from the defaults and the tables below are filled, so the second New has
    // to put each of them back.
    s.doc.m_dViscosity = 5;
    s.doc.m_bEconomic = 1;
    s.doc.m_economic[0] = 99;
    FillSmallNetwork(true);
    s.ui.answerFlowMode = 0;
    s.New(); // a new study after a probabilistic one
    EXPECT_EQ(s.ui.basicQuestions, 2);
    EXPECT_EQ(s.doc.m_nFlowMode, 0);
    EXPECT_EQ(s.doc.m_dViscosity, 0.0131);
    EXPECT_EQ(s.doc.m_dLossIncrease, 10.0);
    EXPECT_EQ(s.doc.m_dMinPipeLength, 2.0);
    EXPECT_EQ(s.doc.m_bEconomic, 0);
    EXPECT_EQ(s.doc.m_economic, CQxDoc::kEconomicDefaults);
    // The list holds functions that return the buffer of a table and store its size. The tables of
    // both flow modes are included, because the study before was probabilistic and the new one is
    // not.
    for (char* (*table)(int32_t*) :
         {InqDataTubes, InqDataElems, InqDataElems1, InqDataNodes, InqDataNodes1}) {
        int32_t size = 0;
        const char* data = table(&size);
        // The buffer is empty when every byte of it is zero, hence the count of zeros must equal
        // the size.
        EXPECT_EQ(std::count(data, data + size, '\0'), size);
    }
    EXPECT_FALSE(s.doc.m_strResultsFile.empty());
    EXPECT_TRUE(std::filesystem::exists(s.doc.m_strResultsFile));
}

TEST_F(Document, OpeningAMissingFileStartsANewStudyUnderItsName) {
    TestStudy s;
    const std::string path = dir / "new.qx";
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.ui.basicQuestions, 1);
    EXPECT_EQ(s.doc.GetPathName(), path);
    EXPECT_EQ(s.doc.GetTitle(), "new.qx");
    // Opening only takes over the name. The file comes into being with the first save.
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    EXPECT_EQ(std::filesystem::file_size(path), 74565u);
}

TEST_F(Document, ResultTextFollowsTheStudyFile) {
    TestStudy s;
    s.New();
    WriteBytes(s.doc.m_strResultsFile, "report\r\n");
    ASSERT_TRUE(s.doc.OnSaveDocument(dir / "net1.qx"));
    // The result text takes the name of the study with the ending TXT in place of qx.
    EXPECT_EQ(ReadBytes(dir / "net1.TXT"), "report\r\n");
    ASSERT_TRUE(s.doc.OnSaveDocument(dir / "b.qx")); // Save As
    EXPECT_EQ(ReadBytes(dir / "b.TXT"), "report\r\n");
    ASSERT_TRUE(s.doc.OnSaveDocument(dir / "net1"));
    EXPECT_EQ(ReadBytes(dir / "net1.TXT"), "report\r\n");
    // Without results, a stale text beside the study goes.
    s.doc.InvalidateResults();
    ASSERT_TRUE(s.doc.OnSaveDocument(dir / "net1.qx"));
    EXPECT_FALSE(std::filesystem::exists(dir / "net1.TXT"));
    // Closing the study keeps the text beside it and removes the temporary file.
    WriteBytes(s.doc.m_strResultsFile, "final");
    // The name is kept before closing, while the document still has it.
    const std::string temporary = s.doc.m_strResultsFile;
    s.doc.DeleteContents();
    EXPECT_EQ(ReadBytes(dir / "net1.TXT"), "final");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(Document, ADocumentGoneWithoutClosingLeavesNoTemporaryFile) {
    std::string temporary;
    {
        // The inner block ends the document without DeleteContents being called, so removing the
        // file is left to its destructor.
        CQxDoc doc;
        doc.NewResultsFile();
        temporary = doc.m_strResultsFile;
        ASSERT_TRUE(std::filesystem::exists(temporary));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(Document, FailedOpenKeepsThePreviousStudysResultText) {
    TestStudy s;
    s.New();
    WriteBytes(s.doc.m_strResultsFile, "results of a");
    ASSERT_TRUE(s.doc.OnSaveDocument(dir / "a.qx"));
    // The text is far too short for a study, so the open fails, but only after the study before it
    // has had to give way. Its saved results must survive that.
    WriteBytes(dir / "broken.qx", "$ZoltaQxDataFile$ and then nothing useful");
    EXPECT_FALSE(s.Open(dir / "broken.qx"));
    EXPECT_EQ(ReadBytes(dir / "a.TXT"), "results of a");
}

TEST_F(Document, LoadingReadsSortsAndReportsEveryTable) {
    for (bool probabilistic : {false, true}) {
        // The fixture empties the tables once for the whole test, but the loop fills them twice.
        ResetAllTables();
        FillSmallNetwork(probabilistic);
        TestStudy s;
        // The flow mode decides which pair of pipe and node tables is read, so it is set before
        // loading.
        s.doc.m_nFlowMode = probabilistic ? 1 : 0;
        s.doc.OnStudyLoaded();
        // Catalogue entered 200, 90, 110 mm comes out ascending.
        ASSERT_EQ(s.doc.m_diameters.size(), 3u);
        // Millimetres become metres, 90 to 0.090. The cost of 8 belongs to the 90 mm row and must
        // move with it when the rows are sorted.
        EXPECT_DOUBLE_EQ(s.doc.m_diameters[0].diameter, 0.090);
        EXPECT_DOUBLE_EQ(s.doc.m_diameters[1].diameter, 0.110);
        EXPECT_DOUBLE_EQ(s.doc.m_diameters[2].diameter, 0.200);
        EXPECT_DOUBLE_EQ(s.doc.m_diameters[0].cost, 8);
        ASSERT_EQ(s.doc.m_tubes.size(), 3u);
        EXPECT_EQ(s.doc.m_nodeList, (std::vector<int32_t>{1, 2, 3, 4}));
        ASSERT_EQ(s.doc.m_nodes.size(), 3u);
        // Node 3 has the second node row, with pressure 108 and constraint 1.
        EXPECT_DOUBLE_EQ(s.doc.m_nodes[3].minPressure, 108);
        EXPECT_EQ(s.doc.m_nodes[3].constraint, 1);
        if (probabilistic) {
            EXPECT_EQ(s.doc.m_nodes[2].demand, 0.0);
            // Litres per second become cubic metres per second: the 20 in the first pipe row gives
            // 0.020, and in the other mode the demand of 2 gives 0.002.
            EXPECT_DOUBLE_EQ(s.doc.m_tubes[0].flow, 0.020);
        } else {
            EXPECT_DOUBLE_EQ(s.doc.m_nodes[2].demand, 0.002);
        }
        EXPECT_TRUE(s.doc.HasAllTables());
        EXPECT_TRUE(s.errors.lines.empty());
        // The base tree ran in its dialog, then the check in its own.
        ASSERT_GE(s.ui.runs.size(), 2u);
        EXPECT_EQ(s.ui.runs[0].caption, "ΚΑΤΑΣΚΕΥΗ ΒΑΣΙΚΟΥ ΔΕΝΔΡΟΥ");
        EXPECT_EQ(s.ui.runs[1].caption, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ");
    }
}

TEST_F(Document, ABadCellEmptiesItsTableOnlyAndNoCheckRuns) {
    FillSmallNetwork(false);
    TubesRow(1, {"90", "8", "0.2", "2", "11"}); // roughness above 10 mm
    TestStudy s;
    s.doc.OnStudyLoaded();
    EXPECT_TRUE(s.doc.m_diameters.empty());
    EXPECT_EQ(s.errors.lines,
              std::vector<std::string>{"106: Γραμμή 2 Η τραχύτητα 11 mm πρέπει να είναι ίση ή "
                                       "μεγαλύτερη από 0 mm και μικρότερη ή ίση από 10 mm"});
    EXPECT_EQ(s.doc.m_tubes.size(), 3u);
    EXPECT_EQ(s.doc.m_nodes.size(), 3u);
    EXPECT_FALSE(s.doc.HasAllTables());
    // The tree needs only the pipes and is still built. The check needs all tables and is left
    // out.
    ASSERT_EQ(s.ui.runs.size(), 1u) << "only the base tree; no check";
    EXPECT_EQ(s.doc.m_bDataOK, 0);
}

TEST_F(Document, PipeTableThatIsNoTreeLeavesNoPipes) {
    TubesRow(0, {"200", "30", "0.2", "2", "0.007"});
    ElemsRow(0, {"1", "2", "10"});
    ElemsRow(1, {"2", "3", "10"});
    // The pipes 1-2 and 2-3 are a tree; the third leads back to node 1 and closes the loop, so the
    // error names pipe 3.
    ElemsRow(2, {"3", "1", "50"});
    TestStudy s;
    s.doc.OnStudyLoaded();
    EXPECT_TRUE(s.doc.m_tubes.empty());
    EXPECT_TRUE(s.doc.m_nodeList.empty());
    EXPECT_TRUE(s.doc.m_nodes.empty());
    ASSERT_EQ(s.ui.runs.size(), 1u);
    EXPECT_EQ(s.ui.runs[0].result, 3);
    EXPECT_EQ(s.ui.runs[0].lines.back(), "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους");
    EXPECT_EQ(s.errors.lines, std::vector<std::string>{"302: Το δίκτυο περιέχει ασύνδετους "
                                                       "αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 3"});
}

TEST_F(Document, EmptyStudyLoadsWithTheReadersReports) {
    TestStudy s;
    s.doc.OnStudyLoaded();
    EXPECT_EQ(s.errors.lines, (std::vector<std::string>{"102: Ο πίνακας των διαμέτρων είναι κενός",
                                                        "202: Ο πίνακας των αγωγών είναι κενός"}));
    // With no pipes there is nothing to build a tree from, so not even that run starts, and the
    // nodes bring no error of their own.
    EXPECT_TRUE(s.ui.runs.empty());
}

TEST_F(Document, QueryFileLengthTellsMissingFromUnreadable) {
    WriteBytes(dir / "five", "12345");
    EXPECT_EQ(CQxDoc::QueryFileLength(dir / "five"), 5);
    EXPECT_EQ(CQxDoc::QueryFileLength(dir / "none"), 0);
    EXPECT_EQ(CQxDoc::QueryFileLength(""), 0);
    // Missing and empty both give 0, so only -1 tells a caller that something is there but cannot
    // be read.
    EXPECT_EQ(CQxDoc::QueryFileLength(dir.path.string()), -1) << "a folder cannot be read";
    CQxDoc::TruncateFile(dir / "five");
    EXPECT_EQ(CQxDoc::QueryFileLength(dir / "five"), 0);
    CQxDoc::TruncateFile(dir / "none");
    EXPECT_FALSE(std::filesystem::exists(dir / "none")) << "truncating never creates";
}

} // namespace
