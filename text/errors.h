// Every error code of the error list, in one table: the code, the part of the study it
// concerns, and its text (a numbered entry of the string table of the library that reports
// it: tabread's own, or the program's). Whoever reports an error names its code and takes
// the text from here; the help's error topics (context kErrorHelpBase + code, one page per
// row) and the tests read the same table.
//
//     X(name, code, area, table, text id)
#pragma once

#include <cstdint>
#include <iterator>

namespace qx {

#define QX_ERRORS(X)                                                                               \
    X(ERR_DIAMETERS_MEMORY, 101, Diameters, Tabread, 1002)                                         \
    X(ERR_DIAMETERS_EMPTY, 102, Diameters, Tabread, 1001)                                          \
    X(ERR_DIAMETERS_CLOSE, 103, Diameters, Tabread, 1003) /* rows, the least gap */                \
    X(ERR_COSTS_CLOSE, 104, Diameters, Tabread, 1004)     /* rows, the least gap */                \
    X(ERR_VELOCITIES, 105, Diameters, Tabread, 1005)      /* the row */                            \
    X(ERR_ROUGHNESS_RANGE, 106, Diameters, Program, 2130) /* row, value, bounds */                 \
    X(ERR_DIAMETER_RANGE, 107, Diameters, Program, 2143)  /* likewise */                           \
    X(ERR_COST_RANGE, 108, Diameters, Program, 2144)      /* likewise */                           \
    X(ERR_VELOCITY_RANGE, 109, Diameters, Program, 2145)  /* likewise */                           \
    X(ERR_HW_C_RANGE, 110, Diameters, Program, 2151)      /* likewise */                           \
    X(ERR_PIPES_MEMORY, 201, Pipes, Tabread, 1006)                                                 \
    X(ERR_PIPES_EMPTY, 202, Pipes, Tabread, 1007)                                                  \
    X(ERR_PIPE_SAME_NODES, 203, Pipes, Tabread, 1008) /* the pipe, its nodes */                    \
    X(ERR_NO_NODE_1, 204, Pipes, Tabread, 1009)                                                    \
    X(ERR_BAD_NODE_NUMBER, 205, Pipes, Program, 2009)     /* the row, the node */                  \
    X(ERR_LENGTH_RANGE, 206, Pipes, Program, 2146)        /* row, value, bounds */                 \
    X(ERR_PIPE_FLOW_RANGE, 207, Pipes, Program, 2147)     /* likewise */                           \
    X(ERR_NODE_ABOVE_LIMIT, 301, Topology, Program, 2006) /* the highest node number */            \
    X(ERR_LOOSE_PIPE, 302, Topology, Program, 2007)       /* the pipe */                           \
    X(ERR_NODES_MEMORY, 401, Nodes, Tabread, 1010)                                                 \
    X(ERR_GROUND_ABOVE_PRESSURE, 402, Nodes, Tabread, 1011) /* node, pressure, ground */           \
    X(ERR_BAD_CONSTRAINT, 403, Nodes, Program, 2015)        /* the node */                         \
    X(ERR_DEMAND_RANGE, 404, Nodes, Program, 2148)          /* node, value, bounds */              \
    X(ERR_PRESSURE_RANGE, 405, Nodes, Program, 2149)        /* likewise */                         \
    X(ERR_GROUND_RANGE, 406, Nodes, Program, 2150)          /* likewise */                         \
    X(ERR_TOO_MANY_NODES, 407, Nodes, Tabread, 1012)        /* the most nodes */                   \
    X(ERR_NO_CANDIDATE, 501, Candidates, Program, 2020)     /* the pipe, its flow */               \
    X(ERR_CANDIDATE_MEMORY, 502, Candidates, Program, 2022)                                        \
    X(ERR_NO_CLASS, 503, Candidates, Program, 2400)  /* pipe, static head, highest rating */       \
    X(ERR_NODE_REJECTED, 601, Sizing, Program, 2214) /* node, heads, ground */                     \
    X(ERR_ENGINE_FAULT, 701, Sizing, Program, 2022)  /* or the floating-point fault's own text */  \
    X(ERR_RESULTS_FILE, 702, Sizing, Program, 2215)  /* the file */

// The part of the study an error concerns, as the help groups them.
enum class ErrorArea { Diameters, Pipes, Topology, Nodes, Candidates, Sizing };

// The string table that holds an error's text.
enum class ErrorTextTable { Tabread, Program };

#define QX_ERROR_ENUMERATOR(name, code, area, table, text) name = (code),
enum ErrorCode : int { QX_ERRORS(QX_ERROR_ENUMERATOR) };
#undef QX_ERROR_ENUMERATOR

// The help of an error is the topic with this context number plus the error's code.
constexpr uint32_t kErrorHelpBase = 0x30000;

struct ErrorRecord {
    ErrorCode code;
    ErrorArea area;
    ErrorTextTable table;
    int textId;
    uint32_t HelpContext() const { return kErrorHelpBase + static_cast<uint32_t>(code); }
};

#define QX_ERROR_RECORD(name, code, area, table, text)                                             \
    {name, ErrorArea::area, ErrorTextTable::table, text},
inline constexpr ErrorRecord kErrors[] = {QX_ERRORS(QX_ERROR_RECORD)};
#undef QX_ERROR_RECORD

// The record of code; none for a code the table does not hold.
constexpr const ErrorRecord* FindError(int code) {
    for (const ErrorRecord& e : kErrors)
        if (e.code == code)
            return &e;
    return nullptr;
}

// The text id of an error of the table.
constexpr int ErrorTextId(ErrorCode code) {
    return FindError(code)->textId;
}

} // namespace qx
