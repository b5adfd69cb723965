// What the program's widget tests share: a private temporary folder and settings folder for
// the whole test process, screenshots, answering a modal dialog once it is up, and the
// answers to the processing dialogs and the tank elevation.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <memory>

#include "app/main_frame.h"
#include "app/process_dialogs.h"
#include "app/qx_app.h"
#include "support/bitmap_button.h"
#include "support/support_dialog.h"

namespace qx::test {

// Points $TMPDIR and $XDG_CONFIG_HOME into a fresh folder, so that the test's temporary
// files, instance lock and settings are its own. Call before the application is made.
inline QString PrivateEnvironment() {
    char pattern[] = "/tmp/qxapp-XXXXXX";
    const QString root = QString::fromLocal8Bit(mkdtemp(pattern));
    QDir(root).mkpath(QStringLiteral("tmp"));
    QDir(root).mkpath(QStringLiteral("config"));
    qputenv("TMPDIR", (root + QStringLiteral("/tmp")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
    // The documents folder too (where an example is copied to open it).
    QFile dirs(root + QStringLiteral("/config/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(root) + "/documents\"\n");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return root;
}

// Writes a picture of the window into the build tree's screenshot folder, as it is and as a
// screen of twice the density shows it: NAME.png and NAME@2x.png.
inline void Screenshot(QWidget* w, const QString& name) {
    QDir().mkpath(QStringLiteral(QX_SCREENSHOT_DIR));
    const QString path = QStringLiteral(QX_SCREENSHOT_DIR "/") + name;
    w->grab().save(path + QStringLiteral(".png"));
    QPixmap twice(w->size() * 2);
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::white);
    w->render(&twice);
    twice.save(path + QStringLiteral("@2x.png"));
}

// Runs act on the next modal dialog once it is up and active (polling, so that it also
// finds a dialog that opens from inside another dialog's work).
inline void OnModalDialog(std::function<void(QWidget*)> act, QWidget* not_this = nullptr) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, not_this, poll] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == not_this || !dialog->isVisible()) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act(dialog);
    };
    QTimer::singleShot(0, *poll);
}

// Runs work, answering every modal dialog that is up while it runs with answer (polling;
// the next look is booked before answer runs, since an answer may open a dialog of its own
// that must be answered while the answer is still going on).
inline void AnswerDialogsWhile(std::function<void(QWidget*)> answer,
                               const std::function<void()>& work) {
    auto finished = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void()>>();
    const std::weak_ptr<std::function<void()>> self = poll;
    *poll = [finished, self, answer = std::move(answer)] {
        const std::shared_ptr<std::function<void()>> again = self.lock();
        if (*finished || !again)
            return;
        QTimer::singleShot(10, *again);
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible())
            answer(w);
    };
    QTimer::singleShot(0, *poll);
    work();
    *finished = true;
}

// The running program and its main window.
inline CQxApp& App() {
    return *CQxApp::Instance();
}

inline CMainFrame& Frame() {
    return *App().MainFrame();
}

inline QString Utf(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text the result pane shows.
inline QString TextPaneText() {
    auto* text = qobject_cast<QPlainTextEdit*>(CQxApp::Instance()->MainFrame()->TextPane());
    return text ? text->toPlainText() : QString();
}

// The name of the image the processing dialog's button shows.
inline bool ShowsOk(CAbortDlg* dialog) {
    const QImage now = dialog->Button()->CurrentBitmap();
    return now == support::ButtonBitmap(QStringLiteral("OKU")) ||
           now == support::ButtonBitmap(QStringLiteral("OKF")) ||
           now == support::ButtonBitmap(QStringLiteral("OKD"));
}

// Waits for the processing dialog of the next run to end, keeps its log and a picture of
// it, and presses its OK button.
struct RunWatch {
    QString log;
    QString caption;
    bool done = false;
};

inline std::shared_ptr<RunWatch> AnswerRun(const QString& shot) {
    auto watch = std::make_shared<RunWatch>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [watch, poll, shot] {
        auto* dialog = qobject_cast<CLogDlg*>(QApplication::activeModalWidget());
        if (!dialog || CAbortDlg::Running() || !ShowsOk(dialog)) {
            QTimer::singleShot(10, *poll);
            return;
        }
        watch->log = dialog->Log()->toPlainText();
        watch->caption = dialog->windowTitle();
        Screenshot(dialog, shot);
        watch->done = true;
        QTest::mouseClick(dialog->Button(), Qt::LeftButton);
    };
    QTimer::singleShot(0, *poll);
    return watch;
}

// Presses OK in the tank-elevation dialog, keeping the elevation it proposed.
inline std::shared_ptr<QString> AcceptTankElevation(const QString& shot) {
    auto proposed = std::make_shared<QString>();
    OnModalDialog([proposed, shot](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->DialogId(), 1525);
        *proposed = qobject_cast<QLineEdit*>(dialog->Control(1527))->text();
        Screenshot(dialog, shot);
        QTest::mouseClick(dialog->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    return proposed;
}

} // namespace qx::test
