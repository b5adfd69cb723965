// The program's commands by number, and the state a command's update handler gives its menu
// item, tool-bar button or status-bar pane.
#pragma once

namespace qx {

// The frame, the views and the document name them by these names only.
namespace cmd {
enum CommandId : int {
    ID_DIAMETERS = 2034,
    ID_DESCRIPTION = 2035,
    ID_PIPES = 2036,
    ID_NODES = 2037,
    ID_CHECK_NETWORK = 2038,
    ID_GENERAL_DATA = 2039,
    ID_CHARACTERISTIC = 2041,
    ID_SIZING = 2042,
    ID_OPERATION = 2043,  // the operation on demand of the design
    ID_CLASSES = 2046,    // the pressure classes of the catalogue's sizes
    ID_TEXT_FONT = 2044,  // font of the own-painted text view
    ID_TEXT_FONT1 = 2108, // font of the edit-control text view
    ID_ECONOMIC_DATA = 2113,
    ID_SHOW_CHARACTERISTIC = 2133, // the graph view's two graphs
    ID_SHOW_PRESENT_WORTH = 2135,
    ID_INDICATOR_DATA_OK = 2141,
    ID_HELP_CONTENTS = 2152,
    // Exchange with EPANET network files.
    ID_FILE_IMPORT_EPANET = 2201,
    ID_FILE_EXPORT_EPANET = 2202,
    ID_FILE_EXPORT_DXF = 2203, // the plan or the profile in front, for CAD
    // The pictures on the right: each brings its picture to the front; the last gives the
    // picture area the whole window and back.
    ID_PICTURE_CHARACTERISTIC = 2530,
    ID_PICTURE_PLAN = 2531,
    ID_PICTURE_PROFILE = 2532,
    ID_PICTURES_MAXIMIZE = 2533,
    ID_PICTURE_OPERATION = 2539,
    ID_VIEW_FIT = 2860,            // the plan: fit to window
    ID_PROFILE_OF_NODE = 2861,     // the plan: the profile to the node under the pointer
    ID_PROFILE_CHOOSE_NODE = 2862, // the profile: its node by number
    ID_PLAN_LEGEND = 2866,         // the plan: its legends shown or hidden
    ID_SHEET_A3 = 2869,            // the plan's or the profile's sheets on A3 (else A4)
    ID_SHEET_SCALE = 2870,         // their scale, 1:N, or the largest that fits
    ID_OPERATION_SCATTER = 2872,   // the operation's picture: the scatter, else the plan

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57631,
    ID_EDIT_CLEAR_ALL = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};
} // namespace cmd

// What an update handler decides for one command.
struct CCmdUI {
    int m_nID = 0;
    bool m_bEnabled = true;
    bool m_bChecked = false;

    void Enable(bool on = true) { m_bEnabled = on; }
    void SetCheck(bool on = true) { m_bChecked = on; }
};

} // namespace qx
