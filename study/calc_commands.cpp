// The calculation commands and the routing of the document's commands by number. Every
// calculation runs in its processing dialog; afterwards the document shows its results, or
// empties them when the run failed or was aborted, so no partial report stays visible.
#include <algorithm>

#include "engine/sizing/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

// Runs work in a processing dialog of kind, or directly when there is no user interface.
int RunInDialog(CStudyUi* ui, ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                const std::function<int()>& work) {
    return ui ? ui->RunProcess(kind, caption, slot, work) : work();
}

// The wait cursor for the life of a scope.
class WaitCursor {
public:
    explicit WaitCursor(CStudyUi* ui) : m_pUi(ui) {
        if (m_pUi)
            m_pUi->BeginWaitCursor();
    }
    ~WaitCursor() {
        if (m_pUi)
            m_pUi->EndWaitCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    CStudyUi* m_pUi;
};

} // namespace

int CQxDoc7::SizeNetwork(double z) {
    const int result =
        RunInDialog(m_pStudyUi, ProcessKind::Sizing, FormatC(Text(IDS_SIZING_CAPTION), z),
                    m_pProcessDlg, [this, z] { return RunSizing(z); });
    if (result)
        ShowResults();
    else
        InvalidateResults();
    return result;
}

int CQxDoc7::TraceCharacteristic(double z) {
    const int result =
        RunInDialog(m_pStudyUi, ProcessKind::Characteristic, Text(IDS_CHARACTERISTIC_CAPTION),
                    m_pProcessDlg, [this, z] { return RunCharacteristic(z); });
    if (result)
        ShowResults();
    else
        InvalidateResults();
    return result;
}

void CQxDoc7::OnCharacteristic() {
    if (!m_bDataOK)
        return;
    double z = 0;
    {
        WaitCursor wait(m_pStudyUi);
        z = MinimumTankElevation();
    }
    TraceCharacteristic(z);
}

bool CQxDoc7::ProposeTankElevation(double& z, TankProposal& why) {
    // The characteristic costs little: with economic data in use it is always consulted.
    if (m_bEconomic && m_characteristic.empty() && !TraceCharacteristic(MinimumTankElevation()))
        return false;
    WaitCursor wait(m_pStudyUi);
    z = std::max(DefaultTankElevation(), MinimumTankElevation());
    why = m_bEconomic && !m_characteristic.empty() ? TankProposal::LeastPresentWorth
                                                   : TankProposal::LowestFeasible;
    return true;
}

void CQxDoc7::OnSizing() {
    if (!m_bDataOK || !m_pStudyUi)
        return;
    double z = 0, lowest = 0;
    TankProposal why;
    if (!ProposeTankElevation(z, why))
        return; // the characteristic failed: its results are emptied, nothing more to do
    {
        WaitCursor wait(m_pStudyUi);
        lowest = MinimumTankElevation();
    }
    if (!m_pStudyUi->AskTankHeight(&z, lowest))
        return; // cancelled: the results stay as they were
    SizeNetwork(z);
}

void CQxDoc7::OnUpdatePrint(CCmdUI& ui) const {
    ui.Enable(QueryFileLength(m_strResultsFile) > 0);
}

bool CQxDoc7::OnCommand(int id) {
    switch (id) {
    case cmd::ID_DIAMETERS:
        LoadDiameters(false);
        return true;
    case cmd::ID_CLASSES:
        OnClasses();
        return true;
    case cmd::ID_DESCRIPTION:
        OnDescription();
        return true;
    case cmd::ID_PIPES:
        LoadPipes(false);
        return true;
    case cmd::ID_NODES:
        if (!m_tubes.empty())
            LoadNodes(false);
        return true;
    case cmd::ID_CHECK_NETWORK:
        if (HasAllTables())
            OnCheckNetwork();
        return true;
    case cmd::ID_GENERAL_DATA:
        OnGeneralData();
        return true;
    case cmd::ID_CHARACTERISTIC:
        OnCharacteristic();
        return true;
    case cmd::ID_SIZING:
        OnSizing();
        return true;
    case cmd::ID_OPERATION:
        OnOperation();
        return true;
    case cmd::ID_ECONOMIC_DATA:
        OnEconomicData();
        return true;
    default:
        return false;
    }
}

bool CQxDoc7::OnUpdateCommand(CCmdUI& ui) const {
    switch (ui.m_nID) {
    case cmd::ID_DIAMETERS:
        OnUpdateDiameters(ui);
        return true;
    case cmd::ID_CLASSES:
        OnUpdateClasses(ui);
        return true;
    case cmd::ID_PIPES:
        OnUpdatePipes(ui);
        return true;
    case cmd::ID_NODES:
        OnUpdateNodes(ui);
        return true;
    case cmd::ID_CHECK_NETWORK:
        OnUpdateCheckNetwork(ui);
        return true;
    case cmd::ID_ECONOMIC_DATA:
        OnUpdateEconomicData(ui);
        return true;
    case cmd::ID_DESCRIPTION:
    case cmd::ID_GENERAL_DATA:
        return true; // always enabled, never checked
    case cmd::ID_CHARACTERISTIC:
    case cmd::ID_SIZING:
    case cmd::ID_INDICATOR_DATA_OK:
        OnUpdateCalculation(ui);
        return true;
    case cmd::ID_OPERATION:
        // On the last sizing's design (made again for a reopened study when first asked).
        ui.Enable(m_bDataOK && (m_design || m_dReportedElevation));
        return true;
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_PREVIEW:
        OnUpdatePrint(ui);
        return true;
    default:
        return false;
    }
}

} // namespace qx
