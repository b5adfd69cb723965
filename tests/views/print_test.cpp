// Printing to PDF with no printer installed, read back with poppler-utils: a real report
// page by page, the 500-character cut, a real characteristic graph on one page, the error list.
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

#include "tests/dialogs/dialog_test.h"
#include "tests/views/view_test.h"
#include "views/error_view.h"
#include "views/graph_view.h"
#include "views/printing.h"
#include "views/text_views.h"
#include "views/view_support.h"

using qx::test::PdfPages;
using qx::test::PdfText;
using qx::test::Squeezed;
using qx::test::Utf;

// Prints views to PDF files and compares the page counts and the text read back with what the
// views hold. The tests share the temporary folder for input files and the application printer,
// whose paper size initTestCase sets before any of them runs. The page size matters to the report
// and to the preview, which both work out how many pages to expect from that printer's layout. The
// preview test makes no PDF: it looks into the modal dialog from a callback set up beforehand.
class PrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pageDescriptions_data();
    void pageDescriptions();
    void aReportPrintsPageByPage();
    void printedLinesAreCutAt500();
    void theGraphPrintsOnOnePage();
    void theErrorListPrints();
    void anUnwritablePdfLeavesNoFile();
    void thePreviewShowsThePagesAndDescribesThem();

private:
    // The PDFs stay in the build tree for a look.
    static QString Output(const QString& name) {
        // mkpath makes the missing parent folders too and succeeds when the folder is already
        // there, so the tests can call this in any order.
        QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/pdf"));
        return QStringLiteral(QX_VIEW_OUTPUT "/pdf/") + name;
    }
    // Holds the input files and goes away with the test object, unlike the PDFs.
    QTemporaryDir m_dir;
};

void PrintTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // Qt Test runs no test function once initTestCase has failed, so a missing tool is told once
    // here and not as a wrong page count in each test.
    for (const char* tool : {"pdfinfo", "pdftotext"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils (scripts/deps)");
    // The printer is shared, and its default paper may differ between machines. A fixed size keeps
    // the expected page counts the same as the printed ones.
    qx::ApplicationPrinter().setPageSize(QPageSize(QPageSize::A4));
}

void PrintTest::pageDescriptions_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QString>("text");
    // Equal numbers give the singular word and one number, different ones the plural and a range.
    QTest::newRow("one page") << 3 << 3 << Utf("Σελίδα 3");
    QTest::newRow("two pages") << 3 << 4 << Utf("Σελίδες 3-4");
}

void PrintTest::pageDescriptions() {
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, text);
    QCOMPARE(qx::PageDescription(first, last), text);
}

void PrintTest::aReportPrintsPageByPage() {
    const QString report = qx::test::SizingReport(m_dir);
    QVERIFY2(!report.isEmpty(), "qxbatch size");
    qx::CTextFileView view;
    view.LoadFile(report);
    QVERIFY(view.LineCount() > 100);
    const QString pdf = Output(QStringLiteral("report.pdf"));
    QVERIFY(qx::PrintViewToPdf(view, pdf));
    QVERIFY(!QFileInfo::exists(pdf + QStringLiteral(".part")));

    // The lines per page of an A4 page in the view's font.
    QPrinter a4(QPrinter::HighResolution);
    // This printer repeats the output format and the layout of the application printer, so that
    // the lines per page are measured on the same kind of page as the report was printed on.
    a4.setOutputFormat(QPrinter::PdfFormat);
    a4.setPageLayout(qx::ApplicationPrinter().pageLayout());
    const int perPage = qx::PrintLinesPerPage(a4, view.ViewFont());
    // Blank lines at the end get no page of their own, so they are left out of the count. The
    // check for lines > 0 comes first, so a report of blank lines alone stops at 0 and line -1 is
    // never asked for.
    int lines = view.LineCount();
    while (lines > 0 && view.LineText(lines - 1).trimmed().isEmpty())
        --lines;
    const int pages = PdfPages(pdf);
    // The division rounds up. With 60 lines a page, 130 lines give (130 + 59) / 60 = 3 pages, and
    // 120 lines give 179 / 60 = 2.
    QCOMPARE(pages, (lines + perPage - 1) / perPage);
    QVERIFY(pages >= 2);
    // Each page begins with its first line and ends with its last one; the Greek of the
    // code page comes through.
    bool greek = false;
    for (int page = 1; page <= pages; ++page) {
        const QString text = Squeezed(PdfText(pdf, page));
        const int first = (page - 1) * perPage;
        const int last = std::min(lines, page * perPage) - 1;
        for (int line : {first, last}) {
            const QString expected = Squeezed(view.LineText(line));
            if (!expected.isEmpty())
                QVERIFY2(
                    text.contains(expected),
                    qPrintable(
                        QStringLiteral("page %1 line %2: %3").arg(page).arg(line).arg(expected)));
        }
        // One page with five Greek capitals in a row is enough, since a page may hold only
        // numbers.
        greek =
            greek || text.contains(QRegularExpression(QStringLiteral("[\\x{0391}-\\x{03A9}]{5}")));
    }
    QVERIFY(greek);
}

void PrintTest::printedLinesAreCutAt500() {
    // The letters change exactly at the limit: a cut one character late lets a Z through, and one
    // character early loses an A.
    const QByteArray line = QByteArray(500, 'A') + QByteArray(200, 'Z');
    const QString file = m_dir.filePath(QStringLiteral("long.TXT"));
    QVERIFY(qx::test::WriteBytes(file, "head\r\n" + line + "\r\n"));
    qx::CTextFileView view;
    view.LoadFile(file);
    // Small enough for 500 characters to fit the page's width.
    view.SetViewFont(qx::FixedPitchFont(1.5));
    const QString pdf = Output(QStringLiteral("long.pdf"));
    QVERIFY(qx::PrintViewToPdf(view, pdf));
    const QString text = PdfText(pdf, 1);
    QVERIFY(text.contains(QStringLiteral("head")));
    // The first line, "head", has only a small a, so it adds nothing to this count.
    QCOMPARE(text.count(u'A'), 500);
    QCOMPARE(text.count(u'Z'), 0);
}

void PrintTest::theGraphPrintsOnOnePage() {
    const std::vector<qx::tagHarEpik> points = qx::test::CharacteristicPoints(m_dir);
    QVERIFY2(points.size() > 2, "qxbatch characteristic");
    qx::CGraphView view;
    view.SetGraphData(false, points);
    const QString pdf = Output(QStringLiteral("graph.pdf"));
    QVERIFY(qx::PrintViewToPdf(view, pdf));
    QCOMPARE(PdfPages(pdf), 1);
    // The labels are looked for as text, so they must reach the PDF as characters and not as part
    // of an image.
    const QString text = PdfText(pdf, 1);
    QVERIFY2(text.contains(Utf("ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ")), qPrintable(text));
    QVERIFY(text.contains(Utf("Υψόμετρο δεξαμενής (m)")));
    // The first elevation's label.
    QVERIFY(text.contains(qx::CGraphView::XLabel(points.front().elevation)));
}

void PrintTest::theErrorListPrints() {
    qx::CErrorView view;
    view.AddErrorLine(Utf("102: Ο πίνακας των διαμέτρων είναι κενός"));
    view.AddErrorLine(Utf("204: Ο κόμβος 1 δεν βρέθηκε"));
    const QString pdf = Output(QStringLiteral("errors.pdf"));
    QVERIFY(qx::PrintViewToPdf(view, pdf));
    QCOMPARE(PdfPages(pdf), 1);
    const QString text = Squeezed(PdfText(pdf, 1));
    QVERIFY(text.contains(Utf("102: Ο πίνακας των διαμέτρων είναι κενός")));
    QVERIFY(text.contains(Utf("204: Ο κόμβος 1 δεν βρέθηκε")));
}

void PrintTest::anUnwritablePdfLeavesNoFile() {
    qx::CErrorView view;
    view.AddErrorLine(QStringLiteral("1: x"));
    // The folder in the path is never made, so the file cannot be opened whatever rights the user
    // has.
    const QString pdf = m_dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
    QVERIFY(!qx::PrintViewToPdf(view, pdf));
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!QFileInfo::exists(pdf + QStringLiteral(".part")));
}

void PrintTest::thePreviewShowsThePagesAndDescribesThem() {
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "line " + QByteArray::number(i) + "\r\n";
    const QString file = m_dir.filePath(QStringLiteral("preview.TXT"));
    QVERIFY(qx::test::WriteBytes(file, text));
    qx::CTextFileView view;
    view.LoadFile(file);
    // Both are filled inside the callback and checked after it, because the dialog is over once
    // PrintPreviewView returns.
    int pages = 0;
    QString title;
    // This has to be set before PrintPreviewView is called, since that call waits in the modal
    // dialog until the callback accepts it. A failing QVERIFY in here returns from the callback
    // alone, not from the test.
    qx::test::OnModalDialog([&](QWidget* dialog) {
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        // The preview may lay out its pages after it opens, so the check is repeated while events
        // run.
        QTRY_VERIFY(preview->pageCount() > 0);
        pages = preview->pageCount();
        QTRY_VERIFY(dialog->windowTitle().contains(Utf("Σελίδα")));
        title = dialog->windowTitle();
        qobject_cast<QDialog*>(dialog)->accept();
    });
    qx::PrintPreviewView(view, nullptr);
    // The view's own count for the same printer must agree with what the dialog showed.
    QCOMPARE(pages, view.PrintPageCount(qx::ApplicationPrinter()));
    QVERIFY(pages >= 2);
    // The preview may open on one page or on a pair, so either ending passes.
    QVERIFY2(title.endsWith(Utf("Σελίδα 1")) || title.endsWith(Utf("Σελίδες 1-2")),
             qPrintable(title));
}

QX_DIALOG_TEST_MAIN(PrintTest)
#include "print_test.moc"
