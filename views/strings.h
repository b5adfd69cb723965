// The texts of the views and the help window, by their numbers in the program's table.
#pragma once

#include <QString>

namespace qx {

enum ViewStringId {
    IDS_ERROR_HELP_HINT = 2151,     // the error view's tool tip
    IDS_SHOW_CHARACTERISTIC = 2133, // "status\ntool tip"
    IDS_SHOW_PRESENT_WORTH = 2135,
    IDS_PAGE_DESCRIPTION = 61508, // "one page\ntwo pages\n"
    IDS_GRAPH_X_TITLE = 2170,
    IDS_COST_Y_TITLE = 2171,
    IDS_COST_TITLE = 2172,
    IDS_WORTH_Y_TITLE = 2173,
    IDS_WORTH_TITLE = 2174,
    IDS_MENU_COPY = 2175,
    IDS_MENU_SELECT_ALL = 2176,
    IDS_MENU_CLEAR_ALL = 2177,
    IDS_MENU_UNDO = 2178,
    IDS_MENU_FONT = 2179,
    IDS_MENU_FONT1 = 2180,
    IDS_HELP_TITLE = 2181,
    IDS_HELP_MISSING = 2182, // %1 the context number, %2 the folder
    IDS_PREVIEW_TITLE = 2183,
    IDS_PDF_FAILED = 2184,
    IDS_HELP_CONTENTS = 2185,
    IDS_HELP_BACK = 2186,
    IDS_HELP_FORWARD = 2187,
    IDS_MENU_GRAPH_COST = 2188,
    IDS_MENU_GRAPH_WORTH = 2189,
    IDS_MENU_FIT = 2860,
    IDS_MENU_PROFILE_OF_NODE = 2861, // %1 the node
    IDS_MENU_CHOOSE_NODE = 2862,
    IDS_CHOOSE_NODE_TITLE = 2863,
    IDS_CHOOSE_NODE_PROMPT = 2864,
    IDS_NOT_A_NODE = 2865, // %1 the node
};

// The text of id as a widget shows it; an empty text for an unknown id.
QString ViewText(int id);

} // namespace qx
