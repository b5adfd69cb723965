// A catalogue sold in pressure classes in the report: the price table ends each row in its
// nominal size and class, the sizing names each segment's size and class in place of its
// bore, and the bill has one row per size and class, by size and then class. Lines worked
// out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/report/report_fixture.h"

namespace qx::test {
namespace {

// Nominal 90 mm PN10 (bore 81.4 mm), 110 mm PN10 (99.4 mm) and 110 mm PN6 (103.6 mm), kept by
// ascending bore; pipe 1 split between 110 PN10 and 110 PN6, pipe 2 wholly 90 PN10.
void FillClassNetwork(CQxDoc& doc) {
    doc.m_diameters = {{0.0814, 9.0, 0.3, 2.0, 0.00007, 0.090, 100},
                       {0.0994, 13.0, 0.3, 2.0, 0.00007, 0.110, 100},
                       {0.1036, 10.0, 0.3, 2.0, 0.00007, 0.110, 60}};
    doc.m_tubes = {{1, 2, 250.0, 0.012}, {2, 3, 180.0, 0.005}};
    doc.m_nodeList = {1, 2, 3};
    doc.m_nodes[2] = {0.007, 130.0, 100.0, 0, 140.25, 50.0};
    doc.m_nodes[3] = {0.005, 125.0, 95.0, 0, 131.5, 55.0};
    sizing::Design design;
    design.elevation = 150;
    design.pipes = {
        Pipe(1, 2, 0.012, {Segment(1, 0.0994, 150.0, 0.012), Segment(2, 0.1036, 100.0, 0.012)}),
        Pipe(2, 3, 0.005, {Segment(0, 0.0814, 180.0, 0.005)}),
    };
    design.cost = 150 * 13.0 + 100 * 10.0 + 180 * 9.0;
    for (const int32_t n : {2, 3})
        design.nodes.push_back({n, doc.m_nodes[n].computedHead, 40, 50});
    SetDesign(doc, std::move(design));
}

std::string Written(const std::function<int(std::FILE*)>& write) {
    int result = -1;
    const std::string bytes = WriteToFile(write, &result);
    EXPECT_EQ(result, 1);
    return bytes;
}

TEST(ClassReport, TheSizingNamesEachSegmentsSizeAndClass) {
    CQxDoc doc;
    FillClassNetwork(doc);
    const std::string text = Written([&](std::FILE* f) { return doc.WriteSizingTables(f, 150); });
    EXPECT_NE(text.find(Cp("\r\n\r\n     Α/Α   Σωλήνας   Παροχή   Ονομ.  Κλάση    Μήκος Ταχύτητα"
                           "   Ονομ.  Κλάση    Μήκος Ταχύτητα\r\n")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\r\n       1    1    2     12.0    110.   PN10     150.     1.55    110."
                        "    PN6     100.     1.42\r\n       2    2    3      5.0     90.   PN10"
                        "     180.     0.96\r\n"),
              std::string::npos)
        << text;
}

TEST(ClassReport, TheBillHasARowPerSizeAndClass) {
    CQxDoc doc;
    FillClassNetwork(doc);
    const std::string text = Written([&](std::FILE* f) { return doc.WriteBillOfQuantities(f); });
    EXPECT_EQ(
        text.substr(text.find("\r\n      ")),
        Cp("\r\n      Ονομαστική(mm)  Κλάση       Μήκος(m)   Κόστος(Euro)     Ποσοστό(%)"
           "\r\n                 90.   PN10           180.          1,620          41.86"
           "\r\n                110.    PN6           100.          1,000          23.26"
           "\r\n                110.   PN10           150.          1,950          34.88"
           "\r\n\r\n     Σύνολα                           430.          4,570         100.00"));
}

TEST(ClassReport, ThePriceTableEndsEachRowInItsSizeAndClass) {
    CQxDoc doc;
    FillClassNetwork(doc);
    const std::string text = Written([&](std::FILE* f) { return doc.WritePriceTable(f); });
    EXPECT_NE(text.find(Cp("Τραχύτητα  Ονομαστική  Κλάση\r\n     (mm)           (Euro/m)   (m/s)"
                           "        (m/s)            (mm)        (mm)\r\n"
                           "           81.          9.00          0.30          2.00          0.07"
                           "         90.   PN10\r\n"
                           "          104.         10.00          0.30          2.00          0.07"
                           "        110.    PN6\r\n"
                           "           99.         13.00          0.30          2.00          0.07"
                           "        110.   PN10\r\n")),
              std::string::npos)
        << text;
}

} // namespace
} // namespace qx::test
