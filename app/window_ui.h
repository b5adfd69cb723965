// The user, as the graphical program gives the document access to them: the support
// library's dialogs over the main window, the processing dialogs, message boxes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "study/links.h"

namespace qx {

class CWindowStudyUi : public CStudyUi {
public:
    // The window the dialogs belong to (the main window); none is allowed.
    void SetMainWindow(QWidget* window) { m_pMainWindow = window; }
    QWidget* MainWindow() const { return m_pMainWindow; }

    void ShowMessage(const std::string& text) override;
    int RunProcess(ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                   const std::function<int()>& work) override;
    void AskBasicParameters(std::string& description, int32_t& flowMode) override;
    int UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                       const StudyNames& names) override;
    int EditTable(TableDialog table, const StudyNames& names) override;
    int EditDescription(char* description, int32_t flowMode) override;
    int EditGeneralData(double* viscosity, double* lossIncrease, double* minPipeLength,
                        int32_t* frictionLaw) override;
    int EditEconomicData(int32_t* economic, double* items) override;
    int AskTankHeight(double* elevation, double minimum) override;
    int AskOperation(OperationRequest& request, bool probabilistic) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    QPointer<QWidget> m_pMainWindow;
};

} // namespace qx
