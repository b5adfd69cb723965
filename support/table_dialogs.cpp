/*
 * Describes the table dialogs as data and runs them. Each layout function builds one constant
 * description of a grid: its caption, the functions that reach its table buffer, and its columns
 * in order. A dialog class passes its layout to CGridDialog and adds nothing else, so a change to
 * a grid is a change to its layout. The entry points at the end build a dialog and return the
 * result of its Run. What the user edits belongs to the table buffers, which the readers in
 * tabread parse through the same Inq functions.
 */
#include "support/table_dialogs.h"

#include "support/dialog_entries.h"
#include "support/strings.h"

using namespace qx::support;

namespace {

// The diameter grid; its last column the roughness, or Hazen-Williams' C.
GridLayout MakeTubesLayout(bool hazenWilliams) {
    // The Inq entries are the functions themselves, not their results, so the layout stores no
    // buffer address or row count of its own. The columns must stand in the order of kTubesWidths,
    // five cells of 9 bytes, because a cell is found only by adding up the widths before it.
    return {130,
            IDT_TUBES_CAPTION,
            InqDataTubes,
            InqBytesTubes,
            InqMaxRowsTubes,
            nullptr,
            IDT_HEAD_ROW_NUMBER,
            {{CellKind::RealPos, IDS_TIP_DIAMETER, IDT_HEAD_DIAMETER, 38},
             {CellKind::RealPos, IDS_TIP_COST, IDT_HEAD_COST, 38},
             {CellKind::RealPos, IDS_TIP_MIN_VELOCITY, IDT_HEAD_MIN_VELOCITY, 38},
             {CellKind::RealPos, IDS_TIP_MAX_VELOCITY, IDT_HEAD_MAX_VELOCITY, 38},
             hazenWilliams
                 ? GridColumn{CellKind::RealPos, IDS_TIP_HAZEN_WILLIAMS_C,
                              IDT_HEAD_HAZEN_WILLIAMS_C, 38}
                 : GridColumn{CellKind::RealPos, IDS_TIP_ROUGHNESS, IDT_HEAD_ROUGHNESS, 38}},
            1021,
            1001,
            1121,
            1122,
            0,
            0};
}

// The two variants are separate statics because a static is initialised once: a single one would
// keep the last column of whichever variant was asked for first. Both are built on the first call,
// and the reference returned stays valid until the program ends.
const GridLayout& TubesLayout(bool hazenWilliams) {
    static const GridLayout colebrook = MakeTubesLayout(false);
    static const GridLayout hw = MakeTubesLayout(true);
    return hazenWilliams ? hw : colebrook;
}

// Pipe table without flows. Its three columns match kElemsWidths: two node numbers of 4 bytes and
// a length of 10. The node columns are IntPos, and the reader likewise keeps only the magnitude of
// a node number.
const GridLayout& ElemsLayout() {
    static const GridLayout layout{
        131,
        IDT_ELEMS_CAPTION,
        InqDataElems,
        InqBytesElems,
        InqMaxRowsElems,
        nullptr,
        IDT_HEAD_TUBE,
        {{CellKind::IntPos, IDS_TIP_FIRST_NODE, IDT_HEAD_FIRST_NODE, 20},
         {CellKind::IntPos, IDS_TIP_SECOND_NODE, IDT_HEAD_SECOND_NODE, 20},
         {CellKind::RealPos, IDS_TIP_LENGTH, IDT_HEAD_LENGTH, 44}},
        1143,
        1123,
        1203,
        1204,
        1205,
        1206};
    return layout;
}

// The pipe table of ElemsLayout with a fourth column for the flow. The first three columns must
// stay the same in both, since ReadPipes reads the two tables with one column list and merely
// leaves out the last entry.
const GridLayout& Elems1Layout() {
    static const GridLayout layout{
        132,
        IDT_ELEMS1_CAPTION,
        InqDataElems1,
        InqBytesElems1,
        InqMaxRowsElems1,
        nullptr,
        IDT_HEAD_TUBE,
        {{CellKind::IntPos, IDS_TIP_FIRST_NODE, IDT_HEAD_FIRST_NODE, 20},
         {CellKind::IntPos, IDS_TIP_SECOND_NODE, IDT_HEAD_SECOND_NODE, 20},
         {CellKind::RealPos, IDS_TIP_LENGTH, IDT_HEAD_LENGTH, 44},
         {CellKind::RealPos, IDS_TIP_PIPE_FLOW, IDT_HEAD_CHARGE, 44}},
        1227,
        1207,
        1307,
        1308,
        1309,
        1310};
    return layout;
}

// Node table with demands. InqIndexNodes stands where the pipe tables have nullptr: a node row
// belongs to the node number in that index, not to its own position. Demand is RealPos but
// pressure and ground are Real, as the reader drops the sign of a demand and keeps that of the
// other two.
const GridLayout& NodesLayout() {
    static const GridLayout layout{133,
                                   IDT_NODES_CAPTION,
                                   InqDataNodes,
                                   InqBytesNodes,
                                   InqMaxRowsNodes,
                                   InqIndexNodes,
                                   IDT_HEAD_NODE,
                                   {{CellKind::RealPos, IDS_TIP_NODE_DEMAND, IDT_HEAD_CHARGE, 44},
                                    {CellKind::Real, IDS_TIP_MIN_PRESSURE, IDT_HEAD_HEAD, 44},
                                    {CellKind::Real, IDS_TIP_GROUND, IDT_HEAD_GROUND, 44},
                                    {CellKind::One, IDS_TIP_CONSTRAINT, IDT_HEAD_CONSTRAINT, 7}},
                                   1331,
                                   1311,
                                   1411,
                                   1412,
                                   1413,
                                   1414};
    return layout;
}

// The node table without the demand column, with a buffer and a row index of its own.
// InqIndexNodes1 must go with InqDataNodes1, because PutNodeIndex fills the two indexes
// separately.
const GridLayout& Nodes1Layout() {
    static const GridLayout layout{134,
                                   IDT_NODES1_CAPTION,
                                   InqDataNodes1,
                                   InqBytesNodes1,
                                   InqMaxRowsNodes1,
                                   InqIndexNodes1,
                                   IDT_HEAD_NODE,
                                   {{CellKind::Real, IDS_TIP_MIN_PRESSURE, IDT_HEAD_HEAD, 44},
                                    {CellKind::Real, IDS_TIP_GROUND, IDT_HEAD_GROUND, 44},
                                    {CellKind::One, IDS_TIP_CONSTRAINT, IDT_HEAD_CONSTRAINT, 7}},
                                   1435,
                                   1415,
                                   1495,
                                   1496,
                                   1497,
                                   1498};
    return layout;
}

// Four columns of 9 bytes, as in kClassesWidths. The rows carry plain row numbers, so there is no
// index function.
const GridLayout& ClassesLayout() {
    static const GridLayout layout{136,
                                   IDT_CLASSES_CAPTION,
                                   InqDataClasses,
                                   InqBytesClasses,
                                   InqMaxRowsClasses,
                                   nullptr,
                                   IDT_HEAD_ROW_NUMBER,
                                   {{CellKind::RealPos, IDS_TIP_NOMINAL, IDT_HEAD_NOMINAL, 38},
                                    {CellKind::RealPos, IDS_TIP_RATING, IDT_HEAD_RATING, 38},
                                    {CellKind::RealPos, IDS_TIP_DIAMETER, IDT_HEAD_DIAMETER, 38},
                                    {CellKind::RealPos, IDS_TIP_COST, IDT_HEAD_COST, 38}},
                                   1621,
                                   1601,
                                   1701,
                                   1702,
                                   1703,
                                   1704};
    return layout;
}

} // namespace

// The flag only selects the layout; both variants edit the same buffer, so the last column's text
// is shared between roughness and C.
CTubesDlg::CTubesDlg(QWidget* parent, bool hazenWilliams)
    : CGridDialog(TubesLayout(hazenWilliams), parent) {}
CElemsDlg::CElemsDlg(QWidget* parent) : CGridDialog(ElemsLayout(), parent) {}
CElems1Dlg::CElems1Dlg(QWidget* parent) : CGridDialog(Elems1Layout(), parent) {}
CNodesDlg::CNodesDlg(QWidget* parent) : CGridDialog(NodesLayout(), parent) {}
CNodes1Dlg::CNodes1Dlg(QWidget* parent) : CGridDialog(Nodes1Layout(), parent) {}
CClassesDlg::CClassesDlg(QWidget* parent) : CGridDialog(ClassesLayout(), parent) {}

// RunGrid builds the dialog from parent alone, so hazenWilliams keeps its default and the last
// column is the roughness.
int32_t qx::support::dialogs::GetTubes(QWidget* parent) {
    return RunGrid<CTubesDlg>(parent);
}

// Law 1 selects the Hazen-Williams column; any other value, 0 or 2 for instance, gives the
// roughness. The dialog is built here because RunGrid has no way to pass the flag on.
int32_t qx::support::dialogs::GetTubesLaw(QWidget* parent, int32_t frictionLaw) {
    // Repeats RunGrid's check, and must come before the dialog is constructed: Qt aborts when a
    // widget is created without a QApplication.
    if (!QApplication::instance())
        return 0;
    CTubesDlg dialog(parent, frictionLaw == 1);
    return dialog.Run();
}

int32_t qx::support::dialogs::GetElems(QWidget* parent) {
    return RunGrid<CElemsDlg>(parent);
}

int32_t qx::support::dialogs::GetElems1(QWidget* parent) {
    return RunGrid<CElems1Dlg>(parent);
}

int32_t qx::support::dialogs::GetNodes(QWidget* parent) {
    return RunGrid<CNodesDlg>(parent);
}

int32_t qx::support::dialogs::GetNodes1(QWidget* parent) {
    return RunGrid<CNodes1Dlg>(parent);
}
