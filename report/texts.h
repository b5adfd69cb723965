// Numbers of the report's texts that have none of their own in the program's table.
#pragma once

#include "text/string_table.h"

namespace qx {

// Each entry pairs a name with its number, and whoever expands the list supplies X, so names and
// numbers are written only once. The numbers must stay distinct, and they are not in ascending
// order: 2309 follows 2319, and 2305 to 2307 come after 2363, so search the whole list before
// taking a free one. A new text also needs its format in kEntries. Every line but the last must
// end in the backslash, and remarks must be of the block kind: lines are joined before comments
// are removed, so a line comment would swallow the rest of the list.
#define QX_REPORT_TEXT_IDS(X)                                                                      \
    X(IDS_REPORT_IMPRINT1, 2080) /* the three imprint lines of the header */                       \
    X(IDS_REPORT_IMPRINT2, 2081)                                                                   \
    X(IDS_REPORT_IMPRINT3, 2082)                                                                   \
    X(IDS_REPORT_PRINTING, 2300)                                                                   \
    X(IDS_REPORT_PRINTING_OK, 2301)                                                                \
    X(IDS_REPORT_DISK_FULL, 2302)                                                                  \
    X(IDS_REPORT_STUDY, 2303)                                                                      \
    X(IDS_REPORT_FILE, 2304)                                                                       \
    X(IDS_REPORT_CATALOGUE_TITLE, 2310)                                                            \
    X(IDS_REPORT_CATALOGUE_HEADINGS, 2311)                                                         \
    X(IDS_REPORT_CATALOGUE_UNITS, 2312)                                                            \
    X(IDS_REPORT_CATALOGUE_ROW, 2313)                                                              \
    X(IDS_REPORT_ASSUMPTIONS_TITLE, 2314)                                                          \
    X(IDS_REPORT_FRICTION_LAW, 2315)                                                               \
    X(IDS_REPORT_VISCOSITY, 2316)                                                                  \
    X(IDS_REPORT_LOCAL_LOSSES, 2317)                                                               \
    X(IDS_REPORT_FRICTION_LAW_HW, 2318)                                                            \
    X(IDS_REPORT_CATALOGUE_HEADINGS_HW, 2319)                                                      \
    X(IDS_REPORT_CATALOGUE_UNITS_HW, 2309)                                                         \
    X(IDS_REPORT_ECONOMIC_TITLE, 2320)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM1, 2321)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM2, 2322)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM3, 2323)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM4, 2324)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM5, 2325)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM6, 2326)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM7, 2327)                                                             \
    X(IDS_REPORT_ECONOMIC_POWER_COST, 2328)                                                        \
    X(IDS_REPORT_ECONOMIC_ITEM8, 2329)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM9, 2330)                                                             \
    X(IDS_REPORT_ECONOMIC_ITEM10, 2331)                                                            \
    X(IDS_REPORT_ECONOMIC_ITEM11, 2332)                                                            \
    X(IDS_REPORT_ECONOMIC_ITEM12, 2333)                                                            \
    X(IDS_REPORT_ECONOMIC_ITEM13, 2334)                                                            \
    X(IDS_REPORT_ECONOMIC_ITEM14, 2335)                                                            \
    X(IDS_REPORT_CHARACTERISTIC_TITLE, 2340)                                                       \
    X(IDS_REPORT_CHARACTERISTIC_HEADINGS_PW, 2341)                                                 \
    X(IDS_REPORT_CHARACTERISTIC_UNITS_PW, 2342)                                                    \
    X(IDS_REPORT_CHARACTERISTIC_POINT_PW, 2343)                                                    \
    X(IDS_REPORT_CHARACTERISTIC_HEADINGS, 2344)                                                    \
    X(IDS_REPORT_CHARACTERISTIC_UNITS, 2345)                                                       \
    X(IDS_REPORT_CHARACTERISTIC_POINT, 2346)                                                       \
    X(IDS_REPORT_CHARACTERISTIC_NO_CLASS, 2347)   /* elevation, pipe, highest rating */            \
    X(IDS_REPORT_CHARACTERISTIC_ENDS_SHORT, 2348) /* elevation */                                  \
    X(IDS_REPORT_SIZING_TITLE, 2350)                                                               \
    X(IDS_REPORT_PIPE_HEADINGS, 2351)                                                              \
    X(IDS_REPORT_PIPE_UNITS, 2352)                                                                 \
    X(IDS_REPORT_PIPE_ROW, 2353)                                                                   \
    X(IDS_REPORT_PIPE_SEGMENT, 2354)                                                               \
    X(IDS_REPORT_TOTAL_COST, 2355)                                                                 \
    X(IDS_REPORT_NODE_HEADINGS, 2356)                                                              \
    X(IDS_REPORT_NODE_UNITS, 2357)                                                                 \
    X(IDS_REPORT_NODE_ROW_CUMULATIVE, 2358)                                                        \
    X(IDS_REPORT_NODE_ROW_PROBABILISTIC, 2359)                                                     \
    X(IDS_REPORT_BILL_TITLE, 2360)                                                                 \
    X(IDS_REPORT_BILL_HEADINGS, 2361)                                                              \
    X(IDS_REPORT_BILL_ROW, 2362)                                                                   \
    X(IDS_REPORT_BILL_TOTALS, 2363)                                                                \
    X(IDS_REPORT_CATALOGUE_CLASS_HEADINGS, 2305) /* appended to a catalogue sold in classes */     \
    X(IDS_REPORT_CATALOGUE_CLASS_UNITS, 2306)                                                      \
    X(IDS_REPORT_CATALOGUE_CLASS_ROW, 2307)                                                        \
    X(IDS_REPORT_PIPE_HEADINGS_CLASSES, 2364)                                                      \
    X(IDS_REPORT_PIPE_UNITS_CLASSES, 2365)                                                         \
    X(IDS_REPORT_PIPE_SEGMENT_CLASS, 2366)                                                         \
    X(IDS_REPORT_BILL_HEADINGS_CLASSES, 2367)                                                      \
    X(IDS_REPORT_BILL_ROW_CLASS, 2368)                                                             \
    X(IDS_REPORT_BILL_TOTALS_CLASSES, 2369)
// The list is passed by its bare name, which is not expanded until QX_TEXT_IDS gives it an X. The
// resulting names must be compile-time constants that convert to int without a cast:
// kEconomicLines is a constexpr int array built from them, and WriteReportLine takes its id as a
// plain int ahead of the variable arguments.
QX_TEXT_IDS(ReportTextId, QX_REPORT_TEXT_IDS);

} // namespace qx
