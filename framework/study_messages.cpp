/*
 * Forwards study messages to the queue last set, dropping them while there is none.
 */
#include "framework/study_messages.h"

namespace qx {

namespace {
// Not owned: the queue must outlive its use here.
CStudyMessageQueue* g_queue = nullptr;
}

void SetStudyMessageQueue(CStudyMessageQueue* queue) {
    g_queue = queue;
}

void PostStudyMessage(StudyMessage message, CDocument* document) {
    if (g_queue)
        g_queue->Post(message, document);
}

} // namespace qx
