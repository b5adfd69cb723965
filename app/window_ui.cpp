/*
 * Puts the document's questions to the user as dialogs over the main window and hands the answers
 * back. Long computations arrive as a work function, which goes to a processing dialog chosen by
 * the kind of run; table and data editing is passed on to the support dialogs, whose result is
 * returned unchanged. The shared state is the window pointer, a QPointer that turns null when the
 * window is destroyed, so later dialogs have no parent instead of a dangling one.
 */
#include "app/window_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <cstring>

#include "app/operation_dialog.h"
#include "app/process_dialogs.h"
#include "except/except.h"
#include "support/check_nodes_dialog.h"
#include "support/dialogs.h"
#include "support/table_dialogs.h"
#include "text/codepage.h"

namespace qx {

namespace {

// A missing name shows as an empty string. Names are read as UTF-8, without the code page
// conversion that messages and captions get.
QString Shown(const std::string* id) {
    return id ? QString::fromStdString(*id) : QString();
}

// The nodes' own IDs by their numbers; none without names.
std::function<QString(int32_t)> NodeIds(const StudyNames& names) {
    // The result is then an empty std::function, which throws if called, so its user must test it
    // first.
    if (names.Empty())
        return {};
    // Only a reference to names is captured: the function must not outlive them.
    return [&names](int32_t node) { return Shown(names.NodeId(node)); };
}

// The own IDs of a node grid's rows, by their node numbers.
CGridDialog::RowIds NodeRowIds(const StudyNames& names) {
    // Tested here as well, because a lambda wrapped around an empty NodeIds would look usable and
    // throw when called.
    if (names.Empty())
        return {};
    return [ids = NodeIds(names)](int32_t node, int32_t, int32_t) { return ids(node); };
}

// The own IDs of a pipe grid's rows, by the two nodes each row has as it is entered.
CGridDialog::RowIds PipeIds(const StudyNames& names) {
    if (names.Empty())
        return {};
    // The row's first number is ignored; the pair of end nodes finds the pipe.
    return [&names](int32_t, int32_t first, int32_t second) {
        return Shown(names.PipeId(first, second));
    };
}

} // namespace

void CWindowStudyUi::ShowMessage(const std::string& text) {
    QMessageBox::warning(m_pMainWindow, QStringLiteral("Qx"),
                         QString::fromStdString(Cp1253ToUtf8(text)));
}

// Blocks until the dialog closes. The outcome is read from the dialog's m_nResult, not from exec,
// and before the dialog leaves its scope; a kind without a case gives 0.
int CWindowStudyUi::RunProcess(ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                               const std::function<int()>& work) {
    const QString title = QString::fromStdString(Cp1253ToUtf8(caption));
    switch (kind) {
    case ProcessKind::BaseTree: {
        CTreeDlg dialog(title, slot, work, m_pMainWindow);
        dialog.exec();
        return dialog.m_nResult;
    }
    case ProcessKind::NetworkCheck:
    case ProcessKind::Operation: {
        CProcess dialog(title, slot, work, m_pMainWindow);
        dialog.exec();
        return dialog.m_nResult;
    }
    case ProcessKind::Sizing: {
        CMetric dialog(0, title, slot, work, m_pMainWindow);
        dialog.exec();
        return dialog.m_nResult;
    }
    case ProcessKind::Characteristic: {
        CFicost dialog(0, title, slot, work, m_pMainWindow);
        dialog.exec();
        return dialog.m_nResult;
    }
    }
    return 0;
}

void CWindowStudyUi::AskBasicParameters(std::string& description, int32_t& flowMode) {
    char buffer[80] = {};
    // At most 79 of the 80 bytes are filled, so the zeroed last byte ends the text: a description
    // of 100 bytes goes in as its first 79.
    std::memcpy(buffer, description.data(), std::min<size_t>(description.size(), 79));
    GetBasicParams(m_pMainWindow, buffer, &flowMode);
    // Ends the text again in case the dialog filled the whole buffer, since the assignment below
    // reads up to a zero byte.
    buffer[79] = '\0';
    description = buffer; // the text up to the first zero byte
}

int CWindowStudyUi::UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                                   const StudyNames& names) {
    // Asked in the middle of a sizing run, under its floating-point fault traps.
    CTrapsMasked masked;
    // The mask must stay a named local: it then lasts until the dialog has closed and the result
    // is returned.
    return CCheckNodes::Ask(m_pMainWindow, probabilistic, nodes, count, NodeIds(names));
}

int CWindowStudyUi::EditTable(TableDialog table, const StudyNames& names) {
    switch (table) {
    case TableDialog::Diameters:
        return RunGrid<CTubesDlg>(m_pMainWindow);
    case TableDialog::DiametersHazenWilliams:
        return GetTubesLaw(m_pMainWindow, 1);
    case TableDialog::Pipes:
        return RunGrid<CElemsDlg>(m_pMainWindow, PipeIds(names));
    case TableDialog::PipesProbabilistic:
        return RunGrid<CElems1Dlg>(m_pMainWindow, PipeIds(names));
    case TableDialog::Nodes:
        return RunGrid<CNodesDlg>(m_pMainWindow, NodeRowIds(names));
    case TableDialog::NodesProbabilistic:
        return RunGrid<CNodes1Dlg>(m_pMainWindow, NodeRowIds(names));
    case TableDialog::Classes:
        return RunGrid<CClassesDlg>(m_pMainWindow);
    }
    return 0;
}

int CWindowStudyUi::EditDescription(char* description, int32_t flowMode) {
    return GetDescription(m_pMainWindow, description, flowMode);
}

int CWindowStudyUi::EditGeneralData(double* viscosity, double* lossIncrease, double* minPipeLength,
                                    int32_t* frictionLaw) {
    return GetGenDataLaw(m_pMainWindow, viscosity, lossIncrease, minPipeLength, frictionLaw);
}

// v must point to at least 14 values; each is passed by its own address, in the order of the
// array.
int CWindowStudyUi::EditEconomicData(int32_t* economic, double* v) {
    return GetOData(m_pMainWindow, economic, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                    &v[8], &v[9], &v[10], &v[11], &v[12], &v[13]);
}

int CWindowStudyUi::AskTankHeight(double* elevation, double minimum) {
    return GetTankHeight(m_pMainWindow, elevation, minimum);
}

// Qt stacks override cursors, so each call needs its own EndWaitCursor.
void CWindowStudyUi::BeginWaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CWindowStudyUi::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

int CWindowStudyUi::AskOperation(OperationRequest& request, bool probabilistic) {
    COperationDlg dialog(request, probabilistic, m_pMainWindow);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // Assigned only after acceptance; a cancelled dialog returns 0 before this line.
    request = dialog.Request();
    return 1;
}

} // namespace qx
