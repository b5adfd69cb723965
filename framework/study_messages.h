// The two study messages the document posts to the application: after a study file was
// read, and after a new study was made. They run once the current New or Open has finished
// and the main window shows the study.
#pragma once

#include <QEvent>
#include <QObject>

namespace qx {

class CDocument;

enum StudyMessage : int {
    WM_STUDY_LOADED = 0x8065,
    WM_STUDY_CREATED = 0x8066,
};

class CStudyEvent : public QEvent {
public:
    CStudyEvent(StudyMessage message, CDocument* document)
        : QEvent(static_cast<QEvent::Type>(message)), m_pDocument(document) {}
    StudyMessage Message() const { return static_cast<StudyMessage>(type()); }
    CDocument* Document() const { return m_pDocument; }

private:
    CDocument* m_pDocument;
};

// Where the messages go: the application object unless another receiver was set.
void SetStudyMessageReceiver(QObject* receiver);
QObject* StudyMessageReceiver();

// Posts message for document; nothing when there is no receiver at all.
void PostStudyMessage(StudyMessage message, CDocument* document);

} // namespace qx
