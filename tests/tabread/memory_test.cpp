// The readers when memory runs out while they append a value. The cases run in one test, in
// order, because the readers keep their arrays (and their capacity) for the life of the
// process.
#include <gtest/gtest.h>

#include "tests/common/failing_allocation.h"
#include "tests/tabread/table_fixture.h"

namespace {

using namespace qx::test;

TEST(ReadersOutOfMemory, ReportTheirCodeAndKeepTheRowsCompleted) {
    ResetAllTables();
    Recorder rec;
    TubesRow(0, {"100", "10", "0.5", "2", "0.1"});
    TubesRow(1, {"200", "20", "0.5", "2", "0.1"});
    double *d = nullptr, *c = nullptr, *vmin = nullptr, *vmax = nullptr, *r = nullptr;

    // The very first value cannot be kept: no row is complete, so the table is empty.
    FailAllocation(1);
    EXPECT_EQ(rtable(&d, &c, &vmin, &vmax, &r, nullptr, Recorder::Error, &rec), 0);
    EXPECT_EQ(rec.reports,
              (std::vector<Report>{{101, "Σφάλμα μνήμης κατά το διάβασμα των διαμέτρων"},
                                   {102, "Ο πίνακας των διαμέτρων είναι κενός"}}));

    // Row 1 is kept (five arrays, one value each); growing the first array for row 2
    // fails: the reader goes on with the one complete row and succeeds.
    rec.reports.clear();
    FailAllocation(6);
    EXPECT_EQ(rtable(&d, &c, &vmin, &vmax, &r, nullptr, Recorder::Error, &rec), 1);
    EXPECT_EQ(rec.reports,
              (std::vector<Report>{{101, "Σφάλμα μνήμης κατά το διάβασμα των διαμέτρων"}}));
    EXPECT_DOUBLE_EQ(d[0], 0.1);

    rec.reports.clear();
    ElemsRow(0, {"1", "2", "100"});
    int *first = nullptr, *second = nullptr;
    double* length = nullptr;
    FailAllocation(1);
    EXPECT_EQ(raaa1(&first, &second, &length, nullptr, Recorder::Error, &rec), 0);
    EXPECT_EQ(rec.reports, (std::vector<Report>{{201, "Σφάλμα μνήμης κατά το διάβασμα των αγωγών"},
                                                {202, "Ο πίνακας των αγωγών είναι κενός"}}));

    // The node readers fail at once. The first double the reader appends is its first
    // allocation of eight bytes (the node index works on 32-bit numbers).
    rec.reports.clear();
    NodesRow(0, {"1", "110", "100", ""});
    const int list[] = {1, 2};
    double *demand = nullptr, *pressure = nullptr, *ground = nullptr;
    int* constraint = nullptr;
    FailAllocation(1, sizeof(double));
    EXPECT_EQ(
        rbbb1(list, 2, &demand, &pressure, &ground, &constraint, nullptr, Recorder::Error, &rec),
        0);
    FailAllocation(0);
    EXPECT_EQ(rec.reports,
              (std::vector<Report>{{401, "Σφάλμα μνήμης κατά το διάβασμα των κόμβων"}}));
    EXPECT_EQ(demand, nullptr);
    ResetAllTables();
}

} // namespace
