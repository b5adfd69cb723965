// Studies as large as the tables allow: 1500 pipes, so 1500 nodes besides the tank and every
// row of the node table in use. Each node must come back from the study file with its own data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "tests/study/study_fixture.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

// Cell (row, column) of a table buffer as text.
std::string Cell(const char* data, const int32_t* widths, int columns, int row, int column) {
    int rowBytes = 0, offset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c < column)
            offset += widths[c];
        rowBytes += widths[c];
    }
    const char* cell = data + row * rowBytes + offset;
    return std::string(cell, strnlen(cell, static_cast<size_t>(widths[column])));
}

double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

TEST(FullSizeStudy, EveryNodeComesBackWithItsOwnRow) {
    struct Case {
        int pipes;
        bool probabilistic;
        uint32_t seed;
    };
    for (const Case c :
         {Case{1500, false, 3}, Case{1500, true, 5}, Case{1499, false, 7}, Case{1499, true, 9}}) {
        SCOPED_TRACE(testing::Message()
                     << c.pipes << " pipes" << (c.probabilistic ? ", probabilistic" : ""));
        TempFolder folder;
        const std::string path = folder / "full.qx";
        tools::StudyOptions options;
        options.pipes = c.pipes;
        options.probabilistic = c.probabilistic;
        options.seed = c.seed;
        ASSERT_TRUE(tools::WriteStudy(path, options));

        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_TRUE(s.errors.lines.empty()) << s.errors.lines.front();
        EXPECT_EQ(s.doc.m_bDataOK, 1);

        // What the file holds, read here cell by cell: the node numbers of the pipe table and
        // the node table's rows, which follow the nodes other than the tank in ascending order.
        const char* elems = c.probabilistic ? InqDataElems1(nullptr) : InqDataElems(nullptr);
        const int32_t* elemWidths = c.probabilistic ? InqBytesElems1() : InqBytesElems();
        const int elemColumns = c.probabilistic ? InqColumnsElems1() : InqColumnsElems();
        std::set<int> numbers;
        for (int r = 0; r < c.pipes; ++r)
            for (int column : {0, 1})
                numbers.insert(std::atoi(Cell(elems, elemWidths, elemColumns, r, column).c_str()));
        numbers.erase(1);
        ASSERT_EQ(numbers.size(), static_cast<size_t>(c.pipes));

        const char* nodes = c.probabilistic ? InqDataNodes1(nullptr) : InqDataNodes(nullptr);
        const int32_t* widths = c.probabilistic ? InqBytesNodes1() : InqBytesNodes();
        const int columns = c.probabilistic ? InqColumnsNodes1() : InqColumnsNodes();
        const int first = c.probabilistic ? 0 : 1; // the probabilistic table has no demand
        ASSERT_EQ(s.doc.m_nodes.size(), numbers.size());
        int row = 0;
        for (const int number : numbers) {
            SCOPED_TRACE(testing::Message() << "node " << number << ", row " << row);
            ASSERT_EQ(s.doc.m_nodes.count(number), 1u);
            const tagNode& node = s.doc.m_nodes.at(number);
            const double demand =
                c.probabilistic ? 0.0 : Number(Cell(nodes, widths, columns, row, 0)) / 1000;
            EXPECT_DOUBLE_EQ(node.demand, demand);
            EXPECT_EQ(node.minPressure, Number(Cell(nodes, widths, columns, row, first)));
            EXPECT_EQ(node.ground, Number(Cell(nodes, widths, columns, row, first + 1)));
            EXPECT_EQ(node.constraint,
                      std::atoi(Cell(nodes, widths, columns, row, first + 2).c_str()));
            ++row;
        }
    }
}

} // namespace
} // namespace qx::test
