// Progress lines, the abort test and error lines of a running calculation.
#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx {

void CQxDoc2::WriteProgress(const char* text, bool replaceLast) {
    if (m_pProcessDlg)
        m_pProcessDlg->OutputLine(text, replaceLast);
}

bool CQxDoc2::PumpMessages() {
    if (!m_pProcessDlg)
        return false;
    // A dialog that runs the user interface's own code here masks the engines' fault traps
    // around it itself; a console's poll runs none and costs nothing.
    return m_pProcessDlg->PumpMessages();
}

void CQxDoc6::ReportError(int code, const char* text) {
    if (m_pErrorView)
        m_pErrorView->AddLine(FormatC("%d: %s", code, text).c_str());
}

void CQxDoc6::ClearErrorList() {
    if (m_pErrorView)
        m_pErrorView->Clear();
}

} // namespace qx
