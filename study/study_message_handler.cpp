/*
 * Picks the two study events out of an object's event stream and passes their message and document
 * on to DeliverStudyMessage.
 */
#include "study/study_message_handler.h"

#include "framework/study_events.h"
#include "study/message_delivery.h"

namespace qx {

bool CStudyMessageHandler::event(QEvent* e) {
    const auto type = static_cast<int>(e->type());
    if (type != WM_STUDY_LOADED && type != WM_STUDY_CREATED)
        return QObject::event(e);
    // The cast is unchecked and relies on the type test above: whatever is posted under these two
    // types must be a CStudyEvent.
    const auto* study = static_cast<CStudyEvent*>(e);
    DeliverStudyMessage(study->Message(), study->Document());
    return true;
}

} // namespace qx
