// Running the network check in its processing dialog.
#include "engine/check/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx {

// Any nonzero result is stored as 1. With 0, the calculation commands return early until a later
// check passes.
void CQxDoc5::CheckNetwork(bool afterLoad) {
    // After a load the error list keeps its entries, so errors reported while loading stay visible
    // beside the check's own.
    if (!afterLoad)
        ClearErrorList();
    const auto run = [this] { return RunNetworkCheck(); };
    const int result = m_pStudyUi
                           ? m_pStudyUi->RunProcess(ProcessKind::NetworkCheck,
                                                    Text(IDS_NETWORK_CHECK), m_pProcessDlg, run)
                           : run();
    m_bDataOK = result ? 1 : 0;
}

int CQxDoc7::RunNetworkCheck() {
    const int passed = CQxDoc5::RunNetworkCheck();
    AnnounceDesign();
    return passed;
}

} // namespace qx
