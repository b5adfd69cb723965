// The processing dialogs: the log's line rules, the base-tree dialog's closing rule, Abort
// and Escape reaching the work through the message pump, the OK button after a run, and the
// refusal of a session end during a run.
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>
#include <string_view>

#include "app/main_frame.h"
#include "app/process_dialogs.h"
#include "app/strings.h"
#include "support/bitmap_button.h"
#include "tests/app/app_test.h"
#include "text/codepage.h"

using namespace qx;
using qx::test::Utf;

namespace {

// The image the button shows, as a name: the normal images of OK and Abort.
QString ButtonState(CAbortDlg& dialog) {
    // Images are compared by their pixels, so the test reads what the user sees, not a flag of the
    // dialog.
    const QImage now = dialog.Button()->CurrentBitmap();
    // The suffix completes the image name, for example OK and F give OKF. The three images of a
    // caption count as the same answer, so focus or a held button does not matter to the callers.
    for (const char* caption : {"OK", "ABORT"})
        for (const char* state : {"U", "D", "F"})
            if (now == support::ButtonBitmap(QLatin1String(caption) + QLatin1String(state)))
                return caption == std::string_view("OK") ? QStringLiteral("OK")
                                                         : QStringLiteral("Abort");
    // Any other image gives "?", which AfterRun takes as not ready yet and polls again.
    return QStringLiteral("?");
}

// Runs act on the dialog once its work has ended and it waits with OK.
void AfterRun(CAbortDlg* dialog, std::function<void()> act) {
    // The function holds a shared pointer to itself, so it outlives this call and can schedule
    // itself again. Callers arrange this before exec(), which blocks until the dialog closes.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [dialog, act, poll] {
        // The timer can fire before the dialog is shown, and also in the middle of the work when
        // that pumps messages. All three conditions must hold before act may touch the dialog.
        if (!dialog->isVisible() || CAbortDlg::Running() ||
            ButtonState(*dialog) != QStringLiteral("OK")) {
            QTimer::singleShot(10, *poll);
            return;
        }
        act();
    };
    // Nothing runs here yet; the first poll waits for an event loop, normally that of the exec()
    // that follows.
    QTimer::singleShot(0, *poll);
}

} // namespace

// The dialogs share one pattern: the constructor takes a pointer variable by reference and a work
// function. exec() runs the work, which reaches its dialog through that pointer to write lines and
// pump messages, and the work's return value ends up in m_nResult. Tests that need the dialog
// after its work register AfterRun first, then call exec() and compare once it has returned.
class ProcessDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void logLinesFollowTheReplaceRule_data();
    void logLinesFollowTheReplaceRule();
    void theLogShowsEveryLineWhole();
    void treeDialogClosesByItselfOnlyForTreeOrAbort_data();
    void treeDialogClosesByItselfOnlyForTreeOrAbort();
    void abortPressedTwiceStopsTheWorkAndTheDialogWaitsForOk();
    void escapeReachesTheWorkThroughThePump();
    void pumpWithoutAbortKeepsTheWorkGoing();
    void sessionEndIsRefusedDuringARun();
};

void ProcessDialogsTest::logLinesFollowTheReplaceRule_data() {
    // One replace flag goes with each line. With a, "b ..." and "b OK" flagged false, false, true,
    // the third overwrites the second and the log keeps two lines.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<bool>>("replace");
    QTest::addColumn<QString>("log");
    QTest::newRow("three new lines") << QStringList{Utf("α"), Utf("β"), Utf("γ")}
                                     << QList<bool>{false, false, false} << Utf("α\nβ\nγ");
    QTest::newRow("replacing the only line")
        << QStringList{Utf("Υπολογισμός παροχών ..."), Utf("Υπολογισμός παροχών OK")}
        << QList<bool>{false, true} << Utf("Υπολογισμός παροχών OK");
    QTest::newRow("replacing the last of two") << QStringList{Utf("a"), Utf("b ..."), Utf("b OK")}
                                               << QList<bool>{false, false, true} << Utf("a\nb OK");
    // With nothing to replace, the line is simply added.
    QTest::newRow("replacing in an empty log")
        << QStringList{Utf("x")} << QList<bool>{true} << Utf("x");
}

void ProcessDialogsTest::logLinesFollowTheReplaceRule() {
    QFETCH(QStringList, lines);
    QFETCH(QList<bool>, replace);
    QFETCH(QString, log);
    CProcessRun* slot = nullptr;
    // The work function is never called, as this dialog is not executed; the lines go straight to
    // OutputLine.
    CProcess dialog(
        Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"), slot, [] { return 1; }, nullptr);
    // OutputLine takes Windows-1253 bytes while the log holds Unicode, so the comparison also
    // covers the decoding of the Greek text.
    for (qsizetype i = 0; i < lines.size(); ++i)
        dialog.OutputLine(Utf8ToCp1253(lines[i].toStdString()).c_str(), replace[i]);
    QCOMPARE(dialog.Log()->toPlainText(), log);
}

void ProcessDialogsTest::theLogShowsEveryLineWhole() {
    // The lines of a check, the longest of the sizing set-up among them, and an error line
    // longer than any dialog: each is shown whole, on as many rows as it needs, none runs
    // past the log's edge.
    const QStringList lines = {
        Utf("Ελεγχος τοπολογίας δικτύου ..."),
        Utf("Φυσικά πέρατα δικτύου 5"),
        Utf("Λογιστικά πέρατα δικτύου 5"),
        Utf("Κωδικοποίηση διαδρομών OK"),
        Utf("Υπολογισμός παροχών OK"),
        Utf("Ελεγχος διαμέτρων εμπορίου OK"),
        Utf("Δέσμευση μνήμης γιά Simplex διανύσματα OK "),
        Utf("Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό 1234 και "
            "με τους αγωγούς που ακολουθούν"),
    };
    CProcessRun* slot = nullptr;
    // slot is captured by reference because it is still null here; it points to the dialog by the
    // time the work runs.
    CProcess dialog(
        Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"), slot,
        [&] {
            for (const QString& line : lines)
                slot->OutputLine(Utf8ToCp1253(line.toStdString()).c_str(), false);
            return 1;
        },
        nullptr);
    QStringList cut;
    int rows = 0;
    // Starts at a value the comparison with 0 rejects, so the test cannot pass if the measuring
    // below did not run.
    int overflow = -1;
    AfterRun(&dialog, [&] {
        CProcessEdit* log = dialog.Log();
        // The margin lies on both sides of the text: a viewport 300 wide with a margin of 4 leaves
        // 292 for a row.
        const double room = log->viewport()->width() - 2 * log->document()->documentMargin();
        for (QTextBlock block = log->document()->firstBlock(); block.isValid();
             block = block.next()) {
            // Each log line is one text block, and the lines of its layout are the rows it was
            // wrapped into. The layout exists for measuring because the dialog is already shown.
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i, ++rows)
                if (layout->lineAt(i).naturalTextWidth() > room)
                    cut.append(block.text());
        }
        // A maximum of 0 means there is nothing to scroll to sideways.
        overflow = log->horizontalScrollBar()->maximum();
        test::Screenshot(&dialog, QStringLiteral("process-check-log"));
        // Pressing OK ends exec(); without it the test would stay in the dialog.
        QTest::mouseClick(dialog.Button(), Qt::LeftButton);
    });
    dialog.exec();
    QCOMPARE(dialog.Log()->toPlainText(), lines.join(u'\n'));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QCOMPARE(overflow, 0);
    QVERIFY(rows > lines.size()); // the long line went on in another row
}

void ProcessDialogsTest::treeDialogClosesByItselfOnlyForTreeOrAbort_data() {
    // The result is what the work returns. 0 and 1 close the dialog at once; 2 and 3 leave it open
    // so that the message can be read.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("closesByItself");
    QTest::newRow("a tree") << 0 << true;
    QTest::newRow("aborted") << 1 << true;
    QTest::newRow("node above 9999") << 2 << false;
    QTest::newRow("loop") << 3 << false;
}

void ProcessDialogsTest::treeDialogClosesByItselfOnlyForTreeOrAbort() {
    QFETCH(int, result);
    QFETCH(bool, closesByItself);
    CProcessRun* slot = nullptr;
    auto dialog = std::make_unique<CTreeDlg>(
        Utf("ΚΑΤΑΣΚΕΥΗ ΒΑΣΙΚΟΥ ΔΕΝΔΡΟΥ"), slot,
        [&] {
            slot->OutputLine("message", false);
            return result;
        },
        nullptr);
    bool waited = false;
    QString state;
    // For a tree or an abort nobody presses OK, so exec() has to return by itself.
    if (!closesByItself)
        AfterRun(dialog.get(), [&] {
            waited = true;
            state = ButtonState(*dialog);
            QTest::mouseClick(dialog->Button(), Qt::LeftButton);
        });
    dialog->exec();
    QCOMPARE(dialog->m_nResult, result);
    QCOMPARE(waited, !closesByItself);
    if (!closesByItself)
        QCOMPARE(state, QStringLiteral("OK"));
    QCOMPARE(dialog->Message()->text(), QStringLiteral("message"));
    // The cast gives the address of the base part, which is what slot stores.
    QCOMPARE(slot, static_cast<CProcessRun*>(dialog.get()));
    // Destroying the dialog must clear the caller's pointer, so that no later work writes to a
    // dialog that is gone.
    dialog.reset();
    QVERIFY(slot == nullptr);
}

void ProcessDialogsTest::abortPressedTwiceStopsTheWorkAndTheDialogWaitsForOk() {
    CProcessRun* slot = nullptr;
    std::unique_ptr<CProcess> dialog;
    int items = 0;
    bool runningSeen = false;
    QString stateDuringRun;
    // The variable is declared before the dialog is built because the work captures it by
    // reference; it is filled by the time exec() starts the work.
    dialog = std::make_unique<CProcess>(
        Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"), slot,
        [&] {
            runningSeen = CAbortDlg::Running() == dialog.get() && dialog->isVisible();
            stateDuringRun = ButtonState(*dialog);
            slot->OutputLine("step ...", false);
            for (items = 1; items < 1000; ++items) {
                // Items 1 to 4 pump without an abort. At item 5 both presses are delivered
                // directly to the button, and the pump that follows must report the abort. The
                // second press must neither take back the first nor close the dialog.
                if (items == 5) {
                    QTest::mouseClick(dialog->Button(), Qt::LeftButton);
                    QTest::mouseClick(dialog->Button(), Qt::LeftButton);
                }
                if (slot->PumpMessages()) {
                    slot->OutputLine(Utf8ToCp1253("Διακοπή υπολογισμού").c_str(), false);
                    return 0;
                }
            }
            // Reached only if no pump reported the abort; the result would then be 1 instead of 0.
            return 1;
        },
        nullptr);
    bool stillOpen = false;
    QString stateAfter;
    AfterRun(dialog.get(), [&] {
        stillOpen = dialog->isVisible();
        stateAfter = ButtonState(*dialog);
        test::Screenshot(dialog.get(), QStringLiteral("process-aborted"));
        QTest::mouseClick(dialog->Button(), Qt::LeftButton);
    });
    dialog->exec();
    QVERIFY(runningSeen);
    QCOMPARE(stateDuringRun, QStringLiteral("Abort"));
    QCOMPARE(items, 5); // the abort reached the work at the pump right after the presses
    QCOMPARE(dialog->m_nResult, 0);
    QVERIFY(stillOpen);
    QCOMPARE(stateAfter, QStringLiteral("OK"));
    QCOMPARE(dialog->Log()->toPlainText(), Utf("step ...\nΔιακοπή υπολογισμού"));
}

void ProcessDialogsTest::escapeReachesTheWorkThroughThePump() {
    CProcessRun* slot = nullptr;
    std::unique_ptr<CMetric> dialog;
    int pumpsAfterEscape = 0;
    // The key is posted to the log, a child of the dialog, as the focus may be there. Qt takes
    // over the posted event and deletes it.
    dialog = std::make_unique<CMetric>(
        120.5, Utf("Βέλτιστη διαμέτρηση"), slot,
        [&] {
            // The key press comes through the queue, as the window system delivers it.
            QCoreApplication::postEvent(
                dialog->Log(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            // The limit lets the test end with a failure, not an endless loop, when the key does
            // not arrive.
            while (pumpsAfterEscape < 100) {
                ++pumpsAfterEscape;
                if (slot->PumpMessages())
                    return 0;
            }
            return 1;
        },
        nullptr);
    AfterRun(dialog.get(), [&] { dialog->reject(); });
    dialog->exec();
    QCOMPARE(dialog->m_nResult, 0);
    // A second pump is allowed for, as the key may be handled in one and reported by the next.
    QVERIFY2(pumpsAfterEscape >= 1 && pumpsAfterEscape <= 2,
             qPrintable(QString::number(pumpsAfterEscape)));
}

void ProcessDialogsTest::pumpWithoutAbortKeepsTheWorkGoing() {
    CProcessRun* slot = nullptr;
    int aborted = 0;
    CFicost dialog(
        100, Utf("Υπολογισμός χαρακτηριστικής δικτύου"), slot,
        [&] {
            // Fifty pumps with no key or press must all report no abort, and the work then reaches
            // its own result, 1.
            for (int i = 0; i < 50; ++i)
                aborted += slot->PumpMessages() ? 1 : 0;
            return 1;
        },
        nullptr);
    AfterRun(&dialog, [&] { dialog.reject(); });
    dialog.exec();
    QCOMPARE(aborted, 0);
    QCOMPARE(dialog.m_nResult, 1);
}

void ProcessDialogsTest::sessionEndIsRefusedDuringARun() {
    CQxFrameWnd0 frame;
    QVERIFY(frame.QueryEndSession()); // nothing runs: the session may end
    CProcessRun* slot = nullptr;
    // Starts as true, so that the refusal must come from the call made during the run.
    bool allowed = true;
    QString message;
    std::unique_ptr<CProcess> dialog;
    dialog = std::make_unique<CProcess>(
        Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"), slot,
        [&] {
            // The answer is arranged before QueryEndSession, which does not return until its
            // message box is closed. The text is kept only from a message box; any other dialog
            // leaves it empty and fails the comparison.
            test::OnModalDialog(
                [&](QWidget* box) {
                    if (auto* m = qobject_cast<QMessageBox*>(box))
                        message = m->text();
                    static_cast<QDialog*>(box)->reject();
                },
                dialog.get());
            allowed = frame.QueryEndSession();
            return 1;
        },
        nullptr);
    AfterRun(dialog.get(), [&] { dialog->reject(); });
    dialog->exec();
    QVERIFY(!allowed);
    QCOMPARE(message, ShellText(IDS_BUSY_SESSION_END));
    // Once the run is over the refusal must be lifted again.
    QVERIFY(frame.QueryEndSession());
}

// The environment is made private before the application object exists, since Qt reads settings
// and paths from it. QTEST_MAIN would leave no place for that step.
int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    QApplication app(argc, argv);
    ProcessDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "process_dialogs_test.moc"
