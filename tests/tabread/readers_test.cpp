/*
 * Checks the readers that turn the text tables into numeric arrays for the catalogue, the pipes
 * and the nodes. A test fills table cells, calls a reader with the Recorder callbacks, then
 * compares the result, the arrays, the range checks and the reports. The readers convert and check
 * cells first, then validate the table as a whole, and hand out arrays only on success. Pipes and
 * nodes have a plain and a probabilistic reader, which share most expectations. Tables and node
 * indexes outlive a test, so the fixture clears them around each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/tabread/table_fixture.h"

namespace {

using namespace qx::test;

class Readers : public ::testing::Test {
protected:
    void SetUp() override { ResetAllTables(); }
    void TearDown() override { ResetAllTables(); }

    // Serves as the callback context; the tests set its table to 0 for the catalogue, 1 for pipes
    // and 2 for nodes before reading.
    Recorder rec;
};

// rtable ----------------------------------------------------------------------------------

struct Catalogue {
    // All pointers start null, so a test can tell whether the reader has handed anything out.
    double *diameter = nullptr, *cost = nullptr, *minVelocity = nullptr, *maxVelocity = nullptr,
           *roughness = nullptr;
    int Read(Recorder& rec) {
        rec.table = 0;
        // The result is the number of rows read, or 0 after any failure.
        return rtable(&diameter, &cost, &minVelocity, &maxVelocity, &roughness, Recorder::Check,
                      Recorder::Error, &rec);
    }
};

TEST_F(Readers, CatalogueIsReadConvertedAndCheckedCellByCell) {
    // The signs are typed on purpose: -300 must come out as 0.3, the magnitude divided by 1000.
    // Roughness is scaled the same way, 0.1 becoming 0.0001, while costs and velocities keep their
    // units.
    TubesRow(0, {"-300", "10", "0.5", "2", "0.1"});
    TubesRow(1, {"200", "-5.5", "0.3", "1.5", "0.007"});
    Catalogue c;
    ASSERT_EQ(c.Read(rec), 2);
    EXPECT_DOUBLE_EQ(c.diameter[0], 0.3); // magnitude, in metres
    EXPECT_DOUBLE_EQ(c.diameter[1], 0.2);
    EXPECT_DOUBLE_EQ(c.cost[1], 5.5);
    EXPECT_DOUBLE_EQ(c.minVelocity[0], 0.5);
    EXPECT_DOUBLE_EQ(c.maxVelocity[1], 1.5);
    EXPECT_DOUBLE_EQ(c.roughness[0], 0.0001);
    EXPECT_DOUBLE_EQ(c.roughness[1], 0.000007);
    EXPECT_TRUE(rec.reports.empty());
    // Every cell reached the range check, in row and column order, as entered (magnitude).
    const std::vector<CheckCall> expected = {
        {1, 0, 300}, {1, 1, 10},  {1, 2, 0.5}, {1, 3, 2},   {1, 4, 0.1},
        {2, 0, 200}, {2, 1, 5.5}, {2, 2, 0.3}, {2, 3, 1.5}, {2, 4, 0.007},
    };
    // The check sees 300, not 0.3, so range limits for this table are in the units the user typed.
    // Rows are numbered from 1 and columns from 0.
    EXPECT_EQ(rec.checks, expected);
}

TEST_F(Readers, CatalogueWithEmptyFirstCellIsEmpty) {
    TubesRow(1, {"200", "10", "0.5", "2", "0.1"}); // a filled row after the empty one
    Catalogue c;
    // Reading stops at the empty first row, so the filled row behind it is not found and the table
    // counts as empty.
    EXPECT_EQ(c.Read(rec), 0);
    EXPECT_EQ(rec.reports, (std::vector<Report>{{102, "Ο πίνακας των διαμέτρων είναι κενός"}}));
    EXPECT_EQ(c.diameter, nullptr);
}

TEST_F(Readers, CatalogueValidationsRunInOrderAndReportEveryOffender) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        std::vector<Report> reports;
    };
    // The limits are strict: 4.9 mm apart fails and exactly 5 mm passes; costs 0.01 apart fail and
    // 0.05 apart pass. Pairs are compared across the whole table, not just between neighbours, so
    // rows 2 and 4 with 102 and 103 are reported too. A minimum velocity equal to the maximum is
    // already an error. A step reports all its offenders, and a later step runs only if the
    // earlier ones found none.
    const Case cases[] = {
        {"diameters 200 and 204.9 mm are too close",
         {{"200", "10", "0.5", "2", "0.1"}, {"204.9", "20", "0.5", "2", "0.1"}},
         {{103, "Οι διάμετροι στις γραμμές 1 και 2 διαφέρουν λιγότερο από 5 mm"}}},
        {"200 and 205 mm pass",
         {{"200", "10", "0.5", "2", "0.1"}, {"205", "20", "0.5", "2", "0.1"}},
         {}},
        {"every close pair, j then k ascending",
         {{"100", "1", "0.5", "2", "0.1"},
          {"102", "2", "0.5", "2", "0.1"},
          {"200", "3", "0.5", "2", "0.1"},
          {"103", "4", "0.5", "2", "0.1"}},
         {{103, "Οι διάμετροι στις γραμμές 1 και 2 διαφέρουν λιγότερο από 5 mm"},
          {103, "Οι διάμετροι στις γραμμές 1 και 4 διαφέρουν λιγότερο από 5 mm"},
          {103, "Οι διάμετροι στις γραμμές 2 και 4 διαφέρουν λιγότερο από 5 mm"}}},
        {"costs 10.00 and 10.01 are too close",
         {{"200", "10.00", "0.5", "2", "0.1"}, {"300", "10.01", "0.5", "2", "0.1"}},
         {{104, "Τα κόστη στις γραμμές 1 και 2 διαφέρουν λιγότερο από 0.02 Euro"}}},
        {"costs 10.00 and 10.05 pass",
         {{"200", "10.00", "0.5", "2", "0.1"}, {"300", "10.05", "0.5", "2", "0.1"}},
         {}},
        {"close diameters stop before the cost step",
         {{"200", "10", "0.5", "2", "0.1"}, {"201", "10", "0.5", "2", "0.1"}},
         {{103, "Οι διάμετροι στις γραμμές 1 και 2 διαφέρουν λιγότερο από 5 mm"}}},
        {"equal velocities in row 3",
         {{"100", "1", "0.5", "2", "0.1"},
          {"200", "2", "0.5", "2", "0.1"},
          {"300", "3", "1.5", "1.5", "0.1"},
          {"400", "4", "2", "1", "0.1"}},
         {{105, "Ελάχιστη ταχύτητα μεγαλύτερη ή ίση από μέγιστη στην γραμμή 3"},
          {105, "Ελάχιστη ταχύτητα μεγαλύτερη ή ίση από μέγιστη στην γραμμή 4"}}},
    };
    for (const Case& c : cases) {
        // The cases differ in row count, so without this reset a short case would still see the
        // last rows of a longer one.
        ResetBufferTubes();
        rec.reports.clear();
        for (size_t r = 0; r < c.rows.size(); ++r)
            TubesRow(static_cast<int>(r), c.rows[r]);
        Catalogue cat;
        const int n = cat.Read(rec);
        EXPECT_EQ(rec.reports, c.reports) << c.name;
        EXPECT_EQ(n, c.reports.empty() ? static_cast<int>(c.rows.size()) : 0) << c.name;
    }
}

TEST_F(Readers, RejectedCellsAreAllReportedAndNoWholeTableCheckRuns) {
    // Rows 1 and 2 have equal diameters, which the whole-table check would report.
    TubesRow(0, {"200", "10", "0.5", "2", "0.1"});
    TubesRow(1, {"200", "10", "0.5", "2", "0.1"});
    // Three cells are refused: the cost in row 1, and the diameter and roughness in row 2.
    rec.reject = [](int row, int column, double) {
        return (row == 1 && column == 1) || (row == 2 && (column == 0 || column == 4));
    };
    rec.rejectCode = 106;
    // A marker address that is compared but not dereferenced. Being non-null, it tells an
    // untouched argument from one the reader set to null.
    double* untouched = reinterpret_cast<double*>(0x1);
    Catalogue c;
    c.diameter = untouched;
    EXPECT_EQ(c.Read(rec), 0);
    // One report per refused cell and none with code 103, although both diameters are 200: the
    // comparison between rows must not have started.
    EXPECT_EQ(rec.reports.size(), 3u);
    for (const Report& r : rec.reports)
        EXPECT_EQ(r, (Report{106, "rejected"}));
    EXPECT_EQ(rec.checks.size(), 10u); // every cell checked despite the rejections
    EXPECT_EQ(c.diameter, untouched);  // out arguments written only on success
}

// raaa1 and raaaa1 ------------------------------------------------------------------------

TEST_F(Readers, PipesEndAtTheFirstEmptyCell) {
    ElemsRow(0, {"1", "2", "100"});
    ElemsRow(1, {"-2", "1234", "50.5"}); // a full four-digit cell, no terminator
    ElemsRow(2, {"2", "3"});             // no length: the table ends here
    ElemsRow(3, {"3", "4", "10"});       // ignored although filled
    int *first = nullptr, *second = nullptr;
    double* length = nullptr;
    rec.table = 1;
    ASSERT_EQ(raaa1(&first, &second, &length, Recorder::Check, Recorder::Error, &rec), 2);
    // Node numbers are taken as magnitudes too, so -2 is stored as 2.
    EXPECT_EQ(first[1], 2);
    // The four characters fill the cell, so the reader has to stop at the cell's width; running on
    // would pull in the length from the next cell.
    EXPECT_EQ(second[1], 1234);
    EXPECT_DOUBLE_EQ(length[1], 50.5);
    // Two complete rows of three cells give six checks. The incomplete third row contributes none,
    // although two of its cells are filled.
    EXPECT_EQ(rec.checks.size(), 6u);
    EXPECT_EQ(rec.checks[3], (CheckCall{2, 0, 2}));
}

TEST_F(Readers, ProbabilisticPipesHandOutFlowsInCubicMetres) {
    // The flow is typed in litres per second and divided by 1000 after its sign is dropped: 25
    // becomes 0.025 and -12 becomes 0.012.
    Elems1Row(0, {"1", "2", "100", "25"});
    Elems1Row(1, {"2", "3", "80", "-12"});
    int *first = nullptr, *second = nullptr;
    double *length = nullptr, *flow = nullptr;
    rec.table = 1;
    ASSERT_EQ(raaaa1(&first, &second, &length, &flow, Recorder::Check, Recorder::Error, &rec), 2);
    EXPECT_DOUBLE_EQ(flow[0], 0.025);
    EXPECT_DOUBLE_EQ(flow[1], 0.012);
    EXPECT_EQ(rec.checks[3], (CheckCall{1, 3, 25})); // checked in l/s, as entered
}

TEST_F(Readers, PipeValidations) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        std::vector<Report> reports;
    };
    // The checks run in this order: an empty table, then pipes whose two ends are the same node,
    // then the search for node 1. The single pipe from 2 to 2 breaks both later rules but yields
    // just the first report. Node 1 may stand at either end of a pipe.
    const Case cases[] = {
        {"no rows", {}, {{202, "Ο πίνακας των αγωγών είναι κενός"}}},
        {"pipes from a node to itself, all reported",
         {{"1", "2", "10"}, {"2", "3", "10"}, {"3", "4", "10"}, {"7", "7", "10"}, {"9", "9", "5"}},
         {{203, "Αγωγός 4 Συμπίπτει ο πρώτος 7 με τον δεύτερο 7 κόμβο"},
          {203, "Αγωγός 5 Συμπίπτει ο πρώτος 9 με τον δεύτερο 9 κόμβο"}}},
        {"node 1 nowhere", {{"2", "3", "10"}, {"3", "4", "10"}}, {{204, "Ο κόμβος 1 δεν βρέθηκε"}}},
        {"self-loop reported before the missing node 1",
         {{"2", "2", "10"}},
         {{203, "Αγωγός 1 Συμπίπτει ο πρώτος 2 με τον δεύτερο 2 κόμβο"}}},
        {"node 1 as second node is enough", {{"2", "1", "10"}}, {}},
    };
    for (const Case& c : cases) {
        for (bool probabilistic : {false, true}) {
            ResetBufferElems();
            ResetBufferElems1();
            rec.reports.clear();
            for (size_t r = 0; r < c.rows.size(); ++r) {
                std::vector<std::string> cells = c.rows[r];
                if (probabilistic) {
                    // The probabilistic table has a fourth column for the flow. A filler value
                    // keeps the row complete, so the same expectations hold for both readers.
                    cells.push_back("1");
                    Elems1Row(static_cast<int>(r), cells);
                } else {
                    ElemsRow(static_cast<int>(r), cells);
                }
            }
            int *first = nullptr, *second = nullptr;
            double *length = nullptr, *flow = nullptr;
            rec.table = 1;
            const int n = probabilistic ? raaaa1(&first, &second, &length, &flow, Recorder::Check,
                                                 Recorder::Error, &rec)
                                        : raaa1(&first, &second, &length, Recorder::Check,
                                                Recorder::Error, &rec);
            EXPECT_EQ(rec.reports, c.reports) << c.name << (probabilistic ? " (prob.)" : "");
            EXPECT_EQ(n, c.reports.empty() ? static_cast<int>(c.rows.size()) : 0) << c.name;
            // The output pointer must be set exactly when the read succeeded.
            EXPECT_EQ(first == nullptr, n == 0);
        }
    }
}

// rbbb1 and rbbbb1 ------------------------------------------------------------------------

TEST_F(Readers, NodeRowsFollowTheNodeIndex) {
    // List 1, 7, 3, 12: rows 0, 1, 2 hold nodes 3, 7 and 12.
    NodesRow(0, {"12", "105", "100", "1"});
    NodesRow(1, {"-3.5", "-2", "-4", ""});
    NodesRow(2, {"0", "50", "50", ""}); // ground equal to the pressure level passes
    NodesRow(3, {"99", "1", "2", ""});  // beyond the node count: never read
    // The list is unsorted and includes node 1, which has no row. Four nodes therefore mean three
    // rows, assigned in ascending node order.
    const int list[] = {1, 7, 3, 12};
    double *demand = nullptr, *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    rec.table = 2;
    // Unlike the catalogue and pipe readers, the node readers return 1 for success instead of a
    // row count, since the caller already knows the number of nodes.
    ASSERT_EQ(rbbb1(list, 4, &demand, &pressure, &ground, &constraint, Recorder::Check,
                    Recorder::Error, &rec),
              1);
    EXPECT_DOUBLE_EQ(demand[0], 0.012);
    EXPECT_DOUBLE_EQ(demand[1], 0.0035); // magnitude
    EXPECT_DOUBLE_EQ(pressure[1], -2);   // signs kept
    EXPECT_DOUBLE_EQ(ground[1], -4);
    EXPECT_EQ(constraint[0], 1);
    EXPECT_EQ(constraint[1], 0);
    // The reader fills the node index itself, so a test need not call PutNodeIndex first.
    EXPECT_EQ(InqIndexNodes()[0], 3);
    EXPECT_EQ(InqIndexNodes()[2], 12);
    // Three rows of four cells make twelve checks. Entry 7 is the last cell of the second row:
    // node 7, code 3, its empty constraint read as 0.
    ASSERT_EQ(rec.checks.size(), 12u);
    EXPECT_EQ(rec.checks[0], (CheckCall{3, 0, 12})); // node number, code, l/s as entered
    EXPECT_EQ(rec.checks[7], (CheckCall{7, 3, 0}));
    EXPECT_EQ(rec.checks[11], (CheckCall{12, 3, 0}));
}

TEST_F(Readers, ProbabilisticNodesUseCodesOneToThree) {
    // This table has no demand column. Its cells still use codes 1 to 3, so pressure, ground and
    // constraint have the same codes as in the plain node table.
    Nodes1Row(0, {"20", "10", "1"});
    const int list[] = {5, 1};
    double *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    rec.table = 2;
    ASSERT_EQ(
        rbbbb1(list, 2, &pressure, &ground, &constraint, Recorder::Check, Recorder::Error, &rec),
        1);
    EXPECT_EQ(rec.checks, (std::vector<CheckCall>{{5, 1, 20}, {5, 2, 10}, {5, 3, 1}}));
    EXPECT_EQ(InqIndexNodes1()[0], 5);
    EXPECT_EQ(constraint[0], 1);
}

TEST_F(Readers, GroundAboveThePressureLevelIsReportedForEveryNode) {
    // Rows 0 to 2 belong to nodes 2, 3 and 4. The first exceeds its pressure level by a millionth,
    // which shows that no tolerance is applied, and the message must print enough digits to make
    // the difference visible.
    Nodes1Row(0, {"100", "100.000001", ""});
    Nodes1Row(1, {"100", "90", ""});
    Nodes1Row(2, {"12.5", "13", ""});
    const int list[] = {1, 2, 3, 4};
    double *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    rec.table = 2;
    EXPECT_EQ(
        rbbbb1(list, 4, &pressure, &ground, &constraint, Recorder::Check, Recorder::Error, &rec),
        0);
    EXPECT_EQ(rec.reports,
              (std::vector<Report>{
                  {402, "Στον κόμβο 2 πίεση 100 μικρότερη από υψόμετρο εδάφους 100.000001"},
                  {402, "Στον κόμβο 4 πίεση 12.5 μικρότερη από υψόμετρο εδάφους 13"}}));
    // A failed ground check leaves the output arguments alone, even though the cells were
    // converted.
    EXPECT_EQ(pressure, nullptr);
}

TEST_F(Readers, RejectedNodeCellsFailBeforeTheGroundCheck) {
    // This row breaks two rules at once: ground 5 lies above pressure 1, and constraint 7 is
    // refused by the callback below. Only the refusal may be reported.
    Nodes1Row(0, {"1", "5", "7"});
    const int list[] = {1, 2};
    double *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    rec.table = 2;
    rec.reject = [](int, int column, double value) { return column == 3 && value > 1; };
    rec.rejectCode = 406;
    EXPECT_EQ(
        rbbbb1(list, 2, &pressure, &ground, &constraint, Recorder::Check, Recorder::Error, &rec),
        0);
    EXPECT_EQ(rec.reports, (std::vector<Report>{{406, "rejected"}}));
}

TEST_F(Readers, EveryNodeButTheTankHasItsRowAndALongerListIsRefused) {
    // Every row filled; row r carries the values of node r + 2 (pressure r + 2, ground r).
    for (int r = 0; r < 1500; ++r) {
        // The values depend on the row, so a reader that shifts or swaps rows fails. Ground stays
        // two below pressure so that the ground check passes.
        NodesRow(r, {"1", std::to_string(r + 2), std::to_string(r), "1"});
        Nodes1Row(r, {std::to_string(r + 2), std::to_string(r), "1"});
    }
    const std::string refusal = "Οι κόμβοι του δικτύου είναι περισσότεροι από 1500";
    struct Case {
        int listSize; // nodes 1 .. listSize, the tank included
        bool fits;
    };
    // Node 1 takes no row, so 1500 rows hold 1501 nodes. The cases sit on both sides of that
    // limit.
    for (const Case c :
         {Case{1500, true}, Case{1501, true}, Case{1502, false}, Case{3000, false}}) {
        for (const bool probabilistic : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.listSize << " nodes" << (probabilistic ? ", probabilistic" : ""));
            std::vector<int> list(static_cast<size_t>(c.listSize));
            // The list runs downwards, from listSize to 1, so the ascending index expected below
            // can come only from sorting.
            for (int i = 0; i < c.listSize; ++i)
                list[static_cast<size_t>(i)] = c.listSize - i; // node 1 last
            // A new recorder drops the checks and reports of the previous pass; its table number
            // has to be set again afterwards.
            rec = Recorder();
            rec.table = 2;
            double *demand = nullptr, *pressure = nullptr, *ground = nullptr;
            int* constraint = nullptr;
            const int result = probabilistic
                                   ? rbbbb1(list.data(), c.listSize, &pressure, &ground,
                                            &constraint, Recorder::Check, Recorder::Error, &rec)
                                   : rbbb1(list.data(), c.listSize, &demand, &pressure, &ground,
                                           &constraint, Recorder::Check, Recorder::Error, &rec);
            if (!c.fits) {
                EXPECT_EQ(result, 0);
                EXPECT_EQ(rec.reports, (std::vector<Report>{{407, refusal}}));
                // The refusal comes before any cell is checked, and instead of reading the nodes
                // that would fit.
                EXPECT_TRUE(rec.checks.empty());
                EXPECT_EQ(pressure, nullptr);
                continue;
            }
            ASSERT_EQ(result, 1);
            EXPECT_TRUE(rec.reports.empty());
            const int32_t* index = probabilistic ? InqIndexNodes1() : InqIndexNodes();
            const int rows = c.listSize - 1;
            for (int r = 0; r < rows; ++r) {
                // Slot r holds node r + 2, because the smallest node with a row is 2.
                ASSERT_EQ(index[r], r + 2) << "row " << r;
                ASSERT_EQ(pressure[r], r + 2) << "node " << r + 2;
                ASSERT_EQ(ground[r], r) << "node " << r + 2;
            }
            // With 1501 nodes all 1500 slots are in use and there is none behind them to look at.
            if (rows < 1500) {
                EXPECT_EQ(index[rows], 0);
            }
            // Rows are visited in ascending node order, so the last check belongs to the highest
            // node.
            EXPECT_EQ(rec.checks.back().rowOrNode, c.listSize);
        }
    }
}

TEST_F(Readers, CellsAreDecimalTextOnly) {
    struct Case {
        const char* text;
        double value; // as the range check sees it
    };
    // Cells are read more loosely than by SimpleFloatParse: text that does not start with a
    // decimal number counts as 0, and 2.5e gives its leading 2.5. An overflowing number is passed
    // on as infinity, which leaves it to the range check to refuse it.
    const Case cases[] = {
        {"12.5", 12.5}, {" -12.5", -12.5}, {"1e2", 100},         {"nan", 0},
        {"-NaN", 0},    {"inf", 0},        {"-infinity", 0},     {"0x10", 0},
        {"0x1p3", 0},   {"2.5e", 2.5},     {"9e9999", HUGE_VAL},
    };
    for (const Case& c : cases) {
        // The ground elevation keeps its sign; the diameter is taken as a magnitude.
        ResetAllTables();
        // The text goes into the ground cell, checked with code 2. The pressure of 100000 is above
        // the finite values tried.
        NodesRow(0, {"1", "100000", c.text, "0"});
        const int list[] = {1, 2};
        double *demand = nullptr, *pressure = nullptr, *ground = nullptr;
        int* constraint = nullptr;
        rec = Recorder();
        rec.table = 2;
        // The result is ignored because the infinite ground value fails the ground check; what
        // matters is the value that reached the callback.
        rbbb1(list, 2, &demand, &pressure, &ground, &constraint, Recorder::Check, Recorder::Error,
              &rec);
        ASSERT_EQ(rec.checks.size(), 4u) << c.text;
        EXPECT_EQ(rec.checks[2].value, c.value) << c.text;

        TubesRow(0, {c.text, "10", "0.5", "2", "0.1"});
        rec = Recorder();
        Catalogue catalogue;
        catalogue.Read(rec);
        // How many cells get checked is left open here; just the first one, the diameter, is
        // compared.
        ASSERT_FALSE(rec.checks.empty()) << c.text;
        EXPECT_EQ(rec.checks[0].value, std::fabs(c.value)) << c.text;
    }
}

TEST_F(Readers, ReadersWorkWithoutCallbacks) {
    ElemsRow(0, {"1", "1", "10"});
    int *first = nullptr, *second = nullptr;
    double* length = nullptr;
    // A pipe from node 1 to itself must still be refused when there is nobody to report to: the
    // result 0 is then the sole sign of failure. The corrected row below shows that success needs
    // no callbacks either.
    EXPECT_EQ(raaa1(&first, &second, &length, nullptr, nullptr, nullptr), 0);
    ElemsRow(0, {"1", "2", "10"});
    EXPECT_EQ(raaa1(&first, &second, &length, nullptr, nullptr, nullptr), 1);
}

} // namespace
