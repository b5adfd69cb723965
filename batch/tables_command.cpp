// qxbatch tables: the geometry of the five study tables, straight from the support library.
#include <cstdio>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "support/support.h"

namespace qx::batch {

// Prints one line per study table: its name, content, row and column counts, byte size and the
// width of each cell. A local array pairs each table's labels with its query functions, so one
// loop serves them all, and a further table needs only another entry. The command arguments are
// not used.
int RunTables(const Arguments&) {
    struct Row {
        const char* stem;
        const char* content;
        char* (*data)(int32_t*);
        const int32_t* (*widths)();
        int32_t (*columns)();
        int32_t (*rows)();
    };
    const Row tables[] = {
        {"Tubes", "diameter catalogue", InqDataTubes, InqBytesTubes, InqColumnsTubes,
         InqMaxRowsTubes},
        {"Elems", "pipes, cumulative", InqDataElems, InqBytesElems, InqColumnsElems,
         InqMaxRowsElems},
        {"Elems1", "pipes, probabilistic", InqDataElems1, InqBytesElems1, InqColumnsElems1,
         InqMaxRowsElems1},
        {"Nodes", "nodes, cumulative", InqDataNodes, InqBytesNodes, InqColumnsNodes,
         InqMaxRowsNodes},
        {"Nodes1", "nodes, probabilistic", InqDataNodes1, InqBytesNodes1, InqColumnsNodes1,
         InqMaxRowsNodes1},
    };
    PrintOut("%-7s %-21s %5s %8s %7s  %s\n", "table", "content", "rows", "columns", "bytes",
             "cell widths");
    for (const Row& t : tables) {
        int32_t bytes = 0;
        // Called for the size it writes through the pointer; the returned address is not used.
        t.data(&bytes);
        PrintOut("%-7s %-21s %5d %8d %7d  ", t.stem, t.content, t.rows(), t.columns(), bytes);
        // The separator goes before each width but the first, so widths 4, 8 and 2 print as "4, 8,
        // 2".
        for (int32_t c = 0; c < t.columns(); ++c)
            PrintOut(c ? ", %d" : "%d", t.widths()[c]);
        PrintOut("\n");
    }
    return kExitSuccess;
}

} // namespace qx::batch
