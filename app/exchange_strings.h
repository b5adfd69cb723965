// The texts of the exchange with EPANET's network files (the import dialog, designing without
// a study, the export). They were English before they had Greek, so they read English unless
// the language is Greek.
#pragma once

#include <QString>

#include "text/string_table.h"

namespace qx {

// The one list of ids and their fixed numbers, as a macro that applies another macro X to each
// pair: with X(name, number) defined as "name = number," it gives the body of an enum,
// IDS_EX_BROWSE = 2560 and so on. The numbers run without a gap from 2560 to 2626, so a new text
// takes 2627; the line before it then needs a backslash, and ExchangeDialogStrings needs a row for
// it. A note in the list has to be a block comment before the backslash, because a // comment
// would swallow the lines joined after it.
#define QX_EXCHANGE_DIALOG_TEXT_IDS(X)                                                             \
    X(IDS_EX_BROWSE, 2560)                                                                         \
    X(IDS_EX_NETWORK, 2561)                                                                        \
    X(IDS_EX_NETWORK_TITLE, 2562)                                                                  \
    X(IDS_EX_NETWORK_FILTER, 2563)                                                                 \
    X(IDS_EX_CATALOGUE, 2564)                                                                      \
    X(IDS_EX_CATALOGUE_TITLE, 2565)                                                                \
    X(IDS_EX_CSV_FILTER, 2566)                                                                     \
    X(IDS_EX_CATALOGUE_NONE, 2567)                                                                 \
    X(IDS_EX_PRESSURE, 2568)                                                                       \
    X(IDS_EX_PRESSURE_TIP, 2569)                                                                   \
    X(IDS_EX_DEMANDS, 2570)                                                                        \
    X(IDS_EX_DEMANDS_TITLE, 2571)                                                                  \
    X(IDS_EX_DEMANDS_NONE, 2572)                                                                   \
    X(IDS_EX_DEFAULT_DEMAND, 2573)                                                                 \
    X(IDS_EX_NONE, 2574)                                                                           \
    X(IDS_EX_AT_BRANCH_ENDS, 2575)                                                                 \
    X(IDS_EX_AT_EVERY_JUNCTION, 2576)                                                              \
    X(IDS_EX_DEFAULT_DEMAND_AT_TIP, 2577)                                                          \
    X(IDS_EX_DEFAULT_DEMAND_AT, 2578)                                                              \
    X(IDS_EX_CONSTRAIN_DRAWING, 2579)                                                              \
    X(IDS_EX_CONSTRAIN_EVERY, 2580)                                                                \
    X(IDS_EX_CONSTRAIN_ENDS, 2581)                                                                 \
    X(IDS_EX_CONSTRAIN_TIP, 2582)                                                                  \
    X(IDS_EX_CONSTRAIN, 2583)                                                                      \
    X(IDS_EX_MODE_CUMULATIVE, 2584)                                                                \
    X(IDS_EX_MODE_PROBABILISTIC, 2585)                                                             \
    X(IDS_EX_MODE, 2586)                                                                           \
    X(IDS_EX_PROBABILITY, 2587)                                                                    \
    X(IDS_EX_PROBABILITY_NONE, 2588)                                                               \
    X(IDS_EX_PROBABILITY_TIP, 2589)                                                                \
    X(IDS_EX_QUALITY, 2590)                                                                        \
    X(IDS_EX_QUALITY_TIP, 2591)                                                                    \
    X(IDS_EX_ENCODING_EITHER, 2592)                                                                \
    X(IDS_EX_ENCODING_UTF8, 2593)                                                                  \
    X(IDS_EX_ENCODING_GREEK, 2594)                                                                 \
    X(IDS_EX_ENCODING, 2595)                                                                       \
    X(IDS_EX_LOSSES, 2596)                                                                         \
    X(IDS_EX_MIN_LENGTH, 2597)                                                                     \
    X(IDS_EX_NEW_STUDY, 2598)                                                                      \
    X(IDS_EX_IMPORT_TITLE, 2599)                                                                   \
    X(IDS_EX_NAMES_KEPT, 2600) /* %1 the names file */                                             \
    X(IDS_EX_IMPORT_AS_STUDY, 2601)                                                                \
    X(IDS_EX_DESIGN_WITHOUT_STUDY, 2602)                                                           \
    X(IDS_EX_DESIGN_TIP, 2603)                                                                     \
    X(IDS_EX_EXPORT_TITLE, 2604)                                                                   \
    X(IDS_EX_NOTHING_TO_EXPORT, 2605)                                                              \
    X(IDS_EX_DESIGN_TITLE, 2606)                                                                   \
    X(IDS_EX_NEEDS_CATALOGUE, 2607)                                                                \
    X(IDS_EX_DESIGN_FILE_TITLE, 2608)                                                              \
    X(IDS_EX_CHECK_FAILED, 2609)                                                                   \
    X(IDS_EX_SIZING_FAILED, 2610)                                                                  \
    X(IDS_EX_NOT_SERVED, 2611)                                                                     \
    X(IDS_EX_NOT_SERVED_HINT, 2612)                                                                \
    X(IDS_EX_DESIGNED, 2613) /* %1 pipes, %2 the elevation, %3 below, %4 the cost, %5 %6 files */  \
    X(IDS_EX_LOWEST_FEASIBLE, 2614)                                                                \
    X(IDS_EX_FIELD_PRESSURE, 2615) /* the console's options by the dialog's fields */              \
    X(IDS_EX_FIELD_DEMANDS, 2616)                                                                  \
    X(IDS_EX_FIELD_DEFAULT_DEMAND, 2617)                                                           \
    X(IDS_EX_FIELD_PROBABILITY, 2618)                                                              \
    X(IDS_EX_FIELD_QUALITY, 2619)                                                                  \
    X(IDS_EX_FIELD_PROBABILISTIC, 2620)                                                            \
    X(IDS_EX_FIELD_CATALOGUE, 2621)                                                                \
    X(IDS_EX_FIELD_LOSSES, 2622)                                                                   \
    X(IDS_EX_FIELD_MIN_LENGTH, 2623)                                                               \
    X(IDS_EX_FIELD_CONSTRAIN_ENDS, 2624)                                                           \
    X(IDS_EX_CONSOLE_DESIGN, 2625) /* as the import's message says it */                           \
    X(IDS_EX_FIELD_DESIGN, 2626)
// Makes the type ExchangeDialogTextId out of the list. The list is passed by its name alone: a
// macro with parameters is not expanded without its parentheses, so QX_TEXT_IDS receives it whole
// and can apply it to a macro of its own. Names and numbers thus stand in one place, and the type
// cannot drift from the list. The ids are used without a type in front of them, as in the rows of
// the table, so they share namespace qx with ids such as IDS_USAGE and must be unique there; the
// IDS_EX_ beginning keeps them apart.
QX_TEXT_IDS(ExchangeDialogTextId, QX_EXCHANGE_DIALOG_TEXT_IDS);

// The table behind ExchangeDialogText. It is the same object at each call and const, so no caller
// can change a wording for the others. Text taken from it directly still has to go from
// windows-1253 to UTF-8 before a QString is made of it. The texts from IDS_EX_FIELD_PRESSURE to
// IDS_EX_FIELD_MIN_LENGTH are phrases without a verb, to be set inside a sentence; the Greek ones
// are already in the accusative with their article, so that sentence must bring a verb that takes
// an object.
const StringTable& ExchangeDialogStrings();

// The text of id as a widget shows it.
QString ExchangeDialogText(ExchangeDialogTextId id);

} // namespace qx
