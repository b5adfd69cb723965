// The two ways the library's dialogs answer the user without changing anything: the default
// beep and a message box with an OK button. Both go through one replaceable sink, so a test
// (or a program without a screen) can see them instead of hearing or clicking them.
#pragma once

#include <QString>

#include "support/number_exchange.h"
#include "support/support.h"

class QWidget;

namespace qx::support {

class QX_SUPPORT_API AlertSink {
public:
    virtual ~AlertSink();
    virtual void Beep() = 0;
    // A modal message box with one OK button.
    virtual void MessageBox(QWidget* parent, const QString& text, MessageIcon icon) = 0;
};

// Installs sink (not owned) in place of the real beep and message box; nullptr restores them.
QX_SUPPORT_API void SetAlertSink(AlertSink* sink);

QX_SUPPORT_API void Beep();
QX_SUPPORT_API void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon);

} // namespace qx::support
