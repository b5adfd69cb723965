// qxbatch's own texts: its messages, notes and help, numbered, in Greek and in English. With no
// language chosen they read in English, as qxbatch has always written them.
#pragma once

#include <string>
#include <type_traits>

#include "text/language.h"
#include "text/string_table.h"
#include "text/utf8_text.h"

namespace qx::batch {

// Numbers 5000-5499: the messages; 5500-5999: the command table's help (command_table.cpp).
#define QX_BATCH_TEXT_IDS(X)                                                                       \
    X(IDS_QB_USAGE, 5000)     /* %s the command's synopsis */                                      \
    X(IDS_QB_MORE_HELP, 5001) /* %s the command */                                                 \
    X(IDS_QB_QUIET_HELP, 5002)                                                                     \
    X(IDS_QB_THIS_TEXT, 5003)                                                                      \
    X(IDS_QB_ARGUMENTS, 5004)                                                                      \
    X(IDS_QB_OPTIONS, 5005)                                                                        \
    X(IDS_QB_EXIT_STATUS, 5006)                                                                    \
    X(IDS_QB_HELP_HEAD, 5007)                                                                      \
    X(IDS_QB_HELP_TAIL, 5008)                                                                      \
    X(IDS_QB_HELP_LANGUAGE, 5009)                                                                  \
    X(IDS_QB_HELP_EXITS, 5010)                                                                     \
    X(IDS_QB_NOT_A, 5011)                 /* %s where, %s the text, %s what it should be */        \
    X(IDS_QB_NOT_A_FROM_TO, 5012)         /* likewise, %s the bounds */                            \
    X(IDS_QB_NAME_EXPECTED, 5013)         /* %s where, %s the kind of file */                      \
    X(IDS_QB_NEW_NOT_OUTPUT, 5014)        /* likewise */                                           \
    X(IDS_QB_NO_STANDARD_INPUT, 5015)     /* likewise */                                           \
    X(IDS_QB_LOOKS_LIKE_OPTION, 5016)     /* %s where, %s the text, %s the kind, %s the text */    \
    X(IDS_QB_UNKNOWN_OPTION, 5017)        /* %s the option */                                      \
    X(IDS_QB_VALUE_EXPECTED, 5018)        /* %s the option, %s its value's name */                 \
    X(IDS_QB_TAKES_NO_VALUE, 5019)        /* %s the option */                                      \
    X(IDS_QB_UNEXPECTED_ARGUMENT, 5020)   /* %s the argument */                                    \
    X(IDS_QB_MISSING, 5021)               /* %s the argument or option, %s its help */             \
    X(IDS_QB_GIVEN_TWICE, 5022)           /* %s the option, %zu the times */                       \
    X(IDS_QB_OUTPUT_IS_OUTPUT, 5023)      /* %s the output, %s its file, %s the other output */    \
    X(IDS_QB_OUTPUT_IS_INPUT, 5024)       /* %s the output, %s its file, %s the input */           \
    X(IDS_QB_OUTPUT_IS_COORDINATES, 5025) /* likewise */                                           \
    X(IDS_QB_OUTPUT_IS_NAMES, 5026)       /* likewise */                                           \
    X(IDS_QB_STANDARD_OUTPUT_TAKES, 5027) /* %s the output, %s what goes there, %s its option */   \
    X(IDS_QB_STANDARD_OUTPUT_TWICE, 5028) /* %s and %s the outputs */                              \
    X(IDS_QB_AFTER_VERSION, 5029)         /* %s the argument */                                    \
    X(IDS_QB_UNKNOWN_COMMAND, 5030)       /* %s the command */                                     \
    X(IDS_QB_BAD_LANGUAGE, 5031)          /* %s the language given */                              \
    X(IDS_QB_LANGUAGE_EXPECTED, 5032)                                                              \
    X(IDS_QB_STANDARD_OUTPUT_FAILED, 5033) /* %s the reason */                                     \
    X(IDS_QB_NO_SUCH_FILE, 5034)           /* %s the file */                                       \
    X(IDS_QB_EMPTY_FILE, 5035)             /* %s the file */                                       \
    X(IDS_QB_NOT_A_FILE, 5036)             /* %s the file */                                       \
    X(IDS_QB_NOT_A_STUDY, 5037)                                                                    \
    X(IDS_QB_OLD_NOT_CONVERTED, 5038)                                                              \
    X(IDS_QB_DAMAGED_STUDY, 5039)                                                                  \
    X(IDS_QB_NO_USABLE_TABLE, 5040) /* %s the study, %s the table */                               \
    X(IDS_QB_DIAMETER_TABLE, 5041)                                                                 \
    X(IDS_QB_PIPE_TABLE, 5042)                                                                     \
    X(IDS_QB_NODE_TABLE, 5043)                                                                     \
    X(IDS_QB_CHECK_FAILED, 5044)    /* %s the study or network */                                  \
    X(IDS_QB_ELEVATION_RANGE, 5045) /* %.3f and %.3f the bounds */                                 \
    X(IDS_QB_TANK_TOO_HIGH, 5046)   /* %.10g the tank, %s the range, %g the rise */                \
    X(IDS_QB_LOWEST_ACCEPTED, 5047) /* %.3f the elevation */                                       \
    X(IDS_QB_TANK_TOO_LOW, 5048)    /* %.10g, %s, %g, %.3f, %s */                                  \
    X(IDS_QB_TANK_IN_MARGIN, 5049)  /* %.10g, %g, %.3f, %s, %s */                                  \
    X(IDS_QB_CHARACTERISTIC_FAILED, 5050)                                                          \
    X(IDS_QB_WHY_LEAST_PRESENT_WORTH, 5051)                                                        \
    X(IDS_QB_WHY_LOWEST_SERVING, 5052)                                                             \
    X(IDS_QB_WHY_ROUNDED_UP, 5053) /* %.10g the elevation given */                                 \
    X(IDS_QB_WHY_AS_GIVEN, 5054)                                                                   \
    X(IDS_QB_TANK_ELEVATION, 5055)    /* %.*f the elevation, %s why */                             \
    X(IDS_QB_OFFENDING_HEADING, 5056) /* %s one of the two below */                                \
    X(IDS_QB_ALL_CONSTRAINED, 5057)                                                                \
    X(IDS_QB_LEFT_AS_THEY_ARE, 5058)                                                               \
    X(IDS_QB_OFFENDING_NODE, 5059)  /* %s the node, %.2f its levels */                             \
    X(IDS_QB_OFFENDING_COUNT, 5060) /* %zu the nodes, %s more */                                   \
    X(IDS_QB_MARKED_IN_PICTURE, 5061)                                                              \
    X(IDS_QB_DESCRIPTION, 5062)                                                                    \
    X(IDS_QB_FLOW_MODE, 5063)                                                                      \
    X(IDS_QB_PROBABILISTIC, 5064)                                                                  \
    X(IDS_QB_CUMULATIVE, 5065)                                                                     \
    X(IDS_QB_DIAMETERS, 5066)                                                                      \
    X(IDS_QB_PIPES, 5067)                                                                          \
    X(IDS_QB_NODES, 5068)                                                                          \
    X(IDS_QB_NODE_LIST, 5069)                                                                      \
    X(IDS_QB_ERRORS, 5070)                                                                         \
    X(IDS_QB_CANDIDATES, 5071)                                                                     \
    X(IDS_QB_CANDIDATE_PIPE, 5072)    /* %d the pipe, %d-%d its nodes, %.6f its flow */            \
    X(IDS_QB_CHECK_DID_NOT_RUN, 5073) /* %s the table */                                           \
    X(IDS_QB_NETWORK_CHECK, 5074)     /* %s one of the two below */                                \
    X(IDS_QB_PASSED, 5075)                                                                         \
    X(IDS_QB_FAILED, 5076)                                                                         \
    X(IDS_QB_CANNOT_SAVE, 5077)       /* %s the study, %s%s the reason, %zu the nodes */           \
    X(IDS_QB_SAVED_CONSTRAINED, 5078) /* %s the study, %zu the nodes */                            \
    X(IDS_QB_RESULTS_UNREADABLE, 5079)                                                             \
    X(IDS_QB_SIZED_AT_LOWEST, 5080)       /* %.3f the elevation */                                 \
    X(IDS_QB_OUTLETS_SHORT, 5081)         /* %s the network, %s the outlets */                     \
    X(IDS_QB_NOTHING_TO_DRAW_SIZED, 5082) /* %s the study */                                       \
    X(IDS_QB_PAPER, 5083)                 /* %s the command, %s the paper given */                 \
    X(IDS_QB_NOTHING_TO_DRAW, 5084)                                                                \
    X(IDS_QB_NO_DESIGN_FOR_CSV, 5085)                                                              \
    X(IDS_QB_EXPORTED, 5086) /* %s the network, %.3f the elevation */                              \
    X(IDS_QB_STANDARD_OUTPUT, 5087)                                                                \
    X(IDS_QB_IMPORTED, 5088) /* %s the study, %d pipes, %d nodes, %s mode, %s more */              \
    X(IDS_QB_IMPORTED_PROBABILISTIC, 5089)                                                         \
    X(IDS_QB_IMPORTED_CUMULATIVE, 5090)                                                            \
    X(IDS_QB_CATALOGUE_TO_ENTER, 5091)                                                             \
    X(IDS_QB_CONSTRAINED_JUNCTIONS, 5092) /* %d the junctions */                                   \
    X(IDS_QB_COORDINATES_KEPT, 5093)      /* %zu the nodes, %s more, %s the file */                \
    X(IDS_QB_INNER_POINTS, 5094)          /* %zu the points, %zu the pipes */                      \
    X(IDS_QB_STUDY_EXISTS, 5095)          /* %s the study */                                       \
    X(IDS_QB_DEFAULT_DEMAND_AT_ALONE, 5096)                                                        \
    X(IDS_QB_NOT_ENDS_OR_ALL, 5097)      /* %s the text given */                                   \
    X(IDS_QB_NOT_OUTLETS_ALL_ENDS, 5098) /* %s the text given */                                   \
    X(IDS_QB_NOT_AN_ENCODING, 5099)      /* %s the text given */                                   \
    X(IDS_QB_NOTE, 5100)                 /* %s the note */                                         \
    X(IDS_QB_NUMBERS_GIVEN, 5101)                                                                  \
    X(IDS_QB_PLAN_ELEVATION_OR_NO_SIZE, 5102)                                                      \
    X(IDS_QB_PLAN_NO_OUTPUT, 5103)                                                                 \
    X(IDS_QB_PLAN_WRITTEN, 5104) /* %s the file, %s what, %zu the pipes, %s how */                 \
    X(IDS_QB_PLAN_OF_DESIGN, 5105)                                                                 \
    X(IDS_QB_PLAN_OF_NETWORK, 5106)                                                                \
    X(IDS_QB_AT_COORDINATES, 5107)                                                                 \
    X(IDS_QB_AS_TREE, 5108)                                                                        \
    X(IDS_QB_PROFILE_WRITTEN, 5109) /* %d the node, %zu points, %.3f m, %s the files */            \
    X(IDS_QB_ONE_DRAW, 5110)                                                                       \
    X(IDS_QB_DRAW_OR_OPEN, 5111)                                                                   \
    X(IDS_QB_DRAW_PROBABILITY, 5112) /* %g the probability, %llu the seed */                       \
    X(IDS_QB_DRAW_COUNT, 5113)       /* %d the hydrants, %llu the seed */                          \
    X(IDS_QB_DRAW_GIVEN, 5114)                                                                     \
    X(IDS_QB_ANALYSIS_HEAD, 5115)   /* %lld configurations, %s how, %zu hydrants, %.3f, %.3f */    \
    X(IDS_QB_DISCHARGES_FROM, 5116) /* %s the file or the one below */                             \
    X(IDS_QB_NODE_DEMANDS, 5117)                                                                   \
    X(IDS_QB_ALL_SATISFIED, 5118) /* %.1f the share, %lld of %lld */                               \
    X(IDS_QB_THE_WORST, 5119)                                                                      \
    X(IDS_QB_WEAK_NODE, 5120)      /* %s before, %d the node, %.1f its reliability */              \
    X(IDS_QB_WEAK_HYDRANTS, 5121)  /* %zu the hydrants, %s the worst */                            \
    X(IDS_QB_REQUIRED_RANGE, 5122) /* %.3f least, %.3f greatest */                                 \
    X(IDS_QB_REQUIRED_NONE, 5123)                                                                  \
    X(IDS_QB_FAST_PIPE, 5124)  /* %s before, %zu pipe, %lld times, %.2f m/s, %.0f %% */            \
    X(IDS_QB_FAST_PIPES, 5125) /* %zu pipes, %s the first, %s more */
QX_TEXT_IDS(BatchTextId, QX_BATCH_TEXT_IDS);

// The command table's texts (command_table.cpp): what each command, argument and option is,
// what a value must be, and what each exit status means.
#define QX_BATCH_HELP_IDS(X)                                                                       \
    X(IDH_STUDY, 5500)                                                                             \
    X(IDH_ELEVATION, 5501)                                                                         \
    X(IDH_AN_ELEVATION, 5502)                                                                      \
    X(IDH_UNUSABLE, 5503)                                                                          \
    X(IDH_DXF, 5504)                                                                               \
    X(IDH_PDF, 5505)                                                                               \
    X(IDH_PAPER, 5506)                                                                             \
    X(IDH_CATALOGUE, 5507)                                                                         \
    X(IDH_MIN_PRESSURE, 5508)                                                                      \
    X(IDH_A_PRESSURE, 5509)                                                                        \
    X(IDH_PROBABILISTIC, 5510)                                                                     \
    X(IDH_DEMANDS, 5511)                                                                           \
    X(IDH_DEFAULT_DEMAND, 5512)                                                                    \
    X(IDH_A_DEMAND, 5513)                                                                          \
    X(IDH_DEFAULT_DEMAND_AT, 5514)                                                                 \
    X(IDH_CONSTRAIN, 5515)                                                                         \
    X(IDH_PROBABILITY, 5516)                                                                       \
    X(IDH_A_PROBABILITY, 5517)                                                                     \
    X(IDH_QUALITY, 5518)                                                                           \
    X(IDH_A_QUALITY, 5519)                                                                         \
    X(IDH_ENCODING, 5520)                                                                          \
    X(IDH_LOCAL_LOSSES, 5521)                                                                      \
    X(IDH_A_PERCENTAGE, 5522)                                                                      \
    X(IDH_MIN_LENGTH, 5523)                                                                        \
    X(IDH_A_LENGTH, 5524)                                                                          \
    X(IDH_DESCRIPTION, 5525)                                                                       \
    X(IDH_REPORT, 5526)                                                                            \
    X(IDH_THE_REPORT, 5527)                                                                        \
    X(IDH_PIPES_CSV, 5528)                                                                         \
    X(IDH_NODES_CSV, 5529)                                                                         \
    X(IDH_ANALYSE, 5530)                                                                           \
    X(IDH_ANALYSE_PROBABILITY, 5531)                                                               \
    X(IDH_OPEN_COUNT, 5532)                                                                        \
    X(IDH_A_HYDRANT_COUNT, 5533)                                                                   \
    X(IDH_OPEN, 5534)                                                                              \
    X(IDH_CONFIGURATIONS, 5535)                                                                    \
    X(IDH_A_CONFIGURATION_COUNT, 5536)                                                             \
    X(IDH_SEED, 5537)                                                                              \
    X(IDH_A_SEED, 5538)                                                                            \
    X(IDH_DISCHARGES, 5539)                                                                        \
    X(IDH_HYDRANTS, 5540)                                                                          \
    X(IDH_CONFIGURATIONS_CSV, 5541)                                                                \
    X(IDH_PLAN_SVG, 5542)                                                                          \
    X(IDH_SCATTER_SVG, 5543)                                                                       \
    X(IDH_ANALYSE_RAN, 5544)                                                                       \
    X(IDH_CHECK_OR_SIZING_FAILED, 5545)                                                            \
    X(IDH_ANALYSE_UNUSABLE, 5546)                                                                  \
    X(IDH_CHARACTERISTIC, 5547)                                                                    \
    X(IDH_POINTS_CSV, 5548)                                                                        \
    X(IDH_COMPUTED, 5549)                                                                          \
    X(IDH_CHECK_OR_RUN_FAILED, 5550)                                                               \
    X(IDH_CHECK, 5551)                                                                             \
    X(IDH_CANDIDATES, 5552)                                                                        \
    X(IDH_CHECK_PASSED, 5553)                                                                      \
    X(IDH_CHECK_FAILED, 5554)                                                                      \
    X(IDH_CANNOT_OPEN, 5555)                                                                       \
    X(IDH_DESIGN, 5556)                                                                            \
    X(IDH_NETWORK_TO_DESIGN, 5557)                                                                 \
    X(IDH_DESIGN_ELEVATION, 5558)                                                                  \
    X(IDH_DESIGN_INP, 5559)                                                                        \
    X(IDH_SIZED, 5560)                                                                             \
    X(IDH_DESIGN_FAILED, 5561)                                                                     \
    X(IDH_DESIGN_UNUSABLE, 5562)                                                                   \
    X(IDH_EXPORT, 5563)                                                                            \
    X(IDH_NETWORK_TO_WRITE, 5564)                                                                  \
    X(IDH_WRITTEN, 5565)                                                                           \
    X(IDH_EXPORT_UNUSABLE, 5566)                                                                   \
    X(IDH_IMPORT, 5567)                                                                            \
    X(IDH_NETWORK_TO_READ, 5568)                                                                   \
    X(IDH_NEW_STUDY, 5569)                                                                         \
    X(IDH_STUDY_MADE, 5570)                                                                        \
    X(IDH_IMPORT_UNUSABLE, 5571)                                                                   \
    X(IDH_INFO, 5572)                                                                              \
    X(IDH_NO_ERROR_LINE, 5573)                                                                     \
    X(IDH_ERROR_LINES, 5574)                                                                       \
    X(IDH_PLAN, 5575)                                                                              \
    X(IDH_OUT_SVG, 5576)                                                                           \
    X(IDH_NO_SIZE, 5577)                                                                           \
    X(IDH_PLAN_SCALE, 5578)                                                                        \
    X(IDH_A_SCALE, 5579)                                                                           \
    X(IDH_PLAN_UNUSABLE, 5580)                                                                     \
    X(IDH_PROFILE, 5581)                                                                           \
    X(IDH_NODE, 5582)                                                                              \
    X(IDH_A_NODE, 5583)                                                                            \
    X(IDH_PROFILE_SVG, 5584)                                                                       \
    X(IDH_PROFILE_CSV, 5585)                                                                       \
    X(IDH_PROFILE_SCALE, 5586)                                                                     \
    X(IDH_PROFILE_UNUSABLE, 5587)                                                                  \
    X(IDH_SIZE, 5588)                                                                              \
    X(IDH_CONSTRAIN_OFFENDING, 5589)                                                               \
    X(IDH_SIZE_FAILED, 5590)                                                                       \
    X(IDH_SIZE_UNUSABLE, 5591)                                                                     \
    X(IDH_TABLES, 5592)                                                                            \
    X(IDH_PRINTED, 5593)                                                                           \
    X(IDH_WRONG_ARGUMENTS, 5594)                                                                   \
    X(IDH_SUCCESS, 5595)                                                                           \
    X(IDH_FAILED_ANY, 5596)                                                                        \
    X(IDH_UNUSABLE_ANY, 5597)
QX_TEXT_IDS(HelpTextId, QX_BATCH_HELP_IDS);

// The table of qxbatch's texts; its help texts are in command_table.cpp.
const StringTable& BatchStrings();

// The text of id for the console (UTF-8).
inline std::string Say(int id) {
    return Utf8Text(BatchStrings(), id);
}

// The text of id as the format of the arguments that follow (numbers and C strings, the texts
// in UTF-8), for the console.
template <typename... Args> std::string SayFormat(int id, Args... args) {
    static_assert((std::is_scalar_v<Args> && ...), "printf takes numbers and C strings only");
    return Utf8Format(BatchStrings(), id, args...);
}

// Tells qxbatch and the libraries it loads the language of the run.
void TellLanguage(Language language);

} // namespace qx::batch
