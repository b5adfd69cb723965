/*
 * Plots cost or present worth against elevation in a drawing space of fixed size, which is scaled
 * to the pane, the page or a picture. New data is split into coordinate vectors and recorded as
 * one picture per graph; whether that picture exists decides if the graph can be shown, copied or
 * printed. The screen, paper and SVG run the drawing code again, while images replay the
 * recording. Each run of the drawing code also rewrites the shared layout record, so that record
 * describes the latest drawing, whatever its target was.
 */
#include "views/graph_view.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdio>

#include "support/support.h"
#include "text/codepage.h"
#include "views/strings.h"
#include "views/view_support.h"

namespace qx {
namespace {

// Text with its top-left corner at (x, y); rotated reading upwards when vertical.
void DrawText(QPainter& painter, const QFont& font, int x, int y, const QString& text,
              bool vertical) {
    painter.save();
    painter.setFont(font);
    // drawText places the baseline, so moving down by the ascent puts the top of the text at y.
    // After the turn by -90 degrees the text runs up from (x, y) and its line height extends to
    // the right.
    const int ascent = QFontMetrics(font, painter.device()).ascent();
    painter.translate(x, y);
    if (vertical)
        painter.rotate(-90);
    painter.drawText(0, ascent, text);
    painter.restore();
}

} // namespace

CGraphView::CGraphView(QWidget* parent) : CQxViewWidget(parent) {
    // 10 points on a 96-dpi screen, fixed in units of the drawing space: the drawing keeps
    // its proportions on every device it is replayed on (screen, printer, SVG, PNG).
    m_fontBold = FixedPitchFont(10, true);
    m_fontBold.setPixelSize(13);
    // The vertical fonts are plain copies: DrawText does the turning.
    m_fontBoldVertical = m_fontBold;
    m_fontNormal = FixedPitchFont(10, false);
    m_fontNormal.setPixelSize(13);
    m_fontNormalVertical = m_fontNormal;
    setFocusPolicy(Qt::StrongFocus);
    // The white ground comes from this fill, so a pane without a graph is white although
    // paintEvent draws nothing.
    viewport()->setAutoFillBackground(true);
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(colours);
    // The drawing is scaled to the pane, so there is nothing to scroll to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CGraphView::~CGraphView() {
    // Another view may have taken the slot over; its pointer must not be wiped.
    if (m_pSlot && *m_pSlot == this)
        *m_pSlot = nullptr;
}

QString CGraphView::XLabel(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    const QString text = QString::fromLatin1(buffer);
    // Longer numbers are cut, not rounded, to ten characters: 1234567.891 becomes "1234567.89".
    // When the point lies beyond the tenth character, as in 1234567890.123, cutting would lose
    // whole digits and show a wrong value, so asterisks stand in.
    if (text.size() <= 9)
        return text;
    const qsizetype point = text.indexOf(u'.');
    if (text.contains(u'e') || text.contains(u'E') || point < 0 || point >= 10)
        return QString(10, u'*');
    return text.left(10);
}

QString CGraphView::YLabel(double value) {
    // At most 14 characters, because DrawGraph leaves 15 character widths between the label's
    // start and the axis. A longer amount becomes asterisks rather than a shortened, misleading
    // number.
    const QString text = QString::fromUtf8(Cp1253ToUtf8(Commas(value)));
    return text.size() > 14 ? QString(14, u'*') : text;
}

void CGraphView::DrawGraph(QPainter& painter, const std::vector<double>& xs,
                           const std::vector<double>& ys, const QString& xTitle,
                           const QString& yTitle, const QString& title) {
    // Surplus values in the longer vector are ignored. The layout is reset before the empty check,
    // so it holds no old figures when nothing is drawn.
    const int n = static_cast<int>(std::min(xs.size(), ys.size()));
    m_layout = Layout();
    if (n == 0)
        return;
    const int W = kWidth;
    const int H = kHeight;
    painter.save();
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // On the screen the drawing is scaled to the pane: its lines stay one pixel wide there.
    // On paper and in pictures they scale with the drawing.
    pen.setCosmetic(painter.device() && painter.device()->devType() == QInternal::Widget);
    painter.setPen(pen);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setRenderHint(QPainter::Antialiasing, false);

    Layout& l = m_layout;
    l.xmin = *std::min_element(xs.begin(), xs.begin() + n);
    l.xmax = *std::max_element(xs.begin(), xs.begin() + n);
    l.ymin = *std::min_element(ys.begin(), ys.begin() + n);
    l.ymax = *std::max_element(ys.begin(), ys.begin() + n);
    // A flat range would divide by zero: it is centred in a range of one unit.
    if (!(l.xmax > l.xmin)) {
        l.xmin -= 0.5;
        l.xmax += 0.5;
    }
    if (!(l.ymax > l.ymin)) {
        // If every y is 250 the range becomes 249.5 to 250.5, and the line runs halfway up the
        // plot.
        l.ymin -= 0.5;
        l.ymax += 0.5;
    }
    const QFontMetrics metrics(m_fontNormal, painter.device());
    const int c = metrics.averageCharWidth();
    const int h = metrics.lineSpacing();
    l.charWidth = c;
    l.lineHeight = h;
    // The left margin holds the vertical title, one line high, then the y labels. The bottom
    // margin holds the x title and above it the upright x labels of up to ten characters, with one
    // to spare. With c = 8 and h = 16, left is 136 and bottom is H - 104.
    const int left = h + 15 * c;
    const int right = W - h;
    const int top = h;
    const int bottom = H - 11 * c - h;
    l.plot = QRect(QPoint(left, top), QPoint(right, bottom));
    // The scale uses the plain differences, since QRect counts both corners and plot.width() is
    // one more. With left 136, right 936 and x from 10 to 50, sx is 20, and x = 30 lands at 136 +
    // 400 = 536.
    l.sx = (right - left) / (l.xmax - l.xmin);
    l.sy = (bottom - top) / (l.ymax - l.ymin);
    auto mapX = [&](double x) { return static_cast<int>(left + (x - l.xmin) * l.sx); };
    // Subtracted from bottom because pixel rows grow downwards while values grow upwards.
    auto mapY = [&](double y) { return static_cast<int>(bottom - (y - l.ymin) * l.sy); };

    DrawText(painter, m_fontBold, left, 0, title, false);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(left, top, left, bottom);

    // Indices are sorted instead of the values, since the curve below still needs the points in
    // their given order. The stable sort lets the first of several equal values take the label.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return ys[static_cast<size_t>(a)] < ys[static_cast<size_t>(b)];
    });
    // Starting above the drawing lets the lowest value get its label. Distances count from the
    // last label drawn: with h = 16 and levels 500, 490 and 480, 490 is skipped and 480 is
    // labelled, being 20 away.
    int lastLevel = -h;
    for (int i : order) {
        const double y = ys[static_cast<size_t>(i)];
        const int py = mapY(y);
        if (std::abs(py - lastLevel) > h) {
            painter.drawLine(left, py, left + 5, py);
            DrawText(painter, m_fontNormal, h, py, YLabel(y), false);
            lastLevel = py;
            l.yLabelled.push_back(i);
        }
    }
    DrawText(painter, m_fontBoldVertical, 0, bottom, yTitle, true);

    // Draws the tick and the upright label of point i and records its index. The label is one line
    // height wide from px to the right, which is why the loop below asks for a gap of more than h.
    auto labelX = [&](int i, int px) {
        painter.drawLine(px, bottom, px, bottom - 5);
        DrawText(painter, m_fontNormalVertical, px, H - h, XLabel(xs[static_cast<size_t>(i)]),
                 true);
        l.xLabelled.push_back(i);
    };
    // The first point is labelled without a test, and the later gaps are measured from it.
    int lastX = mapX(xs[0]);
    labelX(0, lastX);
    QPoint previous(mapX(xs[0]), mapY(ys[0]));
    for (int i = 0; i < n; ++i) {
        const QPoint point(mapX(xs[static_cast<size_t>(i)]), mapY(ys[static_cast<size_t>(i)]));
        painter.drawLine(previous, point);
        previous = point;
        // The difference is signed, so a point to the left of the last label gets none: the
        // labelling counts on rising x values. The curve itself is drawn through every point.
        if (point.x() - lastX > h) {
            labelX(i, point.x());
            lastX = point.x();
        }
    }
    DrawText(painter, m_fontBold, left, H - h, xTitle, false);
    painter.restore();
}

// Not const, because DrawGraph rewrites m_layout.
void CGraphView::DrawShown(QPainter& painter) {
    if (m_nShown == CostGraph)
        DrawGraph(painter, m_costX, m_costY, ViewText(IDS_GRAPH_X_TITLE),
                  ViewText(IDS_COST_Y_TITLE), ViewText(IDS_COST_TITLE));
    else
        DrawGraph(painter, m_worthX, m_worthY, ViewText(IDS_GRAPH_X_TITLE),
                  ViewText(IDS_WORTH_Y_TITLE), ViewText(IDS_WORTH_TITLE));
}

std::unique_ptr<QPicture> CGraphView::BuildGraphMetafile(int which) {
    auto picture = std::make_unique<QPicture>();
    // Declared after the picture, so that on an early return the painter is destroyed first, while
    // its device still exists. A picture is not a widget, so the recorded pen is not cosmetic and
    // its lines scale on replay.
    QPainter painter;
    if (!painter.begin(picture.get()))
        return nullptr;
    painter.setClipRect(QRect(0, 0, kWidth, kHeight));
    if (which == CostGraph)
        DrawGraph(painter, m_costX, m_costY, ViewText(IDS_GRAPH_X_TITLE),
                  ViewText(IDS_COST_Y_TITLE), ViewText(IDS_COST_TITLE));
    else
        DrawGraph(painter, m_worthX, m_worthY, ViewText(IDS_GRAPH_X_TITLE),
                  ViewText(IDS_WORTH_Y_TITLE), ViewText(IDS_WORTH_TITLE));
    // The recording is complete only after end(), so the picture must not be used or returned
    // before it.
    if (!painter.end())
        return nullptr;
    // Replaces the bounds found while recording, so the picture covers the whole drawing space,
    // margins included.
    picture->setBoundingRect(QRect(0, 0, kWidth, kHeight));
    return picture;
}

void CGraphView::SetGraphData(bool economic, const std::vector<tagHarEpik>& points) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bEconomic = economic;
    m_points = points;
    m_costX.clear();
    m_costY.clear();
    m_worthX.clear();
    m_worthY.clear();
    // Dropped before the new data is judged: a graph that the new points do not allow must not
    // keep its old picture.
    m_costPicture.reset();
    m_worthPicture.reset();
    // The cost curve needs two points, present worth needs three and economic data. Two points
    // with economic set therefore give the cost graph alone.
    if (points.size() > 1) {
        for (const tagHarEpik& p : points) {
            m_costX.push_back(p.elevation);
            m_costY.push_back(p.cost);
        }
        m_costPicture = BuildGraphMetafile(CostGraph);
    }
    if (economic && points.size() > 2) {
        for (const tagHarEpik& p : points) {
            m_worthX.push_back(p.elevation);
            m_worthY.push_back(p.presentWorthCost);
        }
        m_worthPicture = BuildGraphMetafile(PresentWorthGraph);
    }
    // Back to the cost graph, as the one shown before may no longer exist.
    m_nShown = CostGraph;
    QApplication::restoreOverrideCursor();
    viewport()->update();
    emit commandStatesChanged();
}

void CGraphView::ClearGraphData() {
    m_points.clear();
    m_costX.clear();
    m_costY.clear();
    m_worthX.clear();
    m_worthY.clear();
    m_costPicture.reset();
    m_worthPicture.reset();
    m_bEconomic = false;
    m_nShown = CostGraph;
    viewport()->update();
    emit commandStatesChanged();
}

bool CGraphView::HasGraph(int which) const {
    // Any value other than CostGraph is taken as present worth.
    return which == CostGraph ? m_costPicture != nullptr : m_worthPicture != nullptr;
}

void CGraphView::ShowGraph(int which) {
    // A graph without a picture is refused and the present one stays; in both cases no repaint or
    // signal follows.
    if (!HasGraph(which) || which == m_nShown)
        return;
    m_nShown = which;
    viewport()->update();
    emit commandStatesChanged();
}

// The view keeps ownership. The pointer is null when there is nothing to show and goes stale with
// the next SetGraphData or ClearGraphData.
const QPicture* CGraphView::ShownPicture() const {
    return m_nShown == CostGraph ? m_costPicture.get() : m_worthPicture.get();
}

QRectF CGraphView::PictureRect() const {
    const QSizeF area = viewport()->size();
    // The smaller ratio makes the whole drawing fit, and the rest is split evenly. If the drawing
    // were 800 by 600, a pane of 1000 by 600 would give scale 1 and 100 free pixels on either
    // side.
    const double scale = std::min(area.width() / kWidth, area.height() / kHeight);
    const QSizeF size(kWidth * scale, kHeight * scale);
    return QRectF(QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2),
                  size);
}

void CGraphView::paintEvent(QPaintEvent*) {
    if (!ShownPicture())
        return;
    const QRectF target = PictureRect();
    // A pane without width or height would give a scale of zero.
    if (target.isEmpty())
        return;
    QPainter painter(viewport());
    painter.translate(target.topLeft());
    painter.scale(target.width() / kWidth, target.height() / kHeight);
    painter.setClipRect(QRect(0, 0, kWidth, kHeight));
    // Drawn afresh rather than replayed, as on paper, so that its lines suit the screen.
    DrawShown(painter);
}

QImage CGraphView::RenderImage(double scale) const {
    QImage image(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale),
                 QImage::Format_RGB32);
    // Without a graph the result is this white image, not a null one.
    image.fill(Qt::white);
    if (const QPicture* picture = ShownPicture()) {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, *picture);
    }
    return image;
}

QByteArray CGraphView::RenderSvg() const {
    QByteArray bytes;
    const QPicture* picture = ShownPicture();
    if (!picture)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kWidth, kHeight));
    svg.setViewBox(QRect(0, 0, kWidth, kHeight));
    svg.setTitle(m_nShown == CostGraph ? ViewText(IDS_COST_TITLE) : ViewText(IDS_WORTH_TITLE));
    QPainter painter;
    if (!painter.begin(&svg))
        return QByteArray();
    // SVG has no ground of its own, so white is painted first.
    painter.fillRect(QRect(0, 0, kWidth, kHeight), Qt::white);
    // The cast is needed because drawing rewrites m_layout; the data and the choice of graph stay
    // as they are.
    const_cast<CGraphView*>(this)->DrawShown(painter);
    // Ending the painter writes the SVG out to the buffer, so it must come before bytes is
    // returned.
    painter.end();
    return bytes;
}

QMimeData* CGraphView::CreateClipboardData() const {
    if (!ShownPicture())
        return nullptr;
    // The points as tab-separated text, in the C locale.
    QString text;
    const bool worth = m_nShown == PresentWorthGraph;
    for (const tagHarEpik& p : m_points) {
        // Elevation 12.5 and cost 1000 give "12.500", a tab and "1000.00"; the third column is
        // added while present worth is shown.
        text += QString::number(p.elevation, 'f', 3) + u'\t' + QString::number(p.cost, 'f', 2);
        if (worth)
            text += u'\t' + QString::number(p.presentWorthCost, 'f', 2);
        text += u'\n';
    }
    // Twice the drawing space, so the pasted picture stays sharp when printed.
    return PictureMimeData(RenderSvg(), RenderImage(2.0), text);
}

void CGraphView::Copy() {
    // The clipboard takes ownership of the data. Without a graph its present contents stay.
    if (QMimeData* data = CreateClipboardData())
        QGuiApplication::clipboard()->setMimeData(data);
}

QMenu* CGraphView::CreateContextMenu(QWidget* parent) {
    return BuildContextMenu(parent, {{IDS_MENU_GRAPH_COST, cmd::ID_SHOW_CHARACTERISTIC, true},
                                     {IDS_MENU_GRAPH_WORTH, cmd::ID_SHOW_PRESENT_WORTH, true},
                                     kMenuSeparator,
                                     {IDS_MENU_COPY, cmd::ID_EDIT_COPY}});
}

void CGraphView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    SetActive(true);
    QAbstractScrollArea::mousePressEvent(event);
}

bool CGraphView::HandlesCommand(int id) const {
    switch (id) {
    case cmd::ID_SHOW_CHARACTERISTIC:
    case cmd::ID_SHOW_PRESENT_WORTH:
    case cmd::ID_EDIT_COPY:
        return true;
    default:
        return IsPrintCommand(id);
    }
}

bool CGraphView::IsCommandEnabled(int id) const {
    switch (id) {
    case cmd::ID_SHOW_CHARACTERISTIC:
        return HasGraph(CostGraph);
    case cmd::ID_SHOW_PRESENT_WORTH:
        return HasGraph(PresentWorthGraph);
    case cmd::ID_EDIT_COPY:
    case cmd::ID_FILE_PRINT:
    case cmd::ID_FILE_PRINT_DIRECT:
    case cmd::ID_FILE_PRINT_PREVIEW:
        // These depend on the graph now shown, not on whether some graph exists.
        return ShownPicture() != nullptr;
    default:
        return false;
    }
}

bool CGraphView::IsCommandChecked(int id) const {
    if (id == cmd::ID_SHOW_CHARACTERISTIC)
        return m_nShown == CostGraph && HasGraph(CostGraph);
    if (id == cmd::ID_SHOW_PRESENT_WORTH)
        return m_nShown == PresentWorthGraph && HasGraph(PresentWorthGraph);
    return false;
}

void CGraphView::RunViewCommand(int id) {
    switch (id) {
    case cmd::ID_SHOW_CHARACTERISTIC:
        ShowGraph(CostGraph);
        break;
    case cmd::ID_SHOW_PRESENT_WORTH:
        ShowGraph(PresentWorthGraph);
        break;
    case cmd::ID_EDIT_COPY:
        Copy();
        break;
    }
}

int CGraphView::PrintPageCount(QPrinter&) {
    // One page even without a graph; PrintPage then leaves it blank.
    return 1;
}

void CGraphView::PrintPage(QPainter& painter, QPrinter& printer, int page) {
    const QPicture* picture = ShownPicture();
    if (!picture || page != 1)
        return;
    // The largest rectangle of the drawing's aspect ratio inside the page less 16 units,
    // centred, with a border 7 units wide.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // Keeps at least 8 units free on each side. The border's pen is centred on the edge, so 3.5 of
    // its 7 units lie outside the target and still fit. Only the area's size is used, not its
    // position.
    const double w = area.width() - 16;
    const double h = area.height() - 16;
    const double scale = std::min(w / kWidth, h / kHeight);
    const QRectF target((area.width() - kWidth * scale) / 2, (area.height() - kHeight * scale) / 2,
                        kWidth * scale, kHeight * scale);
    // Drawn afresh rather than replayed: a replayed picture would size its text for the
    // printer's resolution a second time. The fonts are sized in drawing units, so the page
    // shows exactly the recorded layout.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, kWidth, kHeight));
    DrawShown(painter);
    // Undoes the scaling and the clip before the border is drawn: its 7 units are page units, and
    // the clip would cut off its outer half.
    painter.restore();
    painter.save();
    painter.setPen(QPen(Qt::black, 7));
    painter.drawRect(target);
    painter.restore();
}

QString CGraphView::PrintJobName() const {
    // Without data this gives the cost title, since clearing sets the choice back to CostGraph.
    return m_nShown == CostGraph ? ViewText(IDS_COST_TITLE) : ViewText(IDS_WORTH_TITLE);
}

} // namespace qx
