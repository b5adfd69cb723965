// The program's main window driven through a whole study, as a user would, with every
// dialog answered by the test: a new study, its three tables typed into the grids, the
// check, a sizing at the proposed elevation, the characteristic, save, close, reopen and
// the same report again, and Escape during a long run. Screenshots of each step go to the
// build tree.
#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <memory>

#include "app/process_dialogs.h"
#include "app/qx_app.h"
#include "app/strings.h"
#include "study/commands.h"
#include "support/bitmap_button.h"
#include "support/grid_dialog.h"
#include "support/support_dialog.h"
#include "tests/app/app_test.h"
#include "text/codepage.h"
#include "views/graph_view.h"

using namespace qx;
using qx::test::Screenshot;
using qx::test::Utf;

namespace {

CQxApp& App() {
    return *CQxApp::Instance();
}

CMainFrame& Frame() {
    return *App().MainFrame();
}

QString TextPaneText() {
    auto* text = qobject_cast<QPlainTextEdit*>(Frame().TextPane());
    return text ? text->toPlainText() : QString();
}

QString ErrorPaneText() {
    auto* errors = qobject_cast<QPlainTextEdit*>(Frame().ErrorPane());
    return errors ? errors->toPlainText() : QString();
}

// Types one table into its grid dialog, cell by cell, and presses OK.
void TypeTable(QWidget* w, const std::vector<std::vector<const char*>>& rows, const QString& shot) {
    auto* grid = qobject_cast<CGridDialog*>(w);
    QVERIFY(grid);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            CEditAny* cell = grid->Cell(static_cast<int>(r), static_cast<int>(c));
            QTest::mouseClick(cell, Qt::LeftButton);
            QTest::keyClicks(cell, QString::fromUtf8(rows[r][c]));
            QTest::keyClick(cell, Qt::Key_Return);
        }
    Screenshot(grid, shot);
    QTest::mouseClick(grid->Control(CSupportDialog::IDOK), Qt::LeftButton);
}

// The name of the image the processing dialog's button shows.
bool ShowsOk(CAbortDlg* dialog) {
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

std::shared_ptr<RunWatch> AnswerRun(const QString& shot) {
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
std::shared_ptr<QString> AcceptTankElevation(const QString& shot) {
    auto proposed = std::make_shared<QString>();
    test::OnModalDialog([proposed, shot](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->DialogId(), 1525);
        *proposed = qobject_cast<QLineEdit*>(dialog->Control(1527))->text();
        Screenshot(dialog, shot);
        QTest::mouseClick(dialog->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    return proposed;
}

// The first line where two reports differ, for the failure message; empty when equal.
QString FirstDifference(const QString& a, const QString& b) {
    const QStringList la = a.split(QLatin1Char('\n')), lb = b.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return QStringLiteral("line %1:\n%2\n%3").arg(i + 1).arg(la.value(i), lb.value(i));
    return {};
}

// A report without its line naming the study file.
QString WithoutFileLine(QString report) {
    QStringList lines = report.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& l) { return l.trimmed().startsWith(QStringLiteral("FILE")); });
    return lines.join(QLatin1Char('\n'));
}

bool Enabled(int id) {
    Frame().UpdateCommandUI();
    return Frame().Action(id)->isEnabled();
}

bool Checked(int id) {
    Frame().UpdateCommandUI();
    return Frame().Action(id)->isChecked();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aNewStudyAsksForItsBasicParameters();
    void tablesAreTypedIntoTheGrids();
    void theCheckEnablesTheCalculations();
    void sizingAtTheProposedElevationShowsTheReport();
    void characteristicDrawsItsGraph();
    void savedClosedAndReopenedTheStudyGivesTheSameReport();
    void theDesignGoesToEpanetAndComesBackAsAStudy();
    void aLargeNetworkIsDesignedWithoutAStudy();
    void escapeDuringALongRunLeavesNoResults();
    void resizingRestoresTheProportions();
    void menusAndToolBarCarryTheCommands();

private:
    QString m_root;
    QString m_study;
    QString m_report;
};

void MainWindowTest::initTestCase() {
    m_root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
    m_study = m_root + QStringLiteral("/work/drip.qx");
    QDir().mkpath(m_root + QStringLiteral("/work"));
}

void MainWindowTest::aNewStudyAsksForItsBasicParameters() {
    bool asked = false;
    test::OnModalDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->DialogId(), 135);
        asked = true;
        auto* description = qobject_cast<QLineEdit*>(dialog->Control(1509));
        // Greek text arrives through the input method, not as key codes.
        description->selectAll();
        description->insert(Utf("Αρδευτικό δίκτυο Λάκκας"));
        QTest::mouseClick(dialog->Control(1510), Qt::LeftButton); // cumulative
        Screenshot(dialog, QStringLiteral("01-basic-parameters"));
        QTest::mouseClick(dialog->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    CCommandLineInfo plain;
    QVERIFY(App().InitInstance(plain));
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    QTRY_VERIFY(asked);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    CQxDoc& doc = App().Document();
    QCOMPARE(QString::fromStdString(Cp1253ToUtf8(doc.m_strDescription)),
             Utf("Αρδευτικό δίκτυο Λάκκας"));
    QCOMPARE(doc.m_nFlowMode, 0);
    QVERIFY(Frame().windowTitle().contains(Utf("Χωρίς τίτλο")));
    QVERIFY(!Enabled(cmd::ID_NODES));
    QVERIFY(!Enabled(cmd::ID_CHECK_NETWORK));
    QVERIFY(!Enabled(cmd::ID_SIZING));
    QCOMPARE(Frame().DataOkPane()->text(), QString());
    Screenshot(&Frame(), QStringLiteral("02-new-study"));
}

void MainWindowTest::tablesAreTypedIntoTheGrids() {
    CQxDoc& doc = App().Document();
    // The catalogue out of order: it is kept by ascending inner diameter.
    test::OnModalDialog([](QWidget* w) {
        TypeTable(w,
                  {{"100.7", "8.79", "0.12", "1.98", "0.0196"},
                   {"57.6", "3.04", "0", "2.25", "0.0057"},
                   {"82.4", "5.91", "0.25", "2.09", "0.0074"}},
                  QStringLiteral("03-diameters-grid"));
    });
    Frame().Action(cmd::ID_DIAMETERS)->trigger();
    QCOMPARE(doc.m_diameters.size(), size_t{3});
    QCOMPARE(doc.m_diameters[0].diameter, 0.0576);
    QCOMPARE(doc.m_diameters[2].diameter, 0.1007);
    QVERIFY(Checked(cmd::ID_DIAMETERS));

    test::OnModalDialog([](QWidget* w) {
        TypeTable(w, {{"1", "2", "300"}, {"2", "3", "200"}, {"2", "4", "250"}},
                  QStringLiteral("04-pipes-grid"));
    });
    Frame().Action(cmd::ID_PIPES)->trigger(); // the base tree is grown in its own dialog
    QCOMPARE(doc.m_tubes.size(), size_t{3});
    QCOMPARE(doc.m_nodeList.size(), size_t{4});
    QVERIFY(Checked(cmd::ID_PIPES));
    QVERIFY(Enabled(cmd::ID_NODES));
    QVERIFY(!Checked(cmd::ID_NODES));

    test::OnModalDialog([](QWidget* w) {
        auto* grid = qobject_cast<CGridDialog*>(w);
        QVERIFY(grid);
        // Each row carries its node number.
        QCOMPARE(grid->RowLabel(0)->text(), QStringLiteral("2"));
        QCOMPARE(grid->RowLabel(2)->text(), QStringLiteral("4"));
        TypeTable(w, {{"0", "110", "100", "0"}, {"2.5", "122", "95", "0"}, {"3", "121", "92", "0"}},
                  QStringLiteral("05-nodes-grid"));
    });
    Frame().Action(cmd::ID_NODES)->trigger();
    QCOMPARE(doc.m_nodes.size(), size_t{3});
    QCOMPARE(doc.m_nodes[4].demand, 0.003);
    QVERIFY(Checked(cmd::ID_NODES));
    QVERIFY(Enabled(cmd::ID_CHECK_NETWORK));
    QVERIFY(doc.IsModified());
    QVERIFY(ErrorPaneText().isEmpty());
    Screenshot(&Frame(), QStringLiteral("06-tables-entered"));
}

void MainWindowTest::theCheckEnablesTheCalculations() {
    const auto run = AnswerRun(QStringLiteral("07-check-dialog"));
    Frame().Action(cmd::ID_CHECK_NETWORK)->trigger();
    QVERIFY(run->done);
    QCOMPARE(run->caption, Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"));
    QVERIFY2(run->log.trimmed().endsWith(QStringLiteral(" OK")), qPrintable(run->log));
    QVERIFY(App().Document().m_bDataOK);
    QVERIFY(Checked(cmd::ID_CHECK_NETWORK));
    QVERIFY(Enabled(cmd::ID_SIZING));
    QVERIFY(Enabled(cmd::ID_CHARACTERISTIC));
    QCOMPARE(Frame().DataOkPane()->text(), Utf("ΔΕΔΟΜΕΝΑ OK"));
    Screenshot(&Frame(), QStringLiteral("08-checked"));
}

void MainWindowTest::sizingAtTheProposedElevationShowsTheReport() {
    CQxDoc& doc = App().Document();
    QVERIFY(!Enabled(cmd::ID_FILE_PRINT));
    const auto proposed = AcceptTankElevation(QStringLiteral("09-tank-elevation"));
    const auto run = AnswerRun(QStringLiteral("10-sizing-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(run->done);
    QVERIFY(run->caption.startsWith(Utf("Βέλτιστη διαμέτρηση γιά υψόμετρο δεξαμενής ")));
    QVERIFY(!proposed->isEmpty());
    QVERIFY(CQxDoc::QueryFileLength(doc.m_strResultsFile) > 0);
    m_report = TextPaneText();
    QVERIFY(!m_report.isEmpty());
    // The report describes this study.
    QVERIFY(m_report.contains(Utf("Αρδευτικό δίκτυο Λάκκας")));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT_PREVIEW));
    Screenshot(&Frame(), QStringLiteral("11-sized"));
}

void MainWindowTest::characteristicDrawsItsGraph() {
    const auto run = AnswerRun(QStringLiteral("12-characteristic-dialog"));
    Frame().Action(cmd::ID_CHARACTERISTIC)->trigger();
    QVERIFY(run->done);
    QCOMPARE(run->caption, Utf("Υπολογισμός χαρακτηριστικής δικτύου"));
    QVERIFY(!App().Document().m_characteristic.empty());
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    QVERIFY(graph);
    QVERIFY(graph->HasGraph(CGraphView::CostGraph));
    QVERIFY(!TextPaneText().isEmpty());
    Screenshot(&Frame(), QStringLiteral("13-characteristic"));
}

void MainWindowTest::savedClosedAndReopenedTheStudyGivesTheSameReport() {
    CQxDoc& doc = App().Document();
    // Save As into a new file; the result text goes beside it.
    const QString study = m_study;
    test::OnModalDialog([study](QWidget* w) {
        auto* files = qobject_cast<QFileDialog*>(w);
        QVERIFY(files);
        files->selectFile(study);
        static_cast<QDialog*>(files)
            ->accept(); // the dialog's own accept: checks and takes the name
    });
    Frame().Action(cmd::ID_FILE_SAVE)->trigger(); // a new study: Save asks for the name
    QVERIFY(QFileInfo::exists(m_study));
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/work/drip.TXT")));
    QVERIFY(!doc.IsModified());
    QVERIFY(Frame().windowTitle().startsWith(QStringLiteral("drip.qx")));
    QCOMPARE(App().RecentFiles().value(0), QFileInfo(m_study).absoluteFilePath());

    // Close it by starting a new study, and cancel the new study's question.
    auto asked = std::make_shared<int>(0);
    test::OnModalDialog([asked](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        *asked = dialog ? dialog->DialogId() : -1;
        if (dialog)
            dialog->OnCancel();
    });
    Frame().Action(cmd::ID_FILE_NEW)->trigger();
    QTRY_COMPARE(*asked, 135);
    QVERIFY(doc.m_diameters.empty());
    QVERIFY(TextPaneText().isEmpty());
    QVERIFY(!Enabled(cmd::ID_SIZING));

    // Reopen from the recent-file list: the check runs at once after the load.
    const auto check = AnswerRun(QStringLiteral("15-reopened-check"));
    Frame().Action(cmd::ID_FILE_MRU_FIRST)->trigger();
    QTRY_VERIFY(check->done);
    QTRY_VERIFY(doc.m_bDataOK);
    QCOMPARE(QString::fromStdString(Cp1253ToUtf8(doc.m_strDescription)),
             Utf("Αρδευτικό δίκτυο Λάκκας"));
    const auto again = AcceptTankElevation(QStringLiteral("16-tank-elevation"));
    const auto resized = AnswerRun(QStringLiteral("16-sizing-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(resized->done);
    QVERIFY(!again->isEmpty());
    // The same report as before the study was saved, but for the file it now names.
    QVERIFY2(WithoutFileLine(TextPaneText()) == WithoutFileLine(m_report),
             qPrintable(FirstDifference(TextPaneText(), m_report)));
    QVERIFY(TextPaneText().contains(QStringLiteral("drip.qx")));
    Screenshot(&Frame(), QStringLiteral("17-reopened-sized"));
}

void MainWindowTest::theDesignGoesToEpanetAndComesBackAsAStudy() {
    CQxDoc& doc = App().Document();
    QVERIFY(doc.m_bDataOK);
    const size_t pipes = doc.m_tubes.size();
    const QString inp = m_root + QStringLiteral("/work/drip.inp");
    test::OnModalDialog([inp](QWidget* w) {
        auto* files = qobject_cast<QFileDialog*>(w);
        QVERIFY(files);
        files->selectFile(inp);
        static_cast<QDialog*>(files)->accept();
    });
    Frame().Action(cmd::ID_FILE_EXPORT_EPANET)->trigger();
    QFile file(inp);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[RESERVOIRS]"));
    QVERIFY(text.contains("[PIPES]"));

    // Import it as a new study: every dialog on the way is answered as it comes up (the
    // import dialog, a save question, the new study's name, a check of the opened study).
    const QString imported = m_root + QStringLiteral("/work/drip-imported.qx");
    // A study left by an earlier run would make the file dialog ask to replace it.
    QFile::remove(imported);
    auto finished = std::make_shared<bool>(false);
    auto seen = std::make_shared<QStringList>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        if (*finished)
            return;
        // The next look is booked first: an answer may open a dialog of its own (a file
        // dialog's question), which must be answered while the answer is still running.
        QTimer::singleShot(10, *poll);
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible()) {
            if (w->objectName() == QStringLiteral("importEpanetDialog")) {
                seen->append(w->objectName());
                Screenshot(w, QStringLiteral("17a-import-epanet"));
                w->findChildren<QLineEdit*>().value(0)->setText(inp);
                static_cast<QDialog*>(w)->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
                // Only the new study's name is asked for; any further file dialog is
                // recorded and cancelled rather than answered with the same name again.
                if (seen->contains(QStringLiteral("file"))) {
                    seen->append(QStringLiteral("another file dialog"));
                    static_cast<QDialog*>(files)->reject();
                } else {
                    seen->append(QStringLiteral("file"));
                    files->selectFile(imported);
                    static_cast<QDialog*>(files)->accept();
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                seen->append(QStringLiteral("message: ") + box->text());
                QAbstractButton* no = box->button(QMessageBox::No);
                (no ? no : box->buttons().value(0))->click();
            } else if (auto* log = qobject_cast<CLogDlg*>(w);
                       log && !CAbortDlg::Running() && ShowsOk(log)) {
                seen->append(QStringLiteral("run"));
                QTest::mouseClick(log->Button(), Qt::LeftButton);
            }
        }
    };
    QTimer::singleShot(0, *poll);
    Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger();
    *finished = true;
    QVERIFY2(seen->contains(QStringLiteral("importEpanetDialog")), qPrintable(seen->join(u',')));
    QVERIFY(QFileInfo::exists(imported));
    QCOMPARE(QString::fromLocal8Bit(doc.GetPathName().c_str()),
             QFileInfo(imported).absoluteFilePath());
    // A pipe split where its diameter changes comes back as two pipes.
    // The tables are read once the study's loaded message comes through.
    QTRY_VERIFY2(doc.m_tubes.size() >= pipes, qPrintable(QString::number(doc.m_tubes.size())));
    Screenshot(&Frame(), QStringLiteral("17b-imported-from-epanet"));
}

// A comb of 2000 pipes, past a study's 1500 rows: a main line with a lateral at every node.
QByteArray CombNetwork() {
    QByteArray text = "[TITLE]\nComb of 2000 pipes\n[RESERVOIRS]\n R 0\n[JUNCTIONS]\n";
    QByteArray pipes = "[PIPES]\n";
    for (int i = 1; i <= 1000; ++i) {
        const QByteArray main = "M" + QByteArray::number(i), side = "L" + QByteArray::number(i);
        const QByteArray ground = QByteArray::number(100 - 0.01 * i);
        text += " " + main + " " + ground + " 0\n " + side + " " + ground + " 0.05\n";
        pipes += " p" + main + " " + (i == 1 ? QByteArray("R") : "M" + QByteArray::number(i - 1)) +
                 " " + main + " 50 100 0.01\n";
        pipes += " p" + side + " " + main + " " + side + " 30 100 0.01\n";
    }
    return text + pipes + "[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 20\n[END]\n";
}

void MainWindowTest::aLargeNetworkIsDesignedWithoutAStudy() {
    CQxDoc& doc = App().Document();
    const std::string studyPath = doc.GetPathName();
    const size_t pipes = doc.m_tubes.size();
    const QString network = m_root + QStringLiteral("/work/comb.inp");
    const QString design = m_root + QStringLiteral("/work/comb-design.inp");
    QFile file(network);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(CombNetwork());
    file.close();

    auto finished = std::make_shared<bool>(false);
    auto seen = std::make_shared<QStringList>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [=] {
        if (*finished)
            return;
        QTimer::singleShot(10, *poll);
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (w->objectName() == QStringLiteral("importEpanetDialog")) {
            seen->append(w->objectName());
            w->findChild<QLineEdit*>(QStringLiteral("network"))->setText(network);
            w->findChild<QLineEdit*>(QStringLiteral("catalogue"))
                ->setText(QStringLiteral(QX_EXAMPLES "/catalogue.csv"));
            Screenshot(w, QStringLiteral("17c-design-without-a-study"));
            w->findChild<QPushButton*>(QStringLiteral("designWithoutStudy"))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
            seen->append(QStringLiteral("file"));
            files->selectFile(design);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* support = qobject_cast<CSupportDialog*>(w);
                   support && support->DialogId() == 1525) {
            seen->append(QStringLiteral("tank elevation"));
            QTest::mouseClick(support->Control(CSupportDialog::IDOK), Qt::LeftButton);
        } else if (auto* log = qobject_cast<CLogDlg*>(w);
                   log && !CAbortDlg::Running() && ShowsOk(log)) {
            seen->append(QStringLiteral("run"));
            QTest::mouseClick(log->Button(), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen->append(QStringLiteral("message: ") + box->text());
            Screenshot(box, QStringLiteral("17d-designed-without-a-study"));
            box->buttons().value(0)->click();
        }
    };
    QTimer::singleShot(0, *poll);
    Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger();
    *finished = true;
    const QString said = seen->join(u',');
    QVERIFY2(said.contains(QStringLiteral("message: 2000 pipes sized for a tank elevation of")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("(the lowest feasible)")), qPrintable(said));
    QCOMPARE(seen->count(QStringLiteral("run")), 2); // the check and the sizing
    QFile inp(design);
    QVERIFY(inp.open(QIODevice::ReadOnly));
    const QByteArray text = inp.readAll();
    QVERIFY(text.indexOf("\n 2000", text.indexOf("[PIPES]")) > 0);
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/work/comb-design.TXT")));
    // The open study is as it was.
    QCOMPARE(doc.GetPathName(), studyPath);
    QCOMPARE(doc.m_tubes.size(), pipes);
}

void MainWindowTest::escapeDuringALongRunLeavesNoResults() {
    CQxDoc& doc = App().Document();
    const QString big = m_root + QStringLiteral("/work/network-100.qx");
    QFile::copy(QStringLiteral(QX_EXAMPLES "/network-100.qx"), big);
    const auto check = AnswerRun(QStringLiteral("18-network-100-check"));
    QVERIFY(App().OpenDocumentFile(big));
    QTRY_VERIFY(check->done);
    QVERIFY(doc.m_bDataOK);

    // Escape as soon as the sizing runs: the key comes through the queue.
    auto escape = std::make_shared<std::function<void()>>();
    *escape = [escape] {
        if (CAbortDlg* running = CAbortDlg::Running()) {
            QCoreApplication::postEvent(
                running, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        QTimer::singleShot(0, *escape);
    };
    test::OnModalDialog([escape](QWidget* w) {
        QTimer::singleShot(0, *escape);
        QTest::mouseClick(static_cast<CSupportDialog*>(w)->Control(CSupportDialog::IDOK),
                          Qt::LeftButton);
    });
    const auto run = AnswerRun(QStringLiteral("19-escape-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(run->done);
    QVERIFY2(run->log.endsWith(Utf("Διακοπή υπολογισμού")), qPrintable(run->log));
    QCOMPARE(CQxDoc::QueryFileLength(doc.m_strResultsFile), 0);
    QVERIFY(TextPaneText().isEmpty());
    QVERIFY(!Enabled(cmd::ID_FILE_PRINT));
    QVERIFY(doc.m_bDataOK); // the study itself is unchanged
    Screenshot(&Frame(), QStringLiteral("20-after-escape"));
}

void MainWindowTest::resizingRestoresTheProportions() {
    Frame().showNormal();
    Frame().resize(800, 600);
    QTRY_COMPARE(Frame().size(), QSize(800, 600));
    QCOMPARE(Frame().m_idealColumns, QSize(600, 200));
    QCOMPARE(Frame().m_idealRows, QSize(450, 150));
    // The splitters keep 3 to 1 within the room their handles take.
    const QList<int> columns = Frame().m_wndSplitter->sizes();
    const QList<int> rows = Frame().m_wndInnerSplitter->sizes();
    QVERIFY2(std::abs(columns[0] - 3 * columns[1]) <= 12,
             qPrintable(QStringLiteral("%1 %2").arg(columns[0]).arg(columns[1])));
    QVERIFY2(std::abs(rows[0] - 3 * rows[1]) <= 12,
             qPrintable(QStringLiteral("%1 %2").arg(rows[0]).arg(rows[1])));
    Screenshot(&Frame(), QStringLiteral("21-800x600"));
}

void MainWindowTest::menusAndToolBarCarryTheCommands() {
    // The tool bar's buttons in their order, 0 for a separator.
    const int expected[] = {cmd::ID_FILE_NEW,
                            cmd::ID_FILE_OPEN,
                            cmd::ID_FILE_SAVE,
                            0,
                            cmd::ID_EDIT_COPY,
                            0,
                            cmd::ID_FILE_PRINT,
                            0,
                            cmd::ID_DESCRIPTION,
                            cmd::ID_GENERAL_DATA,
                            0,
                            cmd::ID_ECONOMIC_DATA,
                            0,
                            cmd::ID_DIAMETERS,
                            cmd::ID_PIPES,
                            cmd::ID_NODES,
                            cmd::ID_CHECK_NETWORK,
                            0,
                            cmd::ID_CHARACTERISTIC,
                            cmd::ID_SIZING,
                            0,
                            cmd::ID_APP_ABOUT};
    const QList<QAction*> buttons = Frame().ToolBar()->actions();
    QCOMPARE(buttons.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->isSeparator(), expected[i] == 0);
        if (expected[i]) {
            QCOMPARE(buttons[i]->objectName().toInt(), expected[i]);
            QVERIFY(!buttons[i]->icon().isNull());
        }
    }
    // Prompts and tool tips from the string table; the accelerators of the listed commands.
    QCOMPARE(Frame().Action(cmd::ID_SIZING)->statusTip(), Utf("Βέλτιστη διαμέτρηση δικτύου"));
    QCOMPARE(Frame().Action(cmd::ID_SIZING)->toolTip(), Utf("Διαμέτρηση"));
    struct Key {
        int id;
        QKeySequence key;
    };
    const Key keys[] = {{cmd::ID_FILE_NEW, QKeySequence(Qt::CTRL | Qt::Key_N)},
                        {cmd::ID_FILE_PRINT, QKeySequence(Qt::CTRL | Qt::Key_P)},
                        {cmd::ID_EDIT_UNDO, QKeySequence(Qt::ALT | Qt::Key_Backspace)},
                        {cmd::ID_EDIT_CUT, QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                        {cmd::ID_EDIT_COPY, QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                        {cmd::ID_EDIT_PASTE, QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                        {cmd::ID_NEXT_PANE, QKeySequence(Qt::Key_F6)},
                        {cmd::ID_PREV_PANE, QKeySequence(Qt::SHIFT | Qt::Key_F6)}};
    for (const Key& k : keys)
        QVERIFY2(Frame().Action(k.id)->shortcuts().contains(k.key), qPrintable(k.key.toString()));
    // F6 moves the active pane from the text to the error list.
    Frame().SetActiveView(dynamic_cast<CQxView*>(Frame().TextPane()));
    Frame().Action(cmd::ID_NEXT_PANE)->trigger();
    QCOMPARE(Frame().ActiveView(), dynamic_cast<CQxView*>(Frame().ErrorPane()));
    Frame().Action(cmd::ID_PREV_PANE)->trigger();
    QCOMPARE(Frame().ActiveView(), dynamic_cast<CQxView*>(Frame().TextPane()));
}

int main(int argc, char** argv) {
    qx::test::PrivateEnvironment();
    CQxApp app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
