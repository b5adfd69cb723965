// The tabread library's string table.
#pragma once

#include "text/string_table.h"

namespace qx::tabread {

#define QX_TABREAD_TEXT_IDS(X)                                                                     \
    X(IDS_DIAMETERS_EMPTY, 1001)                                                                   \
    X(IDS_DIAMETERS_MEMORY, 1002)                                                                  \
    X(IDS_DIAMETERS_CLOSE, 1003) /* %d and %d the rows, %.0f the least gap */                      \
    X(IDS_COSTS_CLOSE, 1004)     /* %d and %d the rows, %.2f the least gap */                      \
    X(IDS_VELOCITIES, 1005)      /* %d the row */                                                  \
    X(IDS_PIPES_MEMORY, 1006)                                                                      \
    X(IDS_PIPES_EMPTY, 1007)                                                                       \
    X(IDS_PIPE_SAME_NODES, 1008) /* %d the pipe, %d and %d its nodes */                            \
    X(IDS_NO_NODE_1, 1009)                                                                         \
    X(IDS_NODES_MEMORY, 1010)                                                                      \
    X(IDS_GROUND_ABOVE_PRESSURE, 1011) /* %d the node, the pressure and the ground */              \
    X(IDS_TOO_MANY_NODES, 1012)        /* %d the most nodes */
QX_TEXT_IDS(StringId, QX_TABREAD_TEXT_IDS);

const StringTable& Strings();

} // namespace qx::tabread
