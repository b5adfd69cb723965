// The texts of the application shell: command prompts and tool tips, the status pane, the
// messages of start-up and of a session end during a run.
#pragma once

#include <QString>

#include "study/commands.h"
#include "text/string_table.h"

namespace qx {

// The shell's own texts, then the status-bar prompt and tool tip of each command that has
// them ("prompt\ntip"), numbered as the command.
#define QX_SHELL_TEXT_IDS(X)                                                                       \
    X(IDS_DOC_TEMPLATE, 128)                  /* "title\n\nnew\nfilter\next\ntype\ntype name" */   \
    X(IDS_BUSY_SESSION_END, 2002)             /* a session end refused during a run */             \
    X(IDS_DATA_OK, cmd::ID_INDICATOR_DATA_OK) /* the status pane */                                \
    X(IDS_APP_TITLE, 57344)                                                                        \
    X(IDS_NO_TEMPORARY_FILES, 2501) /* %1 the temporary folder */                                  \
    X(IDS_ABOUT_TITLE, 2502)                                                                       \
    X(IDS_ABOUT_TEXT, 2503)  /* %1 the version */                                                  \
    X(IDS_ASK_TO_SAVE, 2504) /* %1 the study's title */                                            \
    X(IDS_OPEN_TITLE, 2505)                                                                        \
    X(IDS_SAVE_AS_TITLE, 2506)                                                                     \
    X(IDS_RECENT_FILE, 2507)                                                                       \
    X(IDS_NOT_A_STUDY, 2508) /* %1 the dropped or named file */                                    \
    X(IDS_READY, 2509)                                                                             \
    X(IDS_PRINT_NOTHING, 2510) /* %1 the study */                                                  \
    X(IDS_PRINT_FAILED, 2511)  /* %1 the study */                                                  \
    X(IDS_USAGE, 2512)                                                                             \
    X(IDS_CHARACTERISTIC_TAB, 2534) /* the tab of the characteristic's graph */                    \
    X(IDS_PLAN_TAB, 2535)           /* the tab of the network plan */                              \
    X(IDS_PROFILE_TAB, 2536)        /* the tab of the longitudinal profile */                      \
    X(IDS_EXAMPLE_COPIED, 2537)     /* %1 the copy opened */                                       \
    X(IDS_EXAMPLE_NOT_COPIED, 2538) /* %1 the example, %2 the reason */                            \
    X(IDS_OPERATION_TAB, 2540)      /* the tab of the operation on demand */                       \
    X(IDS_OPERATION_DIALOG, 2541)   /* the dialog of the operation on demand */                    \
    X(IDS_OPERATION_PROBABILITY, 2542)                                                             \
    X(IDS_OPERATION_COUNT, 2543)                                                                   \
    X(IDS_OPERATION_FILE, 2544)                                                                    \
    X(IDS_OPERATION_CONFIGURATIONS, 2545)                                                          \
    X(IDS_OPERATION_SEED, 2546)                                                                    \
    X(IDS_OPERATION_DISCHARGES, 2547)                                                              \
    X(IDS_OPERATION_BROWSE, 2548)                                                                  \
    X(IDS_OPERATION_STUDY_DEMANDS, 2549)                                                           \
    X(IDS_PROMPT_DIAMETERS, cmd::ID_DIAMETERS)                                                     \
    X(IDS_PROMPT_DESCRIPTION, cmd::ID_DESCRIPTION)                                                 \
    X(IDS_PROMPT_PIPES, cmd::ID_PIPES)                                                             \
    X(IDS_PROMPT_NODES, cmd::ID_NODES)                                                             \
    X(IDS_PROMPT_CHECK_NETWORK, cmd::ID_CHECK_NETWORK)                                             \
    X(IDS_PROMPT_GENERAL_DATA, cmd::ID_GENERAL_DATA)                                               \
    X(IDS_PROMPT_CHARACTERISTIC, cmd::ID_CHARACTERISTIC)                                           \
    X(IDS_PROMPT_SIZING, cmd::ID_SIZING)                                                           \
    X(IDS_PROMPT_OPERATION, cmd::ID_OPERATION)                                                     \
    X(IDS_PROMPT_ECONOMIC_DATA, cmd::ID_ECONOMIC_DATA)                                             \
    X(IDS_PROMPT_HELP_CONTENTS, cmd::ID_HELP_CONTENTS)                                             \
    X(IDS_PROMPT_PICTURE_CHARACTERISTIC, cmd::ID_PICTURE_CHARACTERISTIC)                           \
    X(IDS_PROMPT_PICTURE_PLAN, cmd::ID_PICTURE_PLAN)                                               \
    X(IDS_PROMPT_PICTURE_PROFILE, cmd::ID_PICTURE_PROFILE)                                         \
    X(IDS_PROMPT_PICTURE_OPERATION, cmd::ID_PICTURE_OPERATION)                                     \
    X(IDS_PROMPT_PICTURES_MAXIMIZE, cmd::ID_PICTURES_MAXIMIZE)                                     \
    X(IDS_PROMPT_FILE_NEW, cmd::ID_FILE_NEW)                                                       \
    X(IDS_PROMPT_FILE_OPEN, cmd::ID_FILE_OPEN)                                                     \
    X(IDS_PROMPT_FILE_SAVE, cmd::ID_FILE_SAVE)                                                     \
    X(IDS_PROMPT_FILE_SAVE_AS, cmd::ID_FILE_SAVE_AS)                                               \
    X(IDS_PROMPT_FILE_PRINT_SETUP, cmd::ID_FILE_PRINT_SETUP)                                       \
    X(IDS_PROMPT_FILE_PRINT, cmd::ID_FILE_PRINT)                                                   \
    X(IDS_PROMPT_FILE_PRINT_PREVIEW, cmd::ID_FILE_PRINT_PREVIEW)                                   \
    X(IDS_PROMPT_FILE_MRU, cmd::ID_FILE_MRU_FIRST) /* shared by every recent-file entry */         \
    X(IDS_PROMPT_EDIT_COPY, cmd::ID_EDIT_COPY)                                                     \
    X(IDS_PROMPT_EDIT_CUT, cmd::ID_EDIT_CUT)                                                       \
    X(IDS_PROMPT_EDIT_PASTE, cmd::ID_EDIT_PASTE)                                                   \
    X(IDS_PROMPT_EDIT_SELECT_ALL, cmd::ID_EDIT_SELECT_ALL)                                         \
    X(IDS_PROMPT_EDIT_UNDO, cmd::ID_EDIT_UNDO)                                                     \
    X(IDS_PROMPT_APP_EXIT, cmd::ID_APP_EXIT)                                                       \
    X(IDS_PROMPT_VIEW_TOOLBAR, cmd::ID_VIEW_TOOLBAR)                                               \
    X(IDS_PROMPT_VIEW_STATUS_BAR, cmd::ID_VIEW_STATUS_BAR)                                         \
    X(IDS_PROMPT_CLASSES, cmd::ID_CLASSES)
QX_TEXT_IDS(ShellStringId, QX_SHELL_TEXT_IDS);

const StringTable& ShellStrings();

// The text of id as a widget shows it.
QString ShellText(ShellStringId id);

// The status-bar prompt and the tool tip of a command (the two halves of its text); empty
// when the command has none.
QString CommandPrompt(int command);
QString CommandTip(int command);

} // namespace qx
