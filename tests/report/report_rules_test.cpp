// The rules behind the numbers: which segments of a split pipe are shown, and the bill of
// quantities over a larger network.
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/report/report_fixture.h"

namespace qx::test {
namespace {

const std::string kNl = "\r\n";

// A single pipe of 100 m from node 1 to node 2, 10 l/s, split between two candidates: the
// list's first (125 mm) and its second (100 mm). The first length sits in the pipe row, the
// second in the end row.
struct SplitCase {
    double first;  // m, candidate 0 (125 mm)
    double second; // m, candidate 1 (100 mm)
    std::string segments;
    const char* name;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.first << " m + " << c.second << " m";
}

std::string CaseName(const ::testing::TestParamInfo<SplitCase>& info) {
    return info.param.name;
}

// 10 l/s in 125 mm: 0.81 m/s; in 100 mm: 1.27 m/s.
std::string Of125(const char* length) {
    return R(8, "125.") + R(9, length) + R(9, "0.81");
}
std::string Of100(const char* length) {
    return R(8, "100.") + R(9, length) + R(9, "1.27");
}

class SegmentRule : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SegmentRule, ShortSegmentIsDropped) {
    const SplitCase& c = GetParam();
    CQxDoc doc;
    doc.m_tubes = {{1, 2, 100.0, 0.010}};
    sizing::Design design;
    design.pipes = {
        Pipe(1, 2, 0.010, {Segment(1, 0.125, c.first, 0.010), Segment(0, 0.100, c.second, 0.010)})};
    SetDesign(doc, design);

    int result = -1;
    const std::string bytes =
        WriteToFile([&](std::FILE* f) { return doc.WriteSizingTables(f, 10.0); }, &result);
    ASSERT_EQ(result, 1);
    // The whole pipe line: nothing after the kept segments but the next line's break.
    const std::string line =
        kNl + "  " + R(6, "1") + R(5, "1") + R(5, "2") + R(9, "10.0") + c.segments + kNl + kNl;
    EXPECT_NE(bytes.find(line), std::string::npos) << bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Report, SegmentRule,
    ::testing::Values(SplitCase{0.04, 99.96, Of100("100."), "First4cm"},
                      SplitCase{99.96, 0.04, Of125("100."), "Second4cm"},
                      SplitCase{0.05, 99.95, Of100("100."), "First5cm"},
                      SplitCase{0.06, 99.94, Of125("0.") + Of100("100."), "First6cm"},
                      SplitCase{99.94, 0.06, Of125("100.") + Of100("0."), "Second6cm"},
                      SplitCase{0.0, 100.0, Of100("100."), "FirstMerged"},
                      SplitCase{100.0, 0.0, Of125("100."), "SecondMerged"}),
    CaseName);

// A larger network: every pipe built with one or two catalogue diameters. The bill prints
// one line per diameter in use with the length the test put into that diameter, and the
// percentages add up to 100.
TEST(BillOfQuantities, AddsUpOverANetwork) {
    std::mt19937 random(20261215);
    CQxDoc doc;
    // Ten diameters, 50 to 275 mm; the 150 mm one is never used.
    for (int i = 0; i < 10; ++i)
        doc.m_diameters.push_back({0.050 + 0.025 * i, 4.0 + 3.5 * i, 0.5, 2.0, 0.00007});
    const double unused = doc.m_diameters[4].diameter;

    const int pipes = 60;
    std::map<double, double> expectedLength; // diameter (m) -> length (m)
    sizing::Design design;
    std::uniform_real_distribution<double> lengthOf(20.0, 400.0);
    for (int l = 0; l < pipes; ++l) {
        const double length = std::round(lengthOf(random) * 10) / 10;
        doc.m_tubes.push_back({l + 1, l + 2, length, 0.005});
        // One or two of three to five usable diameters, most expensive first, skipping the
        // unused one.
        const int first = static_cast<int>(random() % 5);
        const int count = 3 + static_cast<int>(random() % 3);
        std::vector<int> usable;
        for (int k = first + count - 1; k >= first; --k)
            if (k != 4)
                usable.push_back(k);
        const size_t whole = random() % usable.size();
        const auto segment = [&](size_t i, double built) {
            const int k = usable[i];
            expectedLength[doc.m_diameters[k].diameter] += built;
            return Segment(k, doc.m_diameters[k].diameter, built, 0.005);
        };
        if (l % 3 == 0) {
            // Split between two different diameters, in list order.
            const size_t other = (whole + 1) % usable.size();
            const double part = std::round(length * 0.3 * 10) / 10;
            std::vector<sizing::DesignSegment> built = {segment(whole, length - part),
                                                        segment(other, part)};
            if (other < whole)
                std::swap(built[0], built[1]);
            design.pipes.push_back(Pipe(l + 1, l + 2, 0.005, built));
        } else {
            design.pipes.push_back(Pipe(l + 1, l + 2, 0.005, {segment(whole, length)}));
        }
    }
    SetDesign(doc, design);

    int result = -1;
    const std::string bytes =
        WriteToFile([&](std::FILE* f) { return doc.WriteBillOfQuantities(f); }, &result);
    ASSERT_EQ(result, 1);

    // Read the lines back: diameter, length, cost, percentage.
    std::istringstream in(bytes);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        lines.push_back(line);
    ASSERT_GE(lines.size(), 4u);
    double printedPercentages = 0;
    std::map<double, double> printedLength;
    // Two empty lines, the title, an empty line, the headings, then the rows up to an empty
    // line and the totals.
    size_t i = 5;
    for (; i < lines.size() && lines[i] != "\r"; ++i) {
        double d, length, percentage;
        char cost[32];
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "%lf%lf%31s%lf", &d, &length, cost, &percentage), 4)
            << lines[i];
        printedLength[d] = length;
        printedPercentages += percentage;
    }
    ASSERT_EQ(printedLength.size(), expectedLength.size());
    for (const auto& [d, length] : expectedLength) {
        ASSERT_EQ(printedLength.count(std::round(d * 1000)), 1u) << d;
        EXPECT_NEAR(printedLength[std::round(d * 1000)], length, 0.5) << d;
    }
    EXPECT_EQ(printedLength.count(std::round(unused * 1000)), 0u);
    // Each printed percentage is rounded to 0.005 at most.
    EXPECT_NEAR(printedPercentages, 100.0, 0.005 * static_cast<double>(printedLength.size()));
    ASSERT_LT(i + 1, lines.size());
    EXPECT_NE(lines[i + 1].find("         100.00"), std::string::npos) << lines[i + 1];
}

} // namespace
} // namespace qx::test
