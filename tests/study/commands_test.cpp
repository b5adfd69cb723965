// The data-entry and calculation commands of the document, driven through its command
// numbers with the user's answers given by the test.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/sizing/texts.h"
#include "study/strings.h"
#include "support/support.h"
#include "tests/study/study_fixture.h"
#include "text/c_locale.h"

namespace qx::test {
namespace {

// Each test gets its own copy of the example study in a temporary folder, because the document
// writes its result text beside the study and the example itself must stay as it is. The commands
// run against s.doc, the answers come from s.ui, and what the document reports is read back from
// s.errors and s.text.
class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = folder / "net.qx";
        std::filesystem::copy_file(QX_EXAMPLES "/small-cumulative.qx", path);
        // These three conditions are the starting point of every test below: the study is open,
        // its check has passed and nothing is modified. Later expectations on IsModified and
        // m_bDataOK mean something only from here.
        ASSERT_TRUE(s.Open(path));
        ASSERT_TRUE(s.doc.m_bDataOK);
        ASSERT_FALSE(s.doc.IsModified());
    }
    // Sizes at the proposed elevation, so that there are results to lose.
    void Size() {
        // Answer 1 accepts the elevation dialog. Resetting chosenElevation drops a value left by
        // an earlier step, so that the proposed elevation is the one used.
        s.ui.tankAnswer = 1;
        s.ui.chosenElevation.reset();
        s.doc.OnCommand(cmd::ID_SIZING);
        // A fatal assertion in a helper leaves only the helper. The calling test records the
        // failure but goes on with its next line.
        ASSERT_GT(ResultsLength(), 0);
    }
    // The length is 0 for a missing file as well as for an empty one, and -1 for one that cannot
    // be read, so having results is tested as greater than 0.
    int32_t ResultsLength() const { return CQxDoc::QueryFileLength(s.doc.m_strResultsFile); }
    // Asks the document for the state of one command. The document must know the id, or the
    // expectation here fails, which is why an id it leaves alone has to be tried through
    // OnUpdateCommand directly.
    CCmdUI State(int id) const {
        CCmdUI ui;
        ui.m_nID = id;
        EXPECT_TRUE(s.doc.OnUpdateCommand(ui)) << id;
        return ui;
    }

    // Members are destroyed in reverse order, so the study s goes before the folder that holds its
    // files. Keep folder declared first.
    TempFolder folder;
    TestStudy s;
    std::string path;
};

TEST_F(CommandsTest, TableCommandsReadTheirTableOnlyAfterAChange) {
    struct Case {
        int command;
        TableDialog grid;
        int answer;
        bool changed; // modified, check cleared, results emptied
    };
    const Case cases[] = {
        {cmd::ID_DIAMETERS, TableDialog::Diameters, 0, false},
        {cmd::ID_DIAMETERS, TableDialog::Diameters, 1, true},
        {cmd::ID_PIPES, TableDialog::Pipes, 0, false},
        {cmd::ID_PIPES, TableDialog::Pipes, 1, true},
        {cmd::ID_NODES, TableDialog::Nodes, 0, false},
        {cmd::ID_NODES, TableDialog::Nodes, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " answer " << c.answer);
        // Opening the file again undoes the previous case. Nothing here saves the study, so the
        // file still has its original tables and a passed check.
        ASSERT_TRUE(s.Open(path));
        ASSERT_TRUE(s.doc.m_bDataOK);
        Size();
        // The counts are taken before the command. The grid is answered without any cell being
        // edited, so a table that is read again must come out with as many rows as before; answer
        // 1 alone counts as a change.
        const size_t diameters = s.doc.m_diameters.size(), pipes = s.doc.m_tubes.size(),
                     nodes = s.doc.m_nodes.size();
        s.ui.tables.clear();
        s.ui.tableAnswer = c.answer;
        // Opening and sizing have added runs of their own, so only the difference from this count
        // belongs to the command.
        const size_t treeRuns = s.ui.runs.size();
        EXPECT_TRUE(s.doc.OnCommand(c.command));
        ASSERT_EQ(s.ui.tables, std::vector<TableDialog>{c.grid});
        EXPECT_EQ(s.doc.IsModified(), c.changed);
        EXPECT_EQ(s.doc.m_bDataOK, c.changed ? 0 : 1);
        // Both directions are covered: a cancelled grid must keep the results and an accepted one
        // must empty them.
        EXPECT_EQ(ResultsLength() == 0, c.changed);
        EXPECT_EQ(s.doc.m_diameters.size(), diameters);
        EXPECT_EQ(s.doc.m_tubes.size(), pipes);
        // A new pipe table asks for the nodes again; the base tree was grown again.
        EXPECT_EQ(s.doc.m_nodes.size(), c.changed && c.command == cmd::ID_PIPES ? 0u : nodes);
        EXPECT_EQ(s.ui.runs.size() - treeRuns, c.changed && c.command == cmd::ID_PIPES ? 1u : 0u);
    }
}

TEST_F(CommandsTest, NodeGridShowsTheNodeNumbersOfTheNodeList) {
    std::vector<int32_t> shown;
    // The callback runs while the grid is open, which is the moment when the index of the node
    // table has to be filled. The numbers are copied out for comparison afterwards.
    s.ui.onTable = [&](TableDialog) {
        const int32_t* index = InqIndexNodes();
        // The index array carries no length of its own. The node grid has one row fewer than the
        // node list has entries, because the first entry of the list gets no row.
        shown.assign(index, index + s.doc.m_nodeList.size() - 1);
    };
    s.doc.OnCommand(cmd::ID_NODES);
    std::vector<int32_t> expected(s.doc.m_nodeList.begin() + 1, s.doc.m_nodeList.end());
    // The node list need not be in ascending order, but the grid shows its numbers ascending, so
    // the expected numbers are sorted first.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
}

TEST_F(CommandsTest, APipeTableThatIsNoTreeEmptiesThePipesAndDisablesTheNodes) {
    // A second pipe between the ends of the first closes a loop.
    const tagTube first = s.doc.m_tubes.front();
    // Rows count from 0, so the number of pipes is also the index of the first free row. With 5
    // pipes in rows 0 to 4, the new one goes into row 5.
    const int row = static_cast<int>(s.doc.m_tubes.size());
    s.ui.tableAnswer = 1;
    // The row is written while the grid is open, as a user would type it, so that it is in the
    // table when the document reads it after answer 1.
    s.ui.onTable = [&](TableDialog) {
        ElemsRow(row, {std::to_string(first.firstNode), std::to_string(first.secondNode), "10"});
    };
    s.doc.OnCommand(cmd::ID_PIPES);
    // The base tree is the last run: after its failure no other calculation is started.
    EXPECT_EQ(s.ui.runs.back().kind, ProcessKind::BaseTree);
    EXPECT_TRUE(s.doc.m_tubes.empty());
    EXPECT_TRUE(s.doc.m_nodeList.empty());
    EXPECT_FALSE(State(cmd::ID_PIPES).m_bChecked);
    EXPECT_FALSE(State(cmd::ID_NODES).m_bEnabled);
    // With no pipes there is no node list, so neither the node grid nor the check has anything to
    // work on, and both are disabled.
    EXPECT_FALSE(State(cmd::ID_CHECK_NETWORK).m_bEnabled);
    ASSERT_FALSE(s.errors.lines.empty());
    // Only the code at the start of the line is compared; the full text of error 302 is covered by
    // the document tests.
    EXPECT_EQ(s.errors.lines.front().substr(0, 4), "302:");

    // Cancelling the grid now reads the table again, and shows its errors again.
    s.ui.tableAnswer = 0;
    // Without the callback nothing is typed this time. The looping row is still in the table from
    // the first command, and that is what fails again.
    s.ui.onTable = nullptr;
    s.errors.lines.clear();
    const size_t runs = s.ui.runs.size();
    s.doc.OnCommand(cmd::ID_PIPES);
    // Normally a cancelled grid starts no run. Here the pipes are empty although the table has
    // rows, so the document reads the table even after answer 0.
    EXPECT_EQ(s.ui.runs.size(), runs + 1);
    EXPECT_FALSE(s.errors.lines.empty());
    EXPECT_TRUE(s.doc.m_tubes.empty());
}

TEST_F(CommandsTest, GeneralDataAskForACheckOnlyWhenTheFrictionChanges) {
    const std::array<double, 3> before{s.doc.m_dViscosity, s.doc.m_dLossIncrease,
                                       s.doc.m_dMinPipeLength};
    struct Case {
        const char* what;
        int answer;
        std::array<double, 3> values;
        bool modified, dataOK, resultsKept;
    };
    // Each case changes one value at most. Viscosity and loss percentage clear the check and the
    // results; the minimum length empties the results but leaves the check passed. The cancelled
    // case offers different values, which must not reach the document.
    const Case cases[] = {
        {"unchanged", 1, before, false, true, true},
        {"cancelled", 0, {0.02, 20, 5}, false, true, true},
        {"minimum length", 1, {before[0], before[1], before[2] + 1}, true, true, false},
        {"viscosity", 1, {before[0] * 1.5, before[1], before[2]}, true, false, false},
        {"loss percentage", 1, {before[0], before[1] + 5, before[2]}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh study, the modified flag and the cleared check of one case would be
        // taken for the effect of the next.
        ASSERT_TRUE(s.Open(path));
        Size();
        s.ui.generalAnswer = c.answer;
        s.ui.newGeneral = c.values;
        s.doc.OnCommand(cmd::ID_GENERAL_DATA);
        EXPECT_EQ(s.doc.IsModified(), c.modified);
        EXPECT_EQ(s.doc.m_bDataOK != 0, c.dataOK);
        EXPECT_EQ(ResultsLength() > 0, c.resultsKept);
        // The indicator follows m_bDataOK, so it goes off in just the cases that ask for a new
        // check.
        EXPECT_EQ(State(cmd::ID_INDICATOR_DATA_OK).m_bEnabled, c.dataOK);
        const std::array<double, 3> now{s.doc.m_dViscosity, s.doc.m_dLossIncrease,
                                        s.doc.m_dMinPipeLength};
        EXPECT_EQ(now, c.answer ? c.values : before);
    }
}

// Another friction law asks for a check, and the catalogue's last column is read again as
// what the law makes of it: the roughness of the study (0 to 10 mm) is no C (40 to 160).
TEST_F(CommandsTest, AnotherFrictionLawReadsTheCatalogueAgain) {
    ASSERT_TRUE(s.Open(path));
    Size();
    ASSERT_FALSE(s.doc.m_diameters.empty());
    s.ui.generalAnswer = 1;
    // The three values are the document's own, so the friction law is the only difference.
    s.ui.newGeneral = {s.doc.m_dViscosity, s.doc.m_dLossIncrease, s.doc.m_dMinPipeLength};
    s.ui.newFrictionLaw = 1;
    s.doc.OnCommand(cmd::ID_GENERAL_DATA);
    EXPECT_TRUE(s.doc.UsesHazenWilliams());
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_FALSE(s.doc.m_bDataOK);
    EXPECT_EQ(ResultsLength(), 0);
    EXPECT_TRUE(s.doc.m_diameters.empty());
    ASSERT_FALSE(s.errors.lines.empty());
    // rfind with position 0 matches only at the start of the string, so this tests a prefix: error
    // 110, raised by the first row of the catalogue.
    EXPECT_EQ(s.errors.lines[0].rfind("110: Γραμμή 1 Ο συντελεστής C ", 0), 0u)
        << s.errors.lines[0];
    // Back to Colebrook: the catalogue is read as before.
    s.ui.newFrictionLaw = 0;
    // The rejected reading emptied m_diameters but not the cells of the table, so the same cells
    // can be read again under the old law.
    s.doc.OnCommand(cmd::ID_GENERAL_DATA);
    EXPECT_FALSE(s.doc.UsesHazenWilliams());
    EXPECT_FALSE(s.doc.m_diameters.empty());
    // The test does not clear the lines itself, so this also shows that the 110 report is gone
    // after a reading without errors.
    EXPECT_TRUE(s.errors.lines.empty());
}

TEST_F(CommandsTest, EconomicFlagSwitchedTwiceMarksAndEmptiesEachTime) {
    std::array<double, 14> items;
    std::copy(s.doc.m_economic.begin(), s.doc.m_economic.end(), items.begin());
    // The flag is switched on and then off, so that both directions count as a change although the
    // 14 items stay the same.
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        // The sizing is repeated in each pass because the change in the previous pass emptied the
        // results.
        Size();
        // The previous pass leaves the study modified. Without this line the second pass would
        // find the flag set whatever the command did.
        s.doc.SetModifiedFlag(false);
        s.ui.economicAnswer = 1;
        s.ui.newEconomicFlag = flag;
        s.ui.newEconomic = items;
        s.doc.OnCommand(cmd::ID_ECONOMIC_DATA);
        EXPECT_TRUE(s.doc.IsModified());
        EXPECT_EQ(ResultsLength(), 0);
        // Economic data do not touch the check: the results go, but the network need not be
        // checked again.
        EXPECT_TRUE(s.doc.m_bDataOK);
        EXPECT_EQ(State(cmd::ID_ECONOMIC_DATA).m_bChecked, flag == 1);
    }
    // The same values again change nothing.
    Size();
    s.doc.SetModifiedFlag(false);
    // The dialog still holds the answers of the last pass, flag 0 and the same items, so it is
    // accepted with nothing changed.
    s.doc.OnCommand(cmd::ID_ECONOMIC_DATA);
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_GT(ResultsLength(), 0);
}

TEST_F(CommandsTest, DescriptionMarksTheStudyOnlyWhenItsTextChanged) {
    Size();
    // The document keeps its description in code page 1253, while the test dialog works in UTF-8,
    // so the text is converted before it is compared or offered.
    const std::string old = Cp1253ToUtf8(s.doc.m_strDescription);
    s.ui.descriptionAnswer = 1;
    s.ui.newDescription = old;
    s.doc.OnCommand(cmd::ID_DESCRIPTION);
    EXPECT_FALSE(s.doc.IsModified());

    s.ui.newDescription = "Αρδευτικό δίκτυο Β";
    s.doc.OnCommand(cmd::ID_DESCRIPTION);
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_EQ(Cp1253ToUtf8(s.doc.m_strDescription), "Αρδευτικό δίκτυο Β");
    // The results keep the old description until the next run.
    EXPECT_GT(ResultsLength(), 0);
    EXPECT_TRUE(s.doc.m_bDataOK);
}

TEST_F(CommandsTest, CommandsAreEnabledAndCheckedByTheStudyState) {
    // id, enabled, checked: after the check, then after a sizing, then in a new study.
    struct Row {
        int id;
        bool enabled[3];
        bool checked[3];
    };
    // A new study has no pipes, so the node grid and all calculations are off in the third column.
    // Printing needs results and is on only after the sizing. The check marks show which tables
    // are read and whether the check has passed.
    const Row rows[] = {
        {cmd::ID_DIAMETERS, {true, true, true}, {true, true, false}},
        {cmd::ID_CLASSES, {true, true, true}, {false, false, false}},
        {cmd::ID_DESCRIPTION, {true, true, true}, {false, false, false}},
        {cmd::ID_PIPES, {true, true, true}, {true, true, false}},
        {cmd::ID_NODES, {true, true, false}, {true, true, false}},
        {cmd::ID_CHECK_NETWORK, {true, true, false}, {true, true, false}},
        {cmd::ID_GENERAL_DATA, {true, true, true}, {false, false, false}},
        {cmd::ID_ECONOMIC_DATA, {true, true, true}, {false, false, false}},
        {cmd::ID_CHARACTERISTIC, {true, true, false}, {false, false, false}},
        {cmd::ID_SIZING, {true, true, false}, {false, false, false}},
        {cmd::ID_INDICATOR_DATA_OK, {true, true, false}, {false, false, false}},
        {cmd::ID_FILE_PRINT, {false, true, false}, {false, false, false}},
        {cmd::ID_FILE_PRINT_PREVIEW, {false, true, false}, {false, false, false}},
    };
    // The steps build on each other: step 1 adds results to the study of step 0, and step 2
    // replaces that study by a new one. The order must match the columns of the rows.
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            Size();
        if (step == 2)
            s.New();
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "step " << step << " command " << r.id);
            const CCmdUI ui = State(r.id);
            EXPECT_EQ(ui.m_bEnabled, r.enabled[step]);
            EXPECT_EQ(ui.m_bChecked, r.checked[step]);
        }
    }
    // False means that the document does not handle the id. It says nothing about whether a known
    // command did any work.
    CCmdUI other;
    other.m_nID = cmd::ID_FILE_OPEN;
    EXPECT_FALSE(s.doc.OnUpdateCommand(other));
    EXPECT_FALSE(s.doc.OnCommand(cmd::ID_FILE_OPEN));
}

TEST_F(CommandsTest, SizingOffersTheElevationAndAppliesTheOutcome) {
    const double lowest = s.doc.MinimumTankElevation();

    // Cancelled: the results stay as they were.
    Size();
    const int32_t length = ResultsLength();
    s.ui.tankAnswer = 0;
    const size_t runs = s.ui.runs.size();
    s.doc.OnCommand(cmd::ID_SIZING);
    EXPECT_EQ(s.ui.runs.size(), runs);
    EXPECT_EQ(ResultsLength(), length);
    // The pair is the proposed elevation and the lowest one allowed. Here the two are equal, and
    // the dialog was offered even though it was then cancelled.
    EXPECT_EQ(s.ui.offeredElevations.back(), std::make_pair(lowest, lowest));

    // A chosen elevation goes into the caption and the run.
    s.ui.tankAnswer = 1;
    s.ui.chosenElevation = lowest + 7.5;
    s.doc.OnCommand(cmd::ID_SIZING);
    // Exactly one run is added. The assertion is fatal because the lines below describe the last
    // run, which would otherwise be an older one.
    ASSERT_EQ(s.ui.runs.size(), runs + 1);
    EXPECT_EQ(s.ui.runs.back().kind, ProcessKind::Sizing);
    // The expected caption is made from the same text and number format as the document's, so it
    // holds the chosen elevation and not the proposed one.
    EXPECT_EQ(s.ui.runs.back().caption,
              Cp1253ToUtf8(FormatC(Text(IDS_SIZING_CAPTION), lowest + 7.5)));
    EXPECT_TRUE(s.ui.runs.back().result);
    EXPECT_GT(ResultsLength(), 0);
    EXPECT_EQ(s.text.shown.back(), s.doc.m_strResultsFile);

    // Aborted: the log ends with the abort line, the results are empty and cannot be printed.
    s.ui.abortAfter = 0;
    s.doc.OnCommand(cmd::ID_SIZING);
    EXPECT_FALSE(s.ui.runs.back().result);
    EXPECT_EQ(s.ui.runs.back().lines.back(), "Διακοπή υπολογισμού");
    EXPECT_EQ(ResultsLength(), 0);
    EXPECT_FALSE(State(cmd::ID_FILE_PRINT).m_bEnabled);
    EXPECT_EQ(s.text.shown.back(), s.doc.m_strResultsFile);
}

TEST_F(CommandsTest, SizingProposesTheCheapestPresentWorthPointOnlyWithEconomicData) {
    // Cancelling the dialog ends the command after the offer. No sizing runs, and the points set
    // below are still there for the second command.
    s.ui.tankAnswer = 0;
    const double lowest = s.doc.MinimumTankElevation();
    // The third number of a point is what is compared. The smallest, 850, occurs at lowest + 5 and
    // at lowest + 10, and the lower elevation is proposed. With the economic flag off, the same
    // points are ignored and the lowest elevation is offered.
    s.doc.m_characteristic = {
        {lowest, 1, 900}, {lowest + 5, 1, 850}, {lowest + 10, 1, 850}, {lowest + 15, 1, 870}};
    s.doc.m_bEconomic = 1;
    s.doc.OnCommand(cmd::ID_SIZING);
    EXPECT_EQ(s.ui.offeredElevations.back(), std::make_pair(lowest + 5, lowest));
    s.doc.m_bEconomic = 0;
    s.doc.OnCommand(cmd::ID_SIZING);
    EXPECT_EQ(s.ui.offeredElevations.back(), std::make_pair(lowest, lowest));
}

TEST_F(CommandsTest, CharacteristicShowsItsReportOrEmptiesTheResults) {
    s.doc.OnCommand(cmd::ID_CHARACTERISTIC);
    ASSERT_EQ(s.ui.runs.back().kind, ProcessKind::Characteristic);
    EXPECT_EQ(s.ui.runs.back().caption, "Υπολογισμός χαρακτηριστικής δικτύου");
    EXPECT_TRUE(s.ui.runs.back().result);
    EXPECT_GT(ResultsLength(), 0);
    EXPECT_FALSE(s.doc.m_characteristic.empty());

    // The first run has filled the characteristic and the results, so the empty values after the
    // abort show that an aborted run discards the earlier ones too.
    s.ui.abortAfter = 0;
    s.doc.OnCommand(cmd::ID_CHARACTERISTIC);
    EXPECT_FALSE(s.ui.runs.back().result);
    EXPECT_EQ(ResultsLength(), 0);
    EXPECT_TRUE(s.doc.m_characteristic.empty());
}

TEST_F(CommandsTest, CalculationsDoNothingBeforeAPassedCheck) {
    s.New();
    const size_t runs = s.ui.runs.size();
    // Were the elevation dialog to open, it would be accepted and a run would start, so an
    // unwanted sizing could not pass unnoticed.
    s.ui.tankAnswer = 1;
    // The document answers true for each of these ids although it does nothing: the command is its
    // own, but the study is not ready for it.
    for (int id : {cmd::ID_CHECK_NETWORK, cmd::ID_CHARACTERISTIC, cmd::ID_SIZING, cmd::ID_NODES})
        EXPECT_TRUE(s.doc.OnCommand(id));
    EXPECT_EQ(s.ui.runs.size(), runs);
    EXPECT_TRUE(s.ui.offeredElevations.empty());
}

} // namespace
} // namespace qx::test
