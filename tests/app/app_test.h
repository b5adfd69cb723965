// What the program's widget tests share: a private temporary folder and settings folder for
// the whole test process, screenshots, and answering a modal dialog once it is up.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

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

inline QString Utf(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace qx::test
