// The texts of the views and the help window, by their numbers in the program's table.
#pragma once

#include <QString>

#include "study/commands.h"
#include "text/string_table.h"

namespace qx {

// A row X(name, number) gives a text its id. Where the number is a cmd:: constant the text shares
// it with that command, so IDS_MENU_LEGEND moves whenever cmd::ID_PLAN_LEGEND does. The other rows
// carry their own number, and a new one must not repeat a number of the list, or a lookup could
// not tell the two texts apart. Each row but the last ends in a backslash with nothing after it,
// as the list is a single macro. Notes in the rows have to be block comments: a line comment would
// swallow the rows joined on behind it.
#define QX_VIEW_TEXT_IDS(X)                                                                        \
    X(IDS_ERROR_HELP_HINT, 2151)                            /* the error view's tool tip */        \
    X(IDS_SHOW_CHARACTERISTIC, cmd::ID_SHOW_CHARACTERISTIC) /* the command's "status\ntool tip" */ \
    X(IDS_SHOW_PRESENT_WORTH, cmd::ID_SHOW_PRESENT_WORTH)                                          \
    X(IDS_PAGE_DESCRIPTION, 61508) /* "one page\ntwo pages\n" */                                   \
    X(IDS_GRAPH_X_TITLE, 2170)                                                                     \
    X(IDS_COST_Y_TITLE, 2171)                                                                      \
    X(IDS_COST_TITLE, 2172)                                                                        \
    X(IDS_WORTH_Y_TITLE, 2173)                                                                     \
    X(IDS_WORTH_TITLE, 2174)                                                                       \
    X(IDS_MENU_COPY, 2175)                                                                         \
    X(IDS_MENU_SELECT_ALL, 2176)                                                                   \
    X(IDS_MENU_CLEAR_ALL, 2177)                                                                    \
    X(IDS_MENU_UNDO, 2178)                                                                         \
    X(IDS_MENU_FONT, 2179)                                                                         \
    X(IDS_MENU_FONT1, 2180)                                                                        \
    X(IDS_HELP_TITLE, 2181)                                                                        \
    X(IDS_HELP_MISSING, 2182) /* %1 the context number, %2 the folder */                           \
    X(IDS_PREVIEW_TITLE, 2183)                                                                     \
    X(IDS_PDF_FAILED, 2184)                                                                        \
    X(IDS_HELP_CONTENTS, 2185)                                                                     \
    X(IDS_HELP_BACK, 2186)                                                                         \
    X(IDS_HELP_FORWARD, 2187)                                                                      \
    X(IDS_MENU_GRAPH_COST, 2188)                                                                   \
    X(IDS_MENU_GRAPH_WORTH, 2189)                                                                  \
    X(IDS_MENU_FIT, 2860)                                                                          \
    X(IDS_MENU_PROFILE_OF_NODE, 2861) /* %1 the node */                                            \
    X(IDS_MENU_CHOOSE_NODE, 2862)                                                                  \
    X(IDS_CHOOSE_NODE_TITLE, 2863)                                                                 \
    X(IDS_CHOOSE_NODE_PROMPT, 2864)                                                                \
    X(IDS_NOT_A_NODE, 2865) /* %1 the node */                                                      \
    X(IDS_MENU_LEGEND, cmd::ID_PLAN_LEGEND)                                                        \
    X(IDS_MENU_EXPORT_DXF, cmd::ID_FILE_EXPORT_DXF)                                                \
    X(IDS_DXF_TITLE, 2867)                                                                         \
    X(IDS_DXF_FILTER, 2868)                                                                        \
    X(IDS_MENU_SHEET_A3, cmd::ID_SHEET_A3)                                                         \
    X(IDS_MENU_SHEET_SCALE, cmd::ID_SHEET_SCALE)                                                   \
    X(IDS_SHEET_SCALE_PROMPT, 2871)                                                                \
    X(IDS_MENU_SCATTER, cmd::ID_OPERATION_SCATTER)                                                 \
    X(IDS_NO_OPERATION, 2873)
// Makes ViewStringId, the type ViewText takes, from the list above. A new text needs a row in that
// list and a row with both languages in the table of strings.cpp; the id alone gives ViewText
// nothing to find. Taking a name out of the list stops the table from compiling until its row goes
// too.
QX_TEXT_IDS(ViewStringId, QX_VIEW_TEXT_IDS);

// The reference is to a static object that the function owns, so callers may keep it but must not
// delete it. Get returns its texts in code page 1253; a widget needs the Unicode form and should
// go through ViewText.
const StringTable& ViewStrings();

// The text of id as a widget shows it.
QString ViewText(ViewStringId id);

} // namespace qx
