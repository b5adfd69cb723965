// The study messages as Qt events, posted to the application object (or another receiver)
// and delivered by its event loop, as the desktop program has them.
#pragma once

#include <QEvent>
#include <QObject>

#include "framework/study_messages.h"

namespace qx {

class CStudyEvent : public QEvent {
public:
    CStudyEvent(StudyMessage message, CDocument* document)
        : QEvent(static_cast<QEvent::Type>(message)), m_pDocument(document) {}
    StudyMessage Message() const { return static_cast<StudyMessage>(type()); }
    CDocument* Document() const { return m_pDocument; }

private:
    CDocument* m_pDocument;
};

// Where the messages go: receiver, or the application object when it is none. Either makes
// Qt's event queue the study messages' queue.
void SetStudyMessageReceiver(QObject* receiver);
QObject* StudyMessageReceiver();

} // namespace qx
