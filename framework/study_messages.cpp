#include "framework/study_messages.h"

#include <QCoreApplication>
#include <QPointer>

namespace qx {

namespace {
QPointer<QObject> g_receiver;
}

void SetStudyMessageReceiver(QObject* receiver) {
    g_receiver = receiver;
}

QObject* StudyMessageReceiver() {
    return g_receiver ? g_receiver.data() : QCoreApplication::instance();
}

void PostStudyMessage(StudyMessage message, CDocument* document) {
    if (QObject* receiver = StudyMessageReceiver())
        QCoreApplication::postEvent(receiver, new CStudyEvent(message, document));
}

} // namespace qx
