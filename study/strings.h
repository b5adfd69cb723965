// The program's string table: every user-visible text by its number, handed out in the
// single-byte code page.
#pragma once

#include <span>

#include "text/errors.h"
#include "text/string_table.h"

namespace qx {

// The study document's own texts: the study file and the field checks.
#define QX_DOCUMENT_TEXT_IDS(X)                                                                    \
    X(IDS_INCOMPATIBLE_FILE, 2001)                                                                 \
    X(IDS_BAD_NODE_NUMBER, 2009) /* %d the row, %d the node */                                     \
    X(IDS_BAD_CONSTRAINT, 2015)  /* %d the node */                                                 \
    X(IDS_ROUGHNESS_RANGE, 2130) /* %d the row, %g the value and its bounds */                     \
    X(IDS_FILE_CONVERTED, 2142)  /* %s the copy of the old file */                                 \
    X(IDS_DIAMETER_RANGE, 2143)  /* %d the row, %g the value and its bounds */                     \
    X(IDS_COST_RANGE, 2144)      /* likewise */                                                    \
    X(IDS_VELOCITY_RANGE, 2145)  /* likewise */                                                    \
    X(IDS_LENGTH_RANGE, 2146)    /* likewise */                                                    \
    X(IDS_PIPE_FLOW_RANGE, 2147) /* likewise */                                                    \
    X(IDS_DEMAND_RANGE, 2148)    /* %d the node, %g the value and its bounds */                    \
    X(IDS_PRESSURE_RANGE, 2149)  /* likewise */                                                    \
    X(IDS_GROUND_RANGE, 2150)    /* likewise */                                                    \
    X(IDS_HW_C_RANGE, 2151)      /* %d the row, %g the value and its bounds */                     \
    X(IDS_DAMAGED_FILE, 2152)    /* %s what is wrong, one of the four below */                     \
    X(IDS_FILE_ENDS_EARLY, 2153)                                                                   \
    X(IDS_UNKNOWN_BLOCK, 2154)    /* %s the block's tag */                                         \
    X(IDS_BAD_BLOCK, 2155)        /* %s the block's tag */                                         \
    X(IDS_BAD_FRICTION_LAW, 2156) /* %d the number read */                                         \
    X(IDS_BAD_CLASSES, 2157)      /* %s the block's tag */                                         \
    X(IDS_CLASS_BORE, 2158)       /* %d the class, %g the value and its bounds */                  \
    X(IDS_CLASS_RATING, 2159)     /* likewise */                                                   \
    X(IDS_CLASS_COST, 2160)       /* likewise */                                                   \
    X(IDS_CLASS_NO_SIZE, 2161)    /* %d the class, %g its nominal size (mm) */                     \
    X(IDS_CLASS_COUNT, 2162)      /* %g the nominal size (mm), %d the most classes */              \
    X(IDS_CLASS_RATINGS, 2163)    /* %d, %d the classes, %g their nominal size (mm) */             \
    X(IDS_CLASS_COSTS, 2164)      /* %d, %d the classes, %.2f the least gap */                     \
    X(IDS_CLASS_SIZE_COST, 2165)  /* %d the class, %.2f the least gap, %d the table's row */
QX_TEXT_IDS(DocumentTextId, QX_DOCUMENT_TEXT_IDS);

// The lines with which any calculation may end, shared by the engines and the report (the
// check's part of the table holds them).
#define QX_COMMON_TEXT_IDS(X)                                                                      \
    X(IDS_ABORT, 2011)         /* "Διακοπή υπολογισμού" */                       \
    X(IDS_OUT_OF_MEMORY, 2022) /* "Λάθος μνήμης" */
QX_TEXT_IDS(CommonTextId, QX_COMMON_TEXT_IDS);

// The program's texts, kept beside the subsystem that uses them and gathered into the one
// table. Texts that have no number of their own take one from their subsystem's range:
// sizing and characteristic 2200-2299, report 2300-2399, check 2400-2499, the plan and the
// profile 2800-2899.
extern const std::span<const StringEntry> kDocumentTexts;
extern const std::span<const StringEntry> kCheckTexts;
extern const std::span<const StringEntry> kSizingTexts;
extern const std::span<const StringEntry> kReportTexts;
extern const std::span<const StringEntry> kDrawingTexts;

const StringTable& ProgramStrings();

// The text of id (code page).
inline const char* Text(int id) {
    return ProgramStrings().Get(id);
}

// The text of one of the errors the program reports itself (text/errors.h).
inline const char* ErrorText(ErrorCode code) {
    return Text(ErrorTextId(code));
}

} // namespace qx
