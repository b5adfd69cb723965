// The dialogs through the support library alone, as a program that does not link the dialogs
// library reaches them: it is loaded when the first dialog opens, never before, and the
// dialog's answer comes back through the support library's export.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <dlfcn.h>
#include <functional>

#include "support/dialogs.h"

namespace {

bool DialogsLoaded() {
    void* library = dlopen(QX_SUPPORT_DIALOGS_SO, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

// Runs act on the modal dialog once its event loop runs; the dialog's caption goes to caption.
void OnModalDialog(QString* caption, std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [caption, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        *caption = dialog->windowTitle();
        act(dialog);
    });
}

} // namespace

class LoadingTest : public QObject {
    Q_OBJECT
private slots:
    void theDialogsAreLoadedWhenTheFirstOneOpens();
    void theAnswerComesBackThroughTheSupportLibrary();
};

void LoadingTest::theDialogsAreLoadedWhenTheFirstOneOpens() {
    QVERIFY(!DialogsLoaded());
    QString caption;
    OnModalDialog(&caption, [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    double height = 50;
    QCOMPARE(GetTankHeight(nullptr, &height, 40), 0);
    QCOMPARE(caption, QString::fromUtf8("ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ"));
    QCOMPARE(height, 50.0);
    QVERIFY(DialogsLoaded());
}

void LoadingTest::theAnswerComesBackThroughTheSupportLibrary() {
    QString caption;
    OnModalDialog(&caption, [](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(QStringLiteral("123.5"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    double height = 50;
    QCOMPARE(GetTankHeight(nullptr, &height, 40), 1);
    QCOMPARE(height, 123.5);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LoadingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "loading_test.moc"
