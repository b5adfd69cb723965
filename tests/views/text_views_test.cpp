// The two result text views: loading the code-page report, lines and their 500-character
// cut, scroll bars and steps, the grey inactive text, Copy, and the print layout.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "tests/dialogs/dialog_test.h"
#include "tests/views/paint_recorder.h"
#include "tests/views/view_test.h"
#include "views/printing.h"
#include "views/text_views.h"
#include "views/view_commands.h"

using qx::CTextFileView;
using qx::CTextFileView1;
using qx::test::Utf;
using qx::test::WriteBytes;

// Feeds files of known bytes to the two text views and checks the lines, the scrolling, the
// colours, the clipboard and the page numbers that come of them. Each test writes the files it
// loads into the shared temporary folder, so none depends on another having run. CTextFileView is
// asked for its lines and scroll bars, while CTextFileView1 is checked mostly through its plain
// text and its palette. The two differ when a file cannot be read: the first empties itself, the
// second keeps what it had.
class TextViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linesOfAFile_data();
    void linesOfAFile();
    void anEmptyFileHidesBothBarsAndDisablesCopy();
    void aMissingFileShowsNothing();
    void theGreekCodePageIsShownAsGreek();
    void aLongLineIsCutAt500();
    void copyTakesTheWholeText();
    void pageStepsAreTenLines();
    void theWheelScrollsTenLinesOnlyWhenActive();
    void inactiveTextIsGreyAndAClickMakesItBlack();
    void withNoPrinterThePagesAreTheLinesPlusOne();
    void editViewKeepsItsTextWhenAFileCannotBeRead();
    void editViewIsReadOnly();
    void theDocumentPointersAreClearedWithTheViews();

private:
    QTemporaryDir m_dir;
    // Only builds the path. The file need not exist, which the tests of missing files rely on.
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
};

void TextViewsTest::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TextViewsTest::linesOfAFile_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // A line feed at the end starts one more line, which is empty, so three line feeds make four
    // lines.
    QTest::newRow("three lines and a line feed")
        << QByteArray("a\nbb\nccc\n")
        << QStringList{QStringLiteral("a"), QStringLiteral("bb"), QStringLiteral("ccc"), QString()};
    QTest::newRow("CR LF") << QByteArray("a\r\nbb\r\n")
                           << QStringList{QStringLiteral("a"), QStringLiteral("bb"), QString()};
    QTest::newRow("no final line feed")
        << QByteArray("x\ny") << QStringList{QStringLiteral("x"), QStringLiteral("y")};
    // Only a line feed ends a line. A CR is dropped just before one, as in the row above, and is
    // kept as a character elsewhere.
    QTest::newRow("a lone CR stays")
        << QByteArray("p\rq\n") << QStringList{QStringLiteral("p\rq"), QString()};
    // One line feed makes two empty lines, whereas a file of no bytes has no line at all.
    QTest::newRow("only a line feed") << QByteArray("\n") << QStringList{QString(), QString()};
}

void TextViewsTest::linesOfAFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QVERIFY(WriteBytes(File("lines.TXT"), bytes));
    CTextFileView view;
    view.LoadFile(File("lines.TXT"));
    QCOMPARE(view.LineCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(view.LineText(i), lines[i]);
    // The edit view shows the same lines (it takes a lone CR for a line break of its own).
    if (QByteArray(QTest::currentDataTag()).contains("lone CR"))
        return;
    CTextFileView1 edit;
    QVERIFY(edit.LoadFile(File("lines.TXT")));
    // The empty last line turns into the final line feed: "a", "bb" and an empty string join to
    // "a\nbb\n".
    QCOMPARE(edit.toPlainText(), lines.join(u'\n'));
}

void TextViewsTest::anEmptyFileHidesBothBarsAndDisablesCopy() {
    // The long line is far wider than the 300 pixels of the view even after its cut to 500
    // characters, and the 300 line feeds are far higher than its 200, so both bars are needed.
    QVERIFY(WriteBytes(File("full.TXT"), QByteArray(3000, 'x') + QByteArray("\n").repeated(300)));
    QVERIFY(WriteBytes(File("empty.TXT"), QByteArray()));
    CTextFileView view;
    view.resize(300, 200);
    view.show();
    view.LoadFile(File("full.TXT"));
    QApplication::processEvents(); // the bars are laid out
    QVERIFY(view.horizontalScrollBar()->isVisible());
    QVERIFY(view.verticalScrollBar()->isVisible());
    QVERIFY(view.IsCommandEnabled(qx::cmd::ID_EDIT_COPY));
    // The full file came first, so the bars and Copy have to go away again; they were not merely
    // missing from the start.
    view.LoadFile(File("empty.TXT"));
    QApplication::processEvents();
    QVERIFY(!view.HasText());
    QCOMPARE(view.LineCount(), 0);
    QCOMPARE(view.TotalSize(), QSize(0, 0));
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(!view.verticalScrollBar()->isVisible());
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_COPY));
    // A disabled command is also refused when it is run directly.
    QVERIFY(!view.RunCommand(qx::cmd::ID_EDIT_COPY));
}

void TextViewsTest::aMissingFileShowsNothing() {
    QVERIFY(WriteBytes(File("some.TXT"), QByteArray("text\n")));
    CTextFileView view;
    view.LoadFile(File("some.TXT"));
    QVERIFY(view.HasText());
    // A failed load must not leave the text of the earlier file on show as if it were the new one.
    view.LoadFile(File("no-such-file.TXT"));
    QVERIFY(!view.HasText());
    QCOMPARE(view.LineCount(), 0);
}

void TextViewsTest::theGreekCodePageIsShownAsGreek() {
    // "ΠΙΝΑΚΑΣ Ω€" in the Greek code page, then an undefined byte (0xAA).
    QVERIFY(
        WriteBytes(File("greek.TXT"), QByteArray("\xD0\xC9\xCD\xC1\xCA\xC1\xD3 \xD9\x80\xAA\r\n")));
    CTextFileView view;
    view.LoadFile(File("greek.TXT"));
    // EF BF BD is U+FFFD in UTF-8, the replacement character: the undefined byte is shown as one
    // mark and is not dropped.
    QCOMPARE(view.LineText(0), Utf("ΠΙΝΑΚΑΣ Ω€\xEF\xBF\xBD"));
    CTextFileView1 edit;
    QVERIFY(edit.LoadFile(File("greek.TXT")));
    QCOMPARE(edit.toPlainText(), Utf("ΠΙΝΑΚΑΣ Ω€\xEF\xBF\xBD\n"));
}

void TextViewsTest::aLongLineIsCutAt500() {
    QByteArray line;
    // The changing letters show which part of the line was kept, not just how long it is. The last
    // one kept is at index 499, and 499 % 26 = 5 makes it an f.
    for (int i = 0; i < 700; ++i)
        line.append(static_cast<char>('a' + i % 26));
    QVERIFY(WriteBytes(File("long.TXT"), "short\n" + line + "\n"));
    CTextFileView view;
    view.LoadFile(File("long.TXT"));
    QCOMPARE(view.MaxLineLength(), 500);
    QCOMPARE(view.LineText(1), QString::fromLatin1(line.left(500)));
    // The text keeps the whole line; only showing and printing cut it.
    QVERIFY(view.Text().contains(QString::fromLatin1(line)));
    // The extent is 500 characters and a margin on each side.
    QCOMPARE(view.TotalSize().width(), 502 * view.LineStep().width());
}

void TextViewsTest::copyTakesTheWholeText() {
    QVERIFY(WriteBytes(File("copy.TXT"), QByteArray("one\r\ntwo\r\n")));
    CTextFileView view;
    view.LoadFile(File("copy.TXT"));
    // Cleared first, so that text left by an earlier test cannot pass for the copy.
    QApplication::clipboard()->clear();
    QVERIFY(view.RunCommand(qx::cmd::ID_EDIT_COPY));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("one\ntwo\n"));
}

void TextViewsTest::pageStepsAreTenLines() {
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    QVERIFY(WriteBytes(File("many.TXT"), text));
    CTextFileView view;
    view.resize(400, 300);
    QVERIFY(qx::test::ShowActive(&view));
    view.setFocus();
    view.LoadFile(File("many.TXT"));
    const int line = view.LineStep().height();
    // The step is ten lines whatever the height of the view, not a windowful.
    QCOMPARE(view.PageStep().height(), 10 * line);
    QScrollBar* v = view.verticalScrollBar();
    QCOMPARE(v->value(), 0);
    // Each row starts where the one before it ended, so expected is the position after the key and
    // not the distance: 10, 20, 21, 11, 10, 0. Changing the order of the rows changes the numbers.
    struct Step {
        Qt::Key key;
        int expected; // in lines
    };
    for (const Step& s :
         {Step{Qt::Key_PageDown, 10}, Step{Qt::Key_PageDown, 20}, Step{Qt::Key_Down, 21},
          Step{Qt::Key_PageUp, 11}, Step{Qt::Key_Up, 10}, Step{Qt::Key_Home, 0}}) {
        QTest::keyClick(&view, s.key);
        QCOMPARE(v->value(), s.expected * line);
    }
    QTest::keyClick(&view, Qt::Key_End);
    // The end is compared with the bar's maximum, which depends on the height of the viewport and
    // need not be a whole number of lines.
    QCOMPARE(v->value(), v->maximum());
    // A click in the bar's trough is a page step too.
    v->setValue(0);
    v->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(v->value(), 10 * line);
    // Loading again goes back to the top.
    view.LoadFile(File("many.TXT"));
    QCOMPARE(v->value(), 0);
}

void TextViewsTest::theWheelScrollsTenLinesOnlyWhenActive() {
    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "line\r\n";
    QVERIFY(WriteBytes(File("wheel.TXT"), text));
    CTextFileView view;
    view.resize(400, 300);
    view.show();
    view.LoadFile(File("wheel.TXT"));
    QScrollBar* v = view.verticalScrollBar();
    // A delta of 120 is one notch of a common wheel, and a negative one moves down the text. The
    // event goes straight to the viewport, so no real pointer has to be over it.
    auto wheel = [&view](int delta) {
        const QPointF at(50, 50);
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    };
    view.SetActive(false);
    wheel(-120);
    QCOMPARE(v->value(), 0);
    view.SetActive(true);
    wheel(-120);
    QCOMPARE(v->value(), 10 * view.LineStep().height());
    // Two halves make one notch: -60 moves nothing yet, and the second -60 brings the sum to -120
    // and the bar from 10 lines to 20.
    wheel(-60);
    QCOMPARE(v->value(), 10 * view.LineStep().height()); // half a notch waits for the rest
    wheel(-60);
    QCOMPARE(v->value(), 20 * view.LineStep().height());
    // Nothing is left over from the halves, so one notch back goes from 20 lines to exactly 10.
    wheel(120);
    QCOMPARE(v->value(), 10 * view.LineStep().height());
}

namespace {

// The darkest value any colour channel of any pixel takes. Anti-aliasing blends a text's
// colour towards the white background, so no pixel of grey text is darker than the grey, and
// black text has pixels darker than it, whatever the font.
int DarkestChannel(const QImage& image) {
    // An empty image gives 255, the same as a white one, so a caller that expects text must also
    // ask for less than 255.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            darkest = std::min({darkest, qRed(p), qGreen(p), qBlue(p)});
        }
    return darkest;
}

// The view's lines, as it paints them, all with the pen of this colour.
void ExpectTextIn(QWidget& viewport, const QColor& colour) {
    QString painted;
    for (const qx::test::PaintedText& t : qx::test::PaintedTexts(viewport)) {
        QCOMPARE(t.colour, colour);
        painted += t.text;
    }
    // The pieces are joined, so a line may be drawn in one call or in several, but the order must
    // be from the top down. This also fails when nothing was drawn, where the loop alone would
    // have passed.
    QCOMPARE(painted, QStringLiteral("MMMMMMMMMMWWWWWWWWWW"));
}

} // namespace

void TextViewsTest::inactiveTextIsGreyAndAClickMakesItBlack() {
    QVERIFY(WriteBytes(File("colour.TXT"), QByteArray("MMMMMMMMMM\r\nWWWWWWWWWW\r\n")));
    QWidget window;
    auto* view = new CTextFileView(&window);
    view->setGeometry(0, 0, 300, 200);
    window.resize(300, 200);
    QVERIFY(qx::test::ShowActive(&window));
    view->LoadFile(File("colour.TXT"));
    const QColor grey(192, 192, 192);
    view->SetActive(false);
    QCOMPARE(view->TextColour(), grey);
    ExpectTextIn(*view->viewport(), grey);
    const int inactive = DarkestChannel(view->viewport()->grab().toImage());
    // No pixel is darker than the grey of 192, and a value below 255 shows that something was
    // drawn at all.
    QVERIFY2(inactive >= grey.red() && inactive < 255, qPrintable(QString::number(inactive)));
    // The click alone must make the view active, since SetActive(true) is not called on it here.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    QVERIFY(view->IsActive());
    ExpectTextIn(*view->viewport(), Qt::black);
    const int active = DarkestChannel(view->viewport()->grab().toImage());
    // Black text must give at least one pixel darker than the inactive grey.
    QVERIFY2(active < grey.red(), qPrintable(QString::number(active)));

    CTextFileView1 edit;
    edit.SetActive(false);
    // This view has its colours in its palette, so they can be read without showing it.
    QCOMPARE(edit.palette().color(QPalette::Text), grey);
    edit.SetActive(true);
    QCOMPARE(edit.palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(edit.palette().color(QPalette::Base), QColor(Qt::white));
}

void TextViewsTest::withNoPrinterThePagesAreTheLinesPlusOne() {
    // With a printer the numbers would follow its page and not the fixed ones below.
    if (qx::HavePrinter())
        QSKIP("a printer is installed here");
    QVERIFY(WriteBytes(File("pages.TXT"), QByteArray("a\nb\nc\n")));
    CTextFileView view;
    view.LoadFile(File("pages.TXT"));
    // Three line feeds make four lines, the last one empty, and the pages are one more: 4 + 1 = 5.
    QCOMPARE(view.m_nPages, 5);
    QCOMPARE(view.m_nLinesPerPage, 1);
    // With no printer there is no page to measure, and both sizes are -1.
    QCOMPARE(view.m_nPageWidth, -1);
    QCOMPARE(view.m_nPageHeight, -1);
    // Working the pages out again must give the same number and not add to the earlier one.
    view.OnPrinterChanged();
    QCOMPARE(view.m_nPages, 5);
}

void TextViewsTest::editViewKeepsItsTextWhenAFileCannotBeRead() {
    QVERIFY(WriteBytes(File("kept.TXT"), QByteArray("kept\r\n")));
    CTextFileView1 edit;
    QVERIFY(edit.LoadFile(File("kept.TXT")));
    QVERIFY(!edit.LoadFile(File("missing.TXT")));
    QCOMPARE(edit.toPlainText(), QStringLiteral("kept\n"));
}

void TextViewsTest::editViewIsReadOnly() {
    QVERIFY(WriteBytes(File("ro.TXT"), QByteArray("fixed\r\n")));
    CTextFileView1 edit;
    QVERIFY(qx::test::ShowActive(&edit));
    edit.setFocus();
    QVERIFY(edit.LoadFile(File("ro.TXT")));
    // The clipboard needs a text, or Paste would change nothing even in a view that can be edited.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(&edit, QStringLiteral("abc"));
    QTest::keySequence(&edit, QKeySequence::Paste);
    QCOMPARE(edit.toPlainText(), QStringLiteral("fixed\n"));
    QVERIFY(!edit.IsCommandEnabled(qx::cmd::ID_EDIT_PASTE));
    QVERIFY(!edit.IsCommandEnabled(qx::cmd::ID_EDIT_CUT));
    QVERIFY(!edit.IsCommandEnabled(qx::cmd::ID_EDIT_COPY)); // nothing selected
    QVERIFY(edit.RunCommand(qx::cmd::ID_EDIT_SELECT_ALL));
    QVERIFY(edit.RunCommand(qx::cmd::ID_EDIT_COPY));
    // The clipboard held "pasted" until now, so this also shows that Copy replaced it.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("fixed\n"));
}

void TextViewsTest::theDocumentPointersAreClearedWithTheViews() {
    // Stands for the pointer a document keeps to its view. The view is given the address of it and
    // sets it to null when it is destroyed, so the pointer must outlive the view; the inner blocks
    // end each view before the check.
    qx::CTextViewLink* slot = nullptr;
    {
        CTextFileView view;
        slot = &view;
        view.SetDocumentSlot(&slot);
    }
    QCOMPARE(slot, nullptr);
    {
        CTextFileView1 view;
        slot = &view;
        view.SetDocumentSlot(&slot);
    }
    QCOMPARE(slot, nullptr);
}

QX_DIALOG_TEST_MAIN(TextViewsTest)
#include "text_views_test.moc"
