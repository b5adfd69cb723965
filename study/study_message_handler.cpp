#include "study/study_message_handler.h"

#include "framework/study_messages.h"
#include "study/qxdoc.h"

namespace qx {

bool CStudyMessageHandler::event(QEvent* e) {
    const auto type = static_cast<int>(e->type());
    if (type != WM_STUDY_LOADED && type != WM_STUDY_CREATED)
        return QObject::event(e);
    auto* doc = dynamic_cast<CQxDoc*>(static_cast<CStudyEvent*>(e)->Document());
    if (!doc)
        return true;
    if (type == WM_STUDY_LOADED)
        doc->OnStudyLoaded();
    else if (doc->m_pStudyUi)
        doc->m_pStudyUi->AskBasicParameters(doc->m_strDescription, doc->m_nFlowMode);
    return true;
}

} // namespace qx
