// Numbers of the sizing engine's and the characteristic's texts.
#pragma once

#include "text/string_table.h"

namespace qx {

// The program's own numbers (the node heads and the captions of the two runs), then the texts
// that have none of their own in the program's table.
#define QX_SIZING_TEXT_IDS(X)                                                                      \
    X(IDS_HEADS, 2048)                                                                             \
    X(IDS_HEADS_OK, 2049)                                                                          \
    X(IDS_SIZING_CAPTION, 2052) /* %g the tank elevation */                                        \
    X(IDS_HEADS_AGAIN, 2059)                                                                       \
    X(IDS_HEADS_AGAIN_OK, 2060)                                                                    \
    X(IDS_CHARACTERISTIC_CAPTION, 2114)                                                            \
    X(IDS_SIMPLEX_VECTORS, 2200)                                                                   \
    X(IDS_SIMPLEX_VECTORS_OK, 2201)                                                                \
    X(IDS_AVAILABLE_HEADS, 2202)                                                                   \
    X(IDS_AVAILABLE_HEADS_OK, 2203)                                                                \
    X(IDS_PREPARE_SIMPLEX, 2204)                                                                   \
    X(IDS_PREPARE_SIMPLEX_OK, 2205)                                                                \
    X(IDS_CORRECT_LENGTHS, 2206)                                                                   \
    X(IDS_CORRECT_LENGTHS_OK, 2207)                                                                \
    X(IDS_SIMPLEX, 2208)                                                                           \
    X(IDS_SIMPLEX_OK, 2209)                                                                        \
    X(IDS_COST_LINE, 2210)                                                                         \
    X(IDS_INTERMEDIATE_NODES, 2211)                                                                \
    X(IDS_INTERMEDIATE_NODES_OK, 2212)                                                             \
    X(IDS_NODES_REJECTED, 2213)                                                                    \
    X(IDS_NODE_REJECTED, 2214)                                                                     \
    X(IDS_RESULTS_FILE_UNUSABLE, 2215)                                                             \
    X(IDS_CHARACTERISTIC, 2250)                                                                    \
    X(IDS_CHARACTERISTIC_OK, 2251)                                                                 \
    X(IDS_CHARACTERISTIC_POINT, 2252)                                                              \
    X(IDS_OPERATION_CAPTION, 2260)                                                                 \
    X(IDS_OPERATION, 2261)                                                                         \
    X(IDS_OPERATION_PROGRESS, 2262) /* configurations done, of */                                  \
    X(IDS_OPERATION_OK, 2263)                                                                      \
    X(IDS_OPERATION_REFUSED, 2264) /* the reason */                                                \
    X(IDS_OPERATION_TITLE, 2265)                                                                   \
    X(IDS_OPERATION_SUMMARY, 2266) /* configurations, share satisfied */                           \
    X(IDS_OPERATION_HEADING, 2267)                                                                 \
    X(IDS_OPERATION_UNITS, 2268)
// The list macro is passed by name, without parentheses, so it is not expanded here but can be
// applied to an X of the receiver's choosing, which gets one name and number per row, such as
// IDS_HEADS and 2048. The names are then used unqualified as the keys of kEntries, so a row added
// to the list needs a row with both texts there too. Numbers are written out, so inserting a row
// shifts no other. Notes inside the list must be block comments: its lines are joined before
// comments are removed, and a line comment would swallow every later row.
QX_TEXT_IDS(SizingTextId, QX_SIZING_TEXT_IDS);

} // namespace qx
