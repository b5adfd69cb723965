// The table buffers, their geometry, the row-record streams and the node row indexes.
#include "support/support.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

#include "support/limits.h"
#include "text/c_locale.h"

namespace {

constexpr int kRecordHeader = 4;         // the row index before the row's bytes
constexpr int32_t kTerminatorIndex = -1; // the index of the record that ends a stream
// The diameter takes bytes 0 to 8 of the row, so the cost takes bytes 9 to 17. Both constants must
// follow kTubesWidths.
constexpr int kCostColumnOffset = 9;     // the cost cell of a catalogue row
constexpr int kCostColumnWidth = 9;

// A table of text cells with fixed widths: rows lie back to back in data, and cells back to back
// in a row, without separators. Unused bytes are zero, and a cell filled to its full width has no
// terminator, so it must be copied out before it is parsed as a C string. The struct owns nothing;
// it points at the static arrays below.
struct Table {
    char* data;
    const int32_t* widths;
    int32_t columns;
    int32_t rows;

    // The sum of the cell widths, 4 + 4 + 10 = 18 for the pipe table. Every row offset and size
    // derives from it.
    int32_t RowBytes() const {
        int32_t sum = 0;
        for (int32_t c = 0; c < columns; ++c)
            sum += widths[c];
        return sum;
    }
    int32_t Size() const { return RowBytes() * rows; }
    // Header and row rounded up to a multiple of 4: a node row of 31 bytes gives (4 + 31 + 3) / 4
    // * 4 = 36. The largest here is 52, for the diameters; a table needing more than 64 would
    // overrun the record buffers below.
    int32_t RecordBytes() const { return (kRecordHeader + RowBytes() + 3) / 4 * 4; }
    char* Row(int32_t r) const { return data + static_cast<ptrdiff_t>(r) * RowBytes(); }
    // Only zero bytes count as empty, so a row whose single entry is the character 0 is still
    // written out.
    bool RowEmpty(int32_t r) const {
        const char* row = Row(r);
        return std::all_of(row, row + RowBytes(), [](char b) { return b == 0; });
    }
};

// Cell widths in bytes, in column order. The dialogs and the readers rely on this order, and the
// buffer sizes below repeat the sums.
constexpr int32_t kTubesWidths[] = {9, 9, 9, 9, 9};
constexpr int32_t kElemsWidths[] = {4, 4, 10};
constexpr int32_t kElems1Widths[] = {4, 4, 10, 10};
constexpr int32_t kNodesWidths[] = {10, 10, 10, 1};
constexpr int32_t kNodes1Widths[] = {10, 10, 1};
constexpr int32_t kClassesWidths[] = {9, 9, 9, 9};

constexpr int32_t kTubesRows = qx::limits::kDiameters;
constexpr int32_t kNetworkRows = qx::limits::kPipes;
constexpr int32_t kClassRows = qx::limits::kClasses;

// The factors are the row sums as literals: 45 = 5 * 9, 18 = 4 + 4 + 10, 31 = 3 * 10 + 1. Change
// them together with the widths, or clearing a table would run past its array. Static storage
// starts as zeros, so each table starts empty.
char g_tubes[kTubesRows * 45];
char g_elems[kNetworkRows * 18];
char g_elems1[kNetworkRows * 28];
char g_nodes[kNetworkRows * 31];
char g_nodes1[kNetworkRows * 21];
char g_classes[kClassRows * 36];
// The node number each row stands for, 0 where a row has none; PutNodeIndex fills them.
int32_t g_indexNodes[kNetworkRows];
int32_t g_indexNodes1[kNetworkRows];

// The column count must equal the length of the widths array, since RowBytes reads that many
// entries.
const Table kTubes{g_tubes, kTubesWidths, 5, kTubesRows};
const Table kElems{g_elems, kElemsWidths, 3, kNetworkRows};
const Table kElems1{g_elems1, kElems1Widths, 4, kNetworkRows};
const Table kNodes{g_nodes, kNodesWidths, 4, kNetworkRows};
const Table kNodes1{g_nodes1, kNodes1Widths, 3, kNetworkRows};
const Table kClassTable{g_classes, kClassesWidths, 4, kClassRows};

// Writes all of buffer, resuming after interrupted or partial writes.
bool WriteAll(int fd, const char* buffer, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 made no progress, so it ends the loop as a failure instead of
        // repeating for ever.
        if (n <= 0)
            return false;
        buffer += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads exactly size bytes; false on an error or an end of file before that.
bool ReadAll(int fd, char* buffer, size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        // 0 is the end of the file. A stream that stops neatly between two records fails here too,
        // because only the terminator record ends it properly.
        if (n <= 0)
            return false;
        buffer += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Sends only the rows with content, each with its index, so gaps survive: with rows 0 and 2
// filled, the records are 0, 2 and the terminator. Returns 0 at the first failed write, when part
// of the stream may already be out. The descriptor stays open.
int32_t WriteRecords(const Table& t, int fd) {
    char record[64] = {};
    const int32_t rowBytes = t.RowBytes();
    const auto recordBytes = static_cast<size_t>(t.RecordBytes());
    for (int32_t r = 0; r < t.rows; ++r) {
        if (t.RowEmpty(r))
            continue;
        // The index goes out in the machine's own byte order, so writer and reader must share it.
        std::memcpy(record, &r, kRecordHeader);
        std::memcpy(record + kRecordHeader, t.Row(r), static_cast<size_t>(rowBytes));
        if (!WriteAll(fd, record, recordBytes))
            return 0;
    }
    // Removes the last row's bytes; the terminator is sent at full record size because the reader
    // takes records of one fixed length.
    std::memset(record, 0, sizeof record);
    std::memcpy(record, &kTerminatorIndex, kRecordHeader);
    return WriteAll(fd, record, recordBytes) ? 1 : 0;
}

// Reads records until the terminator with next(record) filling one record at a time, and
// hands every in-range row to store(rowIndex, rowBytes). Records naming a row outside the
// table are skipped.
template <typename Next, typename Store>
int32_t ReadRecords(const Table& t, Next next, Store store) {
    // Clearing first leaves every row without a record empty. The old contents are gone even if
    // the read then fails.
    std::memset(t.data, 0, static_cast<size_t>(t.Size()));
    char record[64];
    for (;;) {
        // Rows stored before the failure stay in the table, so on 0 the caller has a partly filled
        // one.
        if (!next(record, static_cast<size_t>(t.RecordBytes())))
            return 0;
        int32_t index;
        std::memcpy(&index, record, kRecordHeader);
        if (index == kTerminatorIndex)
            return 1;
        // A negative index other than the terminator's is skipped as well. If an index comes
        // twice, the later record wins.
        if (index >= 0 && index < t.rows)
            store(index, record + kRecordHeader);
    }
}

int32_t ReadRecordsFromFd(const Table& t, int fd) {
    return ReadRecords(
        t, [fd](char* record, size_t size) { return ReadAll(fd, record, size); },
        [&t](int32_t r, const char* row) {
            std::memcpy(t.Row(r), row, static_cast<size_t>(t.RowBytes()));
        });
}

} // namespace

// Defines the access functions of one table, with T appended to each name. InqData returns the
// live buffer, so writing through it changes the table, and its bytes argument may be null when
// the size is not wanted.
#define QX_TABLE_DEFINITIONS(T, table)                                                             \
    char* InqData##T(int32_t* bytes) {                                                             \
        if (bytes)                                                                                 \
            *bytes = table.Size();                                                                 \
        return table.data;                                                                         \
    }                                                                                              \
    const int32_t* InqBytes##T(void) {                                                             \
        return table.widths;                                                                       \
    }                                                                                              \
    int32_t InqColumns##T(void) {                                                                  \
        return table.columns;                                                                      \
    }                                                                                              \
    int32_t InqMaxRows##T(void) {                                                                  \
        return table.rows;                                                                         \
    }                                                                                              \
    void ResetBuffer##T(void) {                                                                    \
        std::memset(table.data, 0, static_cast<size_t>(table.Size()));                             \
    }                                                                                              \
    int32_t WriteData##T(int fd) {                                                                 \
        return WriteRecords(table, fd);                                                            \
    }

QX_TABLE_DEFINITIONS(Tubes, kTubes)
QX_TABLE_DEFINITIONS(Elems, kElems)
QX_TABLE_DEFINITIONS(Elems1, kElems1)
QX_TABLE_DEFINITIONS(Nodes, kNodes)
QX_TABLE_DEFINITIONS(Nodes1, kNodes1)
QX_TABLE_DEFINITIONS(Classes, kClassTable)

int32_t ReadDataElems(int fd) {
    return ReadRecordsFromFd(kElems, fd);
}
int32_t ReadDataElems1(int fd) {
    return ReadRecordsFromFd(kElems1, fd);
}
int32_t ReadDataNodes(int fd) {
    return ReadRecordsFromFd(kNodes, fd);
}
int32_t ReadDataNodes1(int fd) {
    return ReadRecordsFromFd(kNodes1, fd);
}

// Reads the catalogue and divides every cost by costDivisor. A divisor of zero, infinity or NaN is
// refused before ReadRecords clears the table, so the old rows remain in that case.
int32_t ReadDataTubes(FILE* stream, double costDivisor) {
    if (costDivisor == 0 || !std::isfinite(costDivisor))
        return 0;
    return ReadRecords(
        kTubes,
        [stream](char* record, size_t size) { return std::fread(record, size, 1, stream) == 1; },
        [costDivisor](int32_t r, const char* row) {
            char* dest = kTubes.Row(r);
            std::memcpy(dest, row, static_cast<size_t>(kTubes.RowBytes()));
            char* cost = dest + kCostColumnOffset;
            // One byte more than the cell, so the text is terminated even when all nine characters
            // are used.
            char text[kCostColumnWidth + 1] = {};
            std::memcpy(text, cost, kCostColumnWidth);
            // A cost of 1250 with a divisor of 4 becomes 312.5 and is stored as 312.50.
            const double value = qx::StrtodC(text, nullptr) / costDivisor;
            const std::string formatted = qx::FormatC("%.2f", value);
            // The new text may be shorter than the old; without this the old tail would stay
            // behind it.
            std::memset(cost, 0, kCostColumnWidth);
            std::memcpy(cost, formatted.data(),
                        std::min<size_t>(formatted.size(), kCostColumnWidth));
        });
}

int32_t* InqIndexNodes(void) {
    return g_indexNodes;
}
int32_t* InqIndexNodes1(void) {
    return g_indexNodes1;
}

// Sets the one-byte constraint flag of a row counted from 1. The flag is the last byte of the row:
// row 2 of kNodes takes bytes 31 to 61, and 2 * 31 - 1 = 61. A row out of range changes nothing,
// and the column count is returned either way.
int32_t PutConstraint(int32_t row, int32_t probabilistic, int32_t set) {
    const Table& t = probabilistic ? kNodes1 : kNodes;
    if (row >= 1 && row <= t.rows)
        t.data[static_cast<ptrdiff_t>(row) * t.RowBytes() - 1] = set ? '1' : '\0';
    return t.columns;
}
