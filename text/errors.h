// Every error code of the error list, in one table: the code, the part of the study it
// concerns, and its text (a numbered entry of the string table of the library that reports
// it: tabread's own, or the program's). Whoever reports an error names its code and takes
// the text from here; the help's error topics (context kErrorHelpBase + code, one page per
// row) and the tests read the same table.
//
//     X(name, code, area, table, text id, what its first numbers are)
#pragma once

#include <cstdint>
#include <iterator>

namespace qx {

#define QX_ERRORS(X)                                                                               \
    X(ERR_DIAMETERS_MEMORY, 101, Diameters, Tabread, 1002, None)                                   \
    X(ERR_DIAMETERS_EMPTY, 102, Diameters, Tabread, 1001, None)                                    \
    X(ERR_DIAMETERS_CLOSE, 103, Diameters, Tabread, 1003, None) /* rows, the least gap */          \
    X(ERR_COSTS_CLOSE, 104, Diameters, Tabread, 1004, None)     /* rows, the least gap */          \
    X(ERR_VELOCITIES, 105, Diameters, Tabread, 1005, None)      /* the row */                      \
    X(ERR_ROUGHNESS_RANGE, 106, Diameters, Program, 2130, None) /* row, value, bounds */           \
    X(ERR_DIAMETER_RANGE, 107, Diameters, Program, 2143, None)  /* likewise */                     \
    X(ERR_COST_RANGE, 108, Diameters, Program, 2144, None)      /* likewise */                     \
    X(ERR_VELOCITY_RANGE, 109, Diameters, Program, 2145, None)  /* likewise */                     \
    X(ERR_HW_C_RANGE, 110, Diameters, Program, 2151, None)      /* likewise */                     \
    X(ERR_CLASS_BORE, 111, Diameters, Program, 2158, None)      /* class, value, bounds */         \
    X(ERR_CLASS_RATING, 112, Diameters, Program, 2159, None)    /* likewise */                     \
    X(ERR_CLASS_COST, 113, Diameters, Program, 2160, None)      /* likewise */                     \
    X(ERR_CLASS_NO_SIZE, 114, Diameters, Program, 2161, None)   /* class, nominal size */          \
    X(ERR_CLASS_COUNT, 115, Diameters, Program, 2162, None)     /* nominal size, the most */       \
    X(ERR_CLASS_RATINGS, 116, Diameters, Program, 2163, None)   /* classes, nominal size */        \
    X(ERR_CLASS_COSTS, 117, Diameters, Program, 2164, None)     /* classes, the least gap */       \
    X(ERR_CLASS_SIZE_COST, 118, Diameters, Program, 2165, None) /* class, gap, table row */        \
    X(ERR_PIPES_MEMORY, 201, Pipes, Tabread, 1006, None)                                           \
    X(ERR_PIPES_EMPTY, 202, Pipes, Tabread, 1007, None)                                            \
    X(ERR_PIPE_SAME_NODES, 203, Pipes, Tabread, 1008, PipeNodes) /* the pipe, its nodes */         \
    X(ERR_NO_NODE_1, 204, Pipes, Tabread, 1009, None)                                              \
    X(ERR_BAD_NODE_NUMBER, 205, Pipes, Program, 2009, PipeNode) /* the row, the node */            \
    X(ERR_LENGTH_RANGE, 206, Pipes, Program, 2146, Pipe)        /* row, value, bounds */           \
    X(ERR_PIPE_FLOW_RANGE, 207, Pipes, Program, 2147, Pipe)     /* likewise */                     \
    X(ERR_NODE_ABOVE_LIMIT, 301, Topology, Program, 2006, None) /* the highest node number */      \
    X(ERR_LOOSE_PIPE, 302, Topology, Program, 2007, Pipe)       /* the pipe */                     \
    X(ERR_NODES_MEMORY, 401, Nodes, Tabread, 1010, None)                                           \
    X(ERR_GROUND_ABOVE_PRESSURE, 402, Nodes, Tabread, 1011, Node) /* node, pressure, ground */     \
    X(ERR_BAD_CONSTRAINT, 403, Nodes, Program, 2015, Node)        /* the node */                   \
    X(ERR_DEMAND_RANGE, 404, Nodes, Program, 2148, Node)          /* node, value, bounds */        \
    X(ERR_PRESSURE_RANGE, 405, Nodes, Program, 2149, Node)        /* likewise */                   \
    X(ERR_GROUND_RANGE, 406, Nodes, Program, 2150, Node)          /* likewise */                   \
    X(ERR_TOO_MANY_NODES, 407, Nodes, Tabread, 1012, None)        /* the most nodes */             \
    X(ERR_NO_CANDIDATE, 501, Candidates, Program, 2020, Pipe)     /* the pipe, its flow */         \
    X(ERR_CANDIDATE_MEMORY, 502, Candidates, Program, 2022, None)                                  \
    X(ERR_NO_CLASS, 503, Candidates, Program, 2400, Pipe)  /* pipe, static head, highest rating */ \
    X(ERR_NODE_REJECTED, 601, Sizing, Program, 2214, Node) /* node, heads, ground */               \
    X(ERR_ENGINE_FAULT, 701, Sizing, Program, 2022,                                                \
      None) /* or the floating-point fault's own text */                                           \
    X(ERR_RESULTS_FILE, 702, Sizing, Program, 2215, None) /* the file */

// The part of the study an error concerns, as the help groups them.
enum class ErrorArea { Diameters, Pipes, Topology, Nodes, Candidates, Sizing };

// What the first whole numbers of an error's text are (the table row of a pipe is its
// number), so that the network's own IDs can be shown beside them.
enum class ErrorNumbers { None, Pipe, Node, PipeNode, PipeNodes };

// The string table that holds an error's text.
enum class ErrorTextTable { Tabread, Program };

#define QX_ERROR_ENUMERATOR(name, code, area, table, text, numbers) name = (code),
enum ErrorCode : int { QX_ERRORS(QX_ERROR_ENUMERATOR) };
#undef QX_ERROR_ENUMERATOR

// The help of an error is the topic with this context number plus the error's code.
constexpr uint32_t kErrorHelpBase = 0x30000;

struct ErrorRecord {
    ErrorCode code;
    ErrorArea area;
    ErrorTextTable table;
    int textId;
    ErrorNumbers numbers;
    uint32_t HelpContext() const { return kErrorHelpBase + static_cast<uint32_t>(code); }
};

#define QX_ERROR_RECORD(name, code, area, table, text, numbers)                                    \
    {name, ErrorArea::area, ErrorTextTable::table, text, ErrorNumbers::numbers},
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
