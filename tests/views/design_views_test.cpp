// The plan and the profile panes: driven by the study document as in the program, zoom, pan
// and fit, what the pointer shows, a click on a node choosing the profile, printing to PDF
// read back, what Copy puts on the clipboard, and screenshots into the build tree (the plan
// with and without coordinates, before and after a sizing; the profile at 1x and 2x).
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <memory>

#include "drawing/palette.h"
#include "drawing/plan.h"
#include "framework/study_events.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"
#include "tests/dialogs/dialog_test.h"
#include "tests/views/silent_ui.h"
#include "tests/views/view_test.h"
#include "views/drawing_painter.h"
#include "views/plan_view.h"
#include "views/printing.h"
#include "views/profile_view.h"
#include "views/strings.h"
#include "views/view_commands.h"

using qx::test::SilentUi;
using qx::test::Utf;
namespace dr = qx::drawing;

namespace {

// A study opened as the program opens it, the plan and the profile attached.
struct OpenStudy {
    explicit OpenStudy(const QString& path) {
        qx::SetStudyMessageReceiver(&messages);
        doc.SetStudyUi(&ui);
        doc.m_pPlanView = &plan;
        doc.m_pProfileView = &profile;
        plan.SetDocumentSlot(&doc.m_pPlanView);
        profile.SetDocumentSlot(&doc.m_pProfileView);
        plan.SetDocument(&doc);
        profile.SetDocument(&doc);
        opened = doc.OnOpenDocument(path.toStdString());
        QCoreApplication::sendPostedEvents(&messages);
        for (qx::CDesignView* view :
             {static_cast<qx::CDesignView*>(&plan), static_cast<qx::CDesignView*>(&profile)}) {
            view->resize(900, 620);
            view->show();
        }
    }
    ~OpenStudy() {
        plan.SetDocument(nullptr);
        profile.SetDocument(nullptr);
        doc.m_strPathName.clear(); // no result text beside the copy
        doc.DeleteContents();
        qx::SetStudyMessageReceiver(nullptr);
    }
    bool Size() { return doc.SizeNetwork(doc.DefaultTankElevation()) == 1; }

    SilentUi ui;
    qx::CStudyMessageHandler messages;
    qx::CQxDoc doc; // goes after the views, which clear its pointers to them
    qx::CPlanView plan;
    qx::CProfileView profile;
    bool opened = false;
};

QString Screenshot(const char* name) {
    QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/screenshots"));
    return QStringLiteral(QX_VIEW_OUTPUT "/screenshots/") + QString::fromLatin1(name);
}

bool Save(QWidget& w, const char* name) {
    QApplication::processEvents();
    return w.grab().save(Screenshot(name));
}

// The page point of the mark with id in the pane's scene.
QPointF MarkAt(const qx::CDrawingView& view, const std::string& id) {
    for (const dr::Item& item : view.CurrentScene().items)
        if (const dr::Mark* m = std::get_if<dr::Mark>(&item); m && m->id == id)
            return QPointF(m->at.x, m->at.y);
    return QPointF(-1, -1);
}

} // namespace

class DesignViewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theDocumentDrivesThePlanAndTheProfile();
    void aReopenedStudyShowsTheDesignItsTextReports();
    void zoomPanAndFit();
    void thePointerShowsDataAndAClickChoosesTheProfile();
    void theDrawnColoursAreTheDiameters();
    void printingToPdfReadBack();
    void theLegendHidesAndTheNetworkTakesItsRoom();
    void copyPutsSvgPngAndTheData();
    void coordinatesFromAnImportedNetwork();
    void qxbatchWritesThePanesPicture();
    void sheetsPrintedExportedAndShot();

private:
    QString Copy(const char* name);
    // examples/branch.inp imported by qxbatch as a new study of that name; empty on failure.
    QString ImportBranch(const char* name);
    QTemporaryDir m_dir;
};

void DesignViewsTest::initTestCase() {
    QVERIFY(m_dir.isValid());
}

QString DesignViewsTest::Copy(const char* name) {
    const QString copy = m_dir.filePath(QString::fromLatin1(name));
    QFile::remove(copy);
    QFile::copy(QStringLiteral(QX_EXAMPLES "/") + QString::fromLatin1(name), copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

QString DesignViewsTest::ImportBranch(const char* name) {
    const QString study = m_dir.filePath(QString::fromLatin1(name));
    QFile::remove(study);
    QFile::remove(QString(study).replace(QStringLiteral(".qx"), QStringLiteral(".XY")));
    int status = -1;
    qx::test::RunTool(QStringLiteral(QXBATCH),
                      {QStringLiteral("import"), QStringLiteral(QX_EXAMPLES "/branch.inp"), study,
                       QStringLiteral("--catalogue"), QStringLiteral(QX_EXAMPLES "/catalogue.csv"),
                       QStringLiteral("--min-pressure"), QStringLiteral("25")},
                      &status);
    return status == 0 ? study : QString();
}

void DesignViewsTest::theDocumentDrivesThePlanAndTheProfile() {
    OpenStudy s(Copy("network-100.qx"));
    QVERIFY(s.opened && s.doc.m_bDataOK);
    // Checked, not sized: the network alone, drawn automatically.
    QVERIFY(s.plan.HasPicture());
    QVERIFY(!s.plan.Design().sized);
    QCOMPARE(s.plan.Design().pipes.size(), s.doc.m_tubes.size());
    QVERIFY(!s.plan.Geometry().fromCoordinates);
    QVERIFY(Save(s.plan, "plan-automatic-unsized.png"));
    // The profile before a sizing: the furthest node, ground and minimum level only.
    QVERIFY(s.profile.Node() != 0);
    QVERIFY(!s.profile.CurrentProfile().sized);

    QVERIFY(s.Size());
    QVERIFY(s.plan.Design().sized);
    QCOMPARE(s.plan.Design().elevation, s.doc.DefaultTankElevation());
    const int32_t binding = dr::DefaultProfileNode(s.plan.Design());
    QCOMPARE(s.profile.Node(), binding);
    QVERIFY(s.profile.CurrentProfile().sized);
    QVERIFY(Save(s.plan, "plan-automatic-sized.png"));
    QVERIFY(Save(s.profile, "profile.png"));
    QVERIFY(s.profile.RenderImage(2.0, true).save(Screenshot("profile-2x.png")));

    // A node chosen by number holds while the network has it; an unknown one is refused.
    const int32_t other = s.plan.Design().nodes[3].number;
    QVERIFY(s.profile.ShowNode(other));
    QVERIFY(!s.profile.ShowNode(9999));
    QVERIFY(!s.profile.ShowNode(1));
    QCOMPARE(s.profile.Node(), other);
}

void DesignViewsTest::aReopenedStudyShowsTheDesignItsTextReports() {
    const QString path = Copy("network-100.qx");
    double elevation = 0;
    {
        OpenStudy s(path);
        QVERIFY(s.opened && s.doc.m_bDataOK);
        // As the program sizes it: at an elevation to the millimetre (its tank-elevation
        // dialog's), which the result text gives in full.
        QVERIFY(s.doc.SizeNetwork(std::ceil(s.doc.DefaultTankElevation() * 1000) / 1000));
        elevation = s.doc.CurrentDesign()->elevation;
        QVERIFY(s.doc.OnSaveDocument(path.toStdString())); // the result text beside it
    }
    OpenStudy s(path);
    QVERIFY(s.opened && s.doc.m_bDataOK);
    QVERIFY(s.plan.Design().sized);
    QVERIFY(std::fabs(s.plan.Design().elevation - elevation) < 1e-9);
    QVERIFY(s.profile.CurrentProfile().sized);
    QVERIFY(Save(s.plan, "plan-reopened.png"));
    QFile::remove(m_dir.filePath(QStringLiteral("network-100.TXT"))); // the next tests' copies
}

void DesignViewsTest::zoomPanAndFit() {
    OpenStudy s(Copy("small-cumulative.qx"));
    QVERIFY(s.opened);
    qx::CPlanView& plan = s.plan;
    QVERIFY(plan.IsFitted());
    const dr::View fitted = plan.CurrentView();
    QCOMPARE(fitted.scale, dr::FitView(plan.CurrentDrawing(), 900, 620).scale);
    // The wheel zooms about the pointer: the world point under it stays there.
    const QPointF at(300, 200);
    const dr::Point under = fitted.Unmap({at.x(), at.y()});
    QWheelEvent wheel(at, plan.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plan, &wheel);
    QVERIFY(!plan.IsFitted());
    const dr::View zoomed = plan.CurrentView();
    QCOMPARE(zoomed.scale, fitted.scale * 1.25 * 1.25);
    const dr::Point back = zoomed.Map(under);
    QVERIFY(std::abs(back.x - at.x()) < 1e-6 && std::abs(back.y - at.y()) < 1e-6);
    // Dragging moves the picture with the pointer.
    QTest::mousePress(&plan, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::mouseMove(&plan, QPoint(430, 290));
    QTest::mouseRelease(&plan, Qt::LeftButton, Qt::NoModifier, QPoint(430, 290));
    QCOMPARE(plan.CurrentView().offsetX, zoomed.offsetX + 30);
    QCOMPARE(plan.CurrentView().offsetY, zoomed.offsetY - 10);
    // Fit to window, from the command, brings the whole network back.
    QVERIFY(plan.IsCommandEnabled(qx::cmd::ID_VIEW_FIT));
    QVERIFY(plan.RunCommand(qx::cmd::ID_VIEW_FIT));
    QVERIFY(plan.IsFitted());
    QCOMPARE(plan.CurrentView().scale, fitted.scale);
    // A resized pane fits again while it was fitted.
    plan.resize(500, 400);
    QCOMPARE(plan.CurrentView().scale, dr::FitView(plan.CurrentDrawing(), 500, 400).scale);
    // The profile has no world to zoom: the wheel leaves it as it is.
    QVERIFY(!s.profile.IsCommandEnabled(qx::cmd::ID_VIEW_FIT));
}

void DesignViewsTest::thePointerShowsDataAndAClickChoosesTheProfile() {
    OpenStudy s(Copy("small-cumulative.qx"));
    QVERIFY(s.opened && s.Size());
    const dr::NetworkDesign& d = s.plan.Design();
    const dr::DesignNode& n = d.nodes.back();
    const QPointF at = MarkAt(s.plan, dr::NodeId(n.number));
    QVERIFY(at.x() >= 0);
    const QString note = s.plan.NoteAt(at);
    QVERIFY2(note.startsWith(Utf("Κόμβος %1").arg(n.number)), qPrintable(note));
    QVERIFY(note.contains(QStringLiteral("%1 m").arg(n.head, 0, 'f', 2)));
    QVERIFY(s.plan.NoteAt(QPointF(2, 300)).isEmpty());
    // Over a pipe: its nodes and lengths.
    const dr::Line* line = nullptr;
    for (const dr::Item& item : s.plan.CurrentScene().items)
        if (const dr::Line* l = std::get_if<dr::Line>(&item); l && l->id == "pipe-1")
            line = l;
    QVERIFY(line);
    const QPointF middle((line->points.front().x + line->points.back().x) / 2,
                         (line->points.front().y + line->points.back().y) / 2);
    QVERIFY(s.plan.NoteAt(middle).startsWith(Utf("Σωλήνας 1:")));

    // A click on the node asks for its profile; the program's host shows it.
    QSignalSpy spy(&s.plan, &qx::CPlanView::profileRequested);
    QObject::connect(&s.plan, &qx::CPlanView::profileRequested, &s.profile,
                     [&s](int node) { s.profile.ShowNode(node); });
    QTest::mouseClick(&s.plan, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), n.number);
    QCOMPARE(s.profile.Node(), n.number);
    // The context menu over the node offers the same.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at.toPoint(),
                            s.plan.mapToGlobal(at.toPoint()));
    QApplication::sendEvent(&s.plan, &event);
    QMenu* menu = s.plan.findChild<QMenu*>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().value(0)->text(), Utf("Μηκοτομή έως τον κόμβο %1").arg(n.number));
    menu->close();
}

void DesignViewsTest::theDrawnColoursAreTheDiameters() {
    OpenStudy s(Copy("network-100.qx"));
    QVERIFY(s.opened && s.Size());
    const QImage image = s.plan.RenderImage(1.0);
    // The middle of the longest stretch of every thick pipe (part) on the page shows its
    // diameter's colour, unless a mark or a label lies on it.
    int candidates = 0, matched = 0;
    for (const dr::Item& item : s.plan.CurrentScene().items) {
        const dr::Line* l = std::get_if<dr::Line>(&item);
        if (!l || l->id.empty() || l->pen.width < 3.5)
            continue;
        dr::Point a{}, b{};
        for (size_t k = 0; k + 1 < l->points.size(); ++k)
            if (std::hypot(l->points[k + 1].x - l->points[k].x,
                           l->points[k + 1].y - l->points[k].y) >
                std::hypot(b.x - a.x, b.y - a.y)) {
                a = l->points[k];
                b = l->points[k + 1];
            }
        if (std::hypot(b.x - a.x, b.y - a.y) < 20)
            continue;
        const QPoint middle(static_cast<int>(std::lround((a.x + b.x) / 2)),
                            static_cast<int>(std::lround((a.y + b.y) / 2)));
        if (!s.plan.IdAt(middle).starts_with("pipe-"))
            continue;
        ++candidates;
        const QColor c = image.pixelColor(middle);
        const QColor want(l->pen.colour.r, l->pen.colour.g, l->pen.colour.b);
        if (std::abs(c.red() - want.red()) <= 2 && std::abs(c.green() - want.green()) <= 2 &&
            std::abs(c.blue() - want.blue()) <= 2)
            ++matched;
    }
    QVERIFY2(candidates >= 5 && matched * 10 >= candidates * 8,
             qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(candidates)));
}

void DesignViewsTest::printingToPdfReadBack() {
    for (const char* tool : {"pdfinfo", "pdftotext"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils (scripts/deps)");
    OpenStudy s(Copy("small-cumulative.qx"));
    QVERIFY(s.opened && s.Size());
    QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/pdf"));
    const QString plan = QStringLiteral(QX_VIEW_OUTPUT "/pdf/plan.pdf");
    const QString profile = QStringLiteral(QX_VIEW_OUTPUT "/pdf/profile.pdf");
    QVERIFY(qx::PrintViewToPdf(s.plan, plan));
    QVERIFY(qx::PrintViewToPdf(s.profile, profile));
    QCOMPARE(qx::test::PdfPages(plan), 1);
    QCOMPARE(qx::test::PdfPages(profile), 1);
    const QString planText = qx::test::PdfText(plan, 1);
    QVERIFY2(planText.contains(Utf("ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ")), qPrintable(planText));
    QVERIFY(planText.contains(Utf("Διάμετροι (mm)")));
    const QString profileText = qx::test::PdfText(profile, 1);
    QVERIFY2(profileText.contains(Utf("ΜΗΚΟΤΟΜΗ ΔΕΞΑΜΕΝΗ - ΚΟΜΒΟΣ %1").arg(s.profile.Node())),
             qPrintable(profileText));
    QVERIFY(profileText.contains(Utf("Πιεζομετρική γραμμή")));
    // The job carries the picture's title, after the study's name; a print to a file goes
    // beside the study under that name.
    QCOMPARE(s.plan.PrintJobName(), Utf("ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ"));
    const QString study = m_dir.filePath(QStringLiteral("small-cumulative.qx"));
    qx::SetPrintedStudy(study);
    QCOMPARE(qx::PrintName(s.plan), Utf("small-cumulative - ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ"));
    const QString pdf = m_dir.filePath(Utf("small-cumulative - ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ.pdf"));
    QCOMPARE(qx::DefaultPdfPath(s.plan), pdf);
    QCOMPARE(qx::PrintName(s.profile),
             Utf("small-cumulative - ΜΗΚΟΤΟΜΗ ΔΕΞΑΜΕΝΗ - ΚΟΜΒΟΣ %1").arg(s.profile.Node()));
    if (!qx::HavePrinter()) { // never a job sent to a real printer
        QVERIFY(s.plan.RunCommand(qx::cmd::ID_FILE_PRINT_DIRECT));
        QCOMPARE(qx::test::PdfPages(pdf), 1);
    }
    // A study without a file: the picture's title alone, no file proposed.
    qx::SetPrintedStudy(QString());
    QCOMPARE(qx::PrintName(s.plan), Utf("ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ"));
    QVERIFY(qx::DefaultPdfPath(s.plan).isEmpty());
}

void DesignViewsTest::theLegendHidesAndTheNetworkTakesItsRoom() {
    OpenStudy s(Copy("network-100.qx"));
    QVERIFY(s.opened);
    qx::CPlanView& plan = s.plan;
    // Before a sizing there is no legend to hide.
    QVERIFY(!plan.IsCommandEnabled(qx::cmd::ID_PLAN_LEGEND));
    QVERIFY(s.Size());
    QVERIFY(plan.IsCommandEnabled(qx::cmd::ID_PLAN_LEGEND));
    QVERIFY(plan.IsCommandChecked(qx::cmd::ID_PLAN_LEGEND));
    QVERIFY(plan.CurrentDrawing().inset.has_value());
    const double with = plan.CurrentDrawing().margins.right;
    QVERIFY(plan.RunCommand(qx::cmd::ID_PLAN_LEGEND));
    QVERIFY(!plan.IsCommandChecked(qx::cmd::ID_PLAN_LEGEND));
    QVERIFY(!plan.CurrentDrawing().inset.has_value());
    QVERIFY(plan.CurrentDrawing().margins.right < with);
    QVERIFY(plan.IsFitted());
    QVERIFY(Save(plan, "plan-without-legend.png"));
    // L brings it back; the context menu offers it, checked.
    QTest::keyClick(&plan, Qt::Key_L);
    QVERIFY(plan.LegendShown());
    std::unique_ptr<QMenu> menu(plan.CreateContextMenu(&plan));
    bool offered = false;
    for (QAction* action : menu->actions())
        if (action->text() == qx::ViewText(qx::IDS_MENU_LEGEND))
            offered = action->isCheckable() && action->isChecked();
    QVERIFY(offered);
    // Zoomed in about the legend's corner, the legend moves off the nodes it would cover.
    plan.ZoomAbout(QPointF(plan.width() - 100, 120), 4);
    QVERIFY(Save(plan, "plan-zoomed-legend.png"));
}

void DesignViewsTest::copyPutsSvgPngAndTheData() {
    OpenStudy s(Copy("small-cumulative.qx"));
    QVERIFY(s.opened && s.Size());
    for (qx::CDrawingView* view :
         {static_cast<qx::CDrawingView*>(&s.plan), static_cast<qx::CDrawingView*>(&s.profile)}) {
        QApplication::clipboard()->clear();
        QVERIFY(view->RunCommand(qx::cmd::ID_EDIT_COPY));
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, view->width(), view->height()));
        QVERIFY(svg.contains("id=\"node-"));
        QVERIFY(svg.contains("id=\"pipe-"));
        QImage png;
        QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
        QCOMPARE(png.size(), 2 * view->size());
        const QString text = data->text();
        QVERIFY2(text.startsWith(view == &s.plan ? QStringLiteral("pipe\tfirst_node\t")
                                                 : QStringLiteral("distance_m\tnode\t")),
                 qPrintable(text));
    }
    // The profile's text is its points.
    QCOMPARE(QApplication::clipboard()->mimeData()->text(),
             QString::fromStdString(dr::ProfileTable(s.profile.CurrentProfile())));
    // Nothing to copy without a network.
    qx::CPlanView empty;
    QVERIFY(!empty.IsCommandEnabled(qx::cmd::ID_EDIT_COPY));
    QVERIFY(!empty.RunCommand(qx::cmd::ID_EDIT_COPY));
}

void DesignViewsTest::coordinatesFromAnImportedNetwork() {
    const QString study = ImportBranch("branch.qx");
    QVERIFY(!study.isEmpty());
    OpenStudy s(study);
    QVERIFY(s.opened && s.doc.m_bDataOK);
    QVERIFY(s.plan.Geometry().fromCoordinates);
    QVERIFY(Save(s.plan, "plan-coordinates-unsized.png"));
    QVERIFY(s.Size());
    QVERIFY(Save(s.plan, "plan-coordinates-sized.png"));
    QVERIFY(Save(s.profile, "profile-coordinates.png"));
    // Node 4 stands at (810, 40) of the file: its mark where the view maps that point.
    const dr::Point page = s.plan.CurrentView().Map({810, 40});
    const QPointF at = MarkAt(s.plan, "node-4");
    QVERIFY(std::abs(at.x() - page.x) < 1e-6 && std::abs(at.y() - page.y) < 1e-6);
}

void DesignViewsTest::qxbatchWritesThePanesPicture() {
    // qxbatch's SVG drawn as an office program would draw it: the pane's picture at the page
    // size qxbatch chose, the widest pipe in the largest diameter's colour.
    const QString study = Copy("network-100.qx");
    const QString svgPath = m_dir.filePath(QStringLiteral("plan.svg"));
    int status = -1;
    qx::test::RunTool(QStringLiteral(QXBATCH), {QStringLiteral("plan"), study, svgPath}, &status);
    QCOMPARE(status, 0);
    QSvgRenderer svg(svgPath);
    QVERIFY(svg.isValid());
    QImage image(svg.viewBox().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        svg.render(&painter);
    }
    QVERIFY(image.save(Screenshot("plan-qxbatch-svg.png")));
    OpenStudy s(study);
    QVERIFY(s.Size());
    const dr::NetworkDesign& d = s.plan.Design();
    const dr::Colour widest = dr::DiameterColour(static_cast<int>(d.catalogue.size()) - 1,
                                                 static_cast<int>(d.catalogue.size()));
    int found = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            found += image.pixel(x, y) == qRgb(widest.r, widest.g, widest.b);
    QVERIFY2(found > 50, qPrintable(QString::number(found)));
}

namespace {

// The page size of a PDF's first page in points (pdfinfo).
QSizeF PdfPageSize(const QString& pdf) {
    const QString info = qx::test::RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Page size:"))) {
            const QStringList f = line.mid(10).simplified().split(u' ');
            if (f.size() >= 3)
                return QSizeF(f[0].toDouble(), f[2].toDouble());
        }
    return QSizeF();
}

bool IsPaper(const QSizeF& points, double widthMm, double heightMm) {
    const double mm = 72 / 25.4;
    return std::abs(points.width() - widthMm * mm) < 0.5 &&
           std::abs(points.height() - heightMm * mm) < 0.5;
}

// Every sheet as an image at 1x and at 2x (a screen of twice the density).
bool SaveSheets(const dr::Sheets& sheets, const char* name) {
    for (size_t n = 0; n < sheets.pages.size() && n < 2; ++n) {
        const QString base = Screenshot(name) + QStringLiteral("-%1").arg(n + 1);
        if (!qx::RenderScene(sheets.pages[n], 1).save(base + QStringLiteral(".png")) ||
            !qx::RenderScene(sheets.pages[n], 2, true).save(base + QStringLiteral("@2x.png")))
            return false;
    }
    return true;
}

} // namespace

void DesignViewsTest::sheetsPrintedExportedAndShot() {
    const QString study = ImportBranch("sheets.qx");
    QVERIFY(!study.isEmpty());
    OpenStudy s(study);
    QVERIFY(s.opened && s.Size());
    QVERIFY(s.profile.ShowNode(11));
    QDir().mkpath(QStringLiteral(QX_VIEW_OUTPUT "/pdf"));
    const QString pdf = QStringLiteral(QX_VIEW_OUTPUT "/pdf/sheet.pdf");
    // The plan at coordinates: one A3 landscape sheet with its title block.
    QVERIFY(s.plan.IsCommandChecked(qx::cmd::ID_SHEET_A3));
    QVERIFY(SaveSheets(s.plan.CurrentSheets(), "sheet-plan"));
    QVERIFY(qx::PrintViewToPdf(s.plan, pdf));
    QCOMPARE(qx::test::PdfPages(pdf), 1);
    QVERIFY(IsPaper(PdfPageSize(pdf), 420, 297));
    const QString text = qx::test::PdfText(pdf, 1);
    for (const char* expected : {"ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ", "sheets.qx", "1 από 1", "Διάμετροι (mm)"})
        QVERIFY2(text.contains(Utf(expected)), expected);
    // On A4 at 1:2000 the plan goes over several sheets.
    QVERIFY(s.plan.RunCommand(qx::cmd::ID_SHEET_A3));
    QVERIFY(!s.plan.IsCommandChecked(qx::cmd::ID_SHEET_A3));
    s.plan.SetSheetScale(2000);
    const dr::Sheets& tiled = s.plan.CurrentSheets();
    QVERIFY(tiled.pages.size() > 1);
    QVERIFY(SaveSheets(tiled, "sheet-plan-tiled"));
    QVERIFY(qx::PrintViewToPdf(s.plan, pdf));
    QCOMPARE(qx::test::PdfPages(pdf), static_cast<int>(tiled.pages.size()));
    QVERIFY(IsPaper(PdfPageSize(pdf), 297, 210));
    // The profile: A4 landscape with its band.
    QVERIFY(SaveSheets(s.profile.CurrentSheets(), "sheet-profile"));
    QVERIFY(qx::PrintViewToPdf(s.profile, pdf));
    QVERIFY(IsPaper(PdfPageSize(pdf), 297, 210));
    QVERIFY(qx::test::PdfText(pdf, 1).contains(Utf("Πιεζομετρική (m)")));
    s.profile.SetSheetScale(500);
    QVERIFY(SaveSheets(s.profile.CurrentSheets(), "sheet-profile-tiled"));
    QVERIFY(s.profile.CurrentSheets().pages.size() > 1);
    // File -> Export to DXF from either picture.
    const QString dxf = QStringLiteral(QX_VIEW_OUTPUT "/pdf/plan.dxf");
    QVERIFY(s.plan.IsCommandEnabled(qx::cmd::ID_FILE_EXPORT_DXF));
    QVERIFY(s.plan.ExportDxf(dxf));
    const QByteArray bytes = qx::test::ReadBytes(dxf);
    QVERIFY(bytes.contains("AC1015") && bytes.contains("QX-PIPE-") && bytes.contains("QX-NODE"));
    QVERIFY(s.profile.ExportDxf(dxf));
    QVERIFY(qx::test::ReadBytes(dxf).contains("QX-HGL"));
}

QX_DIALOG_TEST_MAIN(DesignViewsTest)
#include "design_views_test.moc"
