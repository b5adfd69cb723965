// What the dialog tests share: the offscreen test main, and recorders standing in for the
// beep, the message boxes and the help viewer.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "support/alerts.h"
#include "support/help.h"

namespace qx::test {

struct RecordedMessage {
    QString text;
    MessageIcon icon;
};

// Counts beeps and keeps the message boxes instead of showing them.
class RecordingAlerts : public support::AlertSink {
public:
    RecordingAlerts() { support::SetAlertSink(this); }
    ~RecordingAlerts() override { support::SetAlertSink(nullptr); }
    void Beep() override { ++beeps; }
    void MessageBox(QWidget*, const QString& text, MessageIcon icon) override {
        messages.push_back({text, icon});
    }
    int beeps = 0;
    std::vector<RecordedMessage> messages;
};

class RecordingHelp : public support::HelpViewer {
public:
    RecordingHelp() { support::SetHelpViewer(this); }
    ~RecordingHelp() override { support::SetHelpViewer(nullptr); }
    void ShowTopic(uint32_t context) override { topics.push_back(context); }
    void CloseWindow() override { ++closes; }
    std::vector<uint32_t> topics;
    int closes = 0;
};

// Shows w and waits until it is the active window, so focus changes take effect.
inline bool ShowActive(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Runs act on the modal dialog once the event loop of its exec() is running.
inline void OnModalDialog(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        [&] {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            act(dialog);
        }();
        // A failed check leaves the dialog open: close it, so the test does not hang.
        if (auto* open = qobject_cast<QDialog*>(dialog); open && open->isVisible())
            open->done(QDialog::Rejected);
    });
}

inline QString Utf(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace qx::test

// A test main on the offscreen platform unless another one was asked for.
#define QX_DIALOG_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                        \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
