// Starting the program: a study named on the command line opens without the basic-parameters
// question and is checked at once; only the first instance removes stale temporary files;
// the desktop's print action prints the result text kept beside a study; --version and
// --help need no display, and the manual page has every option of the usage; an installed
// example opens as a copy in the user's documents.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>

#include "app/example_copy.h"
#include "app/language_setting.h"
#include "app/process_dialogs.h"
#include "app/qx_app.h"
#include "support/bitmap_button.h"
#include "support/support_dialog.h"
#include "tests/app/app_test.h"

using namespace qx;
using qx::test::Utf;

namespace {

// Runs the program with arguments and $TMPDIR set to tmp; its exit status (-1 when it did
// not finish). Without a display, it has neither the offscreen platform nor an X display.
// locale: the locale's variables the program sees (the others of them unset), or all as
// they are when empty.
int RunProgram(const QStringList& arguments, const QString& tmp, QString* errors = nullptr,
               QString* output = nullptr, bool display = true,
               const QString& program = QStringLiteral(QX_PROGRAM),
               const QStringList& locale = {}) {
    QProcess process;
    // A copy of this process's environment: the changes below reach the child alone.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tmp);
    if (!locale.isEmpty()) {
        // All four are removed first, because a variable left over from the tester's session could
        // outrank the one a case sets.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        // Splits at the first equals sign: LANG=en_US.UTF-8 gives the name LANG and the value
        // en_US.UTF-8. An entry without the sign sets nothing.
        for (const QString& variable : locale)
            if (variable.contains(u'='))
                env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }
    if (display) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        // The platform variable must go too, or the child would still find a way to start without
        // a display.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // Also false when the program could not be started, so both cases give -1 and leave errors and
    // output as they were.
    if (!process.waitForFinished(120000))
        return -1;
    if (errors)
        *errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // A crash gives -1 as well, which keeps it apart from the statuses 0, 1 and 2 that the tests
    // expect.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    // A file that cannot be opened looks like an empty one; a caller that cares must check for
    // that itself.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString MakeFolder(const QString& path) {
    QDir().mkpath(path);
    return path;
}

void Touch(const QString& path) {
    // Opening for writing also empties a file that is already there.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

// Some tests drive the one application object of this process, others start the program as a child
// and judge its exit status, output and files. Qt Test runs the slots in the order declared, after
// initTestCase. That order matters: the first test calls InitInstance, and the later tests that
// open a study in this process build on the main window and document it leaves behind.
class StartTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aStudyOnTheCommandLineOpensWithoutTheBasicQuestion();
    void onlyTheFirstInstanceRemovesStaleTemporaryFiles();
    void printActionPrintsTheResultTextBesideTheStudy();
    void wrongArgumentsAreRefused();
    void versionAndHelpNeedNoDisplay();
    void theLanguageIsTheCommandLinesThenTheSettingsThenTheLocales();
    void anUnknownLanguageIsRefused();
    void theManualPageHasEveryOptionOfTheUsage();
    void anExampleOpensAsACopyInTheDocuments();
    void anExampleCopyIsNeverOverwritten();

private:
    // Folder above the temporary one; each test keeps its files in folders of its own below it.
    QString m_root;
};

void StartTest::initTestCase() {
    // For a TMPDIR of /x/tmp this gives /x, so what the tests put there is not among the temporary
    // files the program may remove.
    m_root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
}

void StartTest::aStudyOnTheCommandLineOpensWithoutTheBasicQuestion() {
    const QString study = MakeFolder(m_root + QStringLiteral("/open")) + QStringLiteral("/s.qx");
    QVERIFY(QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), study));
    // Collects the dialogs in the order they appear, so an unexpected one shows up in the
    // comparison at the end.
    QList<int> dialogs;
    bool checked = false;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        // With no modal dialog open this is null, both casts fail and the poll just goes on.
        QWidget* w = QApplication::activeModalWidget();
        if (auto* s = qobject_cast<CSupportDialog*>(w)) {
            dialogs << s->DialogId();
            // An unexpected dialog is recorded and cancelled, so the start can continue and the
            // test fails on the list instead of hanging.
            s->OnCancel();
        } else if (auto* run = qobject_cast<CProcess*>(w)) {
            // The OKF image together with no running work means the check has ended and its dialog
            // waits.
            if (!CAbortDlg::Running() &&
                run->Button()->CurrentBitmap() == support::ButtonBitmap(QStringLiteral("OKF"))) {
                dialogs << CProcess::IDD;
                test::Screenshot(run, QStringLiteral("command-line-check"));
                checked = true;
                run->reject();
                // Polling stops here; every other path through the function schedules it again.
                return;
            }
        }
        QTimer::singleShot(10, *poll);
    };
    QTimer::singleShot(0, *poll);
    // The first argument is the program's name, as in argv.
    CCommandLineInfo info = CCommandLineInfo::Parse({QStringLiteral("qx"), study});
    QCOMPARE(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    QVERIFY(CQxApp::Instance()->InitInstance(info));
    // Runs the event loop while waiting, since the check may come after InitInstance has returned.
    QTRY_VERIFY(checked);
    QCOMPARE(dialogs, QList<int>{CProcess::IDD}); // no basic-parameters dialog (135)
    QVERIFY(CQxApp::Instance()->Document().m_bDataOK);
    // Brings the state of the commands up to date before the picture is taken.
    CQxApp::Instance()->MainFrame()->UpdateCommandUI();
    test::Screenshot(CQxApp::Instance()->MainFrame(), QStringLiteral("command-line-study"));
    QVERIFY(CQxApp::Instance()->m_bFirstInstance);
}

void StartTest::onlyTheFirstInstanceRemovesStaleTemporaryFiles() {
    // This process holds the lock of its temporary folder: another instance there is second.
    const QString ours = QString::fromLocal8Bit(qgetenv("TMPDIR"));
    Touch(ours + QStringLiteral("/~QXstale1"));
    QString errors;
    // The study does not exist, so printing ends with 1. It serves here just to start the program
    // and let it pass through its start-up.
    QCOMPARE(
        RunProgram({QStringLiteral("--print"), m_root + QStringLiteral("/none.qx")}, ours, &errors),
        1);
    QVERIFY2(QFileInfo::exists(ours + QStringLiteral("/~QXstale1")), qPrintable(errors));

    // Alone in its folder, an instance is the first one and removes what is stale there.
    const QString alone = MakeFolder(m_root + QStringLiteral("/alone"));
    Touch(alone + QStringLiteral("/~QXstale2"));
    // A file without the ~QX prefix shows that the cleaning is limited to the program's own
    // temporary files.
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
    // A temporary folder of its own, so the child does not meet the lock of this process.
    const QString tmp = MakeFolder(m_root + QStringLiteral("/print-tmp"));

    // No result text beside the study: nothing to print, said so, no file made.
    QString errors;
    QCOMPARE(
        RunProgram({QStringLiteral("--print"), study, QStringLiteral("--pdf"), pdf}, tmp, &errors),
        1);
    QVERIFY(!QFileInfo::exists(pdf));
    // The message must name the study, not just report a failure.
    QVERIFY(errors.contains(QStringLiteral("p.qx")));

    // With its result text, the pages are printed; the study's files stay as they were.
    {
        // The result text has the study's base name with the extension TXT. The inner block closes
        // the file, which writes it out before the child process reads it.
        QFile text(folder + QStringLiteral("/p.TXT"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Line one\r\nLine two\r\n");
    }
    // Taken before the successful print, to be compared byte for byte with the study afterwards.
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
    // A PDF file begins with these five bytes, which tells it from an empty or half-made file.
    QVERIFY(out.read(5) == "%PDF-");
    QFile after(study);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    QFile text(folder + QStringLiteral("/p.TXT"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    QCOMPARE(text.readAll(), QByteArray("Line one\r\nLine two\r\n"));
}

void StartTest::wrongArgumentsAreRefused() {
    // The command is compared even where an error is expected: Parse keeps what it recognised, so
    // --print without a study is still FilePrint, with the error flag set.
    struct Case {
        QStringList args;
        CCommandLineInfo::Shell shell;
        bool error;
    };
    // Two studies are one too many, and --pdf is accepted only along with --print. An unknown
    // option leaves the command at FileNew. A study before --help does not stop the usage from
    // being shown.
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
        {{QStringLiteral("--version")}, CCommandLineInfo::Version, false},
        {{QStringLiteral("a.qx"), QStringLiteral("--help")}, CCommandLineInfo::Usage, false},
    };
    for (const Case& c : cases) {
        // Parse expects the program's name in front, so it is put before each case's arguments.
        const CCommandLineInfo info =
            CCommandLineInfo::Parse(QStringList{QStringLiteral("qx")} + c.args);
        QCOMPARE(info.m_nShellCommand, c.shell);
        QCOMPARE(info.m_bError, c.error);
    }
    // Status 2 marks a wrong command line, as against 1 for a print that could not be done.
    QCOMPARE(RunProgram({QStringLiteral("--bogus")}, m_root), 2);
}

void StartTest::versionAndHelpNeedNoDisplay() {
    QString qx, qxbatch, errors;
    // The last argument takes the display away: a program that created its window system
    // connection first would fail here.
    QCOMPARE(RunProgram({QStringLiteral("--version")}, m_root, &errors, &qx, false), 0);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QCOMPARE(RunProgram({QStringLiteral("--version")}, m_root, nullptr, &qxbatch, false,
                        QStringLiteral(QXBATCH)),
             0);
    // "qx 0.1 (commit 0123456789ab)", the same after the program's name as qxbatch's.
    static const QRegularExpression line(
        QStringLiteral("^qx ([0-9.]+ \\(commit ([0-9a-f]{12}(-dirty)?|unknown)\\))\n$"));
    // The first capture is everything after the program's name, such as "0.1 (commit
    // 0123456789ab)". The commit is twelve hexadecimal digits, perhaps followed by -dirty, or the
    // word unknown.
    const QRegularExpressionMatch match = line.match(qx);
    QVERIFY2(match.hasMatch(), qPrintable(qx));
    // Both programs must come from the same version and commit, so this also fails when one of
    // them was not rebuilt.
    QCOMPARE(qxbatch, QStringLiteral("qxbatch ") + match.captured(1) + u'\n');

    QString usage;
    QCOMPARE(RunProgram({QStringLiteral("--help")}, m_root, &errors, &usage, false), 0);
    QVERIFY(usage.startsWith(QStringLiteral("usage: qx [--language el|en] [STUDY.qx]\n")));
    QVERIFY(usage.contains(QStringLiteral("qx --help | --version")));
}

void StartTest::theLanguageIsTheCommandLinesThenTheSettingsThenTheLocales() {
    // What the program says about a study without results tells its language.
    const QString greek = Utf("δεν έχει αποτελέσματα για εκτύπωση");
    const QString english = QStringLiteral("has no results to print");
    // A mark of its own, turned into nullopt below, so that it cannot be mistaken for a language
    // name.
    const QString none = QStringLiteral("-");        // no setting
    // Sets a variable of no interest. Its use is that the list is not empty, which makes
    // RunProgram remove the four locale variables.
    const QString unset = QStringLiteral("UNSET=1"); // none of the locale's variables
    // A row holds the stored setting, the options, the locale and the expected text. With el
    // stored, LANG Greek and --language en the answer is English, as the option wins. LC_ALL and
    // LC_MESSAGES outrank LANG; C and POSIX count as no language told, and German falls to
    // English.
    const struct {
        QString setting;
        QStringList command;
        QStringList locale;
        QString says;
    } cases[] = {
        {none, {}, {unset}, greek}, // none told: as always
        {none, {}, {QStringLiteral("LANG=C.UTF-8")}, greek},
        {none, {}, {QStringLiteral("LANG=POSIX")}, greek},
        {none, {}, {QStringLiteral("LANG=en_US.UTF-8")}, english},
        {none, {}, {QStringLiteral("LANG=de_DE.UTF-8")}, english},
        {none, {}, {QStringLiteral("LANG=el_GR.UTF-8")}, greek},
        {none,
         {},
         {QStringLiteral("LC_ALL=el_GR.UTF-8"), QStringLiteral("LANG=en_US.UTF-8")},
         greek},
        {none,
         {},
         {QStringLiteral("LC_MESSAGES=en_GB.UTF-8"), QStringLiteral("LANG=el_GR.UTF-8")},
         english},
        {QStringLiteral("en"), {}, {QStringLiteral("LANG=el_GR.UTF-8")}, english},
        {QStringLiteral("el"), {}, {QStringLiteral("LANG=en_US.UTF-8")}, greek},
        {QStringLiteral("el"),
         {QStringLiteral("--language"), QStringLiteral("en")},
         {QStringLiteral("LANG=el_GR.UTF-8")},
         english},
        {none,
         {QStringLiteral("--language"), QStringLiteral("el")},
         {QStringLiteral("LANG=en_US.UTF-8")},
         greek},
        {QStringLiteral("en"),
         {QStringLiteral("--language"), QStringLiteral("el")},
         {unset},
         greek},
        {none, {QStringLiteral("--language=en")}, {QStringLiteral("LANG=el_GR.UTF-8")}, english},
    };
    // This study does not exist, so each run ends with 1 and a message, whose wording shows the
    // language in use.
    const QString study = m_root + QStringLiteral("/nothing-here.qx");
    for (const auto& c : cases) {
        {
            // The settings object lives in a block of its own: its destructor writes the value to
            // disk, and the child process must find it there.
            QSettings settings(QStringLiteral("Dravon"), QStringLiteral("Qx"));
            SetLanguageSetting(settings, c.setting == none
                                             ? std::nullopt
                                             : LanguageNamed(c.setting.toStdString()));
        }
        QString errors;
        QCOMPARE(RunProgram(c.command + QStringList{QStringLiteral("--print"), study}, m_root,
                            &errors, nullptr, true, QStringLiteral(QX_PROGRAM), c.locale),
                 1);
        // The failure text lists the setting, options and locale, since the rows have no names.
        QVERIFY2(errors.contains(c.says), qPrintable(c.setting + u' ' + c.command.join(u' ') +
                                                     u' ' + c.locale.join(u' ') + u' ' + errors));
    }
    // Takes the last stored language away again, so the tests that follow start without one.
    QSettings settings(QStringLiteral("Dravon"), QStringLiteral("Qx"));
    SetLanguageSetting(settings, std::nullopt);
}

void StartTest::anUnknownLanguageIsRefused() {
    // Names must match exactly: EN in capitals is refused even though --help follows, and gr is
    // not accepted for Greek, which is el.
    const struct {
        QStringList arguments;
        QString word; // the word the message names; none when no word was given
    } cases[] = {
        {{QStringLiteral("--language"), QStringLiteral("fr")}, QStringLiteral("fr")},
        {{QStringLiteral("--language"), QStringLiteral("EN"), QStringLiteral("--help")},
         QStringLiteral("EN")},
        {{QStringLiteral("--language=gr")}, QStringLiteral("gr")},
        {{QStringLiteral("--language")}, QString()},
    };
    for (const auto& c : cases) {
        QString errors;
        // A word it does not know is refused before the application starts, so without a
        // display; a missing one as every other usage error.
        QCOMPARE(RunProgram(c.arguments, m_root, &errors, nullptr, c.word.isEmpty()), 2);
        QVERIFY2(errors.contains(QStringLiteral("usage: qx")), qPrintable(errors));
        // The refused word stands in double quotes in the message, for example "fr".
        if (!c.word.isEmpty())
            QVERIFY2(errors.contains(u'"' + c.word + u'"'), qPrintable(errors));
    }
    // The counterpart: a known language is taken without error, and the study after it still
    // decides the command.
    const CCommandLineInfo info =
        CCommandLineInfo::Parse({QStringLiteral("qx"), QStringLiteral("--language"),
                                 QStringLiteral("en"), QStringLiteral("a.qx")});
    QVERIFY(!info.m_bError);
    QCOMPARE(info.m_language, std::optional<Language>(Language::English));
    QCOMPARE(info.m_nShellCommand, CCommandLineInfo::FileOpen);
}

void StartTest::theManualPageHasEveryOptionOfTheUsage() {
    QString usage;
    QCOMPARE(RunProgram({QStringLiteral("--help")}, m_root, nullptr, &usage, false), 0);
    // The page is roff source. Removing the two characters of the font escape leaves its letter
    // behind, so an option in bold becomes B--pdfR, and the search for --pdf still finds it.
    const QString page = QString::fromUtf8(Contents(QStringLiteral(QX_MANUAL_DIR "/qx.1")))
                             .remove(QStringLiteral("\\f"))
                             .replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QVERIFY(!page.isEmpty());
    // Picks options such as --language and file words such as STUDY.qx out of the usage text.
    static const QRegularExpression word(QStringLiteral("(--?[a-z]+|[A-Z]+\\.[a-z]+)"));
    QStringList words;
    for (const QRegularExpressionMatch& m : word.globalMatch(usage))
        words << m.captured(1);
    // Guards the loop below, which would pass without checking anything if the pattern matched
    // nothing.
    QVERIFY(words.contains(QStringLiteral("--pdf")));
    for (const QString& w : words)
        QVERIFY2(page.contains(w), qPrintable(w));
}

void StartTest::anExampleOpensAsACopyInTheDocuments() {
    // The documents folder of this test's private environment.
    const QString copies = ExampleCopiesFolder();
    // Checked before anything is opened, so that a wrong environment cannot put copies into the
    // tester's own documents.
    QVERIFY2(copies.startsWith(m_root), qPrintable(copies));
    const QString example = ExamplesFolder() + QStringLiteral("/small-cumulative.qx");
    QVERIFY(QFileInfo::exists(example));
    const QByteArray bytes = Contents(example);
    // The first round makes the copy and the second must find and reuse it; the same checks hold
    // for both.
    for (int time = 0; time < 2; ++time) {
        // Arranged before the study is opened, as the check that follows puts up a dialog that has
        // to be answered.
        const auto run = test::AnswerRun(QStringLiteral("example-copy-check"));
        QVERIFY(CQxApp::Instance()->OpenDocumentFile(example));
        QTRY_VERIFY(run->done);
        // Opened again while unchanged, the copy made the first time is opened.
        const QString copy = copies + QStringLiteral("/small-cumulative.qx");
        QCOMPARE(QString::fromStdString(CQxApp::Instance()->Document().GetPathName()), copy);
        QCOMPARE(Contents(copy), bytes);
        QVERIFY(CQxApp::Instance()->MainFrame()->StatusBar()->currentMessage().contains(copy));
        test::Screenshot(CQxApp::Instance()->MainFrame(), QStringLiteral("example-copy"));
        // Exactly one study in the folder: a second round that copied again would add
        // "small-cumulative (2).qx".
        QCOMPARE(QDir(copies).entryList({QStringLiteral("*.qx")}, QDir::Files),
                 QStringList{QStringLiteral("small-cumulative.qx")});
    }
    // The installed example itself must come through both rounds unchanged.
    QCOMPARE(Contents(example), bytes);
}

void StartTest::anExampleCopyIsNeverOverwritten() {
    // The function is given its folders here, so the test uses an examples folder of its own and
    // leaves the installed one alone.
    const QString examples = MakeFolder(m_root + QStringLiteral("/examples"));
    const QString copies = m_root + QStringLiteral("/copies");
    const QString example = examples + QStringLiteral("/net.qx");
    QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"), example);
    // The content does not matter, just that a second file has the example's base name. As it
    // holds the study's bytes, its copy can be compared with the example below.
    QFile::copy(QStringLiteral(QX_EXAMPLES "/small-cumulative.qx"),
                examples + QStringLiteral("/net.TXT"));

    // A study elsewhere is itself.
    const QString other = m_root + QStringLiteral("/open/s.qx");
    StudyToOpen open = StudyOrExampleCopy(other, examples, copies);
    QCOMPARE(open.path, other);
    QVERIFY(!open.copied);

    // The first copy takes the example's name, with the files beside it.
    open = StudyOrExampleCopy(example, examples, copies);
    QCOMPARE(open.path, copies + QStringLiteral("/net.qx"));
    QVERIFY(open.copied);
    QCOMPARE(Contents(copies + QStringLiteral("/net.TXT")), Contents(example));

    // Changed, it is left alone: the next copy takes the next free name.
    QFile changed(copies + QStringLiteral("/net.qx"));
    // Appending keeps the copied study and makes it differ from the example by the added word.
    QVERIFY(changed.open(QIODevice::Append));
    changed.write("changed");
    // Closing writes the change out; until then the bytes read next could still be the old ones.
    changed.close();
    const QByteArray kept = Contents(copies + QStringLiteral("/net.qx"));
    open = StudyOrExampleCopy(example, examples, copies);
    // The number goes before the extension: net.qx is taken, so the copy becomes "net (2).qx".
    QCOMPARE(open.path, copies + QStringLiteral("/net (2).qx"));
    QCOMPARE(Contents(copies + QStringLiteral("/net.qx")), kept);
    QCOMPARE(Contents(open.path), Contents(example));

    // Where no copy can be made, nothing is opened and the reason is given.
    QFile blocker(m_root + QStringLiteral("/blocked"));
    // A plain file stands where a folder would be needed, so the folder for the copies cannot be
    // created below it.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    open = StudyOrExampleCopy(example, examples, blocker.fileName() + QStringLiteral("/copies"));
    // An empty path is how the caller learns that there is nothing to open; the reason must name
    // the place that failed.
    QVERIFY(open.path.isEmpty());
    QVERIFY(open.reason.contains(blocker.fileName()));
}

// The environment is made private before the application is built, and initTestCase later takes
// the test's root folder from the TMPDIR found there.
int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    CQxApp app(argc, argv);
    StartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "start_test.moc"
