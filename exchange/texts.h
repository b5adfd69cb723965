// The texts of the exchange with EPANET: why a network, a catalogue or a demand file is refused,
// the notes of an import, in Greek and in English. With no language chosen they read in
// English, as they always have. They are handed out in UTF-8, as callers print them.
#pragma once

#include <string>
#include <type_traits>

#include "text/string_table.h"
#include "text/utf8_text.h"

namespace qx::exchange {

#define QX_EXCHANGE_TEXT_IDS(X)                                                                    \
    X(IDX_LINE, 6000)            /* %s the file, %d the line */                                    \
    X(IDX_CSV_EMPTY, 6001)       /* %s the file, %s the header */                                  \
    X(IDX_CSV_FIRST_LINE, 6002)  /* %s the header */                                               \
    X(IDX_CATALOGUE_EMPTY, 6003) /* %s the header */                                               \
    X(IDX_UNKNOWN_COLUMN, 6004)  /* %s the column, %s the header */                                \
    X(IDX_COLUMN_TWICE, 6005)    /* %s the column */                                               \
    X(IDX_COLUMN_MISSING, 6006)  /* %s the column */                                               \
    X(IDX_LAW_COLUMN_NEEDED, 6007)                                                                 \
    X(IDX_CLASS_COLUMNS_TOGETHER, 6008)                                                            \
    X(IDX_COLUMN_NOT_NUMBER, 6009) /* %s what, %s the text */                                      \
    X(IDX_ABOVE_ZERO_TO, 6010)     /* %s what, %.10g the value and the bound */                    \
    X(IDX_OUTSIDE, 6011)           /* %s what, %.10g the value and the bounds */                   \
    X(IDX_VALUES_NEEDED, 6012)     /* %zu the values */                                            \
    X(IDX_VELOCITIES, 6013)                                                                        \
    X(IDX_SAME_RATING, 6014)      /* %zu the row, %g the size */                                   \
    X(IDX_SIZES_CLOSE, 6015)      /* %g the size, %g the gap, %zu the row */                       \
    X(IDX_DIAMETERS_CLOSE, 6016)  /* likewise */                                                   \
    X(IDX_COSTS_CLOSE, 6017)      /* %g the cost, %g the gap, %zu the row */                       \
    X(IDX_TOO_MANY_CLASSES, 6018) /* %g the size, %d the classes */                                \
    X(IDX_TOO_MANY_SIZES, 6019)   /* %d the sizes, %s one of the two below */                      \
    X(IDX_NOMINAL_SIZES, 6020)                                                                     \
    X(IDX_DIAMETERS, 6021)                                                                         \
    X(IDX_NO_DIAMETERS, 6022) /* %s the file */                                                    \
    X(IDX_COLUMN_DIAMETER, 6023)                                                                   \
    X(IDX_COLUMN_COST, 6024)                                                                       \
    X(IDX_COLUMN_MIN_VELOCITY, 6025)                                                               \
    X(IDX_COLUMN_MAX_VELOCITY, 6026)                                                               \
    X(IDX_COLUMN_ROUGHNESS, 6027)                                                                  \
    X(IDX_COLUMN_HW_C, 6028)                                                                       \
    X(IDX_COLUMN_NOMINAL, 6029)                                                                    \
    X(IDX_COLUMN_RATING, 6030)                                                                     \
    X(IDX_DEMAND_LINE, 6031)                                                                       \
    X(IDX_DEMAND_NOT_NUMBER, 6032)   /* %s the demand, %s the ID */                                \
    X(IDX_DEMAND_RANGE, 6033)        /* %g the demand, %s the ID, %g the bound */                  \
    X(IDX_DEMAND_TWICE, 6034)        /* %s the ID, %d the line */                                  \
    X(IDX_DEMAND_NOT_JUNCTION, 6035) /* %s the file, %d the line, %s the ID */                     \
    X(IDX_DEMAND_AT_SOURCE, 6036)    /* likewise */                                                \
    X(IDX_NO_WATER, 6037)                                                                          \
    X(IDX_NO_CATALOGUE, 6038)                                                                      \
    X(IDX_CATALOGUE_CHANGED, 6039)                                                                 \
    X(IDX_NOT_SIZED, 6040)                                                                         \
    X(IDX_NODE_TABLE_INCOMPLETE, 6041)                                                             \
    X(IDX_IS_FOLDER, 6042)        /* %s the file */                                                \
    X(IDX_READ_ERROR, 6043)       /* %s the file */                                                \
    X(IDX_COORDINATES_LINE, 6044) /* %s the file, %d the line */                                   \
    X(IDX_CLASSES_DIFFER, 6045)   /* %s the file, %g the size, %s one of the two below */          \
    X(IDX_HW_C, 6046)                                                                              \
    X(IDX_ROUGHNESS, 6047)                                                                         \
    X(IDX_COST_ABOVE_TABLE, 6048)  /* %s the file, %g the cost, %zu the row, %g the bound */       \
    X(IDX_STUDY_NOT_WRITTEN, 6049) /* %s the study */                                              \
    X(IDX_NAMES_KEPT, 6050)        /* %zu nodes, %zu pipes, %s the file */                         \
    X(IDX_INP_LINE, 6051)          /* %d the line */                                               \
    X(IDX_NOT_A_NUMBER, 6052)      /* %s what, %s the text */                                      \
    X(IDX_NOT_FINITE, 6053)        /* %s what, %s the text */                                      \
    X(IDX_TOO_FEW_FIELDS, 6054)    /* %s the section, %s the form */                               \
    X(IDX_ID_TOO_LONG, 6055)       /* %s the ID */                                                 \
    X(IDX_ID_TWICE, 6056)          /* %s the kind, %s the ID */                                    \
    X(IDX_ZERO_BYTE, 6057)                                                                         \
    X(IDX_NOT_SECTION, 6058)     /* %s the text */                                                 \
    X(IDX_UNKNOWN_SECTION, 6059) /* %s the section */                                              \
    X(IDX_DATA_BEFORE_SECTION, 6060)                                                               \
    X(IDX_PIPE_STATUS, 6061)          /* %s the status */                                          \
    X(IDX_OPTION_NO_VALUE, 6062)      /* %s the option */                                          \
    X(IDX_DEMANDS_NOT_JUNCTION, 6063) /* %s the ID */                                              \
    X(IDX_STATUS_NOT_LINK, 6064)      /* %s the ID */                                              \
    X(IDX_STATUS_VALUE, 6065)         /* %s the status */                                          \
    X(IDX_VERTICES_NOT_LINK, 6066)    /* %s the ID */                                              \
    X(IDX_NOT_UTF8, 6067)             /* %ld the line, %02X the byte */                            \
    X(IDX_THE_ELEVATION, 6068)                                                                     \
    X(IDX_THE_DEMAND, 6069)                                                                        \
    X(IDX_THE_HEAD, 6070)                                                                          \
    X(IDX_THE_LENGTH, 6071)                                                                        \
    X(IDX_THE_DIAMETER, 6072)                                                                      \
    X(IDX_THE_ROUGHNESS, 6073)                                                                     \
    X(IDX_THE_MINOR_LOSS, 6074)                                                                    \
    X(IDX_THE_VISCOSITY, 6075)                                                                     \
    X(IDX_THE_REQUIRED_PRESSURE, 6076)                                                             \
    X(IDX_THE_DEMAND_MULTIPLIER, 6077)                                                             \
    X(IDX_NODE, 6078)                                                                              \
    X(IDX_THE_X, 6079)                                                                             \
    X(IDX_LINK, 6080)                                                                              \
    X(IDX_REQUIRED_GAVE_WAY, 6081)                                                                 \
    X(IDX_REQUIRED_BELOW_GROUND, 6082) /* %g the pressure */                                       \
    X(IDX_NO_REQUIRED_PRESSURE, 6083)                                                              \
    X(IDX_NEGATIVE_HYDRANT, 6084) /* %d the line, %s the ID */                                     \
    X(IDX_PUMP, 6085)             /* %s the ID */                                                  \
    X(IDX_VALVE, 6086)            /* %s the ID */                                                  \
    X(IDX_EMITTER, 6087)          /* %s the ID */                                                  \
    X(IDX_A_TANK, 6088)                                                                            \
    X(IDX_A_RESERVOIR, 6089)                                                                       \
    X(IDX_READ_AS_ASKED, 6090)        /* %s the file */                                            \
    X(IDX_READ_AS_GREEK, 6091)        /* %s the file */                                            \
    X(IDX_MIN_PRESSURE_RANGE, 6092)   /* %g the value */                                           \
    X(IDX_DEFAULT_DEMAND_RANGE, 6093) /* %g the value */                                           \
    X(IDX_LOCAL_LOSSES_RANGE, 6094)   /* %g the value */                                           \
    X(IDX_MIN_LENGTH_RANGE, 6095)     /* %g the value */                                           \
    X(IDX_PROBABILITY_RANGE, 6096)    /* %g the value */                                           \
    X(IDX_PROBABILITY_NEEDS_MODE, 6097)                                                            \
    X(IDX_QUALITY_NEEDS_PROBABILITY, 6098)                                                         \
    X(IDX_QUALITY_RANGE, 6099) /* %g the value */                                                  \
    X(IDX_NO_SOURCE, 6100)                                                                         \
    X(IDX_SECOND_SOURCE, 6101)  /* %d the line, %s %s the second, %s %s the first */               \
    X(IDX_FLOW_UNITS, 6102)     /* %s the units */                                                 \
    X(IDX_PRESSURE_UNITS, 6103) /* %s the units */                                                 \
    X(IDX_PIPE_NOT_OPEN, 6104)  /* %d the line, %s the pipe, %s one of the two below */            \
    X(IDX_A_CHECK_VALVE, 6105)                                                                     \
    X(IDX_CLOSED, 6106)                                                                            \
    X(IDX_PIPE_LOOSE_END, 6107) /* %d the line, %s the pipe, %s the node */                        \
    X(IDX_PIPE_SAME_ENDS, 6108) /* %d the line, %s the pipe, %s the node */                        \
    X(IDX_NO_PIPES, 6109)                                                                          \
    X(IDX_TOO_MANY_PIPES, 6110)    /* %zu the pipes, %d the most */                                \
    X(IDX_SHORT_OUTLETS, 6111)     /* %zu the junctions, %g the margin */                          \
    X(IDX_SHORT_OUTLET, 6112)      /* %s the node, %.2f the levels and the shortfall */            \
    X(IDX_PIPE_LENGTH_RANGE, 6113) /* %d, %s, %g the length, %g %g the bounds */                   \
    X(IDX_GROUND_RANGE, 6114)      /* %d, %s, %g the ground, %g %g the bounds */                   \
    X(IDX_LEVEL_RANGE, 6115)       /* %d, %s, %g the level, %g the ground, %g the bound */         \
    X(IDX_NEGATIVE_DEMAND, 6116)   /* %d the line, %s the junction */                              \
    X(IDX_DEMAND_TOO_HIGH, 6117)   /* %d, %s, %g the demand, %g the bound */                       \
    X(IDX_PIPE_FLOW_RANGE, 6118)   /* %d, %s, %g the flow, %g %g the bounds */                     \
    X(IDX_HEADLOSS_DIFFERS, 6119)  /* %s the file's, %s the law, %s its HEADLOSS */                \
    X(IDX_VISCOSITY_DEFAULT, 6120)                                                                 \
    X(IDX_LOOP, 6121)          /* %d the line, %s the pipe */                                      \
    X(IDX_NOT_CONNECTED, 6122) /* %d the line, %s the junction */                                  \
    X(IDX_THE_Y, 6123)
QX_TEXT_IDS(ExchangeTextId, QX_EXCHANGE_TEXT_IDS);

const StringTable& ExchangeStrings();

// The text of id in UTF-8.
inline std::string Say(ExchangeTextId id) {
    return Utf8Text(ExchangeStrings(), id);
}

// The text of id as the format of the arguments that follow (numbers and C strings, the texts
// in UTF-8).
template <typename... Args> std::string SayFormat(ExchangeTextId id, Args... args) {
    static_assert((std::is_scalar_v<Args> && ...), "printf takes numbers and C strings only");
    return Utf8Format(ExchangeStrings(), id, args...);
}

} // namespace qx::exchange
