/*
 * Routes beeps and message boxes to an installed sink, or to Qt when there is none.
 */
#include "support/alerts.h"

#include <QApplication>
#include <QMessageBox>

namespace qx::support {
namespace {

// Whoever installs a sink must reset it with SetAlertSink(nullptr) before destroying it, or the
// next alert calls through a dangling pointer.
AlertSink* g_sink = nullptr;

} // namespace

AlertSink::~AlertSink() = default;

void SetAlertSink(AlertSink* sink) {
    g_sink = sink;
}

void Beep() {
    if (g_sink)
        g_sink->Beep();
    else
        QApplication::beep();
}

void ShowMessage(QWidget* parent, const QString& text, MessageIcon icon) {
    if (g_sink) {
        g_sink->MessageBox(parent, text, icon);
        return;
    }
    // Icons other than Exclamation give a box without an icon.
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace qx::support
