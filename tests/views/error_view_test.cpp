// The error list: lines, the out-of-space rule, the double-click that opens an error's help,
// and the commands a read-only list allows.
#include <QApplication>
#include <QClipboard>
#include <QTextBlock>

#include "tests/dialogs/dialog_test.h"
#include "views/error_view.h"
#include "views/strings.h"
#include "views/view_commands.h"

using qx::CErrorView;
using qx::test::RecordingHelp;
using qx::test::Utf;

// Drives a CErrorView directly, without a document, and checks its text, cursor, tooltip, commands
// and the help topics it asks for. Lines go in through AddErrorLine, AddLine or AddNamedLine and
// come back out of toPlainText, each ended by a break. The double-click tests send a real mouse
// event to a shown view and read the requested topic from a RecordingHelp that is created before
// it. Rows for the table-driven tests come from the functions ending in _data. Each test builds
// its own view, so no list contents pass from one to another.
class ErrorViewTest : public QObject {
    Q_OBJECT
private slots:
    void twoLinesEndWithAnEmptyLine();
    void linesAreCodePageText();
    void namedLinesShowTheOwnIds();
    void codeOfALine_data();
    void codeOfALine();
    void doubleClickSelectsTheLineAndOpensItsHelp_data();
    void doubleClickSelectsTheLineAndOpensItsHelp();
    void doubleClickOnTheEmptyLastLineDoesNothing();
    void clearAll();
    void typingPastingAndCuttingChangeNothing();
    void aFullListKeepsOnlyTheLatestLine();
    void theDocumentPointerIsClearedWithTheView();
};

namespace {

// Double-clicks the middle of a line.
void DoubleClickLine(CErrorView& view, int line) {
    // Blocks count from 0, and the one after the last break is empty but still has a cursor
    // rectangle, so it can be clicked too.
    const QTextBlock block = view.document()->findBlockByNumber(line);
    QTextCursor cursor(block);
    const QRect r = view.cursorRect(cursor);
    // A fresh cursor stands at the start of its block, so r.left() is the line's left edge. Two
    // pixels in lands on the first character, whatever the length of the line. cursorRect gives
    // viewport coordinates, which is why the click goes to the viewport.
    const QPoint at(r.left() + 2, r.center().y());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

void ErrorViewTest::twoLinesEndWithAnEmptyLine() {
    CErrorView view;
    view.resize(500, 200);
    view.show();
    QVERIFY(view.toolTip().isEmpty());
    view.AddErrorLine(QStringLiteral("102: a"));
    view.AddErrorLine(QStringLiteral("204: b"));
    QCOMPARE(view.toPlainText(), QStringLiteral("102: a\n204: b\n"));
    // Two breaks make three blocks, the third being empty. The cursor waits there, at position 14,
    // since each line takes 7 characters with its break.
    QCOMPARE(view.document()->blockCount(), 3);
    QCOMPARE(view.textCursor().position(), static_cast<int>(view.toPlainText().size()));
    QCOMPARE(view.toolTip(), Utf("Διπλό click επάνω στο λάθος γιά βοήθεια"));
    // The remembered last line includes its break.
    QCOMPARE(view.m_strLastLine, QStringLiteral("204: b\n"));
}

void ErrorViewTest::linesAreCodePageText() {
    CErrorView view;
    // "Κόμβος 7" in the Greek code page.
    view.AddLine("402: \xCA\xFC\xEC\xE2\xEF\xF2 7");
    QCOMPARE(view.toPlainText(), Utf("402: Κόμβος 7\n"));
}

void ErrorViewTest::namedLinesShowTheOwnIds() {
    CErrorView view;
    // The second text holds Cyrillic letters, which the Greek code page of the first cannot carry,
    // so the list must show the second. The code is still read from the front of the shown line.
    view.AddNamedLine("402: \xCA\xFC\xEC\xE2\xEF\xF2 7", "402: Κόμβος 7 (Гидрант Α)");
    QCOMPARE(view.toPlainText(), Utf("402: Κόμβος 7 (Гидрант Α)\n"));
    QCOMPARE(CErrorView::ErrorCodeOfLine(view.document()->firstBlock().text()), 402);
}

// Leading blanks are skipped, then one optional sign, then digits up to the first other character:
// " -17 x" gives -17. Text without digits in that place gives 0, not a failure.
void ErrorViewTest::codeOfALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("code");
    QTest::newRow("code") << QStringLiteral("205: Σωλήνας") << 205;
    QTest::newRow("blanks") << QStringLiteral("   301: x") << 301;
    QTest::newRow("minus") << QStringLiteral(" -17 x") << -17;
    QTest::newRow("plus") << QStringLiteral("+8") << 8;
    QTest::newRow("no digits") << QStringLiteral("Λάθος μνήμης") << 0;
    QTest::newRow("sign only") << QStringLiteral("-x") << 0;
}

void ErrorViewTest::codeOfALine() {
    QFETCH(QString, line);
    QFETCH(int, code);
    QCOMPARE(CErrorView::ErrorCodeOfLine(line), code);
}

void ErrorViewTest::doubleClickSelectsTheLineAndOpensItsHelp_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<uint>("topic");
    // A topic is 0x30000 plus the error's code, so 205 gives 196608 + 205 = 196813. A line without
    // a code counts as 0 and opens the base topic itself.
    QTest::newRow("first") << 0 << 0x30000u + 101u;
    QTest::newRow("205") << 1 << 196813u;
    QTest::newRow("no code") << 2 << 0x30000u;
}

void ErrorViewTest::doubleClickSelectsTheLineAndOpensItsHelp() {
    QFETCH(int, line);
    QFETCH(uint, topic);
    RecordingHelp help;
    CErrorView view;
    view.resize(600, 200);
    QVERIFY(qx::test::ShowActive(&view));
    const QStringList lines = {QStringLiteral("101: Σφάλμα μνήμης κατά το διάβασμα των διαμέτρων"),
                               Utf("205: Σωλήνας 3. Απαράδεκτος αριθμός κόμβου 0"),
                               Utf("Λάθος μνήμης")};
    for (const QString& l : lines)
        view.AddErrorLine(l);
    DoubleClickLine(view, line);
    // Comparing the whole vector also proves that one double-click asks for help just once.
    QCOMPARE(help.topics, std::vector<uint32_t>{topic});
    QCOMPARE(view.textCursor().selectedText(), lines[line]);
}

void ErrorViewTest::doubleClickOnTheEmptyLastLineDoesNothing() {
    RecordingHelp help;
    CErrorView view;
    view.resize(600, 200);
    QVERIFY(qx::test::ShowActive(&view));
    view.AddErrorLine(QStringLiteral("205: x"));
    DoubleClickLine(view, 1);
    QVERIFY(help.topics.empty());
    QVERIFY(!view.textCursor().hasSelection());
}

void ErrorViewTest::clearAll() {
    CErrorView view;
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_CLEAR_ALL));
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_FILE_PRINT));
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_FILE_PRINT_PREVIEW));
    // A command that is disabled reports false when run and leaves the list as it was.
    QVERIFY(!view.RunCommand(qx::cmd::ID_EDIT_CLEAR_ALL));
    QVERIFY(view.IsEmpty());
    view.AddErrorLine(QStringLiteral("301: x"));
    QVERIFY(view.IsCommandEnabled(qx::cmd::ID_EDIT_CLEAR_ALL));
    QVERIFY(view.IsCommandEnabled(qx::cmd::ID_FILE_PRINT));
    QVERIFY(view.RunCommand(qx::cmd::ID_EDIT_CLEAR_ALL));
    QVERIFY(view.IsEmpty());
    // The hint about double-clicking goes away with the lines and returns to the state of a new
    // view.
    QVERIFY(view.toolTip().isEmpty());
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_CLEAR_ALL));
    // Through the document's link as well.
    view.AddLine("1: y");
    static_cast<qx::CErrorViewLink&>(view).Clear();
    QVERIFY(view.IsEmpty());
}

void ErrorViewTest::typingPastingAndCuttingChangeNothing() {
    CErrorView view;
    view.resize(500, 200);
    QVERIFY(qx::test::ShowActive(&view));
    view.setFocus();
    view.AddErrorLine(QStringLiteral("205: x"));
    const QString before = view.toPlainText();
    // Gives the paste below something to insert; with an empty clipboard the check would prove
    // nothing.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(&view, QStringLiteral("abc"));
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keySequence(&view, QKeySequence::Paste);
    // Cut and Delete need a selection to have anything to remove. As the text stays unchanged, the
    // same selection serves the copy at the end.
    view.selectAll();
    QTest::keySequence(&view, QKeySequence::Cut);
    QTest::keyClick(&view, Qt::Key_Delete);
    QCOMPARE(view.toPlainText(), before);
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_PASTE));
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_CUT));
    QVERIFY(!view.RunCommand(qx::cmd::ID_EDIT_PASTE));
    // Copy takes the selection.
    QVERIFY(view.RunCommand(qx::cmd::ID_EDIT_COPY));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("205: x\n"));
}

void ErrorViewTest::aFullListKeepsOnlyTheLatestLine() {
    CErrorView view;
    // The capacity counts characters with their breaks. At 29 it is one short of the first two
    // lines together, so the second makes the list drop its old text whole rather than trim it.
    // The third then joins the second, as both fit.
    view.SetCapacity(29);
    view.AddErrorLine(QStringLiteral("101: aaaaaaaaaa")); // 16 characters with the break
    QCOMPARE(view.toPlainText(), QStringLiteral("101: aaaaaaaaaa\n"));
    view.AddErrorLine(QStringLiteral("102: bbbbbbbb")); // 16 + 14 = 30 > 29
    QCOMPARE(view.toPlainText(), QStringLiteral("102: bbbbbbbb\n"));
    view.AddErrorLine(QStringLiteral("103: c")); // 14 + 7 = 21 fits
    QCOMPARE(view.toPlainText(), QStringLiteral("102: bbbbbbbb\n103: c\n"));
}

void ErrorViewTest::theDocumentPointerIsClearedWithTheView() {
    qx::CErrorViewLink* slot = nullptr;
    {
        CErrorView view;
        // The slot is declared outside the inner block because the view writes null through its
        // address while being destroyed, so it must outlive the view.
        slot = &view;
        view.SetDocumentSlot(&slot);
    }
    QCOMPARE(slot, nullptr);
}

QX_DIALOG_TEST_MAIN(ErrorViewTest)
#include "error_view_test.moc"
