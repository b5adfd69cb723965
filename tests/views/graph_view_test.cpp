// The characteristic graphs: which graphs exist for how many points, the scales and labels
// of a known set of points, the context commands, and what Copy puts on the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>

#include "tests/dialogs/dialog_test.h"
#include "tests/views/graph_checks.h"
#include "views/graph_view.h"
#include "views/view_commands.h"

using qx::CGraphView;
using qx::tagHarEpik;

// Checks the cost and present worth graphs through what a caller can read back: the layout, the
// rendered pixels, the state of the commands and the clipboard. Where a case needs a view it
// builds its own, so no data or selection carries over to the next case. SetGraphData comes before
// the checks of a graph, since layout, commands and picture follow from the points; pixel probes
// then take their coordinates from LastLayout instead of fixed numbers. The functions ending in
// _data supply the rows that the case of the same name fetches, one run for each row.
class GraphViewTest : public QObject {
    Q_OBJECT
private slots:
    void whichGraphsExist_data();
    void whichGraphsExist();
    void theCurveRunsCornerToCornerOfThePlot();
    void closeElevationsShareOneLabel();
    void aJumpIsAVerticalStepFromTheLowerCost();
    void xLabels_data();
    void xLabels();
    void yLabels_data();
    void yLabels();
    void theContextCommandsSwitchGraphs();
    void aClearedViewIsBlankWithTheCostGraphSelected();
    void flatValuesDrawWithoutDividingByZero();
    void copyPutsSvgPngAndThePointsOnTheClipboard();
    void theWholeGraphFitsThePaneWithoutScrolling_data();
    void theWholeGraphFitsThePaneWithoutScrolling();
    void theDocumentPointerIsClearedWithTheView();
};

namespace {

std::vector<tagHarEpik> Points(std::initializer_list<tagHarEpik> list) {
    return std::vector<tagHarEpik>(list);
}

// A position off the image counts as not dark, which lets DarkNear probe around points on the very
// edge. On the grey scale of 0 to 255, the limit of 100 leaves out white and pale edge pixels.
bool IsDark(const QImage& image, int x, int y) {
    return image.valid(x, y) && qGray(image.pixel(x, y)) < 100;
}

// Whether some pixel within one pixel of (x, y) is dark.
bool DarkNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsDark(image, x + dx, y + dy))
                return true;
    return false;
}

} // namespace

// The rows sit on both sides of each limit: a cost graph needs two points, economic or not, while
// a present worth graph needs three points and economic data as well.
void GraphViewTest::whichGraphsExist_data() {
    QTest::addColumn<bool>("economic");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("cost");
    QTest::addColumn<bool>("worth");
    QTest::newRow("one point") << true << 1 << false << false;
    QTest::newRow("two points") << false << 2 << true << false;
    QTest::newRow("two points, economic") << true << 2 << true << false;
    QTest::newRow("three points") << false << 3 << true << false;
    QTest::newRow("three points, economic") << true << 3 << true << true;
}

void GraphViewTest::whichGraphsExist() {
    QFETCH(bool, economic);
    QFETCH(int, count);
    QFETCH(bool, cost);
    QFETCH(bool, worth);
    std::vector<tagHarEpik> points;
    // Each step changes all three values, so no range is flat: the third point, i = 2, is
    // elevation 102, cost 4800 and present worth 8900.
    for (int i = 0; i < count; ++i)
        points.push_back({100.0 + i, 5000.0 - 100 * i, 9000.0 - 50 * i});
    CGraphView view;
    view.SetGraphData(economic, points);
    QCOMPARE(view.HasGraph(CGraphView::CostGraph), cost);
    QCOMPARE(view.HasGraph(CGraphView::PresentWorthGraph), worth);
    QCOMPARE(view.IsCommandEnabled(qx::cmd::ID_SHOW_CHARACTERISTIC), cost);
    QCOMPARE(view.IsCommandEnabled(qx::cmd::ID_SHOW_PRESENT_WORTH), worth);
    // Copy and Print are expected to be enabled exactly when the cost graph exists, so a single
    // point disables both.
    QCOMPARE(view.IsCommandEnabled(qx::cmd::ID_EDIT_COPY), cost);
    QCOMPARE(view.IsCommandEnabled(qx::cmd::ID_FILE_PRINT), cost);
    // The cost graph is selected even in the one-point row, where it does not exist: ShownGraph
    // tells the selection, not whether there is something to draw.
    QCOMPARE(view.ShownGraph(), static_cast<int>(CGraphView::CostGraph));
}

void GraphViewTest::theCurveRunsCornerToCornerOfThePlot() {
    // Rising elevations with falling costs: the first point is the plot's top-left corner,
    // the last its bottom-right corner, the middle one halfway on both axes.
    CGraphView view;
    view.SetGraphData(false, Points({{100, 3000, 0}, {105, 2000, 0}, {110, 1000, 0}}));
    const CGraphView::Layout& l = view.LastLayout();
    QCOMPARE(l.xmin, 100.0);
    QCOMPARE(l.xmax, 110.0);
    QCOMPARE(l.ymin, 1000.0);
    QCOMPARE(l.ymax, 3000.0);
    // The frame rule: left = h + 15c, right = 640 - h, top = h, bottom = 480 - 11c - h.
    const int c = l.charWidth;
    const int h = l.lineHeight;
    // Zero sizes would let the equations below hold for a plot without margins, so they are ruled
    // out first.
    QVERIFY(c > 0 && h > 0);
    // With c = 7 and h = 14, for example, the plot runs from 119 to 626 across and from 14 to 389
    // down, which makes sx 50.7 pixels per metre and sy 0.1875 pixels per unit of cost. The 15 and
    // 11 characters are one more than the longest cost and elevation labels, 14 and 10.
    QCOMPARE(l.plot.left(), h + 15 * c);
    QCOMPARE(l.plot.right(), 640 - h);
    QCOMPARE(l.plot.top(), h);
    QCOMPARE(l.plot.bottom(), 480 - 11 * c - h);
    QCOMPARE(l.sx, (640 - h - (h + 15 * c)) / 10.0);
    QCOMPARE(l.sy, (480 - 11 * c - h - h) / 2000.0);
    // What is drawn: axes along the left and bottom edges, the curve through the corners.
    const QImage image = view.RenderImage(1.0);
    const QRect p = l.plot;
    // The axes are probed exactly, without the one pixel of tolerance the curve gets, because the
    // plot's edges are whole pixel coordinates.
    for (int x = p.left(); x <= p.right(); x += 7)
        QVERIFY2(IsDark(image, x, p.bottom()), "x axis");
    for (int y = p.top(); y <= p.bottom(); y += 7)
        QVERIFY2(IsDark(image, p.left(), y), "y axis");
    QVERIFY(DarkNear(image, p.left() + 1, p.top() + 1));
    // The middle point, 105 at 2000, is halfway along each range. This probe lies well away from
    // both edges, so an axis cannot darken it in place of the curve.
    QVERIFY(DarkNear(image, (p.left() + p.right()) / 2, (p.top() + p.bottom()) / 2));
    QVERIFY(DarkNear(image, p.right(), p.bottom() - 1));
    // Above the diagonal the plot is empty.
    QVERIFY(!DarkNear(image, p.left() + p.width() * 3 / 4, p.top() + p.height() / 4));
    // Every point has its own labels here: all three are far apart.
    QCOMPARE(l.xLabelled, (std::vector<int>{0, 1, 2}));
    // The entries are indexes into the points. Cost labels come in order of rising cost, so the
    // last point, at 1000, leads.
    QCOMPARE(l.yLabelled, (std::vector<int>{2, 1, 0}));
}

void GraphViewTest::aJumpIsAVerticalStepFromTheLowerCost() {
    // At 105 m a pipe moves to a dearer class: the curve falls to 800 there, rises straight
    // up to 1200 at the same elevation, and falls again from there.
    CGraphView view;
    // Two points at one elevation make the jump, the lower cost first. The axes then span 100 to
    // 110 and 800 to 1200.
    view.SetGraphData(false,
                      Points({{100, 1000, 0}, {105, 800, 0}, {105, 1200, 0}, {110, 1000, 0}}));
    const CGraphView::Layout& l = view.LastLayout();
    const auto x = [&](double z) { return static_cast<int>(l.plot.left() + (z - l.xmin) * l.sx); };
    // Pixel rows grow downwards, so a cost is measured up from the bottom edge: 900 lands a
    // quarter of the plot's height above it.
    const auto y = [&](double cost) {
        return static_cast<int>(l.plot.bottom() - (cost - l.ymin) * l.sy);
    };
    const QImage image = view.RenderImage(1.0);
    // Ten probes from 820 to 1180 stop 20 short of each end, where the sloping parts of the curve
    // meet the step.
    for (double cost = 820; cost <= 1180; cost += 40)
        QVERIFY2(DarkNear(image, x(105), y(cost)), "the step");
    // Halfway from 1000 down to 800 is 900. A curve drawn from the first point to the higher cost
    // would pass through 1100 here, which the next check rules out.
    QVERIFY2(DarkNear(image, x(102.5), y(900)), "down to the lower cost first");
    QVERIFY2(!DarkNear(image, x(102.5), y(1100)), "not up to the higher cost");
    // After the step, halfway from 1200 to 1000 is 1100; a line leaving from 800 would be at 900
    // instead.
    QVERIFY2(DarkNear(image, x(107.5), y(1100)), "on from the higher cost");
    QVERIFY2(!DarkNear(image, x(107.5), y(900)), "not on from the lower cost");
}

void GraphViewTest::closeElevationsShareOneLabel() {
    CGraphView view;
    view.SetGraphData(false, Points({{100.000, 900, 0}, {100.010, 899.99, 0}, {110.000, 500, 0}}));
    // The first two elevations are 0.01 apart on a range of 10, a thousandth of the plot's width.
    // Index 0 keeps its label and index 1 gets none.
    QCOMPARE(view.LastLayout().xLabelled, (std::vector<int>{0, 2}));
    // 899.99 lies within a line height of 900 on the cost axis: one label for both.
    QCOMPARE(view.LastLayout().yLabelled, (std::vector<int>{2, 1}));
}

// An elevation is rounded to three decimals, then cut to ten characters without rounding again:
// 12345678.125 loses its last two digits. If the cut would fall before the decimal point, the
// remaining digits would read as a smaller number, so asterisks fill the label.
void GraphViewTest::xLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << 100.0 << QStringLiteral("100.000");
    QTest::newRow("rounded") << 99.9996 << QStringLiteral("100.000");
    QTest::newRow("negative") << -5.25 << QStringLiteral("-5.250");
    QTest::newRow("nine characters") << 12345.125 << QStringLiteral("12345.125");
    QTest::newRow("twelve characters") << 12345678.125 << QStringLiteral("12345678.1");
    QTest::newRow("point at the tenth") << 123456789.5 << QStringLiteral("123456789.");
    QTest::newRow("point beyond the tenth") << 12345678901.5 << QStringLiteral("**********");
}

void GraphViewTest::xLabels() {
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(CGraphView::XLabel(value), label);
}

// Costs drop their fraction instead of rounding, 950.75 giving 950, and are grouped by commas. The
// limit is 14 characters with the commas counted; a fifteenth turns the whole label into
// asterisks, as a shortened amount would mislead.
void GraphViewTest::yLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::newRow("small") << 950.75 << QStringLiteral("950");
    QTest::newRow("groups") << 1234567.0 << QStringLiteral("1,234,567");
    QTest::newRow("fourteen characters") << 99999999999.0 << QStringLiteral("99,999,999,999");
    QTest::newRow("fifteen characters") << 999999999999.0 << QStringLiteral("**************");
}

void GraphViewTest::yLabels() {
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(CGraphView::YLabel(value), label);
}

void GraphViewTest::theContextCommandsSwitchGraphs() {
    CGraphView view;
    // The present worths fall and then rise while the costs only fall, so the two graphs have
    // different shapes and their images can be told apart.
    view.SetGraphData(true, Points({{100, 3000, 9000}, {105, 2000, 8000}, {110, 1000, 8500}}));
    QVERIFY(view.IsCommandChecked(qx::cmd::ID_SHOW_CHARACTERISTIC));
    QVERIFY(!view.IsCommandChecked(qx::cmd::ID_SHOW_PRESENT_WORTH));
    const QImage cost = view.RenderImage(1.0);
    QVERIFY(view.RunCommand(qx::cmd::ID_SHOW_PRESENT_WORTH));
    QCOMPARE(view.ShownGraph(), static_cast<int>(CGraphView::PresentWorthGraph));
    QVERIFY(view.IsCommandChecked(qx::cmd::ID_SHOW_PRESENT_WORTH));
    QVERIFY(!view.IsCommandChecked(qx::cmd::ID_SHOW_CHARACTERISTIC));
    QVERIFY(view.RenderImage(1.0) != cost);
    QVERIFY(view.RunCommand(qx::cmd::ID_SHOW_CHARACTERISTIC));
    // Switching there and back must give the same image pixel for pixel, so drawing one graph may
    // leave no trace in the other.
    QCOMPARE(view.RenderImage(1.0), cost);
    // The menu holds the two graphs, a separator and Copy.
    std::unique_ptr<QMenu> menu(view.CreateContextMenu(nullptr));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 4);
    QCOMPARE(actions[0]->text(), qx::test::Utf("Χαρακτηριστική"));
    QVERIFY(actions[0]->isChecked());
    QCOMPARE(actions[1]->text(), qx::test::Utf("Επικαιροποιημένη"));
    QVERIFY(actions[2]->isSeparator());
    // Triggering the action stands for a click in the menu, which also covers the connection from
    // the menu to the view.
    actions[1]->trigger();
    QCOMPARE(view.ShownGraph(), static_cast<int>(CGraphView::PresentWorthGraph));
    // New data select the cost graph again.
    view.SetGraphData(true, Points({{100, 3000, 9000}, {105, 2000, 8000}, {110, 1000, 8500}}));
    // The points are the same as before, so it is the call itself that resets the selection, not a
    // change in the data.
    QCOMPARE(view.ShownGraph(), static_cast<int>(CGraphView::CostGraph));
}

void GraphViewTest::aClearedViewIsBlankWithTheCostGraphSelected() {
    CGraphView view;
    view.SetGraphData(true, Points({{100, 3000, 9000}, {105, 2000, 8000}, {110, 1000, 8500}}));
    // The other graph is selected first, otherwise the return to the cost graph could not be seen.
    view.ShowGraph(CGraphView::PresentWorthGraph);
    static_cast<qx::CGraphViewLink&>(view).ClearCurves();
    QCOMPARE(view.ShownGraph(), static_cast<int>(CGraphView::CostGraph));
    QVERIFY(!view.HasGraph(CGraphView::CostGraph));
    QVERIFY(!view.HasGraph(CGraphView::PresentWorthGraph));
    QVERIFY(view.Points().empty());
    QVERIFY(!view.IsCommandEnabled(qx::cmd::ID_EDIT_COPY));
    // QImage equality compares size and format as well as pixels, so the blank must match what
    // RenderImage gives at scale 1.
    QImage blank(640, 480, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(view.RenderImage(1.0), blank);
}

void GraphViewTest::flatValuesDrawWithoutDividingByZero() {
    CGraphView view;
    // Both ranges are zero here. Dividing the plot's size by them would give infinite scales, so
    // the layout has to widen each range, and two equal points still count as a graph.
    view.SetGraphData(false, Points({{100, 2000, 0}, {100, 2000, 0}}));
    QVERIFY(view.HasGraph(CGraphView::CostGraph));
    const CGraphView::Layout& l = view.LastLayout();
    QVERIFY(std::isfinite(l.sx) && std::isfinite(l.sy));
    QVERIFY(l.xmax > l.xmin && l.ymax > l.ymin);
}

void GraphViewTest::copyPutsSvgPngAndThePointsOnTheClipboard() {
    CGraphView view;
    view.SetGraphData(false, Points({{100.5, 3000.25, 0}, {110, 1000, 0}}));
    // Emptied first, so that formats left by an earlier copy cannot pass the checks.
    QApplication::clipboard()->clear();
    QVERIFY(view.RunCommand(qx::cmd::ID_EDIT_COPY));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    QVERIFY(data->hasFormat(QStringLiteral("image/png")));
    QSvgRenderer svg(data->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 640, 480));
    QImage png;
    QVERIFY(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    QCOMPARE(png.size(), QSize(1280, 960));
    // The PNG is the graph: its axes are where the layout puts them, at twice the size.
    const QRect p = view.LastLayout().plot;
    // The product is taken before the division, so x is left + right, the middle of the x axis at
    // double size.
    QVERIFY(DarkNear(png, 2 * (p.left() + p.right()) / 2, 2 * p.bottom()));
    // Elevations carry three decimals and costs two, with a tab between them and a newline after
    // each point, the last included.
    QCOMPARE(data->text(), QStringLiteral("100.500\t3000.25\n110.000\t1000.00\n"));
}

void GraphViewTest::theWholeGraphFitsThePaneWithoutScrolling_data() {
    QTest::addColumn<QSize>("pane");
    // Panes narrower than 4:3 are limited by their width: 200 by 450 holds a drawing of 200 by
    // 150. Wider ones are limited by their height: 900 by 300 holds 400 by 300.
    QTest::newRow("a quarter of a small window") << QSize(200, 450);
    QTest::newRow("a quarter of a wide window") << QSize(480, 900);
    QTest::newRow("lower than wide") << QSize(900, 300);
    QTest::newRow("the drawing's own size") << QSize(640, 480);
    QTest::newRow("larger than the drawing") << QSize(1300, 1000);
}

void GraphViewTest::theWholeGraphFitsThePaneWithoutScrolling() {
    // Whatever the pane's size, the drawing is shown whole in its proportions, as large as
    // the pane allows and centred: no scroll bar, both ends of both axes in sight.
    QFETCH(QSize, pane);
    CGraphView view;
    // A frame would take its width from the viewport, which is compared with the full pane size
    // below.
    view.setFrameShape(QFrame::NoFrame);
    view.resize(pane);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.SetGraphData(false, Points({{100, 3000, 0}, {105, 2000, 0}, {110, 1000, 0}}));
    // A scroll bar would also shrink the viewport, so equal sizes mean that none takes up room.
    QCOMPARE(view.viewport()->size(), pane);
    const QString fault = qx::test::WholeGraphFault(view);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void GraphViewTest::theDocumentPointerIsClearedWithTheView() {
    qx::CGraphViewLink* slot = nullptr;
    {
        CGraphView view;
        slot = &view;
        // The view keeps the address of the pointer, not a copy, so the pointer must outlive the
        // view; that is why it is declared outside the block.
        view.SetDocumentSlot(&slot);
    }
    QCOMPARE(slot, nullptr);
}

QX_DIALOG_TEST_MAIN(GraphViewTest)
#include "graph_view_test.moc"
