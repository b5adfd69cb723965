// The program's main window driven through a whole study, as a user would, with every
// dialog answered by the test: a new study, its three tables typed into the grids, the
// check, a sizing at the proposed elevation, the characteristic, save, close, reopen and
// the same report again, and Escape during a long run. Screenshots of each step go to the
// build tree.
#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <memory>

#include "app/command_table.h"
#include "app/process_dialogs.h"
#include "app/qx_app.h"
#include "app/strings.h"
#include "study/commands.h"
#include "support/bitmap_button.h"
#include "support/grid_dialog.h"
#include "support/support_dialog.h"
#include "tests/app/app_test.h"
#include "tests/views/graph_checks.h"
#include "tests/views/test_picture.h"
#include "text/codepage.h"
#include "views/graph_view.h"
#include "views/picture_pane.h"
#include "views/plan_view.h"
#include "views/profile_view.h"

using namespace qx;
using qx::test::AcceptTankElevation;
using qx::test::AnswerRun;
using qx::test::App;
using qx::test::Frame;
using qx::test::Screenshot;
using qx::test::ShowsOk;
using qx::test::TextPaneText;
using qx::test::Utf;

namespace {

// Gives the empty string both for a pane without text and for a pane that is not a QPlainTextEdit,
// so callers can compare the result without a null test.
QString ErrorPaneText() {
    auto* errors = qobject_cast<QPlainTextEdit*>(Frame().ErrorPane());
    return errors ? errors->toPlainText() : QString();
}

// Types one table into its grid dialog, cell by cell, and presses OK.
void TypeTable(QWidget* w, const std::vector<std::vector<const char*>>& rows, const QString& shot) {
    // The modal-dialog handlers receive a plain QWidget, hence the cast. A QVERIFY that fails here
    // returns from this function alone: the test is marked as failed, but the handler that called
    // it goes on.
    auto* grid = qobject_cast<CGridDialog*>(w);
    QVERIFY(grid);
    // Row and column are the grid's own zero-based indexes, and rows may differ in length. A table
    // is typed from its top left cell, so rows[1][2] goes to Cell(1, 2).
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            CEditAny* cell = grid->Cell(static_cast<int>(r), static_cast<int>(c));
            QTest::mouseClick(cell, Qt::LeftButton);
            QTest::keyClicks(cell, QString::fromUtf8(rows[r][c]));
            // Return finishes the cell before the next one is clicked. The loop goes on using the
            // grid afterwards, so Return in a cell must not close the dialog; that is left to the
            // click on OK below.
            QTest::keyClick(cell, Qt::Key_Return);
        }
    // Taken before OK, while the dialog is still on the screen with its typed values.
    Screenshot(grid, shot);
    QTest::mouseClick(grid->Control(CSupportDialog::IDOK), Qt::LeftButton);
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
    // The report is taken by value, so the caller's text stays whole. Lines are judged after
    // trimming, which lets an indented FILE line be found, and the match is case-sensitive. It is
    // needed where the same study is reported before and after it has a file name.
    QStringList lines = report.split(QLatin1Char('\n'));
    lines.removeIf([](const QString& l) { return l.trimmed().startsWith(QStringLiteral("FILE")); });
    return lines.join(QLatin1Char('\n'));
}

// The command states are brought up to date first, so the answer tells what the document allows
// now and not what it allowed at the last refresh. Tests may therefore call this straight after
// changing the document.
bool Enabled(int id) {
    Frame().UpdateCommandUI();
    return Frame().Action(id)->isEnabled();
}

// Refreshes like Enabled does. What a check mark means depends on the command: for a table it
// shows that the table has been entered, for the check that it passed, and for a picture that it
// is in front.
bool Checked(int id) {
    Frame().UpdateCommandUI();
    return Frame().Action(id)->isChecked();
}

// A pane is a QWidget and a CQxView at once, and the frame speaks of views while its pane getters
// give widgets. The dynamic_cast crosses from one base to the other and adjusts the pointer, so
// the result can be compared with ActiveView(). It is null for a null pane or one that is not a
// view.
CQxView* ViewOf(QWidget* pane) {
    return dynamic_cast<CQxView*>(pane);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and these build on one
// another: one window and one document live through the whole run. The tables typed in the second
// slot are checked in the third, sized in the fourth, saved and reopened later. Moving a slot, or
// running a late one by itself, changes the state it starts from. A failed slot does not stop the
// later ones, so one early failure can bring several more after it.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aNewStudyAsksForItsBasicParameters();
    void tablesAreTypedIntoTheGrids();
    void theCheckEnablesTheCalculations();
    void sizingAtTheProposedElevationShowsTheReport();
    void thePlanAndTheProfileShowTheSizedDesign();
    void characteristicDrawsItsGraph();
    void theCharacteristicFitsItsPane();
    // Needs m_report from the sizing slot, and is the first to write m_study to disk.
    void savedClosedAndReopenedTheStudyGivesTheSameReport();
    void theDesignGoesToEpanetAndComesBackAsAStudy();
    void aLargeNetworkIsDesignedWithoutAStudy();
    // Reads the comb.inp that the slot before it wrote into the work folder.
    void aFailedRunBringsTheImportDialogBackAsItWas();
    void aSmallDesignWithoutAStudyIsShownInThePanes();
    // Leaves another study open, checked but without results; the slots after it work on that
    // study.
    void escapeDuringALongRunLeavesNoResults();
    void resizingRestoresTheProportions();
    void menusAndToolBarCarryTheCommands();
    void thePicturesAreOnTabsWithTheirCommands();
    void printAndCopyActOnTheActivePicture();
    void f6GoesThroughThePanesAndThePictureInFront();
    void theMaximizedPictureAreaHasTheWholeWindow();
    void theSplitterKeepsTheShareTheUserGaveIt();

private:
    // The folder that holds the one named by TMPDIR; the test's own files go into its "work"
    // subfolder.
    QString m_root;
    // Path of the study typed in by the test. No file stands there until the save slot has run.
    QString m_study;
    // The report of the first sizing, kept so that the sizing after closing and reopening can be
    // compared with it.
    QString m_report;
};

void MainWindowTest::initTestCase() {
    // absolutePath drops the last part of the path: with TMPDIR=/b/run/tmp the root becomes
    // /b/run. The work files thus stay out of the temporary folder itself.
    m_root = QFileInfo(QString::fromLocal8Bit(qgetenv("TMPDIR"))).absolutePath();
    m_study = m_root + QStringLiteral("/work/drip.qx");
    // mkpath creates the missing parents too and succeeds when the folder is already there, so a
    // repeated run passes this point.
    QDir().mkpath(m_root + QStringLiteral("/work"));
}

// The handler is registered before InitInstance, because the question is modal: once it is up, the
// code below cannot answer it. The local flag captured by reference is good because the slot waits
// for it before returning.
void MainWindowTest::aNewStudyAsksForItsBasicParameters() {
    bool asked = false;
    test::OnModalDialog([&](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        // 135 identifies the question for a new study's basic parameters. The save slot looks for
        // the same number after File > New.
        QCOMPARE(dialog->DialogId(), 135);
        asked = true;
        auto* description = qobject_cast<QLineEdit*>(dialog->Control(1509));
        // Greek text arrives through the input method, not as key codes.
        description->selectAll();
        // With the whole text selected, insert replaces what the field held instead of adding to
        // it.
        description->insert(Utf("Αρδευτικό δίκτυο Λάκκας"));
        QTest::mouseClick(dialog->Control(1510), Qt::LeftButton); // cumulative
        Screenshot(dialog, QStringLiteral("01-basic-parameters"));
        QTest::mouseClick(dialog->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    // A default command line names no file, so the program starts with a new study and asks for
    // its parameters.
    CCommandLineInfo plain;
    QVERIFY(App().InitInstance(plain));
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    // The question may come up after InitInstance has returned, so the wait lets the event loop
    // run until the handler has been called.
    QTRY_VERIFY(asked);
    // The flag is set when the handler begins, before it presses OK. This second wait makes sure
    // that the dialog has closed and its values have reached the document before they are read.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    CQxDoc& doc = App().Document();
    // The document keeps its texts in code page 1253, so the description is converted to UTF-8
    // before it is compared with the Greek literal.
    QCOMPARE(QString::fromStdString(Cp1253ToUtf8(doc.m_strDescription)),
             Utf("Αρδευτικό δίκτυο Λάκκας"));
    // 0 is the cumulative mode, chosen above through control 1510.
    QCOMPARE(doc.m_nFlowMode, 0);
    QVERIFY(Frame().windowTitle().contains(Utf("Χωρίς τίτλο")));
    // No table has been entered yet. The node grid opens up once there are pipes, the check once
    // the nodes are in, and the sizing once the check has passed; the next two slots follow these
    // steps.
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
    // The handler above had to be set first: trigger() runs the grid modally and returns after it
    // has closed, so the document can be read on the next line.
    Frame().Action(cmd::ID_DIAMETERS)->trigger();
    QCOMPARE(doc.m_diameters.size(), size_t{3});
    // The inner diameters are typed in millimetres and kept in metres. Typed as 100.7, 57.6, 82.4
    // they are stored as 0.0576, 0.0824, 0.1007, so the row typed second is at index 0 and the one
    // typed first at index 2. QCOMPARE allows doubles a tiny relative difference, which the
    // conversion needs.
    QCOMPARE(doc.m_diameters[0].diameter, 0.0576);
    QCOMPARE(doc.m_diameters[2].diameter, 0.1007);
    QVERIFY(Checked(cmd::ID_DIAMETERS));

    test::OnModalDialog([](QWidget* w) {
        TypeTable(w, {{"1", "2", "300"}, {"2", "3", "200"}, {"2", "4", "250"}},
                  QStringLiteral("04-pipes-grid"));
    });
    Frame().Action(cmd::ID_PIPES)->trigger(); // the base tree is grown in its own dialog
    // The pipes 1-2, 2-3 and 2-4 make a tree: three pipes join four nodes.
    QCOMPARE(doc.m_tubes.size(), size_t{3});
    QCOMPARE(doc.m_nodeList.size(), size_t{4});
    QVERIFY(Checked(cmd::ID_PIPES));
    QVERIFY(Enabled(cmd::ID_NODES));
    // Entering pipes makes the node table available but does not count as entering it: the command
    // is enabled and still unchecked.
    QVERIFY(!Checked(cmd::ID_NODES));

    test::OnModalDialog([](QWidget* w) {
        auto* grid = qobject_cast<CGridDialog*>(w);
        QVERIFY(grid);
        // Each row carries its node number.
        QCOMPARE(grid->RowLabel(0)->text(), QStringLiteral("2"));
        QCOMPARE(grid->RowLabel(2)->text(), QStringLiteral("4"));
        // There are rows for the nodes 2, 3 and 4; node 1, the tank, has none. The first column is
        // the demand in l/s.
        TypeTable(w, {{"0", "110", "100", "0"}, {"2.5", "122", "95", "0"}, {"3", "121", "92", "0"}},
                  QStringLiteral("05-nodes-grid"));
    });
    Frame().Action(cmd::ID_NODES)->trigger();
    // Three nodes have data although the tree has four, as the tank is not among them. The size is
    // compared first because m_nodes is looked up by node number, and operator[] on such a map
    // adds an entry when the number is missing.
    QCOMPARE(doc.m_nodes.size(), size_t{3});
    // Node 4 was typed with 3 l/s and is kept as 0.003 in cubic metres per second.
    QCOMPARE(doc.m_nodes[4].demand, 0.003);
    QVERIFY(Checked(cmd::ID_NODES));
    // The three tables are in, so the check that was disabled in the new study is now offered.
    // Typing the data marks the study as modified but does not check it.
    QVERIFY(Enabled(cmd::ID_CHECK_NETWORK));
    QVERIFY(doc.IsModified());
    QVERIFY(ErrorPaneText().isEmpty());
    Screenshot(&Frame(), QStringLiteral("06-tables-entered"));
}

void MainWindowTest::theCheckEnablesTheCalculations() {
    // AnswerRun has to be in place before the command is triggered, as the run's dialog is modal.
    // It hands back a shared record, which holds the caption, the log and the done flag once the
    // dialog has been answered.
    const auto run = AnswerRun(QStringLiteral("07-check-dialog"));
    Frame().Action(cmd::ID_CHECK_NETWORK)->trigger();
    QVERIFY(run->done);
    QCOMPARE(run->caption, Utf("ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"));
    // The verdict is the last thing in the log, so the end is compared after trimming; on failure
    // the whole log becomes the message.
    QVERIFY2(run->log.trimmed().endsWith(QStringLiteral(" OK")), qPrintable(run->log));
    QVERIFY(App().Document().m_bDataOK);
    QVERIFY(Checked(cmd::ID_CHECK_NETWORK));
    // A passed check opens the calculations, which were disabled before it.
    QVERIFY(Enabled(cmd::ID_SIZING));
    QVERIFY(Enabled(cmd::ID_CHARACTERISTIC));
    QCOMPARE(Frame().DataOkPane()->text(), Utf("ΔΕΔΟΜΕΝΑ OK"));
    Screenshot(&Frame(), QStringLiteral("08-checked"));
}

void MainWindowTest::sizingAtTheProposedElevationShowsTheReport() {
    CQxDoc& doc = App().Document();
    // Printing is off as long as the text pane has no report; the same command is tested again
    // after the sizing.
    QVERIFY(!Enabled(cmd::ID_FILE_PRINT));
    // Two dialogs come one after the other, the proposed tank elevation and then the run, and both
    // answers are prepared before the command starts.
    const auto proposed = AcceptTankElevation(QStringLiteral("09-tank-elevation"));
    const auto run = AnswerRun(QStringLiteral("10-sizing-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    QVERIFY(run->done);
    // The caption goes on with the elevation itself, which depends on the data, so just its
    // beginning is compared.
    QVERIFY(run->caption.startsWith(Utf("Βέλτιστη διαμέτρηση γιά υψόμετρο δεξαμενής ")));
    QVERIFY(!proposed->isEmpty());
    // The results are written to a file as well as shown, so the file and the pane are tested
    // separately.
    QVERIFY(CQxDoc::QueryFileLength(doc.m_strResultsFile) > 0);
    // Kept for the slot that saves, closes and reopens the study and then sizes it again.
    m_report = TextPaneText();
    QVERIFY(!m_report.isEmpty());
    // The report describes this study.
    QVERIFY(m_report.contains(Utf("Αρδευτικό δίκτυο Λάκκας")));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT_PREVIEW));
    Screenshot(&Frame(), QStringLiteral("11-sized"));
}

// Pictures are found by the id of the command that shows them. The result is null if the picture
// under that id is not a plan, so callers verify it first.
CPlanView* Plan() {
    return dynamic_cast<CPlanView*>(Frame().PicturePane()->Picture(cmd::ID_PICTURE_PLAN));
}

// The counterpart of Plan for the profile picture, with the same null result for another type.
CProfileView* Profile() {
    return dynamic_cast<CProfileView*>(Frame().PicturePane()->Picture(cmd::ID_PICTURE_PROFILE));
}

void MainWindowTest::thePlanAndTheProfileShowTheSizedDesign() {
    CPlanView* plan = Plan();
    CProfileView* profile = Profile();
    QVERIFY(plan && profile);
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    // The cast gives both sides of QCOMPARE the same type, which the macro requires.
    QCOMPARE(Frame().ActiveView(), static_cast<CQxView*>(plan));
    // The design the report shows: every pipe built of its diameters, at the sizing's tank.
    const drawing::NetworkDesign& design = plan->Design();
    // design is a reference into the plan, not a copy, so the loop that picks another node further
    // down reads the plan's current design.
    QVERIFY(design.sized);
    QVERIFY(!design.pipes.empty());
    for (const drawing::DesignPipe& pipe : design.pipes)
        QVERIFY2(!pipe.parts.empty(), qPrintable(QString::number(pipe.row)));
    QVERIFY(Enabled(cmd::ID_EDIT_COPY));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT));
    Screenshot(&Frame(), QStringLiteral("12a-plan"));

    // The profile goes by default to a binding end.
    Frame().Action(cmd::ID_PICTURE_PROFILE)->trigger();
    QCOMPARE(Frame().ActiveView(), static_cast<CQxView*>(profile));
    // Place turns a node number into an index into the design's nodes. The value is tested to be
    // above 0 before the cast to size_t, since a negative one would turn into a huge index.
    const int defaultPlace = profile->Design().Place(profile->Node());
    QVERIFY(defaultPlace > 0);
    QVERIFY(profile->Design().nodes[static_cast<size_t>(defaultPlace)].binding);
    // A profile needs at least its two ends.
    QVERIFY(profile->CurrentProfile().points.size() >= 2);
    Screenshot(&Frame(), QStringLiteral("12b-profile"));

    // A node chosen in the plan brings its profile to the front.
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    // 0 stands for "none found". The loop keeps the last node that is not the one already shown
    // and has a place above 0, so the request below is sure to ask for a change.
    int32_t other = 0;
    for (const drawing::DesignNode& node : design.nodes)
        if (node.number != profile->Node() && design.Place(node.number) > 0)
            other = node.number;
    QVERIFY(other != 0);
    // The signal is emitted from here in place of a click on the node, which tests the frame's
    // answer without depending on where the plan draws that node.
    emit plan->profileRequested(other);
    QCOMPARE(Frame().PicturePane()->CurrentPicture(), static_cast<CQxView*>(profile));
    QCOMPARE(profile->Node(), other);
    // The tank itself has no profile: nothing changes.
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    // Node 1 is the tank. The plan was brought to the front just before, so an unwanted switch to
    // the profile would show in the next comparison.
    emit plan->profileRequested(1);
    QCOMPARE(Frame().PicturePane()->CurrentPicture(), static_cast<CQxView*>(plan));
    QCOMPARE(profile->Node(), other);
    // Back to the report, as the next steps expect.
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    // Choosing a picture also makes it the active pane, so the text pane has to be made active
    // again afterwards.
    Frame().SetActiveView(ViewOf(Frame().TextPane()));
}

void MainWindowTest::characteristicDrawsItsGraph() {
    const auto run = AnswerRun(QStringLiteral("12-characteristic-dialog"));
    Frame().Action(cmd::ID_CHARACTERISTIC)->trigger();
    QVERIFY(run->done);
    QCOMPARE(run->caption, Utf("Υπολογισμός χαρακτηριστικής δικτύου"));
    // The computed points are kept in the document and drawn by the graph; the two are tested in
    // turn.
    QVERIFY(!App().Document().m_characteristic.empty());
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    QVERIFY(graph);
    QVERIFY(graph->HasGraph(CGraphView::CostGraph));
    QVERIFY(!TextPaneText().isEmpty());
    Screenshot(&Frame(), QStringLiteral("13-characteristic"));
}

void MainWindowTest::theCharacteristicFitsItsPane() {
    // At the default proportions, on a small, a usual and a large window, the graph is shown
    // whole in its pane.
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    // HasGraph depends on the slot before, which computed the characteristic.
    QVERIFY(graph && graph->HasGraph(CGraphView::CostGraph));
    // A maximized window would not take the sizes set below.
    Frame().showNormal();
    // A quarter of these widths is 250, 200 and 400 pixels. The tolerance of 12 below leaves room
    // for the splitter's handle, which takes its width from the panes.
    for (const QSize size : {QSize(1000, 700), QSize(800, 600), QSize(1600, 1000)}) {
        Frame().resize(size);
        // The window system may grant a new size later than the call, so the test waits for it and
        // then lets the pending layout and paint events run before it measures.
        QTRY_COMPARE(Frame().size(), size);
        QApplication::processEvents();
        // WholeGraphFault describes what is wrong with the graph's fit, and an empty text means
        // that it is whole.
        const QString fault = test::WholeGraphFault(*graph);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(
                     QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(fault)));
        // The picture area keeps its quarter of the width.
        QVERIFY(std::abs(Frame().PicturePane()->width() - size.width() / 4) <= 12);
    }
    Screenshot(&Frame(), QStringLiteral("13a-characteristic-1600x1000"));
    // The loop ended at 1600x1000; the following slots go on at a usual size.
    Frame().resize(1000, 700);
}

void MainWindowTest::savedClosedAndReopenedTheStudyGivesTheSameReport() {
    CQxDoc& doc = App().Document();
    // Save As into a new file; the result text goes beside it.
    const QString study = m_study;
    test::OnModalDialog([study](QWidget* w) {
        // The same handler shape serves the save and export dialogs: select the path, then accept.
        auto* files = qobject_cast<QFileDialog*>(w);
        QVERIFY(files);
        files->selectFile(study);
        // accept() is protected in QFileDialog but public in QDialog, so it is called through the
        // base. It is virtual, and the file dialog's own version still runs.
        static_cast<QDialog*>(files)
            ->accept(); // the dialog's own accept: checks and takes the name
    });
    Frame().Action(cmd::ID_FILE_SAVE)->trigger(); // a new study: Save asks for the name
    QVERIFY(QFileInfo::exists(m_study));
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/work/drip.TXT")));
    // Saving clears the modified mark. File > New below relies on it, as it expects the new
    // study's question to be the first dialog to come up.
    QVERIFY(!doc.IsModified());
    QVERIFY(Frame().windowTitle().startsWith(QStringLiteral("drip.qx")));
    // value(0) gives an empty string for an empty list, so a missing entry shows up as a failed
    // comparison and not as a failed index.
    QCOMPARE(App().RecentFiles().value(0), QFileInfo(m_study).absoluteFilePath());

    // Close it by starting a new study, and cancel the new study's question.
    auto asked = std::make_shared<int>(0);
    // The counter is shared because the dialog can come up after trigger() has returned. It tells
    // three cases apart: 0 for no dialog yet, -1 for one of another kind, otherwise the dialog's
    // id, so a failure shows which one came.
    test::OnModalDialog([asked](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        *asked = dialog ? dialog->DialogId() : -1;
        if (dialog)
            dialog->OnCancel();
    });
    Frame().Action(cmd::ID_FILE_NEW)->trigger();
    QTRY_COMPARE(*asked, 135);
    // Cancelling the question leaves an empty study: the old tables and text are gone, and with
    // them the right to size.
    QVERIFY(doc.m_diameters.empty());
    QVERIFY(TextPaneText().isEmpty());
    QVERIFY(!Enabled(cmd::ID_SIZING));

    // Reopen from the recent-file list: the check runs at once after the load.
    const auto check = AnswerRun(QStringLiteral("15-reopened-check"));
    Frame().Action(cmd::ID_FILE_MRU_FIRST)->trigger();
    // The check starts by itself once the file has loaded, after trigger() may already have
    // returned, so this waits where the earlier check slot could test at once.
    QTRY_VERIFY(check->done);
    QTRY_VERIFY(doc.m_bDataOK);
    QCOMPARE(QString::fromStdString(Cp1253ToUtf8(doc.m_strDescription)),
             Utf("Αρδευτικό δίκτυο Λάκκας"));
    const auto again = AcceptTankElevation(QStringLiteral("16-tank-elevation"));
    const auto resized = AnswerRun(QStringLiteral("16-sizing-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    // Sizing the reopened study must give the first report again, which shows that saving and
    // loading lost nothing that the calculation uses.
    QVERIFY(resized->done);
    QVERIFY(!again->isEmpty());
    // The same report as before the study was saved, but for the file it now names.
    QVERIFY2(WithoutFileLine(TextPaneText()) == WithoutFileLine(m_report),
             qPrintable(FirstDifference(TextPaneText(), m_report)));
    // The FILE line left out of the comparison is tested here: it now names the saved study.
    QVERIFY(TextPaneText().contains(QStringLiteral("drip.qx")));
    Screenshot(&Frame(), QStringLiteral("17-reopened-sized"));
}

void MainWindowTest::theDesignGoesToEpanetAndComesBackAsAStudy() {
    CQxDoc& doc = App().Document();
    QVERIFY(doc.m_bDataOK);
    // Counted before the import replaces the open study, for the comparison at the end of this
    // slot.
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
    // The lambda copies the shared pointer, not the list, so what it appends inside is visible out
    // here after the dialogs have gone.
    auto seen = std::make_shared<QStringList>();
    // One handler stands for several kinds of dialog whose order and number may vary. It tells
    // them apart by object name or class and notes what it saw, so that a failure can print the
    // route taken.
    const auto answer = [=](QWidget* w) {
        if (w->objectName() == QStringLiteral("importEpanetDialog")) {
            seen->append(w->objectName());
            Screenshot(w, QStringLiteral("17a-import-epanet"));
            // The path goes into the first line edit found in the dialog, so this depends on the
            // order of the dialog's children.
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
            // A question such as "save the changes?" is declined where it offers No; a plain
            // message has no such button and gets its first one pressed.
            QAbstractButton* no = box->button(QMessageBox::No);
            (no ? no : box->buttons().value(0))->click();
        } else if (auto* log = qobject_cast<CLogDlg*>(w);
                   log && !CAbortDlg::Running() && ShowsOk(log)) {
            // Reached when no calculation is running and the log dialog shows its OK. Until then
            // no branch applies, and the dialog is left alone so that the run is not cut short.
            seen->append(QStringLiteral("run"));
            QTest::mouseClick(log->Button(), Qt::LeftButton);
        }
    };
    // The command brings up a chain of dialogs, so the answering lasts for as long as the command
    // does and is not limited to one dialog.
    test::AnswerDialogsWhile(answer, [] { Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger(); });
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
    // Junctions and pipes belong to separate sections of the file, so two texts grow side by side
    // in one loop and are joined at the end.
    QByteArray text = "[TITLE]\nComb of 2000 pipes\n[RESERVOIRS]\n R 0\n[JUNCTIONS]\n";
    QByteArray pipes = "[PIPES]\n";
    for (int i = 1; i <= 1000; ++i) {
        // Step i adds a main node Mi and a lateral end Li, both on ground at 100 - 0.01 i: 99.99
        // for the first pair and 90 for the last. The laterals draw 0.05 l/s and the main nodes
        // nothing, which makes 50 l/s for the whole comb.
        const QByteArray main = "M" + QByteArray::number(i), side = "L" + QByteArray::number(i);
        const QByteArray ground = QByteArray::number(100 - 0.01 * i);
        text += " " + main + " " + ground + " 0\n " + side + " " + ground + " 0.05\n";
        // The first main pipe starts at the reservoir R, the later ones at the main node before:
        // pM1 runs from R to M1, pM2 from M1 to M2. With a lateral at every step, 1000 steps give
        // 2000 pipes, and the network stays a tree.
        pipes += " p" + main + " " + (i == 1 ? QByteArray("R") : "M" + QByteArray::number(i - 1)) +
                 " " + main + " 50 100 0.01\n";
        pipes += " p" + side + " " + main + " " + side + " 30 100 0.01\n";
    }
    return text + pipes + "[OPTIONS]\n UNITS LPS\n REQUIRED PRESSURE 20\n[END]\n";
}

void MainWindowTest::aLargeNetworkIsDesignedWithoutAStudy() {
    CQxDoc& doc = App().Document();
    // Path and pipe count are taken before the design, to show afterwards that the open study was
    // left alone.
    const std::string studyPath = doc.GetPathName();
    const size_t pipes = doc.m_tubes.size();
    const QString network = m_root + QStringLiteral("/work/comb.inp");
    const QString design = m_root + QStringLiteral("/work/comb-design.inp");
    QFile file(network);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(CombNetwork());
    // Closing writes the buffered text out before the program opens the same file.
    file.close();

    auto seen = std::make_shared<QStringList>();
    const auto answer = [=](QWidget* w) {
        if (w->objectName() == QStringLiteral("importEpanetDialog")) {
            seen->append(w->objectName());
            w->findChild<QLineEdit*>(QStringLiteral("network"))->setText(network);
            w->findChild<QLineEdit*>(QStringLiteral("catalogue"))
                ->setText(QStringLiteral(QX_EXAMPLES "/catalogue.csv"));
            Screenshot(w, QStringLiteral("17c-design-without-a-study"));
            // This button takes the route that designs the network directly, in place of accepting
            // the dialog, which imports it as a study.
            w->findChild<QPushButton*>(QStringLiteral("designWithoutStudy"))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
            // The file asked for on this route is where the finished design goes.
            seen->append(QStringLiteral("file"));
            files->selectFile(design);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* support = qobject_cast<CSupportDialog*>(w);
                   support && support->DialogId() == 1525) {
            // Dialog 1525 proposes the tank elevation. Pressing OK without a change accepts the
            // proposal, which the closing message then calls the lowest feasible.
            seen->append(QStringLiteral("tank elevation"));
            QTest::mouseClick(support->Control(CSupportDialog::IDOK), Qt::LeftButton);
        } else if (auto* log = qobject_cast<CLogDlg*>(w);
                   log && !CAbortDlg::Running() && ShowsOk(log)) {
            seen->append(QStringLiteral("run"));
            QTest::mouseClick(log->Button(), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // The text is noted before the button is pressed, because the message carries the
            // outcome that the test looks for below.
            seen->append(QStringLiteral("message: ") + box->text());
            Screenshot(box, QStringLiteral("17d-designed-without-a-study"));
            box->buttons().value(0)->click();
        }
    };
    test::AnswerDialogsWhile(answer, [] { Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger(); });
    const QString said = seen->join(u',');
    QVERIFY2(said.contains(QStringLiteral("message: 2000 pipes sized for a tank elevation of")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("(the lowest feasible)")), qPrintable(said));
    // Counting the runs shows that the check and the sizing both went through a log dialog and
    // that nothing ran twice.
    QCOMPARE(seen->count(QStringLiteral("run")), 2); // the check and the sizing
    QFile inp(design);
    QVERIFY(inp.open(QIODevice::ReadOnly));
    // The search below starts at "[PIPES]" so that a match elsewhere in the file does not count,
    // and the leading line break ties the ID to the start of its line. indexOf gives -1 for a
    // missing text, hence the comparison with 0.
    const QByteArray text = inp.readAll();
    // Under the network's own IDs: the last lateral's pipe.
    QVERIFY(text.indexOf("\n pL1000", text.indexOf("[PIPES]")) > 0);
    // The report takes the design's name with the ending TXT, as a study's report does.
    QVERIFY(QFileInfo::exists(m_root + QStringLiteral("/work/comb-design.TXT")));
    // The open study is as it was.
    QCOMPARE(doc.GetPathName(), studyPath);
    QCOMPARE(doc.m_tubes.size(), pipes);
}

void MainWindowTest::aFailedRunBringsTheImportDialogBackAsItWas() {
    // Written by the slot before this one. The network is valid, so the missing catalogue is what
    // makes the design fail.
    const QString network = m_root + QStringLiteral("/work/comb.inp");
    auto seen = std::make_shared<QStringList>();
    // The same dialog is expected twice with a message in between: filled in and started, refused,
    // then shown again. Whether anything has been noted yet tells the first showing from the
    // second.
    const auto answer = [=](QWidget* w) {
        if (w->objectName() == QStringLiteral("importEpanetDialog")) {
            auto* edit = w->findChild<QLineEdit*>(QStringLiteral("network"));
            auto* demand = w->findChild<QDoubleSpinBox*>(QStringLiteral("defaultDemand"));
            auto* where = w->findChild<QComboBox*>(QStringLiteral("defaultDemandAt"));
            auto* constrain = w->findChild<QComboBox*>(QStringLiteral("constrain"));
            if (seen->isEmpty()) {
                // No catalogue: the design cannot start.
                edit->setText(network);
                // The values differ from one another where they can be mixed up, and the two lists
                // get entries other than their first, so that a dialog rebuilt with first entries
                // would be noticed.
                demand->setValue(2);
                where->setCurrentIndex(1);
                constrain->setCurrentIndex(2);
                seen->append(QStringLiteral("dialog"));
                w->findChild<QPushButton*>(QStringLiteral("designWithoutStudy"))->click();
            } else {
                // The fields are written out as one text. A kept path counts as 1, the demand 2.0
                // prints as 2, and the list positions are 1 and 2, which gives "again: 1, 2, 1,
                // 2".
                seen->append(QStringLiteral("again: %1, %2, %3, %4")
                                 .arg(edit->text() == network)
                                 .arg(demand->value())
                                 .arg(where->currentIndex())
                                 .arg(constrain->currentIndex()));
                Screenshot(w, QStringLiteral("17e-import-dialog-after-a-failure"));
                // Rejecting the second showing ends the command; starting the design again would
                // fail in the same way and bring the dialog back once more.
                static_cast<QDialog*>(w)->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen->append(QStringLiteral("message: ") + box->text());
            box->buttons().value(0)->click();
        }
    };
    test::AnswerDialogsWhile(answer, [] { Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger(); });
    const QString said = seen->join(u',');
    QVERIFY2(said.contains(QStringLiteral("message: A design needs the diameter catalogue.")),
             qPrintable(said));
    // endsWith also shows that no further dialog or message came after the second showing.
    QVERIFY2(said.endsWith(QStringLiteral("again: 1, 2, 1, 2")), qPrintable(said));
}

void MainWindowTest::aSmallDesignWithoutAStudyIsShownInThePanes() {
    const QString design = m_root + QStringLiteral("/work/branch-design.inp");
    auto seen = std::make_shared<QStringList>();
    // Differs from the handler for the large network in that support dialogs are accepted whatever
    // their id, with the id noted for the failure message.
    const auto answer = [=](QWidget* w) {
        if (w->objectName() == QStringLiteral("importEpanetDialog")) {
            seen->append(w->objectName());
            w->findChild<QLineEdit*>(QStringLiteral("network"))
                ->setText(QStringLiteral(QX_EXAMPLES "/branch.inp"));
            w->findChild<QLineEdit*>(QStringLiteral("catalogue"))
                ->setText(QStringLiteral(QX_EXAMPLES "/catalogue.csv"));
            w->findChild<QPushButton*>(QStringLiteral("designWithoutStudy"))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(w)) {
            files->selectFile(design);
            static_cast<QDialog*>(files)->accept();
        } else if (auto* support = qobject_cast<CSupportDialog*>(w)) {
            // The tank elevation; the intermediate nodes, if any, left as they are.
            seen->append(QStringLiteral("support %1").arg(support->DialogId()));
            QTest::mouseClick(support->Control(CSupportDialog::IDOK), Qt::LeftButton);
        } else if (auto* log = qobject_cast<CLogDlg*>(w);
                   log && !CAbortDlg::Running() && ShowsOk(log)) {
            QTest::mouseClick(log->Button(), Qt::LeftButton);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen->append(QStringLiteral("message: ") + box->text());
            box->buttons().value(0)->click();
        }
    };
    test::AnswerDialogsWhile(answer, [] { Frame().Action(cmd::ID_FILE_IMPORT_EPANET)->trigger(); });
    const QString said = seen->join(u',');
    QVERIFY2(said.contains(QStringLiteral("message: 12 pipes sized")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("The report went to ")), qPrintable(said));
    // The report in the text pane, the design on the pictures' tabs.
    QVERIFY2(TextPaneText().contains(QStringLiteral("branch.inp")), qPrintable(TextPaneText()));
    // The views are looked up by type among the children of the main window, so this holds
    // wherever the window places them.
    auto* plan = Frame().findChild<CPlanView*>();
    auto* profile = Frame().findChild<CProfileView*>();
    QVERIFY(plan && profile);
    QVERIFY(plan->Design().sized);
    // A tree with 12 pipes has 13 nodes, the source included. The plan and the profile are asked
    // in turn, so both must have received the design.
    QCOMPARE(plan->Design().pipes.size(), size_t{12});
    QCOMPARE(profile->Design().nodes.size(), size_t{13});
    Screenshot(&Frame(), QStringLiteral("17f-designed-without-a-study-shown"));
}

void MainWindowTest::escapeDuringALongRunLeavesNoResults() {
    CQxDoc& doc = App().Document();
    // The example is copied into the work folder, so that results written beside the study do not
    // land among the examples.
    const QString big = m_root + QStringLiteral("/work/network-100.qx");
    QFile::copy(QStringLiteral(QX_EXAMPLES "/network-100.qx"), big);
    const auto check = AnswerRun(QStringLiteral("18-network-100-check"));
    QVERIFY(App().OpenDocumentFile(big));
    QTRY_VERIFY(check->done);
    // The sizing is offered for a study that passed its check, so without this the run below could
    // not start.
    QVERIFY(doc.m_bDataOK);

    // Escape as soon as the sizing runs: the key comes through the queue.
    auto escape = std::make_shared<std::function<void()>>();
    *escape = [escape] {
        // Running() gives the dialog of a calculation in progress, or null. The function looks for
        // it and, as long as there is none, queues itself again; it holds its own shared pointer
        // so that it can do so from a timer.
        if (CAbortDlg* running = CAbortDlg::Running()) {
            // postEvent takes ownership of the event and deletes it, so the event must come from
            // new. It waits in the queue until the calculation handles its events, as a real key
            // press would.
            QCoreApplication::postEvent(
                running, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        // A timer of zero fires the next time the event loop runs, so the search repeats without
        // blocking the dialogs in between.
        QTimer::singleShot(0, *escape);
    };
    // The search for the running calculation is queued before OK is pressed, because the press
    // lets the command go on to the run, and this handler gets no later chance.
    test::OnModalDialog([escape](QWidget* w) {
        QTimer::singleShot(0, *escape);
        QTest::mouseClick(static_cast<CSupportDialog*>(w)->Control(CSupportDialog::IDOK),
                          Qt::LeftButton);
    });
    const auto run = AnswerRun(QStringLiteral("19-escape-dialog"));
    Frame().Action(cmd::ID_SIZING)->trigger();
    // Escape stops the calculation, but its dialog stays to show the log and still has to be
    // answered, which AnswerRun does.
    QVERIFY(run->done);
    QVERIFY2(run->log.endsWith(Utf("Διακοπή υπολογισμού")), qPrintable(run->log));
    // A cancelled run must leave no partial report: the file is empty, the pane is blank and
    // printing is off.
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
    // QSize is used as a pair here: its width is the first pane's share and its height the
    // second's. 800 splits into 600 and 200, and 600 into 450 and 150.
    QCOMPARE(Frame().m_idealColumns, QSize(600, 200));
    QCOMPARE(Frame().m_idealRows, QSize(450, 150));
    // The splitters keep 3 to 1 within the room their handles take.
    const QList<int> columns = Frame().m_wndSplitter->sizes();
    const QList<int> rows = Frame().m_wndInnerSplitter->sizes();
    // The handle takes some pixels out of the 800, so the real sizes cannot be exactly 600 and
    // 200; 12 pixels of difference are allowed.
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
                            cmd::ID_OPERATION,
                            0,
                            cmd::ID_PICTURE_CHARACTERISTIC,
                            cmd::ID_PICTURE_PLAN,
                            cmd::ID_PICTURE_PROFILE,
                            cmd::ID_PICTURE_OPERATION,
                            cmd::ID_PICTURES_MAXIMIZE,
                            0,
                            cmd::ID_APP_ABOUT};
    const QList<QAction*> buttons = Frame().ToolBar()->actions();
    // The lengths are compared first, as the loop uses the position of a button as an index into
    // the expected ids.
    QCOMPARE(buttons.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->isSeparator(), expected[i] == 0);
        if (expected[i]) {
            // An action carries its command id as its object name in decimal digits, which the
            // menu comparison below uses as well.
            QCOMPARE(buttons[i]->objectName().toInt(), expected[i]);
            QVERIFY(!buttons[i]->icon().isNull());
        }
    }
    // Prompts and tool tips from the string table; the accelerators of the listed commands.
    QCOMPARE(Frame().Action(cmd::ID_SIZING)->statusTip(), Utf("Βέλτιστη διαμέτρηση δικτύου"));
    QCOMPARE(Frame().Action(cmd::ID_SIZING)->toolTip(), Utf("Διαμέτρηση"));
    QCOMPARE(Frame().Action(cmd::ID_CLASSES)->statusTip(),
             Utf("Εισαγωγή κλάσεων πίεσης των διαμέτρων εμπορίου"));
    QCOMPARE(Frame().Action(cmd::ID_CLASSES)->toolTip(), Utf("Κλάσεις πίεσης"));
    // The class command opens the class grid over the main window (Cancel leaves the study).
    const bool modified = App().Document().IsModified();
    QString grid;
    test::OnModalDialog([&](QWidget* w) {
        // The class name is read from the meta object, so the test can name the dialog without
        // including its header. It is compared after the dialog has closed.
        grid = QString::fromLatin1(w->metaObject()->className());
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->Control(CSupportDialog::IDCANCEL), Qt::LeftButton);
    });
    Frame().Action(cmd::ID_CLASSES)->trigger();
    QCOMPARE(grid, QStringLiteral("CClassesDlg"));
    QCOMPARE(App().Document().IsModified(), modified);
    // Pairs a command with one key it must answer to. A command may have more keys, so the loop
    // below asks whether the list contains this one; the comparison with the command table is the
    // exact one.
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
                        {cmd::ID_PREV_PANE, QKeySequence(Qt::SHIFT | Qt::Key_F6)},
                        {cmd::ID_PICTURE_CHARACTERISTIC, QKeySequence(Qt::CTRL | Qt::Key_1)},
                        {cmd::ID_PICTURE_PLAN, QKeySequence(Qt::CTRL | Qt::Key_2)},
                        {cmd::ID_PICTURE_PROFILE, QKeySequence(Qt::CTRL | Qt::Key_3)},
                        {cmd::ID_PICTURES_MAXIMIZE, QKeySequence(Qt::Key_F11)}};
    for (const Key& k : keys)
        QVERIFY2(Frame().Action(k.id)->shortcuts().contains(k.key), qPrintable(k.key.toString()));
    // Every command of the table: its action with its keys; a document's command is one the
    // document knows; the menus hold the table's entries in its order.
    for (const CommandRecord& c : Commands()) {
        // The table's recent-file entry stands for a run of ids and not for one command; the menu
        // comparison below deals with it.
        if (c.id == cmd::ID_FILE_MRU_FIRST)
            continue;
        QAction* action = Frame().Action(c.id);
        QVERIFY2(action, qPrintable(QString::number(c.id)));
        // The whole list of keys must agree, in its order; a command whose keys are null must have
        // none.
        QCOMPARE(action->shortcuts(),
                 c.keys ? QKeySequence::listFromString(Utf(c.keys)) : QList<QKeySequence>());
        QCOMPARE(action->isCheckable(), c.checkable);
        // The document is asked through its update handler, which returns whether it knows the
        // command. This catches a command assigned to the document in the table that the document
        // does not handle.
        CCmdUI ui;
        ui.m_nID = c.id;
        if (c.owner == CommandOwner::Document)
            QVERIFY(App().Document().OnUpdateCommand(ui));
    }
    const QList<QAction*> menus = Frame().menuBar()->actions();
    QCOMPARE(menus.size(), qsizetype(Menus().size()));
    for (size_t m = 0; m < Menus().size(); ++m) {
        const MenuRecord& record = Menus()[m];
        QCOMPARE(menus[qsizetype(m)]->text(), Utf(Caption(record)));
        // Both menus are turned into lists of ids as text, with "0" for a separator, so one
        // comparison covers contents and order and prints the first difference.
        QStringList entries, shown;
        for (const MenuEntry& e : record.entries)
            entries << QString::number(e.id);
        for (QAction* a : menus[qsizetype(m)]->menu()->actions()) {
            const int id = a->objectName().toInt();
            // How many recent files the menu shows depends on the slots before, while the table
            // has one entry for them. A run of such actions, or the placeholder text when there
            // are none, is folded into a single ID_FILE_MRU_FIRST: three recent files in a row
            // still add one entry.
            const bool recent = (id >= cmd::ID_FILE_MRU_FIRST && id <= cmd::ID_FILE_MRU_LAST) ||
                                a->text() == ShellText(IDS_RECENT_FILE);
            if (!recent)
                shown << (a->isSeparator() ? QStringLiteral("0") : a->objectName());
            else if (shown.isEmpty() || shown.back() != QString::number(cmd::ID_FILE_MRU_FIRST))
                shown << QString::number(cmd::ID_FILE_MRU_FIRST);
        }
        QCOMPARE(shown, entries);
    }
    // F6 moves the active pane from the text to the error list.
    Frame().SetActiveView(dynamic_cast<CQxView*>(Frame().TextPane()));
    // The text pane was made active just before, so one step forward must reach the error list and
    // one step back must return.
    Frame().Action(cmd::ID_NEXT_PANE)->trigger();
    QCOMPARE(Frame().ActiveView(), dynamic_cast<CQxView*>(Frame().ErrorPane()));
    Frame().Action(cmd::ID_PREV_PANE)->trigger();
    QCOMPARE(Frame().ActiveView(), dynamic_cast<CQxView*>(Frame().TextPane()));
}

namespace {

// Whether the command shows in the View menu and on the tool bar.
bool Shown(int id) {
    QApplication::processEvents(); // the tool bar lays its buttons out anew
    QAction* action = Frame().Action(id);
    // widgetForAction gives null when the tool bar does not hold the action. A button that exists
    // but does not fit is hidden, and counts as not shown.
    QWidget* button = Frame().ToolBar()->widgetForAction(action);
    const bool inMenu = action->isVisible();
    const bool onBar = button && button->isVisible();
    // The warning names the place where the command is missing, since the bool returned to the
    // test cannot tell the menu from the bar.
    if (inMenu != onBar)
        qWarning("command %d: menu %d, tool bar %d", id, inMenu, onBar);
    return inMenu && onBar;
}

} // namespace

void MainWindowTest::thePicturesAreOnTabsWithTheirCommands() {
    CPicturePane* pictures = Frame().PicturePane();
    QCOMPARE(pictures->count(), 4);
    QTRY_VERIFY(pictures->tabBar()->isVisible());
    // The captions, on the tabs where they fit, else in their tool tips beside the icons.
    QCOMPARE(pictures->tabToolTip(0), Utf("Χαρακτηριστική"));
    QCOMPARE(pictures->tabToolTip(1), Utf("Κάτοψη"));
    QCOMPARE(pictures->tabToolTip(2), Utf("Μηκοτομή"));
    QCOMPARE(pictures->tabToolTip(3), Utf("Λειτουργία"));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!pictures->tabIcon(i).isNull());
        // Narrow tabs drop their text and keep the icon, so the expected text depends on
        // ShowsCaptions(), while the tool tip holds the caption in both cases.
        QCOMPARE(pictures->tabText(i),
                 pictures->ShowsCaptions() ? pictures->tabToolTip(i) : QString());
    }
    for (int id : {cmd::ID_PICTURE_CHARACTERISTIC, cmd::ID_PICTURE_PLAN, cmd::ID_PICTURE_PROFILE,
                   cmd::ID_PICTURE_OPERATION, cmd::ID_PICTURES_MAXIMIZE})
        QVERIFY2(Shown(id), qPrintable(QString::number(id)));
    QCOMPARE(Frame().Action(cmd::ID_PICTURE_PLAN)->text(), Utf("Κάτοψη δικτύου"));
    // Only picture commands take pictures, one each.
    test::CTestPicture other(Qt::red);
    // Two refusals: the plan's command already has its picture, and the sizing is not a picture
    // command.
    QVERIFY(!Frame().AddPicture(&other, Utf("Κάτοψη"), cmd::ID_PICTURE_PLAN));
    QVERIFY(!Frame().AddPicture(&other, Utf("Διαμέτρηση"), cmd::ID_SIZING));
    // A refused picture must not be given a parent. It lives on the stack here, and a parent
    // widget would try to delete it as well.
    QCOMPARE(other.parentWidget(), nullptr);

    // Each command brings its picture to the front as the active pane; so does its key.
    Frame().activateWindow();
    // The key clicks below are meant as shortcuts, which Qt matches for the active window.
    QVERIFY(QTest::qWaitForWindowActive(&Frame()));
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    QCOMPARE(pictures->CurrentPicture(), ViewOf(Plan()));
    QCOMPARE(Frame().ActiveView(), ViewOf(Plan()));
    QVERIFY(Checked(cmd::ID_PICTURE_PLAN));
    QVERIFY(!Checked(cmd::ID_PICTURE_CHARACTERISTIC));
    Screenshot(&Frame(), QStringLiteral("22-plan-in-front"));
    QTest::keyClick(&Frame(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(Frame().ActiveView(), ViewOf(Frame().GraphPane()));
    QVERIFY(Checked(cmd::ID_PICTURE_CHARACTERISTIC));
    QTest::keyClick(&Frame(), Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(Frame().ActiveView(), ViewOf(Profile()));
    // A click on a tab makes its picture the active pane.
    Frame().SetActiveView(ViewOf(Frame().TextPane()));
    QTabBar* tabs = pictures->tabBar();
    // Tab 1 is the plan, while the profile is still the picture in front from the key before, so
    // this click changes the tab. The click further down finds the plan already in front.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(pictures->CurrentPicture(), ViewOf(Plan()));
    QCOMPARE(Frame().ActiveView(), ViewOf(Plan()));
    // So does a click on the tab already in front, while another pane has the focus: Print
    // and Copy follow the picture.
    Frame().SetActiveView(ViewOf(Frame().TextPane()));
    Frame().TextPane()->setFocus();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(Frame().ActiveView(), ViewOf(Plan()));
    // The keyboard focus was put in the text pane beforehand, so this shows that the click moved
    // the focus along with the active view.
    QVERIFY(Plan()->hasFocus());
}

void MainWindowTest::printAndCopyActOnTheActivePicture() {
    CPicturePane* pictures = Frame().PicturePane();
    // The plan in front and active: Copy puts the plan's picture and its table on the
    // clipboard.
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    QVERIFY(Enabled(cmd::ID_EDIT_COPY));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT));
    QVERIFY(Enabled(cmd::ID_FILE_PRINT_PREVIEW));
    // Emptied before each Copy, so that a picture left by an earlier one cannot pass for the new
    // result.
    QApplication::clipboard()->clear();
    Frame().Action(cmd::ID_EDIT_COPY)->trigger();
    // The clipboard owns this object, and it is replaced when the contents change. The pointer is
    // therefore fetched again after each Copy, and the plan's bytes are taken out at once.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat(QStringLiteral("image/svg+xml")));
    const QByteArray planSvg = copied->data(QStringLiteral("image/svg+xml"));
    // The plan marks its pipes with these ids in the drawing. Their presence here and absence
    // below tell the plan's picture from the graph's.
    QVERIFY(planSvg.contains("id=\"pipe-"));
    // The characteristic in front and active: Copy is the graph's.
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    // No characteristic has been computed for the study opened in the Escape slot, so the graph is
    // given three points of its own to have something to copy.
    graph->SetGraphData(false, {{100, 3000, 0}, {105, 2000, 0}, {110, 1000, 0}});
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    QCOMPARE(Frame().ActiveView(), ViewOf(Frame().GraphPane()));
    QApplication::clipboard()->clear();
    Frame().Action(cmd::ID_EDIT_COPY)->trigger();
    copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasFormat(QStringLiteral("image/svg+xml")));
    QVERIFY(!copied->data(QStringLiteral("image/svg+xml")).contains("id=\"pipe-"));
    // The result text active: Copy is not the pictures'.
    Frame().SetActiveView(ViewOf(Frame().TextPane()));
    QApplication::clipboard()->clear();
    Frame().Action(cmd::ID_EDIT_COPY)->trigger();
    copied = QApplication::clipboard()->mimeData();
    // An empty clipboard is accepted as well, since the text pane may have nothing selected to
    // copy; what must not appear is a picture.
    QVERIFY(!copied || !copied->hasFormat(QStringLiteral("image/svg+xml")));
    // Making the text pane active does not change which picture is in front.
    QCOMPARE(pictures->CurrentPicture(), ViewOf(Frame().GraphPane()));
}

void MainWindowTest::f6GoesThroughThePanesAndThePictureInFront() {
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    CQxView* text = ViewOf(Frame().TextPane());
    CQxView* errors = ViewOf(Frame().ErrorPane());
    CQxView* plan = ViewOf(Plan());
    // The picture behind (the characteristic) is not in the round.
    QCOMPARE(Frame().PaneOrder(), (std::vector<CQxView*>{text, errors, plan}));
    // The round starts from the plan, active since its command was triggered. F6 wraps from there
    // to the text, then goes to the errors, the plan and the text again.
    const std::vector<CQxView*> forward = {text, errors, plan, text};
    for (CQxView* next : forward) {
        QTest::keyClick(&Frame(), Qt::Key_F6);
        QCOMPARE(Frame().ActiveView(), next);
        QVERIFY(next->Widget()->hasFocus());
    }
    // Shift+F6 from the text wraps backwards to the plan first, so the same three panes come in
    // the opposite order.
    const std::vector<CQxView*> back = {plan, errors, text};
    for (CQxView* next : back) {
        QTest::keyClick(&Frame(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(Frame().ActiveView(), next);
    }
}

void MainWindowTest::theMaximizedPictureAreaHasTheWholeWindow() {
    Frame().resize(1000, 700);
    QTRY_COMPARE(Frame().size(), QSize(1000, 700));
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    Frame().SetActiveView(ViewOf(Frame().TextPane()));
    QVERIFY(!Checked(cmd::ID_PICTURES_MAXIMIZE));
    // The shared width, about 250 of the 1000 pixels, is the measure for both directions:
    // maximized it must more than triple, and afterwards it must come back exactly.
    const int shared = Frame().PicturePane()->width();
    Frame().Action(cmd::ID_PICTURES_MAXIMIZE)->trigger();
    QVERIFY(Checked(cmd::ID_PICTURES_MAXIMIZE));
    QVERIFY(!Frame().TextPane()->isVisible());
    QVERIFY(!Frame().ErrorPane()->isVisible());
    // Waits for the splitter to lay its panes out anew; the hidden panes leave it the full width.
    QTRY_COMPARE(Frame().PicturePane()->width(), Frame().m_wndSplitter->width());
    QVERIFY(Frame().PicturePane()->width() > 3 * shared);
    // The hidden text cannot stay the active pane: the picture in front takes over, and F6
    // stays with it.
    CQxView* front = Frame().PicturePane()->CurrentPicture();
    // The text pane was made active before maximizing, so this shows a real change of the active
    // view.
    QCOMPARE(Frame().ActiveView(), front);
    QTest::keyClick(&Frame(), Qt::Key_F6);
    QCOMPARE(Frame().ActiveView(), front);
    // The characteristic, maximised, is still whole.
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    QApplication::processEvents();
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    const QString fault = test::WholeGraphFault(*graph);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(graph->PictureRect().width() > 640); // larger than its drawing space
    Screenshot(&Frame(), QStringLiteral("23-pictures-maximized"));
    // F11 again: back to the shares of the window.
    QTest::keyClick(&Frame(), Qt::Key_F11);
    QVERIFY(!Checked(cmd::ID_PICTURES_MAXIMIZE));
    QVERIFY(Frame().TextPane()->isVisible());
    QTRY_COMPARE(Frame().PicturePane()->width(), shared);
    // A double click on the tabs maximises too.
    QTabBar* tabs = Frame().PicturePane()->tabBar();
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(Frame().PicturesMaximized());
    // Leaves the window shared again, as the next slot drags the splitter between visible panes.
    Frame().Action(cmd::ID_PICTURES_MAXIMIZE)->trigger();
    QVERIFY(!Frame().PicturesMaximized());
}

void MainWindowTest::theSplitterKeepsTheShareTheUserGaveIt() {
    Frame().resize(800, 600);
    QTRY_COMPARE(Frame().size(), QSize(800, 600));
    QSplitter* outer = Frame().m_wndSplitter;
    // QSplitter numbers its handles by the pane that follows: handle 0 is hidden, and handle 1
    // lies between the first two panes.
    QSplitterHandle* handle = outer->handle(1);
    // The user drags the handle to the middle of the window, the button held down.
    const QPoint grip = handle->rect().center();
    // Positions are in the handle's own coordinates, so the target is the grip plus the distance
    // from the handle's centre to the middle. In a splitter 800 wide with the handle at 600 that
    // is 400 - 600, a move of 200 to the left.
    const QPoint to = grip + QPoint(outer->width() / 2 - handle->geometry().center().x(), 0);
    const auto send = [handle](QEvent::Type type, QPoint at, Qt::MouseButton button,
                               Qt::MouseButtons held) {
        // The event can live on the stack because sendEvent delivers it before returning. button
        // is the one that caused the event and held the ones still down, so a move has no button
        // but the left one held, and a release the reverse.
        QMouseEvent event(type, at, handle->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    const QList<int> dragged = outer->sizes();
    // The middle was the target, so the two panes must be equal but for the handle.
    QVERIFY2(std::abs(dragged[0] - dragged[1]) <= 12,
             qPrintable(QStringLiteral("%1 %2").arg(dragged[0]).arg(dragged[1])));
    Screenshot(&Frame(), QStringLiteral("24-pictures-half"));
    // A larger window keeps that share rather than going back to a quarter.
    Frame().resize(1200, 600);
    QTRY_COMPARE(Frame().size(), QSize(1200, 600));
    // At 1200 the ideal shares are about 600 and 600. They are tested apart from the real sizes,
    // which could be even for a moment while the ideal was still a quarter.
    QVERIFY(std::abs(Frame().m_idealColumns.width() - Frame().m_idealColumns.height()) <= 12);
    const QList<int> kept = outer->sizes();
    QVERIFY2(std::abs(kept[0] - kept[1]) <= 12,
             qPrintable(QStringLiteral("%1 %2").arg(kept[0]).arg(kept[1])));
    auto* graph = qobject_cast<CGraphView*>(Frame().GraphPane());
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    QApplication::processEvents();
    const QString fault = test::WholeGraphFault(*graph);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The plan in front takes its own share, half the width, and the characteristic's comes
    // back with it.
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    QTRY_VERIFY(std::abs(outer->sizes()[0] - outer->sizes()[1]) <= 12);
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    // The shares as the settings keep them, given back to a window: the same panes.
    const QList<int> shares = Frame().Shares();
    // Three fractions written as pairs, numerator then denominator. The first belongs to the
    // characteristic, the second to the plan and the profile.
    QCOMPARE(shares.size(), 6);
    // A dragged share is kept in pixels, for example 600 of 1200, so twice the numerator is
    // compared with the denominator within the usual 12.
    QVERIFY(std::abs(2 * shares[0] - shares[1]) <= 12); // the characteristic's: a half
    QCOMPARE(shares.mid(2, 2), (QList<int>{1, 2}));     // the plan's and the profile's
    Frame().SetShares({1, 4, 1, 3, 1, 4});
    QCOMPARE(Frame().Shares(), (QList<int>{1, 4, 1, 3, 1, 4}));
    // The characteristic is in front, so its new share of 1/4 is the one applied: the first pane
    // gets three times the width of the pictures.
    QTRY_VERIFY(std::abs(outer->sizes()[0] - 3 * outer->sizes()[1]) <= 12);
    Frame().SetShares({0, 4, 5, 4}); // nothing left to a pane: refused
    QCOMPARE(Frame().Shares(), (QList<int>{1, 4, 1, 3, 1, 4}));
}

int main(int argc, char** argv) {
    // Comes before the application object, so that the program starts in the environment prepared
    // for the test. main is written out by hand because the program's own CQxApp takes the place
    // of a plain QApplication; qExec returns the number of failures, which becomes the exit code.
    qx::test::PrivateEnvironment();
    CQxApp app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
