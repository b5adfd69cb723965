// Every view drawn offscreen into the build tree (QX_SCREENSHOT_DIR) with a real report, a
// real characteristic and real error lines, for a look at the fonts, the Greek and the layout.
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <string>

#include "tests/dialogs/dialog_test.h"
#include "tests/views/view_test.h"
#include "text/language.h"
#include "views/error_view.h"
#include "views/graph_view.h"
#include "views/help.h"
#include "views/picture_pane.h"
#include "views/text_views.h"
#include "views/view_support.h"

using qx::test::Utf;

class ViewScreenshotsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFixedPitchFontHasGreekLetters();
    void errorView();
    void textViews();
    void graphs();
    void helpWindow();
    void threePanes();

private:
    bool Save(QWidget& w, const char* name);
    QTemporaryDir m_dir;
    QString m_report;
    std::vector<qx::tagHarEpik> m_points;
};

bool ViewScreenshotsTest::Save(QWidget& w, const char* name) {
    QApplication::processEvents(); // scroll bars and layouts settle
    const QString path = QStringLiteral(QX_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
    // Also as a screen of twice the density shows it: NAME@2x.png.
    QPixmap twice(w.size() * 2);
    twice.setDevicePixelRatio(2);
    twice.fill(Qt::white);
    w.render(&twice);
    return w.grab().save(path) &&
           twice.save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
}

void ViewScreenshotsTest::initTestCase() {
    QVERIFY(QDir().mkpath(QStringLiteral(QX_SCREENSHOT_DIR)));
    m_report = qx::test::SizingReport(m_dir);
    QVERIFY(!m_report.isEmpty());
    m_points = qx::test::CharacteristicPoints(m_dir);
    QVERIFY(m_points.size() > 2);
}

void ViewScreenshotsTest::theFixedPitchFontHasGreekLetters() {
    const QFont font = qx::FixedPitchFont(10);
    // Every character the reports use as wide as the others: the columns line up. (Some
    // monospaced families, Noto Sans Mono among them, do not call themselves fixed-pitch.)
    const QFontMetricsF metrics(font);
    for (const QChar ch : Utf("iM W1.,-ΔΩές€"))
        QVERIFY2(metrics.horizontalAdvance(ch) == metrics.horizontalAdvance(u'M'),
                 qPrintable(QFontInfo(font).family() + u' ' + ch));
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Greek);
    QVERIFY(raw.isValid());
    for (char32_t ch : {U'Δ', U'Ω', U'έ', U'ς', U'€'})
        QVERIFY2(raw.supportsCharacter(ch), qPrintable(raw.familyName()));
}

void ViewScreenshotsTest::errorView() {
    qx::CErrorView view;
    view.resize(640, 160);
    view.show();
    for (const char* line : {"103: Οι διάμετροι στις γραμμές 2 και 3 διαφέρουν λιγότερο από 5 mm",
                             "205: Σωλήνας 4. Απαράδεκτος αριθμός κόμβου 0",
                             "302: Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με "
                             "αγωγό 7",
                             "501: Σωλήνας 12 Παροχή 35.0 (l/s) Αποτυχία περιορισμού ταχύτητας"})
        view.AddErrorLine(Utf(line));
    // A line of a network with its own IDs.
    view.AddNamedLine("", "203: Αγωγός 12 Συμπίπτει ο πρώτος 9 (H9) με τον δεύτερο 9 (H9) κόμβο");
    QVERIFY(Save(view, "error-view.png"));
}

void ViewScreenshotsTest::textViews() {
    qx::CTextFileView view;
    view.resize(800, 500);
    view.show();
    view.LoadFile(m_report);
    view.SetActive(true);
    QVERIFY(Save(view, "text-view.png"));
    view.SetActive(false);
    QVERIFY(Save(view, "text-view-inactive.png"));
    qx::CTextFileView1 edit;
    edit.resize(800, 500);
    edit.show();
    QVERIFY(edit.LoadFile(m_report));
    edit.SetActive(true);
    QVERIFY(Save(edit, "text-view-edit.png"));
}

void ViewScreenshotsTest::graphs() {
    qx::CGraphView view;
    view.resize(660, 500);
    view.show();
    view.SetGraphData(true, m_points);
    QVERIFY(Save(view, "graph-cost.png"));
    QVERIFY(view.RenderImage(2.0).save(QStringLiteral(QX_SCREENSHOT_DIR "/graph-cost-2x.png")));
    // The SVG of the clipboard, drawn at twice the size as an office program would.
    QSvgRenderer svg(view.RenderSvg());
    QVERIFY(svg.isValid());
    QImage pasted(1280, 960, QImage::Format_RGB32);
    pasted.fill(Qt::white);
    {
        QPainter painter(&pasted);
        svg.render(&painter);
    }
    QVERIFY(pasted.save(QStringLiteral(QX_SCREENSHOT_DIR "/graph-cost-svg.png")));
    // The present-worth graph needs economic data: view_document_test draws it.
}

// The Greek topics as help-*.png, the English ones as help-en-*.png.
void ViewScreenshotsTest::helpWindow() {
    for (const qx::Language language : {qx::Language::Greek, qx::Language::English}) {
        qx::SetLanguage(language);
        const std::string prefix = language == qx::Language::English ? "help-en-" : "help-";
        qx::CHelpWindow window;
        window.ShowTopic(qx::kErrorHelpBase + 302);
        QVERIFY(Save(window, (prefix + "error-302.png").c_str()));
        window.ShowTopic(qx::kDialogHelpBase + 1530);
        QVERIFY(Save(window, (prefix + "dialog-1530.png").c_str()));
        window.ShowTopic(qx::kContentsHelpContext);
        QVERIFY(Save(window, (prefix + "contents.png").c_str()));
    }
    qx::SetLanguage(qx::Language::Untold);
}

void ViewScreenshotsTest::threePanes() {
    // The panes as the main window places them: text over errors on the left, the pictures
    // (the graph alone) right.
    QSplitter outer(Qt::Horizontal);
    auto* inner = new QSplitter(Qt::Vertical, &outer);
    auto* text = new qx::CTextFileView(inner);
    auto* errors = new qx::CErrorView(inner);
    auto* pictures = new qx::CPicturePane(&outer);
    auto* graph = new qx::CGraphView;
    QVERIFY(pictures->AddPicture(graph, Utf("Χαρακτηριστική"), 1));
    outer.resize(1200, 700);
    outer.setSizes({900, 300});
    inner->setSizes({525, 175});
    outer.show();
    text->LoadFile(m_report);
    text->SetActive(true);
    errors->AddErrorLine(Utf("601: Κόμβος 12 Υπολογισμένο 101.25 Απαιτούμενο 102.00 Εδαφος 80.50"));
    graph->SetGraphData(true, m_points);
    QVERIFY(Save(outer, "three-panes.png"));
}

QX_DIALOG_TEST_MAIN(ViewScreenshotsTest)
#include "screenshots_test.moc"
