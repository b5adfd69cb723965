// Receives the study messages the document posts and does the deferred work: the after-load
// step of an opened study, and the basic-parameters question after New.
#pragma once

#include <QObject>

namespace qx {

class CStudyMessageHandler : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* e) override;
};

} // namespace qx
