// The support library's string table.
#pragma once

#include "support/support.h"
#include "text/string_table.h"

namespace qx::support {

// The texts of the dialog layouts (captions, labels, headings and button texts) have no
// number of their own; they take numbers from here on, in the same table as the messages.
constexpr int kLayoutTexts = 0x7000;

// Each entry pairs a name with its number, and the list yields nothing until a macro is passed in
// as X. Because every entry carries its number, its place is free: 1510 and 1511 stand last
// without harm. A number must not be used twice, since it is what tells two texts of the table
// apart. The layout texts run without a gap from 0x7000 to 0x7000 + 61, or 28672 to 28733, clear
// of the messages at 1501 to 1524 and at 0xF113 and 0xF114. Each line but the last needs its
// closing backslash, and notes must be block comments, as a line comment would swallow the entries
// joined after it.
#define QX_SUPPORT_TEXT_IDS(X)                                                                     \
    X(IDS_TIP_FIRST_NODE, 1501) /* grid tool tips, one per column kind */                          \
    X(IDS_TIP_SECOND_NODE, 1502)                                                                   \
    X(IDS_TIP_LENGTH, 1503)                                                                        \
    X(IDS_TIP_DIAMETER, 1504)                                                                      \
    X(IDS_TIP_COST, 1505)                                                                          \
    X(IDS_TIP_MIN_VELOCITY, 1506)                                                                  \
    X(IDS_TIP_MAX_VELOCITY, 1507)                                                                  \
    X(IDS_TIP_ROUGHNESS, 1508)                                                                     \
    X(IDS_TIP_HAZEN_WILLIAMS_C, 1509)                                                              \
    X(IDS_DESCRIPTION_PROMPT, 1512) /* the description of a new study, %d its longest length */    \
    X(IDS_TIP_PIPE_FLOW, 1513)                                                                     \
    X(IDS_TIP_NODE_DEMAND, 1514)                                                                   \
    X(IDS_TIP_MIN_PRESSURE, 1515)                                                                  \
    X(IDS_TIP_GROUND, 1516)                                                                        \
    X(IDS_TIP_CONSTRAINT, 1517)                                                                    \
    X(IDS_NUMBER_EXPECTED, 1518)       /* own exchange: not a number */                            \
    X(IDS_NUMBER_BETWEEN, 1521)        /* own exchange: out of range, %1 and %2 the bounds */      \
    X(IDS_MIN_TANK_LEVEL, 1522)        /* the lowest tank elevation, %.3f */                       \
    X(IDS_CHECK_NODE_LINE, 1524)       /* one intermediate node: number, heads, ground */          \
    X(IDS_PLATFORM_PARSE_REAL, 0xF113) /* standard exchange: not a number */                       \
    X(IDS_PLATFORM_REAL_RANGE, 0xF114) /* standard exchange: out of range */                       \
    X(IDT_TUBES_CAPTION, kLayoutTexts) /* captions */                                              \
    X(IDT_ELEMS_CAPTION, kLayoutTexts + 1)                                                         \
    X(IDT_ELEMS1_CAPTION, kLayoutTexts + 2)                                                        \
    X(IDT_NODES_CAPTION, kLayoutTexts + 3)                                                         \
    X(IDT_NODES1_CAPTION, kLayoutTexts + 4)                                                        \
    X(IDT_BASIC_PARAMS_CAPTION, kLayoutTexts + 5)                                                  \
    X(IDT_GEN_DATA_CAPTION, kLayoutTexts + 6)                                                      \
    X(IDT_ODATA_CAPTION, kLayoutTexts + 7)                                                         \
    X(IDT_TANK_HEIGHT_CAPTION, kLayoutTexts + 8)                                                   \
    X(IDT_CHECK_NODES_CAPTION, kLayoutTexts + 9)                                                   \
    X(IDT_HEAD_ROW_NUMBER, kLayoutTexts + 10) /* grid headings and controls */                     \
    X(IDT_HEAD_DIAMETER, kLayoutTexts + 11)                                                        \
    X(IDT_HEAD_COST, kLayoutTexts + 12)                                                            \
    X(IDT_HEAD_MIN_VELOCITY, kLayoutTexts + 13)                                                    \
    X(IDT_HEAD_MAX_VELOCITY, kLayoutTexts + 14)                                                    \
    X(IDT_HEAD_ROUGHNESS, kLayoutTexts + 15)                                                       \
    X(IDT_HEAD_TUBE, kLayoutTexts + 16)                                                            \
    X(IDT_HEAD_FIRST_NODE, kLayoutTexts + 17)                                                      \
    X(IDT_HEAD_SECOND_NODE, kLayoutTexts + 18)                                                     \
    X(IDT_HEAD_LENGTH, kLayoutTexts + 19)                                                          \
    X(IDT_HEAD_CHARGE, kLayoutTexts + 20)                                                          \
    X(IDT_HEAD_NODE, kLayoutTexts + 21)                                                            \
    X(IDT_HEAD_HEAD, kLayoutTexts + 22)                                                            \
    X(IDT_HEAD_GROUND, kLayoutTexts + 23)                                                          \
    X(IDT_HEAD_CONSTRAINT, kLayoutTexts + 24)                                                      \
    X(IDT_GRID_ENTER, kLayoutTexts + 25)                                                           \
    X(IDT_GRID_ROW, kLayoutTexts + 26)                                                             \
    X(IDT_GRID_COL, kLayoutTexts + 27)                                                             \
    X(IDT_GRID_PAGE, kLayoutTexts + 28)                                                            \
    X(IDT_GRID_UP, kLayoutTexts + 29)                                                              \
    X(IDT_GRID_DOWN, kLayoutTexts + 30)                                                            \
    X(IDT_DESCRIPTION_LABEL, kLayoutTexts + 31) /* description and flow mode */                    \
    X(IDT_CUMULATIVE_FLOW, kLayoutTexts + 32)                                                      \
    X(IDT_PROBABILISTIC_FLOW, kLayoutTexts + 33)                                                   \
    X(IDT_VISCOSITY_LABEL, kLayoutTexts + 34) /* general data */                                   \
    X(IDT_LOSS_INCREASE_LABEL, kLayoutTexts + 35)                                                  \
    X(IDT_MIN_LENGTH_LABEL, kLayoutTexts + 36)                                                     \
    X(IDT_ODATA_CONSIDER, kLayoutTexts + 37) /* economic data */                                   \
    X(IDT_ODATA_STATION_COST_HEADING, kLayoutTexts + 38)                                           \
    X(IDT_ODATA_ITEM_1, kLayoutTexts + 39) /* the fourteen item labels, in order */                \
    X(IDT_ODATA_ITEM_2, kLayoutTexts + 40)                                                         \
    X(IDT_ODATA_ITEM_3, kLayoutTexts + 41)                                                         \
    X(IDT_ODATA_ITEM_4, kLayoutTexts + 42)                                                         \
    X(IDT_ODATA_ITEM_5, kLayoutTexts + 43)                                                         \
    X(IDT_ODATA_ITEM_6, kLayoutTexts + 44)                                                         \
    X(IDT_ODATA_ITEM_7, kLayoutTexts + 45)                                                         \
    X(IDT_ODATA_ITEM_8, kLayoutTexts + 46)                                                         \
    X(IDT_ODATA_ITEM_9, kLayoutTexts + 47)                                                         \
    X(IDT_ODATA_ITEM_10, kLayoutTexts + 48)                                                        \
    X(IDT_ODATA_ITEM_11, kLayoutTexts + 49)                                                        \
    X(IDT_ODATA_ITEM_12, kLayoutTexts + 50)                                                        \
    X(IDT_ODATA_ITEM_13, kLayoutTexts + 51)                                                        \
    X(IDT_ODATA_ITEM_14, kLayoutTexts + 52)                                                        \
    X(IDT_TANK_HEIGHT_LABEL, kLayoutTexts + 53)  /* tank elevation */                              \
    X(IDT_FRICTION_LAW_LABEL, kLayoutTexts + 54) /* general data: the friction law */              \
    X(IDT_FRICTION_COLEBROOK, kLayoutTexts + 55)                                                   \
    X(IDT_FRICTION_HAZEN_WILLIAMS, kLayoutTexts + 56)                                              \
    X(IDT_HEAD_HAZEN_WILLIAMS_C, kLayoutTexts + 57) /* the diameter grid's last column, H-W */     \
    X(IDT_HEAD_OWN_ID, kLayoutTexts + 58)           /* the rows' own IDs in a grid */              \
    X(IDT_CLASSES_CAPTION, kLayoutTexts + 59)       /* the pressure classes' grid */               \
    X(IDT_HEAD_NOMINAL, kLayoutTexts + 60)                                                         \
    X(IDT_HEAD_RATING, kLayoutTexts + 61)                                                          \
    X(IDS_TIP_NOMINAL, 1510)                                                                       \
    X(IDS_TIP_RATING, 1511)
// The list is handed over by its bare name. A function-like macro without parentheses after it is
// not expanded, so QX_TEXT_IDS receives the list itself and can apply an X of its own to it. The
// line has to stay inside this namespace and below kLayoutTexts, because the entries name that
// constant unqualified and it is looked up here, where they expand, not where the list is defined.
QX_TEXT_IDS(StringId, QX_SUPPORT_TEXT_IDS);

// The library's one table; exported for the dialogs library (dialog_entries.h).
QX_SUPPORT_API const StringTable& Strings();

} // namespace qx::support
