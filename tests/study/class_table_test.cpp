// The pressure classes of a study: the class table as the grid leaves it, the checks of the
// classes against the diameter table, the class command, and the study file with classes
// entered and removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "study/class_table.h"
#include "study/strings.h"
#include "support/support.h"
#include "tests/study/study_fixture.h"

namespace qx::test {
namespace {

// A diameter table as read: 110, 160 and 200 mm at 10, 20 and 30 per metre.
const std::vector<tagDiam> kTable = {
    {0.110, 10, 0.3, 2, 0.00001}, {0.160, 20, 0.3, 2, 0.00001}, {0.200, 30, 0.3, 2, 0.00001}};

struct Line {
    int code;
    std::string text; // UTF-8
    // Needed by EXPECT_EQ, which compares the vectors of lines element by element.
    bool operator==(const Line&) const = default;
};

// GoogleTest prints the lines of a failed comparison through this operator. It must stay in the
// namespace of Line to be found; without it the Greek text would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << l.code << ": " << l.text;
}

// The checks give their text in code page 1253, while the expected lines in this source are UTF-8,
// so the text is converted before comparing. The order of the errors is kept.
std::vector<Line> Checked(const std::vector<tagClass>& classes) {
    std::vector<Line> lines;
    for (const ClassError& e : CheckClasses(classes, kTable))
        lines.push_back({e.code, Cp1253ToUtf8(e.text)});
    return lines;
}

TEST(ClassChecks, EachFaultIsReportedAsTheDiameterTableReportsItsOwn) {
    struct Case {
        const char* name;
        std::vector<tagClass> classes; // nominal m, rating m, bore m, cost
        std::vector<Line> lines;
    };
    // Sizes and bores are in metres here but in mm in the messages: 0.040 is reported as 40 mm. On
    // costs, 10.50 and 10.51 are 0.01 apart, under the limit of 0.02, while 10.55 is 0.05 away and
    // passes. A class at 20.01 is too close to the 20 of the 160 mm row, but once a size has
    // classes its own row no longer counts: in the last case a 160 mm class may cost 10, just as
    // the 110 mm row does.
    const Case cases[] = {
        {"two classes of a size and one that bears any pressure",
         {{0.110, 60, 0.1036, 10.5}, {0.110, 100, 0.0994, 13.25}, {0.160, 0, 0.15, 22}},
         {}},
        {"four classes of a size",
         {{0.110, 60, 0.1036, 10.5},
          {0.110, 100, 0.0994, 13.25},
          {0.110, 160, 0.0902, 16},
          {0.110, 0, 0.0850, 19}},
         {}},
        {"a class may cost what its own size's row says", {{0.110, 60, 0.1036, 10}}, {}},
        {"a bore below its range",
         {{0.110, 60, 0.040, 10.5}},
         {{111, "Κλάση 1 Η εσωτερική διάμετρος 40 mm πρέπει να είναι ίση ή μεγαλύτερη από 50 mm "
                "και μικρότερη ή ίση από 5000 mm"}}},
        {"a rating above its range, in the second class",
         {{0.110, 60, 0.1036, 10.5}, {0.110, 20000, 0.0994, 13.25}},
         {{112, "Κλάση 2 Η επιτρεπόμενη πίεση 20000 m πρέπει να είναι ίση ή μεγαλύτερη από 0 m "
                "και μικρότερη ή ίση από 10000 m"}}},
        {"every cell out of range, in cell order; the size is not checked then",
         {{0.125, 20000, 0.040, 0}},
         {{111, "Κλάση 1 Η εσωτερική διάμετρος 40 mm πρέπει να είναι ίση ή μεγαλύτερη από 50 mm "
                "και μικρότερη ή ίση από 5000 mm"},
          {112, "Κλάση 1 Η επιτρεπόμενη πίεση 20000 m πρέπει να είναι ίση ή μεγαλύτερη από 0 m "
                "και μικρότερη ή ίση από 10000 m"},
          {113, "Κλάση 1 Το κόστος 0 Euro πρέπει να είναι ίσο ή μεγαλύτερο από 1 Euro και "
                "μικρότερο ή ίσο από 10000 Euro"}}},
        {"sizes the table does not hold, every one",
         {{0.125, 60, 0.1136, 12}, {0.110, 60, 0.1036, 10.5}, {0, 60, 0.1, 11}},
         {{114, "Κλάση 1 Η ονομαστική διάμετρος 125 mm δεν υπάρχει στον πίνακα των διαμέτρων"},
          {114, "Κλάση 3 Η ονομαστική διάμετρος 0 mm δεν υπάρχει στον πίνακα των διαμέτρων"}}},
        {"five classes of a size, said once",
         {{0.160, 60, 0.15, 21},
          {0.160, 80, 0.148, 22},
          {0.160, 100, 0.146, 23},
          {0.160, 125, 0.144, 24},
          {0.160, 160, 0.142, 25}},
         {{115, "Η ονομαστική διάμετρος 160 mm έχει περισσότερες από 4 κλάσεις"}}},
        {"the same rating twice in a size; another size may have it",
         {{0.110, 100, 0.1036, 10.5}, {0.160, 100, 0.15, 22}, {0.110, 100, 0.0994, 13.25}},
         {{116, "Οι κλάσεις 1 και 3 της ονομαστικής διαμέτρου 110 mm έχουν την ίδια πίεση"}}},
        {"two classes that bear any pressure",
         {{0.200, 0, 0.19, 31}, {0.200, 0, 0.18, 33}},
         {{116, "Οι κλάσεις 1 και 2 της ονομαστικής διαμέτρου 200 mm έχουν την ίδια πίεση"}}},
        {"costs of two classes too close",
         {{0.110, 60, 0.1036, 10.5}, {0.110, 100, 0.0994, 10.51}},
         {{117, "Τα κόστη των κλάσεων 1 και 2 διαφέρουν λιγότερο από 0.02 Euro"}}},
        {"costs of two classes far enough apart",
         {{0.110, 60, 0.1036, 10.5}, {0.110, 100, 0.0994, 10.55}},
         {}},
        {"a class's cost close to a size sold without classes",
         {{0.110, 60, 0.1036, 20.01}},
         {{118, "Το κόστος της κλάσης 1 διαφέρει λιγότερο από 0.02 Euro από το κόστος στην "
                "γραμμή 2 των διαμέτρων"}}},
        {"a class's cost close to a size that is sold in classes",
         {{0.110, 60, 0.1036, 10.5}, {0.160, 60, 0.15, 10}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole lists are compared, so an extra error, a missing one or another order fails
        // the case.
        EXPECT_EQ(Checked(c.classes), c.lines);
    }
}

TEST(ClassTable, TheGridsTextIsReadAsTheTableReadersReadTheirs) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows; // nominal, rating, bore, cost
        std::vector<tagClass> classes;
    };
    // The grid holds nominal size and bore in mm and the classes hold metres, so "99.4" is read as
    // 0.0994; rating and cost are taken as they stand. Only a row with all four cells empty is
    // skipped: a row with nothing but the cost 7 is kept as {0, 0, 0, 7}, which leaves it to the
    // checks to report the missing cells.
    const Case cases[] = {
        {"no rows", {}, {}},
        {"two rows",
         {{"110", "100", "99.4", "13.25"}, {"160", "60", "150", "20"}},
         {{0.110, 100, 0.0994, 13.25}, {0.160, 60, 0.150, 20}}},
        {"an empty row between two is skipped",
         {{"110", "100", "99.4", "13.25"}, {"", "", "", ""}, {"160", "60", "150", "20"}},
         {{0.110, 100, 0.0994, 13.25}, {0.160, 60, 0.150, 20}}},
        {"empty cells read 0; blanks around a number are skipped",
         {{" 110", "", "99.4 ", ""}, {"", "", "", "7"}},
         {{0.110, 0, 0.0994, 0}, {0, 0, 0, 7}}},
        {"text that is no number reads 0, a sign is dropped",
         {{"110", ".", "-99.4", "13.25"}},
         {{0.110, 0, 0.0994, 13.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grid's buffer outlives a case, so it is emptied first; rows left by a longer case
        // would otherwise be read again in a shorter one.
        ResetBufferClasses();
        for (size_t r = 0; r < c.rows.size(); ++r)
            ClassesRow(static_cast<int>(r), c.rows[r]);
        const std::vector<tagClass> read = ReadClassTable();
        // Must hold before the loop, which indexes both lists by the same i.
        ASSERT_EQ(read.size(), c.classes.size());
        for (size_t i = 0; i < read.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared within a few units in the last place, since the change from mm to metres
            // may round.
            EXPECT_DOUBLE_EQ(read[i].nominal, c.classes[i].nominal);
            EXPECT_DOUBLE_EQ(read[i].rating, c.classes[i].rating);
            EXPECT_DOUBLE_EQ(read[i].diameter, c.classes[i].diameter);
            EXPECT_DOUBLE_EQ(read[i].cost, c.classes[i].cost);
        }
    }
}

TEST(ClassTable, ClassesAreWrittenIntoTheGridAsItsCellsHoldThem) {
    ClassesRow(5, {"999", "999", "999", "999"}); // a row of an earlier grid goes
    PutClassTable({{0.110, 100, 0.0968, 13.25}, {0.160, 0, 0.1476, 1234.56789012}});
    int32_t size = 0;
    const char* data = InqDataClasses(&size);
    // 80 rows of four cells, nine characters each: 36 bytes a row, 2880 in all.
    ASSERT_EQ(size, 80 * 36);
    // Starts as all zeros, so whatever the earlier row 5 left in the buffer shows up as a
    // difference.
    std::string expected(static_cast<size_t>(size), '\0');
    // Overwrites text.size() characters in place, so the length stays the same and the rest of the
    // cell stays zero. Row 1, column 3 begins at 1 * 36 + 3 * 9 = 63.
    const auto put = [&](int row, int column, const std::string& text) {
        expected.replace(static_cast<size_t>(row * 36 + column * 9), text.size(), text);
    };
    put(0, 0, "110");
    put(0, 1, "100");
    put(0, 2, "96.8");
    put(0, 3, "13.25");
    put(1, 0, "160");
    // A rating of 0, a class that bears any pressure, is written as "0" and not left empty.
    put(1, 1, "0");
    put(1, 2, "147.6");
    // These nine characters fill the cell to its end, so no terminating zero follows them.
    put(1, 3, "1234.5679"); // as many digits as the cell's nine characters hold
    // Compared as a plain condition, so a failure does not print 2880 bytes that are mostly zeros.
    EXPECT_TRUE(std::string(data, static_cast<size_t>(size)) == expected);
}

// A new study with a diameter table of 110 and 160 mm and no network.
class ClassCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The grid buffers are shared by the tests of the program, so rows left by an earlier test
        // are cleared before the diameters are entered.
        ResetAllTables();
        s.New();
        TubesRow(0, {"110", "10.50", "0.3", "2", "0.01"});
        TubesRow(1, {"160", "20", "0.3", "2.5", "0.02"});
        // The answer 1 confirms the dialog, so the diameter command takes over the two rows just
        // set.
        s.ui.tableAnswer = 1;
        s.doc.OnCommand(cmd::ID_DIAMETERS);
        // The flag and the list of opened tables are cleared, so the tests see only what the class
        // command does.
        s.doc.SetModifiedFlag(false);
        s.ui.tables.clear();
        ASSERT_EQ(s.doc.m_diameters.size(), 2u);
    }
    // Runs the class command with the grid's rows set as given (nullptr: left as shown),
    // answered with answer; what the grid showed when it opened.
    std::vector<tagClass> RunGrid(const std::vector<std::vector<std::string>>* rows, int answer) {
        std::vector<tagClass> shown;
        s.ui.tableAnswer = answer;
        // The hook runs while the dialog is open, between the document filling the grid and
        // reading it back. The grid is therefore read first, as shown, and only then replaced. A
        // null rows leaves it alone, whereas an empty list empties it.
        s.ui.onTable = [&](TableDialog) {
            shown = ReadClassTable();
            if (rows) {
                ResetBufferClasses();
                for (size_t r = 0; r < rows->size(); ++r)
                    ClassesRow(static_cast<int>(r), (*rows)[r]);
            }
        };
        EXPECT_TRUE(s.doc.OnCommand(cmd::ID_CLASSES));
        // The hook refers to locals of this function, so it must not remain set after the return.
        s.ui.onTable = nullptr;
        return shown;
    }
    // Asks the document for the state of a menu entry through the same update call a menu would
    // make.
    bool Checked(int id) {
        CCmdUI ui;
        ui.m_nID = id;
        s.doc.OnUpdateCommand(ui);
        return ui.m_bChecked;
    }

    // Declared before the study, so the folder is destroyed after it.
    TempFolder dir;
    TestStudy s;
};

const std::vector<std::vector<std::string>> kTwoClasses = {{"110", "60", "103.6", "10.5"},
                                                           {"110", "100", "99.4", "13.25"}};

TEST_F(ClassCommand, ClassesEnteredInTheGridAreBoughtAndMarkTheStudyModified) {
    EXPECT_FALSE(Checked(cmd::ID_CLASSES));
    // The study has no classes yet, so the grid must open empty even though the command then
    // enters two.
    EXPECT_TRUE(RunGrid(&kTwoClasses, 1).empty());
    EXPECT_EQ(s.ui.tables, std::vector<TableDialog>{TableDialog::Classes});
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_TRUE(s.errors.lines.empty());
    ASSERT_EQ(s.doc.m_classes.size(), 2u);
    // The size of 110 mm is bought in its two classes, 160 mm as it is.
    ASSERT_EQ(s.doc.m_diameters.size(), 3u);
    // The catalogue does not follow the order of entry: the class with the bore of 99.4 mm was
    // entered second but comes first, ahead of 103.6 mm.
    EXPECT_DOUBLE_EQ(s.doc.m_diameters[0].diameter, 0.0994);
    EXPECT_DOUBLE_EQ(s.doc.m_diameters[0].rating, 100);
    EXPECT_DOUBLE_EQ(s.doc.m_diameters[1].diameter, 0.1036);
    EXPECT_DOUBLE_EQ(s.doc.m_diameters[1].cost, 10.5);
    // A nominal size of 0 marks a row bought without classes, here the 160 mm one.
    EXPECT_DOUBLE_EQ(s.doc.m_diameters[2].nominal, 0);
    EXPECT_TRUE(Checked(cmd::ID_CLASSES));

    // The grid opens on the classes as they stand; Cancel changes nothing.
    s.doc.SetModifiedFlag(false);
    const std::vector<tagClass> shown = RunGrid(nullptr, 0);
    ASSERT_EQ(shown.size(), 2u);
    // The class table, unlike the catalogue, keeps the order of entry, so the 99.4 mm class is
    // still the second.
    EXPECT_DOUBLE_EQ(shown[1].diameter, 0.0994);
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_EQ(s.doc.m_diameters.size(), 3u);
}

TEST_F(ClassCommand, ClassesThatDoNotHoldAreListedAndTheCatalogueIsNotUsed) {
    const std::vector<std::vector<std::string>> rows = {{"110", "60", "103.6", "10.5"},
                                                        {"125", "100", "99.4", "13.25"}};
    RunGrid(&rows, 1);
    EXPECT_EQ(s.errors.lines,
              std::vector<std::string>{
                  "114: Κλάση 2 Η ονομαστική διάμετρος 125 mm δεν υπάρχει στον πίνακα των "
                  "διαμέτρων"});
    // With a faulty class the catalogue is left empty rather than falling back on the plain sizes,
    // which is why the diameter command loses its check mark too.
    EXPECT_TRUE(s.doc.m_diameters.empty());
    EXPECT_FALSE(Checked(cmd::ID_CLASSES));
    EXPECT_FALSE(Checked(cmd::ID_DIAMETERS));
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_EQ(s.doc.m_classes.size(), 2u); // kept as entered, to be put right

    // Cancelling the grid lists the errors again.
    s.errors.lines.clear();
    RunGrid(nullptr, 0);
    EXPECT_EQ(s.errors.lines.size(), 1u);
    // Put right, the catalogue is bought in classes.
    RunGrid(&kTwoClasses, 1);
    EXPECT_TRUE(s.errors.lines.empty());
    EXPECT_EQ(s.doc.m_diameters.size(), 3u);
}

TEST_F(ClassCommand, ClassesAreSavedAndRemovingThemAllSavesThePlainStudyAgain) {
    const std::string path = dir / "classes.qx";
    // Saved before any class is entered, as the reference for the last comparison of the test.
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    const std::string plain = ReadBytes(path);
    ASSERT_EQ(plain.substr(0, 17), CQxDoc::kSignature);

    RunGrid(&kTwoClasses, 1);
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    const std::string withClasses = ReadBytes(path);
    // Classes change the kind of the file: its first 17 bytes become the extended signature, while
    // a study without classes keeps the plain one.
    EXPECT_EQ(withClasses.substr(0, 17), CQxDoc::kExtendedSignature);

    ASSERT_TRUE(s.Open(path));
    EXPECT_FALSE(s.doc.IsModified());
    // The study has no network: only the empty pipe table is listed.
    EXPECT_EQ(s.errors.lines, std::vector<std::string>{"202: Ο πίνακας των αγωγών είναι κενός"});
    ASSERT_EQ(s.doc.m_classes.size(), 2u);
    EXPECT_DOUBLE_EQ(s.doc.m_classes[0].nominal, 0.110);
    EXPECT_DOUBLE_EQ(s.doc.m_classes[0].rating, 60);
    EXPECT_DOUBLE_EQ(s.doc.m_classes[0].diameter, 0.1036);
    EXPECT_DOUBLE_EQ(s.doc.m_classes[1].cost, 13.25);
    // After loading, the catalogue again has the two classes of 110 mm and the plain 160 mm.
    EXPECT_EQ(s.doc.m_diameters.size(), 3u);
    // Saved again unchanged, byte for byte.
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    EXPECT_TRUE(ReadBytes(path) == withClasses);

    // Every row emptied: no classes, and the study is the plain one again.
    const std::vector<std::vector<std::string>> none;
    // The list is empty but not null, so RunGrid clears the grid and confirms it; nullptr would
    // have left the two classes standing.
    RunGrid(&none, 1);
    EXPECT_TRUE(s.doc.m_classes.empty());
    EXPECT_TRUE(s.doc.IsModified());
    // With its classes gone, 110 mm is bought as a plain size again, next to 160 mm.
    EXPECT_EQ(s.doc.m_diameters.size(), 2u);
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    // Equal to the first file in every byte, signature included, so classes once entered leave no
    // trace after their removal.
    EXPECT_TRUE(ReadBytes(path) == plain);
}

} // namespace
} // namespace qx::test
