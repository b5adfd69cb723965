// The five table readers: parse every cell, hand it to the caller's range check, validate
// the whole table, convert units, hand out the arrays.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "support/limits.h"
#include "support/support.h"
#include "tabread/strings.h"
#include "tabread/tabread.h"
#include "text/c_locale.h"
#include "text/errors.h"

using namespace qx::tabread;

namespace {

using qx::ErrorCode;
using namespace qx::limits;

constexpr double kFromMilli = 1000; // mm to m, l/s to m3/s

// The library's arrays: one per returned column, shared by the two pipe readers and by the
// two node readers as the interface says.
std::vector<double> g_diameter, g_cost, g_minVelocity, g_maxVelocity, g_roughness;
// Both pipe readers fill these, so a second read overwrites or moves the arrays that the first one
// handed out.
std::vector<int> g_firstNode, g_secondNode;
std::vector<double> g_length, g_flow;
std::vector<double> g_demand, g_minPressure, g_ground;
std::vector<int> g_constraint;

// One column of a table: its code for the range check, where its values go, and whether
// the reader keeps only the magnitude.
struct Column {
    int code;
    // Exactly one of ints and doubles is set; it decides both how the cell is parsed and which
    // member of CellValue is in use.
    std::vector<int>* ints;
    std::vector<double>* doubles;
    bool absolute;
};

// A table as seen through the Inq functions. It borrows the live buffer and the widths, and the
// column lists below must follow the order of those widths.
struct Geometry {
    const char* data;
    int rows;
    int columns;
    const int32_t* widths;

    int RowBytes() const {
        int sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += widths[c];
        return sum;
    }
};

// A cell is empty only if all its bytes are zero; blanks or a typed 0 count as content.
bool CellEmpty(const char* cell, int width) {
    return std::all_of(cell, cell + width, [](char b) { return b == 0; });
}

// Holds one parsed cell without its type; the Column it was parsed for tells which member to read.
union CellValue {
    int i;
    double d;
};

// Turns a cell into an int or a double. Integer text without leading digits gives 0, as strtol
// does.
CellValue ParseCell(const char* cell, int width, const Column& column) {
    // A full cell has no terminator of its own.
    char text[16] = {};
    // At most 15 characters are copied, so the last byte stays zero as the terminator. The widest
    // cell in these tables has 10.
    std::memcpy(text, cell, static_cast<size_t>(std::min(width, 15)));
    CellValue v;
    if (column.ints) {
        long n = std::strtol(text, nullptr, 10);
        // The lower limit is -INT_MAX, not INT_MIN, so that the magnitude also fits an int.
        n = std::clamp(n, static_cast<long>(-INT_MAX), static_cast<long>(INT_MAX));
        v.i = static_cast<int>(column.absolute ? std::labs(n) : n);
    } else {
        const double d = qx::StrtodC(text, nullptr);
        v.d = column.absolute ? std::fabs(d) : d;
    }
    return v;
}

// Reports error code (text/errors.h) with its text, formatted with the arguments.
template <typename... Args>
void Report(ErrorReportProc report, void* context, ErrorCode code, Args... args) {
    // The callback is optional; without one the readers still fail, but silently.
    if (!report)
        return;
    const char* text = qx::tabread::Strings().Get(qx::ErrorTextId(code));
    // Without arguments the text is passed on unformatted. A formatted text lives only for the
    // duration of the callback, which must copy it to keep it.
    if constexpr (sizeof...(Args) == 0)
        report(code, text, context);
    else
        report(code, qx::FormatC(text, args...).c_str(), context);
}

// Empty is the normal end of a table whose rows are counted by their content; the node tables
// never produce it.
enum class RowOutcome { Read, Empty, OutOfMemory };

// Reads one row through the range check into the column arrays.
class RowReader {
public:
    RowReader(CellCheckProc check, ErrorReportProc report, void* context)
        : m_check(check), m_report(report), m_context(context) {}

    // Works in two passes: the first parses the whole row, the second checks and stores it. An
    // empty cell met in the first pass thus leaves the column arrays untouched, and they stay
    // equally long. rowOrNode is only the label given to the range check: a row number for pipes
    // and diameters, a node number for nodes.
    RowOutcome Read(const Geometry& g, int row, int rowOrNode, std::span<const Column> columns,
                    bool stopAtEmptyCell) {
        const char* cell = g.data + static_cast<ptrdiff_t>(row) * g.RowBytes();
        // Room for eight columns; the widest list here has five. A longer column list would need a
        // larger array.
        CellValue values[8];
        for (size_t c = 0; c < columns.size(); ++c) {
            // One empty cell is enough to drop the whole row, even if the cells before it are
            // filled.
            if (stopAtEmptyCell && CellEmpty(cell, g.widths[c]))
                return RowOutcome::Empty;
            values[c] = ParseCell(cell, g.widths[c], columns[c]);
            cell += g.widths[c];
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            const Column& column = columns[c];
            // The range check gets the address of the parsed value, an int or a double according
            // to the column. The value is stored after the call, so a change made through the
            // pointer is kept.
            void* value = column.ints ? static_cast<void*>(&values[c].i) : &values[c].d;
            int code = 0;
            const char* text = "";
            // A rejected cell does not stop the reading. Its value is stored all the same and the
            // remaining cells are checked, so one run reports every bad cell; the flag then makes
            // the whole read fail. Without a check every value is accepted.
            if (m_check && !m_check(rowOrNode, column.code, value, &code, &text, m_context)) {
                if (m_report)
                    m_report(code, text ? text : "", m_context);
                m_allAccepted = false;
            }
            // Turns a failed allocation into a return value. The columns before this one already
            // have their new entry by then, so the arrays may differ in length.
            try {
                if (column.ints)
                    column.ints->push_back(values[c].i);
                else
                    column.doubles->push_back(values[c].d);
            } catch (const std::bad_alloc&) {
                return RowOutcome::OutOfMemory;
            }
        }
        return RowOutcome::Read;
    }

    bool AllAccepted() const { return m_allAccepted; }

private:
    CellCheckProc m_check;
    ErrorReportProc m_report;
    void* m_context;
    bool m_allAccepted = true;
};

// Removes the values of the previous read. Only the listed columns are cleared, so a table without
// flows leaves g_flow as it was.
void Empty(std::span<const Column> columns) {
    for (const Column& c : columns) {
        if (c.ints)
            c.ints->clear();
        else
            c.doubles->clear();
    }
}

// Reads rows until the first empty cell; the number of complete rows, or -1 when a
// rejected cell makes the reader fail.
int ReadRowTable(const Geometry& g, std::span<const Column> columns, CellCheckProc check,
                 ErrorReportProc report, void* context, ErrorCode memoryCode) {
    // Needed because the rows are appended; without it the values of the last read would stand in
    // front.
    Empty(columns);
    RowReader reader(check, report, context);
    int count = 0;
    for (int r = 0; r < g.rows; ++r) {
        // Rows are labelled from 1, as in the reports.
        const RowOutcome outcome = reader.Read(g, r, r + 1, columns, true);
        // Rows after a gap are not read: with rows 1, 2 and 4 filled, the count is 2.
        if (outcome == RowOutcome::Empty)
            break;
        if (outcome == RowOutcome::OutOfMemory) {
            Report(report, context, memoryCode);
            break;
        }
        count = r + 1;
    }
    // -1 keeps a rejected cell apart from an empty table, which gives 0. The callers report only
    // the empty table, since the check has already reported the cell.
    return reader.AllAccepted() ? count : -1;
}

} // namespace

// Reads the diameter table and returns its row count, or 0 after any failure, with the caller's
// pointers then untouched. The validations run in stages, each reporting all its faults before it
// ends the read. The arrays belong to the library and hold until the next call, which clears and
// refills them.
int rtable(double** diameter, double** cost, double** minVelocity, double** maxVelocity,
           double** roughness, CellCheckProc check, ErrorReportProc report, void* context) {
    const Geometry g{InqDataTubes(nullptr), InqMaxRowsTubes(), InqColumnsTubes(), InqBytesTubes()};
    const Column columns[] = {
        {QX_COL_DIAMETER, nullptr, &g_diameter, true},
        {QX_COL_COST, nullptr, &g_cost, true},
        {QX_COL_MIN_VELOCITY, nullptr, &g_minVelocity, true},
        {QX_COL_MAX_VELOCITY, nullptr, &g_maxVelocity, true},
        {QX_COL_ROUGHNESS, nullptr, &g_roughness, true},
    };
    const int n = ReadRowTable(g, columns, check, report, context, qx::ERR_DIAMETERS_MEMORY);
    if (n < 0)
        return 0;
    if (n == 0) {
        Report(report, context, qx::ERR_DIAMETERS_EMPTY);
        return 0;
    }
    // Compares every pair, since the rows may come in any order. The gap applies to the values as
    // typed, so this must come before the conversion from mm.
    bool ok = true;
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (std::fabs(g_diameter[j] - g_diameter[k]) < kDiameterGap) {
                Report(report, context, qx::ERR_DIAMETERS_CLOSE, j + 1, k + 1, kDiameterGap);
                ok = false;
            }
    if (!ok)
        return 0;
    // The same pairwise test for the costs, reached only when all diameters are far enough apart.
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k)
            if (std::fabs(g_cost[j] - g_cost[k]) < kCostGap) {
                Report(report, context, qx::ERR_COSTS_CLOSE, j + 1, k + 1, kCostGap);
                ok = false;
            }
    if (!ok)
        return 0;
    for (int i = 0; i < n; ++i) {
        g_diameter[i] /= kFromMilli;
        g_roughness[i] /= kFromMilli;
        // Equal limits are refused too: a minimum of 0.5 with a maximum of 0.5 leaves no range.
        if (g_maxVelocity[i] <= g_minVelocity[i]) {
            Report(report, context, qx::ERR_VELOCITIES, i + 1);
            ok = false;
        }
    }
    if (!ok)
        return 0;
    *diameter = g_diameter.data();
    *cost = g_cost.data();
    *minVelocity = g_minVelocity.data();
    *maxVelocity = g_maxVelocity.data();
    *roughness = g_roughness.data();
    return n;
}

namespace {

// Reads either pipe table and runs the validations common to both.
int ReadPipes(const Geometry& g, bool withFlow, CellCheckProc check, ErrorReportProc report,
              void* context) {
    const Column columns[] = {
        {QX_COL_FIRST_NODE, &g_firstNode, nullptr, true},
        {QX_COL_SECOND_NODE, &g_secondNode, nullptr, true},
        {QX_COL_LENGTH, nullptr, &g_length, true},
        {QX_COL_FLOW, nullptr, &g_flow, true},
    };
    // The flow is the last entry, so a span of three leaves it out and still matches the widths of
    // the smaller table. The magnitude is kept in all columns: -7 is read as node 7.
    const int n = ReadRowTable(g, std::span(columns, withFlow ? 4 : 3), check, report, context,
                               qx::ERR_PIPES_MEMORY);
    if (n < 0)
        return 0;
    if (n == 0) {
        Report(report, context, qx::ERR_PIPES_EMPTY);
        return 0;
    }
    bool ok = true;
    // A pipe must join two different nodes. Every such row is reported before the read fails.
    for (int i = 0; i < n; ++i)
        if (g_firstNode[i] == g_secondNode[i]) {
            Report(report, context, qx::ERR_PIPE_SAME_NODES, i + 1, g_firstNode[i],
                   g_secondNode[i]);
            ok = false;
        }
    if (!ok)
        return 0;
    // Node 1 is the tank. At least one pipe must end there, at either end; whether the remaining
    // pipes connect to it is not examined here.
    bool touchesTank = false;
    for (int i = 0; i < n; ++i)
        touchesTank = touchesTank || g_firstNode[i] == 1 || g_secondNode[i] == 1;
    if (!touchesTank) {
        Report(report, context, qx::ERR_NO_NODE_1);
        return 0;
    }
    // Converted last, so the range check and the reports see the flow in l/s as typed.
    if (withFlow)
        for (int i = 0; i < n; ++i)
            g_flow[i] /= kFromMilli;
    return n;
}

} // namespace

// Returns the number of pipes, or 0 with the pointers untouched. The arrays are those raaaa1 fills
// as well, so a call to either one replaces the results of the other.
int raaa1(int** firstNode, int** secondNode, double** length, CellCheckProc check,
          ErrorReportProc report, void* context) {
    const Geometry g{InqDataElems(nullptr), InqMaxRowsElems(), InqColumnsElems(), InqBytesElems()};
    const int n = ReadPipes(g, false, check, report, context);
    if (n == 0)
        return 0;
    *firstNode = g_firstNode.data();
    *secondNode = g_secondNode.data();
    *length = g_length.data();
    return n;
}

// As raaa1, for the table with flows; entry i of the four arrays describes one pipe.
int raaaa1(int** firstNode, int** secondNode, double** length, double** flow, CellCheckProc check,
           ErrorReportProc report, void* context) {
    const Geometry g{InqDataElems1(nullptr), InqMaxRowsElems1(), InqColumnsElems1(),
                     InqBytesElems1()};
    const int n = ReadPipes(g, true, check, report, context);
    if (n == 0)
        return 0;
    *firstNode = g_firstNode.data();
    *secondNode = g_secondNode.data();
    *length = g_length.data();
    *flow = g_flow.data();
    return n;
}

namespace {

// Reads one row per node other than node 1, labelled by the node row index, and validates.
bool ReadNodes(const Geometry& g, const int32_t* index, const int* nodeList, int nodeCount,
               bool probabilistic, CellCheckProc check, ErrorReportProc report, void* context) {
    const Column columns[] = {
        {QX_COL_DEMAND, nullptr, &g_demand, true},
        {QX_COL_MIN_PRESSURE, nullptr, &g_minPressure, false},
        {QX_COL_GROUND, nullptr, &g_ground, false},
        {QX_COL_CONSTRAINT, &g_constraint, nullptr, false},
    };
    // Skipping the first entry drops the demand and leaves pressure, ground and constraint, the
    // order of kNodes1Widths.
    const std::span<const Column> used =
        probabilistic ? std::span(columns + 1, 3) : std::span(columns, 4);
    // Cleared before anything can fail, so a refused list also invalidates the arrays of the last
    // read.
    Empty(used);
    // Must run before the rows are read, because index supplies their labels. For the nodes 3, 1
    // and 2 it stores 2 and 3, and rows becomes 3 - 1 = 2. The caller must pass the index of the
    // same table that probabilistic selects.
    PutNodeIndex(nodeList, nodeCount, probabilistic ? 1 : 0);
    // One row for every node of the list but the tank. A list that does not fit is refused,
    // never cut: the nodes left out would read as zeros.
    const int rows = std::max(0, nodeCount - 1);
    if (rows > g.rows) {
        Report(report, context, qx::ERR_TOO_MANY_NODES, g.rows);
        return false;
    }
    RowReader reader(check, report, context);
    for (int r = 0; r < rows; ++r) {
        // Empty cells do not end this table, as the node list fixes the number of rows. They are
        // parsed like any other, so an unset constraint byte reads as 0.
        if (reader.Read(g, r, index[r], used, false) == RowOutcome::OutOfMemory) {
            Report(report, context, qx::ERR_NODES_MEMORY);
            return false;
        }
    }
    // Checked after the loop, so the bad cells of all nodes are reported together.
    if (!reader.AllAccepted())
        return false;
    bool ok = true;
    // Equal values pass; only a ground strictly above the pressure height is refused, and the
    // report names the node, not the row.
    for (int r = 0; r < rows; ++r)
        if (g_ground[r] > g_minPressure[r]) {
            Report(report, context, qx::ERR_GROUND_ABOVE_PRESSURE, index[r], g_minPressure[r],
                   g_ground[r]);
            ok = false;
        }
    if (!ok)
        return false;
    // Only the table with demands filled g_demand in this call. Dividing otherwise would scale the
    // values of an earlier read once more.
    if (!probabilistic)
        for (double& d : g_demand)
            d /= kFromMilli;
    return true;
}

} // namespace

// Returns 1 or 0, not a count: the arrays have nodeCount - 1 entries, in the order of
// InqIndexNodes, which is ascending by node number and not that of nodeList.
int rbbb1(const int* nodeList, int nodeCount, double** demand, double** minPressure,
          double** ground, int** constraint, CellCheckProc check, ErrorReportProc report,
          void* context) {
    const Geometry g{InqDataNodes(nullptr), InqMaxRowsNodes(), InqColumnsNodes(), InqBytesNodes()};
    if (!ReadNodes(g, InqIndexNodes(), nodeList, nodeCount, false, check, report, context))
        return 0;
    *demand = g_demand.data();
    *minPressure = g_minPressure.data();
    *ground = g_ground.data();
    *constraint = g_constraint.data();
    return 1;
}

// As rbbb1 without the demands, ordered by InqIndexNodes1. It refills the pressure, ground and
// constraint arrays that rbbb1 hands out.
int rbbbb1(const int* nodeList, int nodeCount, double** minPressure, double** ground,
           int** constraint, CellCheckProc check, ErrorReportProc report, void* context) {
    const Geometry g{InqDataNodes1(nullptr), InqMaxRowsNodes1(), InqColumnsNodes1(),
                     InqBytesNodes1()};
    if (!ReadNodes(g, InqIndexNodes1(), nodeList, nodeCount, true, check, report, context))
        return 0;
    *minPressure = g_minPressure.data();
    *ground = g_ground.data();
    *constraint = g_constraint.data();
    return 1;
}
