// Numbers of the network check's texts.
#pragma once

#include "text/string_table.h"

namespace qx {

// The abort and memory lines of every engine are in the check's part of the table too
// (IDS_ABORT, IDS_OUT_OF_MEMORY in study/strings.h).
#define QX_CHECK_TEXT_IDS(X)                                                                       \
    X(IDS_BASE_TREE, 2004) /* the base-tree dialog's caption */                                    \
    X(IDS_TOPOLOGY, 2005)                                                                          \
    X(IDS_NODE_ABOVE_LIMIT, 2006)                                                                  \
    X(IDS_LOOSE_PIPE, 2007)                                                                        \
    X(IDS_LOOSE_PIPES, 2008)                                                                       \
    X(IDS_PHYSICAL_ENDS, 2010)                                                                     \
    X(IDS_PHYSICAL_ENDS_COUNT, 2012)                                                               \
    X(IDS_ACCOUNTING_ENDS, 2013)                                                                   \
    X(IDS_ACCOUNTING_ENDS_COUNT, 2014)                                                             \
    X(IDS_PATH_CODES, 2016)                                                                        \
    X(IDS_DESIGN_FLOWS, 2017)                                                                      \
    X(IDS_CORRECT_FLOWS, 2018)                                                                     \
    X(IDS_DIAMETER_CHECK, 2019)                                                                    \
    X(IDS_NO_VELOCITY_FIT, 2020)                                                                   \
    X(IDS_VELOCITY_FAILED, 2021)                                                                   \
    X(IDS_RANKING, 2023)                                                                           \
    X(IDS_NETWORK_CHECK, 2024) /* the check dialog's caption */                                    \
    X(IDS_PATH_CODES_OK, 2025)                                                                     \
    X(IDS_DESIGN_FLOWS_OK, 2026)                                                                   \
    X(IDS_CORRECT_FLOWS_OK, 2027)                                                                  \
    X(IDS_DIAMETER_CHECK_OK, 2028)                                                                 \
    X(IDS_RANKING_OK, 2029)                                                                        \
    X(IDS_NO_CLASS, 2400) /* %d the pipe, %.2f its static head, %.2f the highest rating */
QX_TEXT_IDS(CheckTextId, QX_CHECK_TEXT_IDS);

} // namespace qx
