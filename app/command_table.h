// The commands of the main window in one table: each command's number (study/commands.h),
// menu caption, icon, keys, and who carries it out, which also says when it is enabled. The
// menus, the tool bar, the accelerators and the dispatch of CMainFrame are made from it; the
// status-bar prompt and tool tip of a command are the string table's, by its number
// (app/strings.h).
#pragma once

#include <span>

#include "study/commands.h"

namespace qx {

// Who carries a command out, and so says whether it is enabled and checked.
enum class CommandOwner {
    Frame,       // the main window: its bars, the panes, the picture area, print setup
    Picture,     // the main window: a picture brought to the front, enabled (and shown in the
                 // View menu and on the tool bar) once it has joined the picture area, checked
                 // while it is in front
    ActiveView,  // the active pane: print, copy and the edit commands (the result text's
                 // printing as the document says)
    Document,    // the study document (CQxDoc7::OnCommand and OnUpdateCommand)
    Application, // the application: files, recent studies, help, about, exit
};

struct CommandRecord {
    int id;
    const char* caption; // the menu's, UTF-8; nullptr: its tool tip, for one in no menu none
    const char* english; // the caption in English where the caption is not, else nullptr
    const char* icon;    // ":/icons/NAME.svg" on menu and tool bar, or nullptr
    const char* keys;    // in QKeySequence's portable text, several separated by "; "
    CommandOwner owner;
    bool checkable;
};

// One entry of a menu: a command, or a separator (id 0, optionally named for who inserts
// commands there). The recent studies go where cmd::ID_FILE_MRU_FIRST stands.
struct MenuEntry {
    int id;
    const char* separatorName = nullptr;
};

struct MenuRecord {
    const char* caption; // UTF-8
    const char* english; // the caption in English where the caption is not, else nullptr
    std::span<const MenuEntry> entries;
};

// Every command of the main window.
std::span<const CommandRecord> Commands();
// The record of id (every recent-study entry shares cmd::ID_FILE_MRU_FIRST's); none for a
// command the window does not carry.
const CommandRecord* FindCommand(int id);
// The caption of a command (nullptr where it has none) and of a menu in the current language.
const char* Caption(const CommandRecord& command);
const char* Caption(const MenuRecord& menu);
// The menu bar, left to right.
std::span<const MenuRecord> Menus();
// The tool bar's buttons in order, 0 for a separator.
std::span<const int> ToolBarButtons();

} // namespace qx
