// The texts of the application shell: command prompts and tool tips, the status pane, the
// messages of start-up and of a session end during a run.
#pragma once

#include <QString>

namespace qx {

enum ShellStringId {
    IDS_DOC_TEMPLATE = 128,      // "title\n\nnew\nfilter\next\ntype\ntype name"
    IDS_BUSY_SESSION_END = 2002, // a session end refused during a run
    IDS_DATA_OK = 2141,          // the status pane
    IDS_APP_TITLE = 57344,
    IDS_NO_TEMPORARY_FILES = 2501, // %1 the temporary folder
    IDS_ABOUT_TITLE = 2502,
    IDS_ABOUT_TEXT = 2503,  // %1 the version
    IDS_ASK_TO_SAVE = 2504, // %1 the study's title
    IDS_OPEN_TITLE = 2505,
    IDS_SAVE_AS_TITLE = 2506,
    IDS_RECENT_FILE = 2507,
    IDS_NOT_A_STUDY = 2508, // %1 the dropped or named file
    IDS_READY = 2509,
    IDS_PRINT_NOTHING = 2510, // %1 the study
    IDS_PRINT_FAILED = 2511,  // %1 the study
    IDS_USAGE = 2512,
    IDS_CHARACTERISTIC_TAB = 2534, // the tab of the characteristic's graph
    IDS_PLAN_TAB = 2535,           // the tab of the network plan
    IDS_PROFILE_TAB = 2536,        // the tab of the longitudinal profile
};

// The text of id as a widget shows it; an empty text for an unknown id.
QString ShellText(int id);

// The status-bar prompt and the tool tip of a command (the two halves of its text); empty
// when the command has none.
QString CommandPrompt(int command);
QString CommandTip(int command);

} // namespace qx
