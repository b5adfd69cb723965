/*
 * Checks the fixed-size text tables and the binary record format they are saved in. One
 * parameterized suite drives the tables through a struct of function pointers, covering geometry,
 * reset, writing and reading back; a second suite is limited to the tables read from a descriptor,
 * and a separate fixture covers the catalogue, whose reader takes a stream and a cost divisor.
 * Record builds expected or input bytes and Stream holds them in a temporary file. The tables live
 * in buffers shared by the whole process, so the fixtures reset them around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "support/support.h"

namespace {

// The functions of one table next to the geometry they must report, so that one test body can
// serve tables of different shape. A null read makes the round-trip test stop after checking the
// written bytes.
struct TableApi {
    const char* stem;
    char* (*data)(int32_t*);
    const int32_t* (*widths)();
    int32_t (*columns)();
    int32_t (*rows)();
    void (*reset)();
    int32_t (*write)(int);
    int32_t (*read)(int); // null for Tubes, which reads from a stream
    std::vector<int32_t> expectedWidths;
    int32_t expectedRows;
    int32_t expectedBytes;
    // Four index bytes plus the row, rounded up to a multiple of 4. Tubes has 4 + 45 = 49, hence
    // 52; Classes has 4 + 36 = 40 and needs no padding.
    int32_t recordBytes;
};

const TableApi kTables[] = {
    {"Tubes",
     InqDataTubes,
     InqBytesTubes,
     InqColumnsTubes,
     InqMaxRowsTubes,
     ResetBufferTubes,
     WriteDataTubes,
     nullptr,
     {9, 9, 9, 9, 9},
     20,
     900,
     52},
    {"Elems",
     InqDataElems,
     InqBytesElems,
     InqColumnsElems,
     InqMaxRowsElems,
     ResetBufferElems,
     WriteDataElems,
     ReadDataElems,
     {4, 4, 10},
     1500,
     27000,
     24},
    {"Elems1",
     InqDataElems1,
     InqBytesElems1,
     InqColumnsElems1,
     InqMaxRowsElems1,
     ResetBufferElems1,
     WriteDataElems1,
     ReadDataElems1,
     {4, 4, 10, 10},
     1500,
     42000,
     32},
    {"Nodes",
     InqDataNodes,
     InqBytesNodes,
     InqColumnsNodes,
     InqMaxRowsNodes,
     ResetBufferNodes,
     WriteDataNodes,
     ReadDataNodes,
     {10, 10, 10, 1},
     1500,
     46500,
     36},
    {"Nodes1",
     InqDataNodes1,
     InqBytesNodes1,
     InqColumnsNodes1,
     InqMaxRowsNodes1,
     ResetBufferNodes1,
     WriteDataNodes1,
     ReadDataNodes1,
     {10, 10, 1},
     1500,
     31500,
     28},
    {"Classes",
     InqDataClasses,
     InqBytesClasses,
     InqColumnsClasses,
     InqMaxRowsClasses,
     ResetBufferClasses,
     WriteDataClasses,
     nullptr,
     {9, 9, 9, 9},
     80,
     2880,
     40},
};

// GoogleTest finds this overload by argument lookup and prints the table's stem in place of the
// raw bytes of the struct.
void PrintTo(const TableApi& t, std::ostream* os) {
    *os << t.stem;
}

int RowBytes(const TableApi& t) {
    int sum = 0;
    for (int w : t.expectedWidths)
        sum += w;
    return sum;
}

// An anonymous file for a stream, rewound before it is read.
class Stream {
public:
    // The file has no name to clean up: closing it in the destructor also deletes it.
    Stream() : m_file(std::tmpfile()) {}
    ~Stream() { std::fclose(m_file); }
    int Fd() const { return fileno(m_file); }
    FILE* File() const { return m_file; }
    // The stream and its descriptor share one file offset, but the stream also keeps its own
    // buffer and end-of-file state. Resetting both lets a test read through either Fd or File
    // after appending.
    void Rewind() const {
        lseek(Fd(), 0, SEEK_SET);
        std::rewind(m_file);
    }
    std::string Bytes() const {
        // Seeking to the end gives the size and leaves the offset there, so a test that reads
        // afterwards must call Rewind first.
        const off_t size = lseek(Fd(), 0, SEEK_END);
        std::string bytes(static_cast<size_t>(size), '\0');
        // pread takes an explicit position and does not move the shared offset.
        pread(Fd(), bytes.data(), bytes.size(), 0);
        return bytes;
    }
    // Writes go straight to the descriptor, past the stream's buffer, so nothing needs flushing
    // before a read. A failed ASSERT leaves only this helper, not the calling test.
    void Append(const std::string& bytes) const {
        lseek(Fd(), 0, SEEK_END);
        ASSERT_EQ(write(Fd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

private:
    FILE* m_file;
};

std::string Index(int32_t index) {
    // The index is stored as its four bytes in the machine's own byte order.
    return std::string(reinterpret_cast<char*>(&index), 4);
}

// A record as the format lays it out: index, row bytes, zero padding to a multiple of 4.
std::string Record(int32_t index, const std::string& row, int recordBytes) {
    std::string r = Index(index) + row;
    // An empty row turns into an index followed by zeros, which is how the tests build the
    // terminator: index -1, full record length.
    r.resize(static_cast<size_t>(recordBytes), '\0');
    return r;
}

class Tables : public ::testing::TestWithParam<TableApi> {
protected:
    // The reset runs before and after, so a test neither sees rows left by an earlier one nor
    // leaves its own behind.
    void SetUp() override { GetParam().reset(); }
    void TearDown() override { GetParam().reset(); }
};

TEST_P(Tables, GeometryIsAsPublished) {
    const TableApi& t = GetParam();
    int32_t bytes = -1;
    char* data = t.data(&bytes);
    EXPECT_EQ(bytes, t.expectedBytes);
    // The byte count is optional: a null pointer is accepted and the same buffer comes back.
    EXPECT_EQ(t.data(nullptr), data);
    EXPECT_EQ(t.columns(), static_cast<int32_t>(t.expectedWidths.size()));
    EXPECT_EQ(t.rows(), t.expectedRows);
    EXPECT_EQ(std::vector<int32_t>(t.widths(), t.widths() + t.columns()), t.expectedWidths);
    // The rows are packed without gaps or terminators between them: for Tubes, 45 bytes times 20
    // rows is 900.
    EXPECT_EQ(RowBytes(t) * t.expectedRows, t.expectedBytes);
}

TEST_P(Tables, ResetZeroesTheWholeBuffer) {
    const TableApi& t = GetParam();
    char* data = t.data(nullptr);
    // Filling with a nonzero byte first makes the test fail if the reset misses any part of the
    // buffer.
    std::memset(data, 'x', static_cast<size_t>(t.expectedBytes));
    t.reset();
    int32_t bytes = 0;
    t.data(&bytes);
    EXPECT_EQ(bytes, t.expectedBytes);
    for (int32_t i = 0; i < bytes; ++i)
        ASSERT_EQ(data[i], 0) << "byte " << i;
}

TEST_P(Tables, EmptyTableWritesOnlyTheTerminator) {
    const TableApi& t = GetParam();
    Stream s;
    ASSERT_EQ(t.write(s.Fd()), 1);
    const std::string bytes = s.Bytes();
    // The terminator takes up a whole record, although just its index is compared.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(t.recordBytes));
    EXPECT_EQ(bytes.substr(0, 4), Index(-1));
}

TEST_P(Tables, WritesNonEmptyRowsInOrderAndReadsThemBack) {
    const TableApi& t = GetParam();
    const int rowBytes = RowBytes(t);
    char* data = t.data(nullptr);
    // Rows 0 and 5 filled; row 0's first cell full (no terminator), row 5 only one byte.
    std::string row0(static_cast<size_t>(rowBytes), '\0');
    // The literal is ten bytes long with its closing zero, so this copy suits first columns up to
    // ten wide. For Elems it copies 1234 and fills the cell; for Nodes the tenth byte is the zero.
    std::memcpy(row0.data(), "123456789", static_cast<size_t>(t.expectedWidths[0]));
    // Setting the last byte shows whether the final column is written and read in full.
    row0.back() = '1';
    std::string row5(static_cast<size_t>(rowBytes), '\0');
    // The first cell of row 5 stays empty, so a row counts as filled when any byte is set, not
    // just its start. For Tubes this is byte 22, in the middle of the third cell.
    row5[static_cast<size_t>(rowBytes / 2)] = '7';
    std::memcpy(data, row0.data(), row0.size());
    std::memcpy(data + 5 * rowBytes, row5.data(), row5.size());

    Stream s;
    ASSERT_EQ(t.write(s.Fd()), 1);
    const std::string bytes = s.Bytes();
    const size_t rb = static_cast<size_t>(t.recordBytes);
    // Row 0, row 5 and the terminator make three records; the empty rows between them leave no
    // trace in the file.
    ASSERT_EQ(bytes.size(), 3 * rb);
    // Header and row bytes as the format table lays them out; the padding is not compared.
    const size_t payload = 4 + static_cast<size_t>(rowBytes);
    EXPECT_EQ(bytes.substr(0, payload), Record(0, row0, t.recordBytes).substr(0, payload));
    EXPECT_EQ(bytes.substr(rb, payload), Record(5, row5, t.recordBytes).substr(0, payload));
    EXPECT_EQ(bytes.substr(2 * rb, 4), Index(-1));

    if (!t.read)
        return;
    // The copy covers the entire table, so the comparison after reading also proves that the
    // skipped rows come back as zeros.
    const std::string before(data, static_cast<size_t>(t.expectedBytes));
    std::memset(data, 'z', static_cast<size_t>(t.expectedBytes)); // reading clears first
    s.Rewind();
    ASSERT_EQ(t.read(s.Fd()), 1);
    EXPECT_TRUE(std::string(data, static_cast<size_t>(t.expectedBytes)) == before);
}

// The tables read from a descriptor (Tubes reads from a stream: see TubesStream below).
using DescriptorTables = Tables;

TEST_P(DescriptorTables, MissingTerminatorFailsButKeepsTheRowsRead) {
    const TableApi& t = GetParam();
    const std::string row(static_cast<size_t>(RowBytes(t)), '4');
    Stream s;
    s.Append(Record(2, row, t.recordBytes));
    // Ten bytes hold the index and six bytes of the row, less than the shortest record. The reader
    // must fail without storing that fragment, which is why row 3 is expected to start with zero.
    s.Append(Record(3, row, t.recordBytes).substr(0, 10)); // cut short
    s.Rewind();
    EXPECT_EQ(t.read(s.Fd()), 0);
    const char* data = t.data(nullptr);
    EXPECT_EQ(std::string(data + 2 * RowBytes(t), row.size()), row);
    EXPECT_EQ(data[3 * RowBytes(t)], 0);
}

TEST_P(DescriptorTables, RecordsNamingRowsOutsideTheTableAreSkipped) {
    const TableApi& t = GetParam();
    const std::string row(static_cast<size_t>(RowBytes(t)), '9');
    Stream s;
    // Rows count from 0, so an index equal to the row count is the first one out of range. A
    // negative index other than -1 is skipped rather than taken as the end, and INT32_MAX would
    // overflow if multiplied by the row size before being checked. The valid last row after them
    // shows that reading goes on.
    s.Append(Record(t.expectedRows, row, t.recordBytes));
    s.Append(Record(-7, row, t.recordBytes));
    s.Append(Record(INT32_MAX, row, t.recordBytes));
    s.Append(Record(t.expectedRows - 1, row, t.recordBytes));
    s.Append(Record(-1, "", t.recordBytes));
    s.Rewind();
    EXPECT_EQ(t.read(s.Fd()), 1);
    const char* data = t.data(nullptr);
    const size_t last = static_cast<size_t>((t.expectedRows - 1) * RowBytes(t));
    EXPECT_EQ(std::string(data + last, row.size()), row);
    // Everything before the last row must be zero, so a skipped record may not land in some other
    // row.
    for (size_t i = 0; i < last; ++i)
        ASSERT_EQ(data[i], 0) << "byte " << i;
}

TEST_P(Tables, FailedWriteReturnsZero) {
    const TableApi& t = GetParam();
    // One byte makes row 0 count as filled, so there is a data record to write as well as the
    // terminator.
    t.data(nullptr)[0] = '1';
    // On Linux, writes to /dev/full fail with a no-space error, which gives a failing descriptor
    // that is nonetheless open. The -1 below covers one that is not.
    const int full = open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(t.write(full), 0);
    close(full);
    EXPECT_EQ(t.write(-1), 0);
}

INSTANTIATE_TEST_SUITE_P(AllTables, Tables, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.stem); });
// The tables read from a descriptor: the pipes and the nodes (the catalogue reads from a stream,
// the class grid's table from neither).
std::vector<TableApi> DescriptorTablesOf() {
    std::vector<TableApi> tables;
    // Tubes and Classes have a null read and drop out here, so the descriptor tests can call it
    // without checking.
    for (const TableApi& t : kTables)
        if (t.read)
            tables.push_back(t);
    return tables;
}

// The alias shares the fixture class but gives these tests a suite name of their own. That lets
// them run on the filtered list while the others run on all tables.
INSTANTIATE_TEST_SUITE_P(PipesAndNodes, DescriptorTables, ::testing::ValuesIn(DescriptorTablesOf()),
                         [](const auto& info) { return std::string(info.param.stem); });

class TubesStream : public ::testing::Test {
protected:
    void SetUp() override { ResetBufferTubes(); }
    void TearDown() override { ResetBufferTubes(); }

    // One catalogue row with the given cost text, in a stream ending with the terminator.
    static void WriteRow(const Stream& s, int row, const char* cost) {
        // A catalogue row has five cells of nine bytes. The first cell gets 200 and the cost goes
        // at offset 9, the second cell; the remaining cells stay empty.
        std::string bytes(45, '\0');
        std::memcpy(bytes.data(), "200", 3);
        std::memcpy(bytes.data() + 9, cost, std::strlen(cost));
        s.Append(Record(row, bytes, 52));
    }
    static std::string Cost(int row) {
        return std::string(InqDataTubes(nullptr) + row * 45 + 9, 9);
    }
};

TEST_F(TubesStream, CostsAreDividedAndWrittenWithTwoDecimals) {
    struct Case {
        const char* cost;
        double divisor;
        std::string expected;
    };
    // The expected strings carry an explicit length of 9 because they contain zero bytes, at which
    // a plain literal would be cut off. They show that the rest of the cell is cleared: 681.5 /
    // 340.75 gives 2.00 followed by five zeros.
    const Case cases[] = {
        {"12.5", 1, std::string("12.50\0\0\0\0", 9)},
        {"681.5", 340.75, std::string("2.00\0\0\0\0\0", 9)},
        {"", 1, std::string("0.00\0\0\0\0\0", 9)},
        {"123456789", 1, "123456789"}, // "123456789.00" cut to the cell
        {"7", 3, std::string("2.33\0\0\0\0\0", 9)},
        // decimal text only: what is not a number reads as 0
        {"nan", 1, std::string("0.00\0\0\0\0\0", 9)},
        {"-inf", 1, std::string("0.00\0\0\0\0\0", 9)},
        {"0x10", 1, std::string("0.00\0\0\0\0\0", 9)},
        {"1e1", 1, std::string("10.00\0\0\0\0", 9)},
    };
    for (const Case& c : cases) {
        Stream s;
        WriteRow(s, 4, c.cost);
        s.Append(Record(-1, "", 52));
        s.Rewind();
        ASSERT_EQ(ReadDataTubes(s.File(), c.divisor), 1) << c.cost;
        EXPECT_EQ(Cost(4), c.expected) << c.cost << " / " << c.divisor;
        // The neighbouring diameter cell must come through unchanged, as the divisor applies to
        // the cost alone.
        EXPECT_EQ(std::string(InqDataTubes(nullptr) + 4 * 45, 3), "200");
    }
}

TEST_F(TubesStream, ZeroDivisorFailsWithoutTouchingTheTable) {
    // This mark would vanish if the reader cleared the table before looking at the divisor.
    InqDataTubes(nullptr)[0] = '5';
    Stream s;
    WriteRow(s, 0, "10");
    s.Append(Record(-1, "", 52));
    s.Rewind();
    EXPECT_EQ(ReadDataTubes(s.File(), 0.0), 0);
    EXPECT_EQ(InqDataTubes(nullptr)[0], '5');
}

TEST_F(TubesStream, EarlyEndFailsAndKeepsRowsRead) {
    Stream s;
    WriteRow(s, 1, "3");
    s.Rewind();
    // The row arrives complete but no terminator follows. The result is 0, yet the row stays in
    // the table with its cost already converted.
    EXPECT_EQ(ReadDataTubes(s.File(), 1), 0);
    EXPECT_EQ(Cost(1).substr(0, 4), "3.00");
}

TEST(PutConstraint, SetsAndClearsTheLastByteOfTheRow) {
    ResetBufferNodes();
    ResetBufferNodes1();
    // Rows count from 1 here. A second argument of 0 picks the 31-byte Nodes rows and 1 the
    // 21-byte Nodes1 rows; the result, 4 or 3, equals that table's column count. Row 1 ends at
    // byte 30 and row 1500 at 1499 * 31 + 30 = 46499.
    EXPECT_EQ(PutConstraint(1, 0, 1), 4);
    EXPECT_EQ(InqDataNodes(nullptr)[30], '1');
    EXPECT_EQ(PutConstraint(1500, 0, 1), 4);
    EXPECT_EQ(InqDataNodes(nullptr)[46499], '1');
    InqDataNodes1(nullptr)[20] = '1';
    EXPECT_EQ(PutConstraint(1, 1, 0), 3);
    EXPECT_EQ(InqDataNodes1(nullptr)[20], 0);
    // Only those bytes changed.
    int set = 0;
    // Counting the nonzero bytes proves that the two calls on Nodes set two bytes and that
    // clearing in Nodes1 left Nodes alone.
    for (int i = 0; i < 46500; ++i)
        set += InqDataNodes(nullptr)[i] != 0;
    EXPECT_EQ(set, 2);
    ResetBufferNodes();
    ResetBufferNodes1();
}

TEST(PutConstraint, RowsOutsideTheTableChangeNothing) {
    ResetBufferNodes();
    ResetBufferNodes1();
    // The return value is the same as for a valid row, so a caller cannot use it to detect a row
    // out of range.
    for (int row : {0, -1, 1501, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(PutConstraint(row, 0, 1), 4);
        EXPECT_EQ(PutConstraint(row, 1, 1), 3);
    }
    for (int i = 0; i < 46500; ++i)
        ASSERT_EQ(InqDataNodes(nullptr)[i], 0);
    for (int i = 0; i < 31500; ++i)
        ASSERT_EQ(InqDataNodes1(nullptr)[i], 0);
}

TEST(NodeIndex, TwoSeparateIndexesOfFifteenHundredSlots) {
    EXPECT_NE(InqIndexNodes(), InqIndexNodes1());
    InqIndexNodes()[1499] = 9;
    ResetBufferNodes(); // the index belongs to no buffer reset
    EXPECT_EQ(InqIndexNodes()[1499], 9);
    // Since no reset clears the index, the test has to put the slot back itself or later tests
    // would see the 9.
    InqIndexNodes()[1499] = 0;
}

} // namespace
