// The help window and its topics: every error code and every dialog has its Greek page and its
// English one, every link between pages leads somewhere, and the window shows a topic by
// context number, in the language of the run.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "support/dialogs.h"
#include "support/support_dialog.h"
#include "tests/dialogs/dialog_test.h"
#include "views/help.h"

using qx::CHelpWindow;

namespace {

// The dialogs with a Help button.
const int kDialogIds[] = {130, 131, 132, 133, 134, 135, 136, 1519, 1525, 1528, 1530};

// Checks the help pages on disk and the window that shows them. A context number is a base plus a
// code, 0x30000 for errors and 0x20000 for dialogs, and HelpTopicFile turns it into the path of a
// page. The first cases read the pages as text through Read, which gives an empty string for a
// file that cannot be opened, so the content checks then fail. The later ones drive CHelpWindow,
// alone and from a modal dialog. Language and help viewer are shared by the whole program, so a
// case that sets either puts it back.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void everyContextHasItsTopic();
    void unknownContextsHaveNoTopic();
    void everyLinkLeadsToATopic();
    void everyGreekTopicHasItsEnglish();
    void theEnglishTopicsAreInEnglish();
    void theWindowOpensTheSetOfTheLanguage();
    void theWindowShowsATopicByContext();
    void aMissingTopicSaysSo();
    void errorHelpGoesThroughTheInstalledViewer();
    void helpFromADialogStandsBesideItAndEscapeClosesOnlyTheHelp();
};

void HelpTest::everyContextHasItsTopic() {
    QVERIFY(QDir(qx::HelpDirectory()).exists());
    // A page must exist and have a title, the expected name and a run of four Greek letters, which
    // a lone symbol in a formula would not give. A failed check leaves only the lambda, so the
    // loops go on to the remaining pages.
    auto check = [](uint32_t context, const QString& mustName) {
        const QString file = qx::HelpTopicFile(context);
        QVERIFY2(!file.isEmpty(), qPrintable(QString::number(context, 16)));
        const QString html = Read(file);
        QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(file));
        QVERIFY2(html.contains(mustName), qPrintable(file));
        // Written in Greek.
        QVERIFY2(html.contains(QRegularExpression(QStringLiteral("[\\x{0391}-\\x{03C9}]{4}"))),
                 qPrintable(file));
    };
    check(qx::kContentsHelpContext, QStringLiteral("Qx"));
    for (const qx::ErrorRecord& e : qx::kErrors)
        check(e.HelpContext(), QString::number(e.code));
    for (int id : kDialogIds)
        check(qx::kDialogHelpBase + static_cast<uint32_t>(id), QString());
    // The two bases in numbers: 196813 is 0x30000 + 205, an error, and 0x20087 is 0x20000 + 135, a
    // dialog.
    QCOMPARE(qx::HelpTopicFile(196813), qx::HelpDirectory() + QStringLiteral("/error-205.html"));
    QCOMPARE(qx::HelpTopicFile(0x20087), qx::HelpDirectory() + QStringLiteral("/dialog-135.html"));
}

void HelpTest::unknownContextsHaveNoTopic() {
    // In turn: an error code with no entry, the error base alone, a dialog number with no page, a
    // base that is not used for topics, and a number below every base.
    for (uint32_t context : {0x30000u + 999u, 0x30000u, 0x20000u + 7u, 0x10000u, 5u})
        QVERIFY2(qx::HelpTopicFile(context).isEmpty(), qPrintable(QString::number(context, 16)));
}

void HelpTest::everyLinkLeadsToATopic() {
    for (const qx::Language language : {qx::Language::Greek, qx::Language::English}) {
        const QDir dir(qx::HelpDirectory(language));
        // The capture stops at a quote or a #, so a link to a place within another page is checked
        // by its file name alone. A link that starts with # stays on its own page and does not
        // match.
        const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
        QStringList reached;
        for (const QString& name : dir.entryList({QStringLiteral("*.html")})) {
            const QString html = Read(dir.filePath(name));
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                // Web addresses are not files of the help set, so they are passed over.
                if (target.startsWith(QStringLiteral("http")))
                    continue;
                QVERIFY2(dir.exists(target),
                         qPrintable(dir.filePath(name) + QStringLiteral(" -> ") + target));
                // Targets are pooled over the pages of one language. The list starts empty for the
                // next, so the Greek links cannot stand in for missing English ones.
                reached << target;
            }
        }
        // The contents page leads to every error and every dialog.
        for (const qx::ErrorRecord& e : qx::kErrors)
            QVERIFY(reached.contains(QStringLiteral("error-%1.html").arg(e.code)));
        for (int id : kDialogIds)
            QVERIFY(reached.contains(QStringLiteral("dialog-%1.html").arg(id)));
    }
}

void HelpTest::everyGreekTopicHasItsEnglish() {
    const QStringList greek =
        QDir(qx::HelpDirectory(qx::Language::Greek)).entryList({QStringLiteral("*.html")});
    const QStringList english =
        QDir(qx::HelpDirectory(qx::Language::English)).entryList({QStringLiteral("*.html")});
    // One page for each error and each dialog, and one more for the contents. The English folder
    // lies inside the Greek one but does not match *.html, so it is not counted.
    QCOMPARE(greek.size(), static_cast<int>(std::size(qx::kErrors) + std::size(kDialogIds) + 1));
    // Both lists come sorted by name, so equality means the same file names in both sets, not just
    // the same number.
    QCOMPARE(english, greek);
    QCOMPARE(qx::HelpDirectory(qx::Language::English),
             qx::HelpDirectory(qx::Language::Greek) + QStringLiteral("/en"));
    // With no language chosen, the Greek pages are used.
    QCOMPARE(qx::HelpDirectory(qx::Language::Untold), qx::HelpDirectory(qx::Language::Greek));
}

// The English pages hold no Greek letter of their own: their error lines are the error table's
// texts (held to their English by the string tables' test), filled in the language of the page.
void HelpTest::theEnglishTopicsAreInEnglish() {
    const QDir dir(qx::HelpDirectory(qx::Language::English));
    // Covers the whole Greek block, accented letters included, because here a single letter is
    // already a fault.
    const QRegularExpression greekLetter(QStringLiteral("[\\x{0370}-\\x{03FF}]"));
    // The lazy .*? ends at the first closing tag, so text between two error lines is kept and
    // still checked. The dot does not cross a line break, so each such element has to stand on one
    // line of the page.
    const QRegularExpression errorLine(
        QStringLiteral("<p class=\"line\">.*?</p>|<li><a href=\"error-.*?</li>"));
    for (const QString& name : dir.entryList({QStringLiteral("*.html")})) {
        QString html = Read(dir.filePath(name));
        QVERIFY2(html.contains(QStringLiteral("<html lang=\"en\">")), qPrintable(name));
        if (name.startsWith(QStringLiteral("error-"))) {
            // Drops the 6 characters of "error-" and the 5 of ".html": error-205.html gives 205.
            const QString code = name.mid(6).chopped(5);
            QVERIFY2(html.contains(QStringLiteral("<p class=\"line\">%1: ").arg(code)),
                     qPrintable(name));
            QVERIFY2(html.contains(QStringLiteral("<h1>Error %1</h1>").arg(code)),
                     qPrintable(name));
        }
        // Comes after the checks above, since it removes the very line they look for.
        html.remove(errorLine);
        const QRegularExpressionMatch greek = greekLetter.match(html);
        // The message quotes 80 characters, starting 40 before the letter found. The lower bound
        // of 0 covers a letter near the start of the page, and the -1 that capturedStart gives
        // without a match.
        QVERIFY2(!greek.hasMatch(),
                 qPrintable(name + QStringLiteral(": ") +
                            html.mid(std::max<qsizetype>(0, greek.capturedStart() - 40), 80)));
    }
}

void HelpTest::theWindowOpensTheSetOfTheLanguage() {
    struct Case {
        qx::Language language;
        const char* folder; // under the Greek set's folder
        const char* heading;
    };
    const Case cases[] = {{qx::Language::English, "/en", "Error 205"},
                          {qx::Language::Greek, "", "Λάθος 205"},
                          {qx::Language::Untold, "", "Λάθος 205"}};
    // Asked for by name, so the expected paths do not move with the language set in the loop.
    const QString greekSet = qx::HelpDirectory(qx::Language::Greek);
    for (const Case& c : cases) {
        // The language is set before the window is made, and each case gets a new window, so no
        // page of the previous language is left in it.
        qx::SetLanguage(c.language);
        CHelpWindow window;
        window.ShowTopic(0x30000 + 205);
        QCOMPARE(window.Browser()->source().toLocalFile(),
                 greekSet + QString::fromUtf8(c.folder) + QStringLiteral("/error-205.html"));
        QVERIFY(window.Browser()->toPlainText().contains(QString::fromUtf8(c.heading)));
        window.ShowTopic(qx::kContentsHelpContext);
        QCOMPARE(window.Browser()->source().toLocalFile(),
                 greekSet + QString::fromUtf8(c.folder) + QStringLiteral("/index.html"));
        window.CloseWindow();
    }
    // The following cases expect the default set, so the choice is undone here.
    qx::SetLanguage(qx::Language::Untold);
}

void HelpTest::theWindowShowsATopicByContext() {
    CHelpWindow window;
    window.ShowTopic(0x30000 + 205);
    QVERIFY(window.isVisible());
    QCOMPARE(window.CurrentContext(), 0x30000u + 205u);
    QCOMPARE(window.Browser()->source().toLocalFile(),
             qx::HelpDirectory() + QStringLiteral("/error-205.html"));
    QVERIFY(window.Browser()->toPlainText().contains(QStringLiteral("205")));
    // The same window takes a second topic, which must replace the first.
    window.ShowTopic(0x20000 + 1525);
    QCOMPARE(window.Browser()->source().toLocalFile(),
             qx::HelpDirectory() + QStringLiteral("/dialog-1525.html"));
    window.CloseWindow();
    QVERIFY(!window.isVisible());
}

void HelpTest::aMissingTopicSaysSo() {
    CHelpWindow window;
    window.ShowTopic(0x30000 + 999);
    // With no page to load, the window names the context in hexadecimal: 0x30000 + 999 is 0x303e7.
    QVERIFY(window.Browser()->toPlainText().contains(QStringLiteral("0x303e7")));
}

void HelpTest::errorHelpGoesThroughTheInstalledViewer() {
    qx::test::RecordingHelp help;
    qx::ShowErrorHelp(402);
    qx::ShowHelpContents();
    // An error reaches the viewer with its base added, and the contents page is asked for as
    // context 0.
    QCOMPARE(help.topics, (std::vector<uint32_t>{0x30000 + 402, 0}));
}

// Presses a key as the keyboard does: to the active window, through the window system, so
// that a window shut out by a modal dialog does not get it.
void PressInActiveWindow(Qt::Key key) {
    QWidget* active = QApplication::activeWindow();
    QVERIFY(active && active->windowHandle());
    // Sent to the window handle, not to the widget, so the key passes through Qt's handling of
    // window input, where modal blocking applies.
    QTest::keyClick(active->windowHandle(), key);
}

void HelpTest::helpFromADialogStandsBesideItAndEscapeClosesOnlyTheHelp() {
    CHelpWindow help;
    qx::support::SetHelpViewer(&help);
    // A failed check inside the callback leaves only the callback. The flag is set on its last
    // line, so it also shows that the callback ran to its end.
    bool done = false;
    // Registered before GetTankHeight is called, because that call does not return until the
    // dialog closes; the steps below run while it is open.
    qx::test::OnModalDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        const QRect room = dialog->screen()->availableGeometry();
        // In the corner of the screen, the dialog leaves the largest free area for the help window
        // beside it.
        dialog->move(room.topLeft());
        // A window manager may carry out moves, showing and activation with a delay, so these
        // checks are retried until they hold or time out.
        QTRY_COMPARE(dialog->frameGeometry().topLeft(), room.topLeft());
        QTest::mouseClick(dialog->Control(CSupportDialog::IDHELP), Qt::LeftButton);
        QTRY_VERIFY(help.isVisible());
        QCOMPARE(help.CurrentContext(), 0x20000u + 1525u);
        // The window the keyboard now talks to: Escape closes it and goes no further.
        QTRY_COMPARE(QApplication::activeWindow(), &help);
        PressInActiveWindow(Qt::Key_Escape);
        QTRY_VERIFY(!help.isVisible());
        QVERIFY(dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), dialog);

        // Beside the dialog, not over it, within the screen.
        QTest::mouseClick(dialog->Control(CSupportDialog::IDHELP), Qt::LeftButton);
        QTRY_VERIFY(help.isVisible());
        QVERIFY2(!help.frameGeometry().intersects(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("help %1,%2 %3x%4")
                                .arg(help.frameGeometry().x())
                                .arg(help.frameGeometry().y())
                                .arg(help.frameGeometry().width())
                                .arg(help.frameGeometry().height())));
        QVERIFY(room.contains(help.frameGeometry()));
        help.close();

        // It comes back where it was last, as long as that leaves the dialog free...
        const QPoint last = help.frameGeometry().topLeft();
        // The position was read after the close, so this click shows whether a hidden window keeps
        // its place.
        QTest::mouseClick(dialog->Control(CSupportDialog::IDHELP), Qt::LeftButton);
        QTRY_VERIFY(help.isVisible());
        QCOMPARE(help.frameGeometry().topLeft(), last);
        // ... and moves beside a dialog that now stands there.
        dialog->move(last);
        QTRY_COMPARE(dialog->frameGeometry().topLeft(), last);
        // The dialog now covers the spot where the help stands, so asking again has to move the
        // help away although it is already open.
        QTest::mouseClick(dialog->Control(CSupportDialog::IDHELP), Qt::LeftButton);
        QTRY_VERIFY(!help.frameGeometry().intersects(dialog->frameGeometry()));
        QTRY_COMPARE(QApplication::activeWindow(), &help);
        // Cancelled with the help still open, so that the check after the call can see it close
        // together with the dialog.
        QTest::mouseClick(dialog->Control(CSupportDialog::IDCANCEL), Qt::LeftButton);
        done = true;
    });
    double height = 120;
    // Blocks while the callback works through its steps; the result 0 comes from the Cancel button
    // pressed at their end.
    QCOMPARE(GetTankHeight(nullptr, &height, 100), 0);
    QVERIFY(done);
    QVERIFY(!help.isVisible()); // closed with the dialog
    // The viewer is held by pointer and help is a local object, so it is taken out before help is
    // destroyed.
    qx::support::SetHelpViewer(nullptr);
}

QX_DIALOG_TEST_MAIN(HelpTest)
#include "help_test.moc"
