// Starting the program: a study named on the command line opens without the basic-parameters
// question and is checked at once; only the first instance removes stale temporary files;
// the desktop's print action prints the result text kept beside a study.
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "app/process_dialogs.h"
#include "app/qx_app.h"
#include "support/bitmap_button.h"
#include "support/support_dialog.h"
#include "tests/app/app_test.h"

using namespace qx;
using qx::test::Utf;

namespace {

// Runs the program with arguments and $TMPDIR set to tmp; its exit status (-1 when it did
// not finish).
int RunProgram(const QStringList& arguments, const QString& tmp, QString* errors = nullptr) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QX_PROGRAM), arguments);
    if (!program.waitForFinished(120000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QString MakeFolder(const QString& path) {
    QDir().mkpath(path);
    return path;
}

void Touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aStudyOnTheCommandLineOpensWithoutTheBasicQuestion();
    void onlyTheFirstInstanceRemovesStaleTemporaryFiles();
    void printActionPrintsTheResultTextBesideTheStudy();
    void wrongArgumentsAreRefused();

private:
    QString m_root;
};

void StartTest::initTestCase() {
    m_root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
}

void StartTest::aStudyOnTheCommandLineOpensWithoutTheBasicQuestion() {
    const QString study = MakeFolder(m_root + QStringLiteral("/open")) + QStringLiteral("/s.qx");
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    QList<int> dialogs;
    bool checked = false;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* s = qobject_cast<CSupportDialog*>(w)) {
            dialogs << s->DialogId();
            s->OnCancel();
        } else if (auto* run = qobject_cast<CProcess*>(w)) {
            if (!CAbortDlg::Running() &&
                run->Button()->CurrentBitmap() == support::ButtonBitmap(QStringLiteral("OKF"))) {
                dialogs << CProcess::IDD;
                test::Screenshot(run, QStringLiteral("command-line-check"));
                checked = true;
                run->reject();
                return;
            }
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
    CCommandLineInfo info = CCommandLineInfo::Parse({QStringLiteral("qx"), study});
    QCOMPARE(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    QVERIFY(CQxApp::Instance()->InitInstance(info));
    QTRY_VERIFY(checked);
    QCOMPARE(dialogs, QList<int>{CProcess::IDD}); // no basic-parameters dialog (135)
    QVERIFY(CQxApp::Instance()->Document().m_bDataOK);
    CQxApp::Instance()->MainFrame()->UpdateCommandUI();
    test::Screenshot(CQxApp::Instance()->MainFrame(), QStringLiteral("command-line-study"));
    QVERIFY(CQxApp::Instance()->m_bFirstInstance);
}

void StartTest::onlyTheFirstInstanceRemovesStaleTemporaryFiles() {
    // This process holds the lock of its temporary folder: another instance there is second.
    const QString ours = QString::fromLocal8Bit(qgetenv("TMPDIR"));
    Touch(ours + QStringLiteral("/~QXstale1"));
    QString errors;
    QCOMPARE(
        RunProgram({QStringLiteral("--print"), m_root + QStringLiteral("/none.qx")}, ours, &errors),
        1);
    QVERIFY2(QFileInfo::exists(ours + QStringLiteral("/~QXstale1")), qPrintable(errors));

    // Alone in its folder, an instance is the first one and removes what is stale there.
    const QString alone = MakeFolder(m_root + QStringLiteral("/alone"));
    Touch(alone + QStringLiteral("/~QXstale2"));
    Touch(alone + QStringLiteral("/other-file"));
    QCOMPARE(RunProgram({QStringLiteral("--print"), m_root + QStringLiteral("/none.qx")}, alone),
             1);
    QVERIFY(!QFileInfo::exists(alone + QStringLiteral("/~QXstale2")));
    QVERIFY(QFileInfo::exists(alone + QStringLiteral("/other-file")));
}

void StartTest::printActionPrintsTheResultTextBesideTheStudy() {
    const QString folder = MakeFolder(m_root + QStringLiteral("/print"));
    const QString study = folder + QStringLiteral("/p.qx");
    const QString pdf = folder + QStringLiteral("/p.pdf");
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    const QString tmp = MakeFolder(m_root + QStringLiteral("/print-tmp"));

    // No result text beside the study: nothing to print, said so, no file made.
    QString errors;
    QCOMPARE(
        RunProgram({QStringLiteral("--print"), study, QStringLiteral("--pdf"), pdf}, tmp, &errors),
        1);
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(errors.contains(QStringLiteral("p.qx")));

    // With its result text, the pages are printed; the study's files stay as they were.
    {
        QFile text(folder + QStringLiteral("/p.TXT"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Line one\r\nLine two\r\n");
    }
    const QByteArray before = [&] {
        QFile f(study);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QCOMPARE(
        RunProgram({QStringLiteral("--print"), study, QStringLiteral("--pdf"), pdf}, tmp, &errors),
        0);
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QVERIFY(out.read(5) == "%PDF-");
    QFile after(study);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QFile text(folder + QStringLiteral("/p.TXT"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll(), QByteArray("Line one\r\nLine two\r\n"));
}

void StartTest::wrongArgumentsAreRefused() {
    struct Case {
        QStringList args;
        CCommandLineInfo::Shell shell;
        bool error;
    };
    const Case cases[] = {
        {{}, CCommandLineInfo::FileNew, false},
        {{QStringLiteral("a.qx")}, CCommandLineInfo::FileOpen, false},
        {{QStringLiteral("--print"), QStringLiteral("a.qx")}, CCommandLineInfo::FilePrint, false},
        {{QStringLiteral("--print")}, CCommandLineInfo::FilePrint, true},
        {{QStringLiteral("a.qx"), QStringLiteral("b.qx")}, CCommandLineInfo::FileOpen, true},
        {{QStringLiteral("--pdf"), QStringLiteral("x.pdf"), QStringLiteral("a.qx")},
         CCommandLineInfo::FileOpen,
         true},
        {{QStringLiteral("--bogus")}, CCommandLineInfo::FileNew, true},
    };
    for (const Case& c : cases) {
        const CCommandLineInfo info =
            CCommandLineInfo::Parse(QStringList{QStringLiteral("qx")} + c.args);
        QCOMPARE(info.m_nShellCommand, c.shell);
        QCOMPARE(info.m_bError, c.error);
    }
    QCOMPARE(RunProgram({QStringLiteral("--bogus")}, m_root), 2);
}

int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    CQxApp app(argc, argv);
    StartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_test.moc"
