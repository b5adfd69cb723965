// The grid dialogs: paging and scrolling, the movement after an entry, row labels, and the
// table buffer on OK and Cancel.
#include <QLabel>
#include <QRadioButton>
#include <cstring>
#include <memory>
#include <string>

#include "support/dialogs.h"
#include "support/table_dialogs.h"
#include "tests/dialogs/dialog_test.h"

using namespace qx::support; // the cell messages
using qx::test::RecordingAlerts;
using qx::test::Utf;

namespace {

// A table cell of a buffer as text.
std::string BufferCell(const char* buffer, const int32_t* widths, int columns, int row, int col) {
    // One pass finds both the row length and the start of the column: offset takes the running sum
    // before the column's own width is added. With widths 4, 4 and 10, row 2 and column 2 start at
    // 2 * 18 + 8 = 44. The column must lie within the table, as its width is read below.
    int rowBytes = 0;
    int offset = 0;
    for (int c = 0; c < columns; ++c) {
        if (c == col)
            offset = rowBytes;
        rowBytes += widths[c];
    }
    const char* cell = buffer + static_cast<ptrdiff_t>(row) * rowBytes + offset;
    // A full cell runs straight into the next one without a zero between them, so the search stops
    // at the column width.
    return std::string(cell, strnlen(cell, static_cast<size_t>(widths[col])));
}

std::string ElemsCell(const char* buffer, int row, int col) {
    return BufferCell(buffer, InqBytesElems(), InqColumnsElems(), row, col);
}

// Writes straight into the pipe table, whose 18-byte rows hold cells at offsets 0, 4 and 8. The
// text is copied without a terminating zero, so a four-digit number fills its cell and does not
// spill into the next. The caller keeps the text within the cell width and starts from an empty
// cell.
void PutElemsCell(int row, int col, const char* text) {
    char* cell = InqDataElems(nullptr) + row * 18 + (col == 0 ? 0 : col == 1 ? 4 : 8);
    std::memcpy(cell, text, std::strlen(text));
}

// Fills every pipe row with recognisable text.
void FillElems() {
    // The reset has to come first: PutElemsCell adds no terminator, so the tail of a longer old
    // text would otherwise stay behind the new one.
    ResetBufferElems();
    for (int r = 0; r < InqMaxRowsElems(); ++r) {
        // The remainder keeps the number within the four characters of the first column. It is the
        // zero-based row, while the row labels count from 1: the row labelled 24 holds "23". Tests
        // use this to tell which table row a cell is showing.
        const std::string n = std::to_string(r % 10000);
        PutElemsCell(r, 0, n.c_str());
        PutElemsCell(r, 1, "2");
        PutElemsCell(r, 2, "100.5");
    }
}

// Cell messages name their cell by control id, so a window position is translated before a message
// is sent by hand.
int CellId(CGridDialog& dlg, int p, int c) {
    return dlg.Cell(p, c)->ControlId();
}

// Pages, then scrolls one row at a time, to reach top.
void ScrollTo(CGridDialog& dlg, int top) {
    // Whole pages are taken while they do not overshoot. For top 30 that is one page to 20 and
    // then ten single steps. The target must not exceed HighestTop, or the loops would not end.
    // Stopping short of the table's ends also matters to callers that count beeps afterwards.
    while (dlg.Top() + CGridDialog::kVisibleRows <= top)
        dlg.OnPageDown();
    // The message has to come from the last visible row. From a higher row, Down moves the focus
    // inside the page and Top would stay where it is.
    while (dlg.Top() < top)
        dlg.OnCellMessage(WM_CELL_DOWN, CellId(dlg, 19, 0));
    // Scrolling up works the same way from the first visible row. This loop does something only
    // when the dialog already stands below the target.
    while (dlg.Top() > top)
        dlg.OnCellMessage(WM_CELL_UP, CellId(dlg, 0, 0));
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the one it is named after. The dialogs work on tables that outlive them, so what one test
// writes can be seen by the next unless it is reset.
class GridTest : public QObject {
    Q_OBJECT
private slots:
    // Called before each test function and again before each data row, so an entry accepted in one
    // case is gone in the next. It refills the pipe table alone; tests that compare the whole node
    // or class table reset it themselves.
    void init() { FillElems(); }
    void everyGridHasItsLayout_data();
    void everyGridHasItsLayout();
    void pagingAndScrolling_data();
    void pagingAndScrolling();
    void diameterGridNeverPages();
    void entryMovement_data();
    void entryMovement();
    void leftAndRightWrapWithinTheRow();
    void insertTogglesTheEntryDirection();
    void pagingCompletesTheTyping();
    void leavingACellKeepsWhatWasTyped_data();
    void leavingACellKeepsWhatWasTyped();
    void okCompletesTheEntryOfTheFocusedCell();
    void nodeRowsAreLabelledFromTheNodeIndex();
    void pipeRowsShowTheOwnIdOfTheNodesEntered();
    void nodeRowsShowTheOwnIdOfTheirNode();
    void okWritesTheWorkingCopyBack();
    void classGridPagesOverItsRowsAndWritesItsTable();
    void okWithoutAnEntryAnswersZeroAndKeepsTheTable();
    void cancelLeavesTheBufferAlone();
    void helpWindowClosesWithTheDialog();
};

// One row per grid. The table number selects the dialog class in the test's switch, and the three
// lists have one item per column, so their length is also the expected column count.
void GridTest::everyGridHasItsLayout_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("firstLabel");
    QTest::addColumn<QStringList>("cellClasses");
    QTest::addColumn<QList<int>>("maxLengths");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<int>("upButton"); // 0: none
    QTest::addColumn<uint>("helpTopic");

    const QString pos = QStringLiteral("CEditRealPos");
    const QString real = QStringLiteral("CEditReal");
    const QString node = QStringLiteral("CEditIntPos");
    const QString one = QStringLiteral("CEditOne");
    QTest::newRow("Tubes") << 0 << Utf("ΕΙΣΑΓΩΓΗ ΔΙΑΜΕΤΡΩΝ ΕΜΠΟΡΙΟΥ ") << 1021 << 1001
                           << QStringList{pos, pos, pos, pos, pos} << QList<int>{9, 9, 9, 9, 9}
                           << QStringList{Utf("Εσωτερική διάμετρος (mm)"), Utf("Κόστος (€/m)"),
                                          Utf("Ελάχιστη επιτρεπομένη ταχύτητα (m/sec)"),
                                          Utf("Μέγιστη επιτρεπομένη ταχύτητα (m/sec)"),
                                          Utf("Τραχύτητα (mm)")}
                           << 0 << 0x20082u;
    // Control ids run on without a gap: 20 labels from 1123, 60 cells from 1143, the entry
    // direction buttons at 1203 and 1204, then the up button at 1205. The other rows can be
    // checked with the same sum.
    QTest::newRow("Elems") << 1 << Utf("ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΑΘΡ0ΙΣΤΙΚΗ ΠΑΡΟΧΗ") << 1143 << 1123
                           << QStringList{node, node, pos} << QList<int>{4, 4, 10}
                           << QStringList{Utf("Πρώτος κόμβος"), Utf("Δεύτερος κόμβος"),
                                          Utf("Μήκος σωλήνα (m)")}
                           << 1205 << 0x20083u;
    QTest::newRow("Elems1") << 2 << Utf("ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ") << 1227 << 1207
                            << QStringList{node, node, pos, pos} << QList<int>{4, 4, 10, 10}
                            << QStringList{Utf("Πρώτος κόμβος"), Utf("Δεύτερος κόμβος"),
                                           Utf("Μήκος σωλήνα (m)"), Utf("Διαρρέουσα παροχή (l/s)")}
                            << 1309 << 0x20084u;
    // The second and third columns use CEditReal where the first uses CEditRealPos; other tests
    // here enter -7 and -12.25 in the second.
    QTest::newRow("Nodes") << 3 << Utf("ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΑΘΡΟΙΣΤΙΚΗ ΠΑΡΟΧΗ") << 1331 << 1311
                           << QStringList{pos, real, real, one} << QList<int>{10, 10, 10, 1}
                           << QStringList{Utf("Επικόμβια παροχή (l/s)"),
                                          Utf("Ελάχιστη απαιτούμενη πίεση (m)"),
                                          Utf("Υψόμετρο εδάφους (m)"), Utf("Δέσμευση")}
                           << 1413 << 0x20085u;
    // This grid has no demand column, so the pressure is column 0 here and column 1 in the Nodes
    // grid.
    QTest::newRow("Nodes1") << 4 << Utf("ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ") << 1435 << 1415
                            << QStringList{real, real, one} << QList<int>{10, 10, 1}
                            << QStringList{Utf("Ελάχιστη απαιτούμενη πίεση (m)"),
                                           Utf("Υψόμετρο εδάφους (m)"), Utf("Δέσμευση")}
                            << 1497 << 0x20086u;
    QTest::newRow("Classes") << 5 << Utf("ΕΙΣΑΓΩΓΗ ΚΛΑΣΕΩΝ ΠΙΕΣΗΣ ΔΙΑΜΕΤΡΩΝ") << 1621 << 1601
                             << QStringList{pos, pos, pos, pos} << QList<int>{9, 9, 9, 9}
                             << QStringList{Utf("Ονομαστική διάμετρος (mm), μία από τον πίνακα "
                                                "διαμέτρων"),
                                            Utf("Επιτρεπόμενη πίεση λειτουργίας (m), 0 για "
                                                "οποιαδήποτε"),
                                            Utf("Εσωτερική διάμετρος (mm)"), Utf("Κόστος (€/m)")}
                             << 1703 << 0x20088u;
}

void GridTest::everyGridHasItsLayout() {
    QFETCH(int, table);
    QFETCH(QString, caption);
    QFETCH(int, firstCell);
    QFETCH(int, firstLabel);
    QFETCH(QStringList, cellClasses);
    QFETCH(QList<int>, maxLengths);
    QFETCH(QStringList, toolTips);
    QFETCH(int, upButton);
    QFETCH(uint, helpTopic);

    // Held through the base class, so one body of checks serves the six dialogs and relies only on
    // what CGridDialog offers.
    std::unique_ptr<CGridDialog> dlg;
    switch (table) {
    case 0:
        dlg = std::make_unique<CTubesDlg>();
        break;
    case 1:
        dlg = std::make_unique<CElemsDlg>();
        break;
    case 2:
        dlg = std::make_unique<CElems1Dlg>();
        break;
    case 3:
        dlg = std::make_unique<CNodesDlg>();
        break;
    case 5:
        dlg = std::make_unique<CClassesDlg>();
        break;
    // Table 4, the Nodes1 grid, arrives here.
    default:
        dlg = std::make_unique<CNodes1Dlg>();
        break;
    }
    qx::test::RecordingHelp help;
    dlg->InitDialog();
    QVERIFY(qx::test::ShowActive(dlg.get()));
    QCOMPARE(dlg->windowTitle(), caption);
    const int columns = static_cast<int>(cellClasses.size());
    QCOMPARE(dlg->Columns(), columns);
    // Cells run row by row from the first id; the first cell has the focus.
    for (int p = 0; p < CGridDialog::kVisibleRows; ++p) {
        // Looking the label up by id and by row must lead to the same widget.
        QCOMPARE(dlg->Control(firstLabel + p), dlg->RowLabel(p));
        for (int c = 0; c < columns; ++c) {
            CEditAny* cell = dlg->Cell(p, c);
            // Ids advance along a row first. In the Elems grid the cell at row 2, column 1 has
            // 1143 + 2 * 3 + 1 = 1150.
            QCOMPARE(cell->ControlId(), firstCell + p * columns + c);
            QCOMPARE(dlg->Control(cell->ControlId()), cell);
            // The meta-object gives the class the cell was really created as, although the pointer
            // is to the base CEditAny.
            QCOMPARE(QString::fromLatin1(cell->metaObject()->className()), cellClasses[c]);
            QCOMPARE(cell->MaxLength(), maxLengths[c]);
            QCOMPARE(cell->toolTip(), toolTips[c]);
        }
    }
    QVERIFY(dlg->Cell(0, 0)->hasFocus());
    // The two buttons follow directly after the last cell. The first, entry along the row, is
    // checked when the dialog opens; for Elems they are 1203 and 1204.
    QVERIFY(qobject_cast<QRadioButton*>(dlg->Control(firstCell + 20 * columns))->isChecked());
    QVERIFY(!qobject_cast<QRadioButton*>(dlg->Control(firstCell + 20 * columns + 1))->isChecked());
    // The id after the two buttons belongs to the up button. The Tubes grid has none, so there the
    // lookup must give null.
    QCOMPARE(dlg->Control(firstCell + 20 * columns + 2) != nullptr, upButton != 0);
    if (upButton)
        QCOMPARE(firstCell + 20 * columns + 2, upButton);
    QTest::mouseClick(dlg->Control(CSupportDialog::IDHELP), Qt::LeftButton);
    // Comparing the whole list also proves that one click asks for help exactly once.
    QCOMPARE(help.topics, std::vector<uint32_t>{helpTopic});
}

// The pipe table has 1500 rows and the window 20, so the highest top is 1480. A page that would
// overshoot is cut to the limit without a beep: from 15 up to 0, from 1475 down to 1480. The beep
// comes when the window cannot move at all.
void GridTest::pagingAndScrolling_data() {
    QTest::addColumn<int>("startTop");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("visibleRow"); // of the focused cell
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("focusRow");
    QTest::addColumn<int>("beeps");

    QTest::newRow("page up from 15") << 15 << int(Qt::Key_PageUp) << 5 << 0 << 5 << 0;
    QTest::newRow("page up at 0 beeps") << 0 << int(Qt::Key_PageUp) << 5 << 0 << 5 << 1;
    QTest::newRow("page down from 0") << 0 << int(Qt::Key_PageDown) << 5 << 20 << 5 << 0;
    QTest::newRow("page down from 1475") << 1475 << int(Qt::Key_PageDown) << 5 << 1480 << 5 << 0;
    QTest::newRow("page down at 1480 beeps")
        << 1480 << int(Qt::Key_PageDown) << 5 << 1480 << 5 << 1;
    QTest::newRow("home") << 700 << int(Qt::Key_Home) << 3 << 0 << 3 << 0;
    QTest::newRow("home at 0 beeps") << 0 << int(Qt::Key_Home) << 3 << 0 << 3 << 1;
    QTest::newRow("end") << 3 << int(Qt::Key_End) << 3 << 1480 << 3 << 0;
    QTest::newRow("end at 1480 beeps") << 1480 << int(Qt::Key_End) << 3 << 1480 << 3 << 1;
    QTest::newRow("down inside the page") << 0 << int(Qt::Key_Down) << 7 << 0 << 8 << 0;
    // The focus stays on visible row 19 while the window moves from 4 to 5, so the user still
    // advances by one table row, from index 23 to 24.
    QTest::newRow("down from the last row scrolls") << 4 << int(Qt::Key_Down) << 19 << 5 << 19 << 0;
    QTest::newRow("down at the end beeps") << 1480 << int(Qt::Key_Down) << 19 << 1480 << 19 << 1;
    QTest::newRow("up inside the page") << 9 << int(Qt::Key_Up) << 7 << 9 << 6 << 0;
    QTest::newRow("up from the first row scrolls") << 9 << int(Qt::Key_Up) << 0 << 8 << 0 << 0;
    QTest::newRow("up at the start beeps") << 0 << int(Qt::Key_Up) << 0 << 0 << 0 << 1;
}

void GridTest::pagingAndScrolling() {
    QFETCH(int, startTop);
    QFETCH(int, key);
    QFETCH(int, visibleRow);
    QFETCH(int, top);
    QFETCH(int, focusRow);
    QFETCH(int, beeps);

    // The recorder is in place before the dialog is used, so beeps while scrolling to the start
    // would be counted too. The expected numbers hold because ScrollTo causes none.
    RecordingAlerts alerts;
    CElemsDlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    ScrollTo(dlg, startTop);
    // Column 1 is used throughout so that the last focus check also shows that the column is kept.
    dlg.Cell(visibleRow, 1)->setFocus();
    QTest::keyClick(dlg.Cell(visibleRow, 1), static_cast<Qt::Key>(key));

    QCOMPARE(dlg.Top(), top);
    QCOMPARE(alerts.beeps, beeps);
    QVERIFY(dlg.Cell(focusRow, 1)->hasFocus());
    // The page shows the table rows from top on, labelled with their 1-based numbers.
    for (int p : {0, 19}) {
        // Checking the first and last visible rows shows that labels and contents moved together.
        // With top 20, the first label is "21" and its cell holds "20", the zero-based number from
        // FillElems.
        QCOMPARE(dlg.RowLabel(p)->text(), QString::number(top + p + 1));
        QCOMPARE(dlg.Cell(p, 0)->text(), QString::number(top + p));
    }
}

void GridTest::diameterGridNeverPages() {
    RecordingAlerts alerts;
    CTubesDlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    // The grid has as many rows as the window shows, which leaves no room to scroll.
    QCOMPARE(dlg.HighestTop(), 0);
    // Up and Down are tried from the outermost rows, because from row 3 they would just move the
    // focus and not beep.
    const struct {
        int p;
        Qt::Key key;
    } keys[] = {{3, Qt::Key_PageUp}, {3, Qt::Key_PageDown}, {3, Qt::Key_Home},
                {3, Qt::Key_End},    {0, Qt::Key_Up},       {19, Qt::Key_Down}};
    for (const auto& k : keys) {
        dlg.Cell(k.p, 2)->setFocus();
        QTest::keyClick(dlg.Cell(k.p, 2), k.key);
        QCOMPARE(dlg.Top(), 0);
    }
    // One beep for each of the six keys: none is silently ignored and none beeps twice.
    QCOMPARE(alerts.beeps, 6);
    QCOMPARE(dlg.RowLabel(19)->text(), QStringLiteral("20"));
}

// p and c give the cell typed into; top, focusRow and focusCol say where the dialog must stand
// after Return. By row, the entry goes on to the next column and from the last column to the start
// of the next row; by column, it goes straight down. On the last visible row the window scrolls
// under the focus until the table ends, and then the focus stays and it beeps.
void GridTest::entryMovement_data() {
    QTest::addColumn<bool>("rowDirection");
    QTest::addColumn<int>("startTop");
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("focusRow");
    QTest::addColumn<int>("focusCol");
    QTest::addColumn<int>("beeps");

    QTest::newRow("row: next column") << true << 0 << 4 << 0 << 0 << 4 << 1 << 0;
    QTest::newRow("row: first column of the next row") << true << 0 << 4 << 2 << 0 << 5 << 0 << 0;
    QTest::newRow("row: last cell scrolls one row") << true << 0 << 19 << 2 << 1 << 19 << 0 << 0;
    QTest::newRow("row: last cell at the end beeps")
        << true << 1480 << 19 << 2 << 1480 << 19 << 2 << 1;
    QTest::newRow("col: next row") << false << 0 << 4 << 1 << 0 << 5 << 1 << 0;
    QTest::newRow("col: last row scrolls") << false << 30 << 19 << 1 << 31 << 19 << 1 << 0;
    QTest::newRow("col: last row at the end beeps")
        << false << 1480 << 19 << 1 << 1480 << 19 << 1 << 1;
}

void GridTest::entryMovement() {
    QFETCH(bool, rowDirection);
    QFETCH(int, startTop);
    QFETCH(int, p);
    QFETCH(int, c);
    QFETCH(int, top);
    QFETCH(int, focusRow);
    QFETCH(int, focusCol);
    QFETCH(int, beeps);

    RecordingAlerts alerts;
    CElemsDlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    ScrollTo(dlg, startTop);
    if (!rowDirection)
        QTest::mouseClick(dlg.Control(1204), Qt::LeftButton); // "Col"
    QCOMPARE(dlg.RowDirection(), rowDirection);
    // Scrolling and changing the direction are not entries, so the dialog must still count as
    // unmodified here.
    QVERIFY(!dlg.Modified());

    CEditAny* cell = dlg.Cell(p, c);
    cell->setFocus();
    // Typing into a newly focused cell replaces its old text, which is why "9" alone is expected
    // below.
    QTest::keyClicks(cell, QStringLiteral("9"));
    QTest::keyClick(cell, Qt::Key_Return);

    QVERIFY(dlg.Modified());
    QCOMPARE(dlg.Top(), top);
    QCOMPARE(alerts.beeps, beeps);
    QVERIFY(dlg.Cell(focusRow, focusCol)->hasFocus());
    // The entry is the cell's text, and went into the working copy when the window moved.
    if (top == startTop)
        QCOMPARE(dlg.Cell(p, c)->CommittedText(), QStringLiteral("9"));
    else
        QCOMPARE(ElemsCell(dlg.WorkingCopy().data(), startTop + p, c), std::string("9"));
}

// The pipe grid has three columns, so Left from column 0 lands on column 2 of the same row and
// Right brings it back.
void GridTest::leftAndRightWrapWithinTheRow() {
    CElemsDlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    dlg.Cell(6, 0)->setFocus();
    QTest::keyClick(dlg.Cell(6, 0), Qt::Key_Left);
    QVERIFY(dlg.Cell(6, 2)->hasFocus());
    QTest::keyClick(dlg.Cell(6, 2), Qt::Key_Right);
    QVERIFY(dlg.Cell(6, 0)->hasFocus());
    QTest::keyClick(dlg.Cell(6, 0), Qt::Key_Right);
    QVERIFY(dlg.Cell(6, 1)->hasFocus());
}

void GridTest::insertTogglesTheEntryDirection() {
    CElems1Dlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    // The buttons follow the 80 cells of this grid: 1227 + 80 = 1307 for row entry, then 1308 for
    // column entry.
    auto* row = qobject_cast<QRadioButton*>(dlg.Control(1307));
    auto* col = qobject_cast<QRadioButton*>(dlg.Control(1308));
    QVERIFY(row->isChecked() && !col->isChecked());
    // The key goes to a cell and not to the buttons, so both the dialog's state and the checked
    // button have to follow it.
    QTest::keyClick(dlg.Cell(0, 0), Qt::Key_Insert);
    QVERIFY(!dlg.RowDirection());
    QVERIFY(!row->isChecked() && col->isChecked());
    QTest::keyClick(dlg.Cell(0, 0), Qt::Key_Insert);
    QVERIFY(dlg.RowDirection());
    QVERIFY(row->isChecked() && !col->isChecked());
}

void GridTest::pagingCompletesTheTyping() {
    CElemsDlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    CEditAny* cell = dlg.Cell(2, 2);
    cell->setFocus();
    QTest::keyClicks(cell, QStringLiteral("12.5"));
    // No Return is pressed. The page change itself has to store the typed text, and it must do so
    // before the cell is loaded with its new row, or the value would be lost or land 20 rows too
    // low.
    QTest::keyClick(cell, Qt::Key_PageDown);
    QCOMPARE(dlg.Top(), 20);
    QVERIFY(dlg.Modified());
    QCOMPARE(ElemsCell(dlg.WorkingCopy().data(), 2, 2), std::string("12.5"));
    QCOMPARE(cell->text(), QStringLiteral("100.5")); // now table row 23
    QVERIFY(cell->hasFocus());
}

// However the user leaves a cell he typed into, the value is kept and counted; only Escape
// abandons it.
void GridTest::leavingACellKeepsWhatWasTyped_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    // The names are matched as text in the test below, so a new way of leaving needs both a row
    // here and a branch there.
    for (const char* how : {"Tab", "click on a cell", "Down", "Up", "Right", "Left", "click on Col",
                            "Down button", "OK button", "Enter on OK"})
        QTest::newRow(how) << QString::fromLatin1(how) << true;
    QTest::newRow("Escape, then OK") << QStringLiteral("Escape") << false;
}

void GridTest::leavingACellKeepsWhatWasTyped() {
    QFETCH(QString, how);
    QFETCH(bool, kept);
    const std::string before = ElemsCell(InqDataElems(nullptr), 5, 2);
    // The action is queued before GetElems is called, because that call blocks until the dialog
    // closes. The lambda runs inside the dialog's event loop and has to close it with OK.
    qx::test::OnModalDialog([how](QWidget* w) {
        auto* dlg = qobject_cast<CElemsDlg*>(w);
        CEditAny* cell = dlg->Cell(5, 2);
        QTest::mouseClick(cell, Qt::LeftButton);
        QTest::keyClicks(cell, QStringLiteral("42.5"));
        const auto key = [cell](Qt::Key k) { QTest::keyClick(cell, k); };
        // The two OK cases have no branch here: for them the click or key on OK further down is
        // what leaves the cell.
        if (how == QLatin1String("Tab"))
            key(Qt::Key_Tab);
        else if (how == QLatin1String("click on a cell"))
            QTest::mouseClick(dlg->Cell(9, 0), Qt::LeftButton);
        else if (how == QLatin1String("Down"))
            key(Qt::Key_Down);
        else if (how == QLatin1String("Up"))
            key(Qt::Key_Up);
        else if (how == QLatin1String("Right"))
            key(Qt::Key_Right);
        else if (how == QLatin1String("Left"))
            key(Qt::Key_Left);
        else if (how == QLatin1String("click on Col"))
            QTest::mouseClick(dlg->Control(1204), Qt::LeftButton);
        else if (how == QLatin1String("Down button"))
            QTest::mouseClick(dlg->Control(1206), Qt::LeftButton);
        else if (how == QLatin1String("Escape"))
            key(Qt::Key_Escape);
        QVERIFY(dlg->isVisible()); // Escape in a cell never cancels the dialog
        // In the two OK cases the typing is still pending at this point, so nothing has been
        // counted yet. Escape has dropped it. Each of the other ways has already turned it into an
        // entry.
        QCOMPARE(dlg->Modified(), how != QLatin1String("Escape") &&
                                      how != QLatin1String("OK button") &&
                                      how != QLatin1String("Enter on OK"));
        if (how == QLatin1String("Enter on OK")) {
            // Moving the focus to the button makes the cell lose it before Return presses OK.
            dlg->Control(CSupportDialog::IDOK)->setFocus();
            QTest::keyClick(dlg->Control(CSupportDialog::IDOK), Qt::Key_Return);
        } else {
            QTest::mouseClick(dlg->Control(CSupportDialog::IDOK), Qt::LeftButton);
        }
    });
    // After Escape the dialog is still accepted with OK, yet the answer is 0 because nothing was
    // entered, and the cell keeps the "100.5" it had.
    QCOMPARE(GetElems(nullptr), kept ? 1 : 0);
    QCOMPARE(ElemsCell(InqDataElems(nullptr), 5, 2), kept ? std::string("42.5") : before);
}

void GridTest::okCompletesTheEntryOfTheFocusedCell() {
    // OK reached without the cell losing its focus first (a button that takes no focus).
    CNodesDlg dlg;
    // The dialog is shown without exec, so the test can call OnOK itself and look at the state
    // afterwards.
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    CEditAny* cell = dlg.Cell(3, 1);
    cell->setFocus();
    QTest::keyClicks(cell, QStringLiteral("-7"));
    // Called directly, so the cell still has the focus and its typing is unfinished. OnOK must
    // complete the entry before it writes the table back, or "-7" would be missing from the
    // buffer.
    dlg.OnOK();
    QVERIFY(dlg.Modified());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(BufferCell(InqDataNodes(nullptr), InqBytesNodes(), InqColumnsNodes(), 3, 1),
             std::string("-7"));
}

// The 25 nodes are 2, 5, 8 and so on up to 2 + 3 * 24 = 74, so a label taken from the row number
// would not match. Visible row 19 shows 2 + 57 = 59.
void GridTest::nodeRowsAreLabelledFromTheNodeIndex() {
    int32_t* index = InqIndexNodes1();
    // The index is shared with the program's tables and outlives the dialog, so it is cleared
    // before use and again at the end. A zero entry means that the row has no node.
    std::memset(index, 0, sizeof(int32_t) * 1500);
    for (int r = 0; r < 25; ++r)
        index[r] = 2 + 3 * r;
    CNodes1Dlg dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    QCOMPARE(dlg.RowLabel(0)->text(), QStringLiteral("2"));
    QCOMPARE(dlg.RowLabel(19)->text(), QStringLiteral("59"));
    dlg.OnPageDown();
    // With top 20, visible row 4 is index 24, the last one filled. From row 5 on the index is zero
    // and the label is a single space.
    QCOMPARE(dlg.RowLabel(4)->text(), QStringLiteral("74"));
    QCOMPARE(dlg.RowLabel(5)->text(), QStringLiteral(" "));
    QCOMPARE(dlg.RowLabel(19)->text(), QStringLiteral(" "));
    std::memset(index, 0, sizeof(int32_t) * 1500);
}

void GridTest::pipeRowsShowTheOwnIdOfTheNodesEntered() {
    // FillElems: row r joins node r and node 2.
    CElemsDlg plain;
    QCOMPARE(plain.RowId(0), static_cast<QLabel*>(nullptr)); // no IDs, no column
    CElemsDlg dlg;
    // For a pipe row the last two arguments are the node numbers entered in it. The answer depends
    // on both, so a row is recognised by its contents and not by its position.
    dlg.SetRowIds([](int32_t, int32_t first, int32_t second) {
        if (second != 2)
            return QString();
        return first == 5 ? Utf("Αγωγός 5") : first == 23 ? QStringLiteral("P23") : QString();
    });
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    QCOMPARE(dlg.RowId(5)->text(), Utf("Αγωγός 5"));
    QCOMPARE(dlg.RowId(5)->toolTip(), Utf("Αγωγός 5"));
    // Row 4 joins nodes 4 and 2, which have no ID here. The label exists but is empty, unlike the
    // null pointer of a grid without IDs.
    QCOMPARE(dlg.RowId(4)->text(), QString());
    // Entered anew, row 1 is the pipe from node 5 to node 2.
    CEditAny* cell = dlg.Cell(0, 0);
    // Row 0 starts as node 0 to node 2. Changing the first number to 5 makes it the same pair as
    // row 5, and its ID must appear as soon as Return completes the entry, without paging.
    cell->setFocus();
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("5"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCOMPARE(dlg.RowId(0)->text(), Utf("Αγωγός 5"));
    dlg.OnPageDown(); // rows 21 to 40: table row 24 joins node 23 and node 2
    // Top is 20, so visible row 3 is index 23, which holds node 23.
    QCOMPARE(dlg.RowId(3)->text(), QStringLiteral("P23"));
    QCOMPARE(dlg.RowId(5)->text(), QString());
}

void GridTest::nodeRowsShowTheOwnIdOfTheirNode() {
    int32_t* index = InqIndexNodes();
    std::memset(index, 0, sizeof(int32_t) * 1500);
    for (int r = 0; r < 3; ++r)
        index[r] = 2 + r;
    CNodesDlg dlg;
    const QString longId = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12345");
    // For a node row the first argument is the node number from the index, and the other two are
    // not used here.
    dlg.SetRowIds([&longId](int32_t node, int32_t, int32_t) {
        return node == 3 ? Utf("Υδροστόμιο Α") : node == 4 ? longId : QString();
    });
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    QCOMPARE(dlg.RowLabel(1)->text(), QStringLiteral("3"));
    QCOMPARE(dlg.RowId(1)->text(), Utf("Υδροστόμιο Α"));
    QCOMPARE(dlg.RowId(0)->text(), QString());
    QCOMPARE(dlg.RowId(2)->toolTip(), longId); // the whole ID, however much of it fits
    // The label may shorten an ID that does not fit. Without its last character, the ellipsis, the
    // shown text must then be the beginning of the ID; otherwise it must be the whole ID.
    QVERIFY(longId.startsWith(dlg.RowId(2)->text().chopped(1)) || dlg.RowId(2)->text() == longId);
    QCOMPARE(dlg.RowId(3)->text(), QString()); // no node on the row
    std::memset(index, 0, sizeof(int32_t) * 1500);
}

void GridTest::okWritesTheWorkingCopyBack() {
    ResetBufferNodes();
    // A node row takes 10 + 10 + 10 + 1 = 31 bytes, so this puts a demand in the first column of
    // row index 40, to be removed through the dialog later.
    std::memcpy(InqDataNodes(nullptr) + 31 * 40, "3.5", 3);
    qx::test::OnModalDialog([](QWidget* w) {
        auto* dlg = qobject_cast<CNodesDlg*>(w);
        QVERIFY(dlg);
        dlg->Cell(0, 1)->setFocus();
        // Typing starts in column 1. Each Return moves on by one column, which is why the next
        // keys are sent to columns 2 and 3.
        QTest::keyClicks(dlg->Cell(0, 1), QStringLiteral("-12.25"));
        QTest::keyClick(dlg->Cell(0, 1), Qt::Key_Return); // commits, on to the next column
        QTest::keyClicks(dlg->Cell(0, 2), QStringLiteral("301"));
        QTest::keyClick(dlg->Cell(0, 2), Qt::Key_Return);
        QTest::keyClicks(dlg->Cell(0, 3), QStringLiteral("1")); // commits at once
        QTest::mouseClick(dlg->Control(1414), Qt::LeftButton);  // "Down": rows 21 to 40
        QTest::mouseClick(dlg->Control(1414), Qt::LeftButton);  // rows 41 to 60
        dlg->Cell(0, 0)->setFocus();
        // After two pages the top is 40, so this is the cell holding "3.5". Return without typing
        // enters an empty text, whereas just leaving a cell changes nothing.
        QTest::keyClick(dlg->Cell(0, 0), Qt::Key_Return); // empties table row 40's demand
        QTest::mouseClick(dlg->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    QCOMPARE(GetNodes(nullptr), 1);

    // 1500 rows of 31 bytes. The three numbers and the mark stand at offsets 10, 20 and 30 of the
    // first row. Comparing the whole buffer also shows that row index 40 was emptied, that no old
    // characters remain after a text and that no other row was touched.
    std::string expected(46500, '\0');
    std::memcpy(&expected[10], "-12.25", 6);
    std::memcpy(&expected[20], "301", 3);
    expected[30] = '1';
    QVERIFY(std::string(InqDataNodes(nullptr), 46500) == expected);
}

// The class table has 80 rows of four 9-byte cells, 36 bytes a row, so the last row starts at 36 *
// 79 = 2844 and the highest top is 80 - 20 = 60.
void GridTest::classGridPagesOverItsRowsAndWritesItsTable() {
    ResetBufferClasses();
    std::memcpy(InqDataClasses(nullptr) + 36 * 79, "200", 3); // the last row's size
    qx::test::OnModalDialog([](QWidget* w) {
        // The recorder lives for the duration of the action, so it covers the paging and the click
        // on OK, both of which happen while the dialog is open.
        RecordingAlerts alerts;
        auto* dlg = qobject_cast<CClassesDlg*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->HighestTop(), 60);
        dlg->Cell(0, 0)->setFocus();
        QTest::keyClicks(dlg->Cell(0, 0), QStringLiteral("110"));
        QTest::keyClick(dlg->Cell(0, 0), Qt::Key_Return); // on to the rating
        QTest::keyClicks(dlg->Cell(0, 1), QStringLiteral("100"));
        QTest::keyClick(dlg->Cell(0, 1), Qt::Key_Return);
        QTest::keyClicks(dlg->Cell(0, 2), QStringLiteral("99.4"));
        QTest::keyClick(dlg->Cell(0, 2), Qt::Key_Return);
        QTest::keyClicks(dlg->Cell(0, 3), QStringLiteral("13.25"));
        QTest::keyClick(dlg->Cell(0, 3), Qt::Key_Return); // on to the next row
        QVERIFY(dlg->Cell(1, 0)->hasFocus());
        // Three pages lead to 20, 40 and 60 without a beep. The fourth click finds the window at
        // its limit and must beep once.
        for (int page = 0; page < 3; ++page)
            QTest::mouseClick(dlg->Control(1704), Qt::LeftButton); // "Down"
        QCOMPARE(dlg->Top(), 60);
        QCOMPARE(alerts.beeps, 0);
        QTest::mouseClick(dlg->Control(1704), Qt::LeftButton);
        QCOMPARE(alerts.beeps, 1);
        QCOMPARE(dlg->RowLabel(19)->text(), QStringLiteral("80"));
        QCOMPARE(dlg->Cell(19, 0)->text(), QStringLiteral("200"));
        dlg->Cell(19, 1)->setFocus();
        // This entry is left without Return, so the click on OK has to complete it. It sits at
        // table row 79, which checks that the window position is added when the last page is
        // stored.
        QTest::keyClicks(dlg->Cell(19, 1), QStringLiteral("160"));
        QTest::mouseClick(dlg->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    QCOMPARE(RunGrid<CClassesDlg>(nullptr), 1);

    std::string expected(80 * 36, '\0');
    // Each replacement puts in as many characters as it takes out, so the string keeps its length
    // and later offsets stay valid. The cells of a row start at 0, 9, 18 and 27.
    expected.replace(0, 3, "110");
    expected.replace(9, 3, "100");
    expected.replace(18, 4, "99.4");
    expected.replace(27, 5, "13.25");
    expected.replace(36 * 79, 3, "200");
    expected.replace(36 * 79 + 9, 3, "160");
    QVERIFY(std::string(InqDataClasses(nullptr), 80 * 36) == expected);
}

void GridTest::okWithoutAnEntryAnswersZeroAndKeepsTheTable() {
    // Paging and moving around type nothing: the table comes back as it was.
    const std::string before(InqDataElems(nullptr), 27000);
    qx::test::OnModalDialog([](QWidget* w) {
        auto* dlg = qobject_cast<CElemsDlg*>(w);
        dlg->Cell(0, 2)->setFocus();
        QTest::keyClick(dlg->Cell(0, 2), Qt::Key_PageDown);
        QTest::keyClick(dlg->Cell(0, 2), Qt::Key_Tab);
        QTest::mouseClick(dlg->Cell(4, 1), Qt::LeftButton);
        QTest::mouseClick(dlg->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    // The dialog is closed with OK, but the answer is 0 as after Cancel. A caller therefore learns
    // from it whether there is something new, not which button was pressed.
    QCOMPARE(GetElems(nullptr), 0);
    QVERIFY(std::string(InqDataElems(nullptr), 27000) == before);
}

void GridTest::cancelLeavesTheBufferAlone() {
    const std::string before(InqDataElems(nullptr), 27000);
    // Two rounds, first with a click on Cancel and then with Escape on that button. The second
    // starts from the same table because the first must have left it alone.
    for (bool escape : {false, true}) {
        qx::test::OnModalDialog([escape](QWidget* w) {
            auto* dlg = qobject_cast<CElemsDlg*>(w);
            QTest::keyClicks(dlg->Cell(0, 0), QStringLiteral("99"));
            QTest::keyClick(dlg->Cell(0, 0), Qt::Key_Return);
            // Paging pushes the first entry into the working copy, and End does the same with the
            // second. Both are then really stored there when the dialog is cancelled, so the test
            // would notice a grid that worked directly on the buffer.
            QTest::keyClick(dlg->Cell(0, 1), Qt::Key_PageDown);
            QTest::keyClicks(dlg->Cell(0, 1), QStringLiteral("5"));
            QTest::keyClick(dlg->Cell(0, 1), Qt::Key_End);
            QVERIFY(dlg->Modified());
            if (escape) {
                // The focus has to leave the cells first, since Escape inside a cell abandons the
                // typing and keeps the dialog open.
                dlg->Control(CSupportDialog::IDCANCEL)->setFocus();
                QTest::keyClick(dlg->Control(CSupportDialog::IDCANCEL), Qt::Key_Escape);
            } else {
                QTest::mouseClick(dlg->Control(CSupportDialog::IDCANCEL), Qt::LeftButton);
            }
        });
        QCOMPARE(GetElems(nullptr), 0);
        QVERIFY(std::string(InqDataElems(nullptr), 27000) == before);
    }
}

void GridTest::helpWindowClosesWithTheDialog() {
    qx::test::RecordingHelp help;
    {
        // The inner block destroys the dialog while the recorder is still installed, so the
        // request to close the help window can be counted. Opening the dialog must not cause one,
        // and its end must cause exactly one.
        CElems1Dlg dlg;
        dlg.InitDialog();
        QCOMPARE(help.closes, 0);
    }
    QCOMPARE(help.closes, 1);
}

// Expands to main. The moc output is included after it because the Q_OBJECT class is declared in
// this source file and not in a header.
QX_DIALOG_TEST_MAIN(GridTest)
#include "grid_test.moc"
