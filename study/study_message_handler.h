// Receives the study messages posted as Qt events (framework/study_events.h) and does the
// deferred work (message_delivery.h).
#pragma once

#include <QObject>

namespace qx {

class CStudyMessageHandler : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* e) override;
};

} // namespace qx
