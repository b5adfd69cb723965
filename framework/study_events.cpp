/*
 * Delivers study messages through Qt's event queue, to the chosen receiver or else the application
 * object.
 */
#include "framework/study_events.h"

#include <QCoreApplication>
#include <QPointer>

namespace qx {

namespace {

// Turns null when the receiver is destroyed, so later messages fall back to the application
// object.
QPointer<QObject> g_receiver;

class CStudyEventQueue : public CStudyMessageQueue {
public:
    void Post(StudyMessage message, CDocument* document) override {
        // postEvent takes ownership of the event.
        if (QObject* receiver = StudyMessageReceiver())
            QCoreApplication::postEvent(receiver, new CStudyEvent(message, document));
    }
};

CStudyEventQueue g_events;

} // namespace

void SetStudyMessageReceiver(QObject* receiver) {
    g_receiver = receiver;
    SetStudyMessageQueue(&g_events);
}

QObject* StudyMessageReceiver() {
    return g_receiver ? g_receiver.data() : QCoreApplication::instance();
}

} // namespace qx
