/*
 * Constant tables describe the main window's commands, and four small functions give read access
 * to them. The menu arrays and the tool bar hold bare command ids, with 0 for a separator, so a
 * caller walks them and looks each id up with FindCommand. The ids placed there all have a record
 * in kCommands, and a new entry needs one too. The tables have static storage, so spans and
 * pointers into them stay valid while the program runs.
 */
#include "app/command_table.h"

namespace qx {

namespace {

using enum CommandOwner;

// Menu 128, accelerators 128 and the desktop's usual keys where they do not clash; the
// framework's commands keep their English captions.
constexpr CommandRecord kCommands[] = {
    {cmd::ID_FILE_NEW, "&New", "new", "Ctrl+N", Application, false},
    {cmd::ID_FILE_OPEN, "&Open...", "open", "Ctrl+O", Application, false},
    {cmd::ID_FILE_SAVE, "&Save", "save", "Ctrl+S", Application, false},
    {cmd::ID_FILE_SAVE_AS, "Save &As...", nullptr, "Ctrl+Shift+S", Application, false},
    {cmd::ID_FILE_IMPORT_EPANET, "&Import EPANET network ...", nullptr, nullptr, Application,
     false},
    {cmd::ID_FILE_EXPORT_EPANET, "&Export to EPANET ...", nullptr, nullptr, Application, false},
    {cmd::ID_FILE_EXPORT_DXF, "Export drawing to &DXF ...", nullptr, nullptr, ActiveView, false},
    {cmd::ID_FILE_PRINT, "&Print...", "print", "Ctrl+P", ActiveView, false},
    {cmd::ID_FILE_PRINT_PREVIEW, "Print Pre&view", nullptr, nullptr, ActiveView, false},
    {cmd::ID_FILE_PRINT_SETUP, "P&rint Setup...", nullptr, nullptr, Frame, false},
    {cmd::ID_FILE_MRU_FIRST, nullptr, nullptr, nullptr, Application, false},
    {cmd::ID_APP_EXIT, "E&xit", nullptr, "Ctrl+Q", Application, false},
    {cmd::ID_EDIT_UNDO, "&Undo", nullptr, "Ctrl+Z; Alt+Backspace", ActiveView, false},
    {cmd::ID_EDIT_CUT, nullptr, nullptr, "Ctrl+X; Shift+Del", ActiveView, false},
    {cmd::ID_EDIT_COPY, "&Copy", "copy", "Ctrl+C; Ctrl+Ins", ActiveView, false},
    {cmd::ID_EDIT_PASTE, nullptr, nullptr, "Ctrl+V; Shift+Ins", ActiveView, false},
    {cmd::ID_EDIT_SELECT_ALL, nullptr, nullptr, nullptr, ActiveView, false},
    {cmd::ID_VIEW_TOOLBAR, "&Toolbar", nullptr, nullptr, Frame, true},
    {cmd::ID_VIEW_STATUS_BAR, "&Status Bar", nullptr, nullptr, Frame, true},
    {cmd::ID_PICTURE_CHARACTERISTIC, nullptr, "graph", "Ctrl+1", Picture, true},
    {cmd::ID_PICTURE_PLAN, nullptr, "plan", "Ctrl+2", Picture, true},
    {cmd::ID_PICTURE_PROFILE, nullptr, "profile", "Ctrl+3", Picture, true},
    {cmd::ID_PICTURE_OPERATION, nullptr, "scatter", "Ctrl+4", Picture, true},
    {cmd::ID_PICTURES_MAXIMIZE, nullptr, "maximize", "F11", Frame, true},
    {cmd::ID_NEXT_PANE, nullptr, nullptr, "F6", Frame, false},
    {cmd::ID_PREV_PANE, nullptr, nullptr, "Shift+F6", Frame, false},
    {cmd::ID_DESCRIPTION, "Περιγραφή ...", "description", nullptr, Document, false},
    {cmd::ID_GENERAL_DATA, "Γενικά ...", "general", nullptr, Document, false},
    {cmd::ID_ECONOMIC_DATA, "Οικονομικά ...", "economic", nullptr, Document, true},
    {cmd::ID_DIAMETERS, "Διάμετροι ...", "diameters", nullptr, Document, true},
    {cmd::ID_CLASSES, "Κλάσεις πίεσης ...", nullptr, nullptr, Document, true},
    {cmd::ID_PIPES, "Σωλήνες ...", "pipes", nullptr, Document, true},
    {cmd::ID_NODES, "Κόμβοι ...", "nodes", nullptr, Document, true},
    {cmd::ID_CHECK_NETWORK, "Ελεγχος ...", "check", nullptr, Document, true},
    {cmd::ID_CHARACTERISTIC, "Χαρακτηριστική", "characteristic", nullptr, Document, false},
    {cmd::ID_SIZING, "Διαμέτρηση", "sizing", nullptr, Document, false},
    {cmd::ID_OPERATION, "Λειτουργία κατά τη ζήτηση...", "operation", nullptr, Document, false},
    {cmd::ID_HELP_CONTENTS, "Περιεχόμενα", nullptr, "F1", Application, false},
    {cmd::ID_APP_ABOUT, "&About Qx...", "about", nullptr, Application, false},
};

// The exchange commands of other programs' network files go after "exchangeSection".
constexpr MenuEntry kFile[] = {{cmd::ID_FILE_NEW},
                               {cmd::ID_FILE_OPEN},
                               {cmd::ID_FILE_SAVE},
                               {cmd::ID_FILE_SAVE_AS},
                               {0, "exchangeSection"},
                               {cmd::ID_FILE_IMPORT_EPANET},
                               {cmd::ID_FILE_EXPORT_EPANET},
                               {cmd::ID_FILE_EXPORT_DXF},
                               {0},
                               {cmd::ID_FILE_PRINT},
                               {cmd::ID_FILE_PRINT_PREVIEW},
                               {cmd::ID_FILE_PRINT_SETUP},
                               {0},
                               {cmd::ID_FILE_MRU_FIRST},
                               {0},
                               {cmd::ID_APP_EXIT}};
// Cut, Paste and Select All have records in kCommands but no entry here, so FindCommand finds them
// although the menu leaves them out.
constexpr MenuEntry kEdit[] = {{cmd::ID_EDIT_UNDO}, {0}, {cmd::ID_EDIT_COPY}};
// The four pictures stand in the order of their keys, Ctrl+1 to Ctrl+4, and of their tool bar
// buttons; a new order has to be made in all three places.
constexpr MenuEntry kView[] = {{cmd::ID_VIEW_TOOLBAR},
                               {cmd::ID_VIEW_STATUS_BAR},
                               {0},
                               {cmd::ID_PICTURE_CHARACTERISTIC},
                               {cmd::ID_PICTURE_PLAN},
                               {cmd::ID_PICTURE_PROFILE},
                               {cmd::ID_PICTURE_OPERATION},
                               {0},
                               {cmd::ID_PICTURES_MAXIMIZE}};
// Order and grouping follow the tool bar, except that ID_CLASSES has an entry here and no button
// there. The entries all belong to Document, so the study decides whether each is enabled.
constexpr MenuEntry kInput[] = {{cmd::ID_DESCRIPTION},
                                {cmd::ID_GENERAL_DATA},
                                {0},
                                {cmd::ID_ECONOMIC_DATA},
                                {0},
                                {cmd::ID_DIAMETERS},
                                {cmd::ID_CLASSES},
                                {cmd::ID_PIPES},
                                {cmd::ID_NODES},
                                {cmd::ID_CHECK_NETWORK}};
// The separator sets ID_OPERATION apart here, while the tool bar shows the same three commands
// without a break.
constexpr MenuEntry kCalculations[] = {
    {cmd::ID_CHARACTERISTIC}, {cmd::ID_SIZING}, {0}, {cmd::ID_OPERATION}};
constexpr MenuEntry kHelp[] = {{cmd::ID_HELP_CONTENTS}, {cmd::ID_APP_ABOUT}};

// Each row's span covers a whole array above and takes its length at compile time, so an entry
// added to kFile needs no count changed, while a new menu needs both an array and a row. A span
// does not own its entries, so the arrays must keep static storage.
constexpr MenuRecord kMenus[] = {
    {"&File", kFile},
    {"&Edit", kEdit},
    {"&View", kView},
    {"ΕΙΣΑΓΩΓΗ", kInput},
    {"ΥΠΟΛΟΓΙΣΜΟΙ", kCalculations},
    {"&Help", kHelp},
};

// Tool bar 128, with the pictures' buttons after the calculations'.
constexpr int kToolBar[] = {cmd::ID_FILE_NEW,
                            cmd::ID_FILE_OPEN,
                            cmd::ID_FILE_SAVE,
                            0,
                            cmd::ID_EDIT_COPY,
                            0,
                            cmd::ID_FILE_PRINT,
                            0,
                            cmd::ID_DESCRIPTION,
                            cmd::ID_GENERAL_DATA,
                            0,
                            cmd::ID_ECONOMIC_DATA,
                            0,
                            cmd::ID_DIAMETERS,
                            cmd::ID_PIPES,
                            cmd::ID_NODES,
                            cmd::ID_CHECK_NETWORK,
                            0,
                            cmd::ID_CHARACTERISTIC,
                            cmd::ID_SIZING,
                            cmd::ID_OPERATION,
                            0,
                            cmd::ID_PICTURE_CHARACTERISTIC,
                            cmd::ID_PICTURE_PLAN,
                            cmd::ID_PICTURE_PROFILE,
                            cmd::ID_PICTURE_OPERATION,
                            cmd::ID_PICTURES_MAXIMIZE,
                            0,
                            cmd::ID_APP_ABOUT};

} // namespace

// A view of the table in its written order, without a copy.
std::span<const CommandRecord> Commands() {
    return kCommands;
}

// The pointer leads into the static table, so the caller may keep it and must not free it.
const CommandRecord* FindCommand(int id) {
    // Folds the numbered recent studies onto their one record: ID_FILE_MRU_FIRST + 2 is looked up
    // as ID_FILE_MRU_FIRST, provided it does not pass ID_FILE_MRU_LAST. The record does not tell
    // which study was meant, so the caller must keep its own id for that.
    if (id > cmd::ID_FILE_MRU_FIRST && id <= cmd::ID_FILE_MRU_LAST)
        id = cmd::ID_FILE_MRU_FIRST;
    // The first row with the id wins; a second row with the same id would be out of reach.
    for (const CommandRecord& c : kCommands)
        if (c.id == id)
            return &c;
    // A separator's 0 ends here too, so code that walks a menu or the tool bar must test for 0 or
    // for nullptr before it uses the record.
    return nullptr;
}

std::span<const MenuRecord> Menus() {
    return kMenus;
}

// Only ids are given; what a button shows and who carries it out come from FindCommand.
std::span<const int> ToolBarButtons() {
    return kToolBar;
}

} // namespace qx
