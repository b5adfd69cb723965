/*
 * Turns a composed scene into QPainter calls. PaintScene walks the items in their stored order, so
 * later ones cover earlier ones, and sets pen and brush afresh for each line, area and mark, while
 * text goes through PaintLabel in the font DrawingFont makes. RenderScene runs the same painting
 * on a white image. Coordinates stay in page units, and the painter's transform alone decides
 * their size on the device.
 */
#include "views/drawing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace qx {

namespace {

using namespace drawing;

QColor Qc(Colour c) {
    return QColor(c.r, c.g, c.b);
}

QPen QtPen(const Pen& pen) {
    // Qt draws a pen of width 0 as a one-pixel line on any device, so such an outline has to
    // become no pen at all.
    if (pen.width <= 0)
        return QPen(Qt::NoPen);
    // Flat caps keep dashes at their stated length: a pen 2 wide draws 8 units and skips 6.
    QPen q(Qc(pen.colour), pen.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (pen.dashed)
        q.setDashPattern({4, 3}); // in pen widths, as the SVG writes it
    return q;
}

QPolygonF Polygon(const std::vector<Point>& points) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points)
        polygon.append(QPointF(p.x, p.y));
    return polygon;
}

void PaintLabel(QPainter& painter, const Label& l) {
    painter.save();
    const QFont font = DrawingFont(l.size, l.bold);
    painter.setFont(font);
    painter.setPen(Qc(l.colour));
    painter.translate(l.at.x, l.at.y);
    // QPainter turns clockwise for a positive angle, labels the other way. The offsets dx and dy
    // apply after the turn, so they run along and across the text.
    if (l.angle != 0)
        painter.rotate(-l.angle);
    const QString text = QString::fromUtf8(l.text.data(), static_cast<qsizetype>(l.text.size()));
    // Measured for the device painted on. A centred text 30 wide with dx 4 starts at 4 - 15 = -11.
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    const double x = l.halign == HAlign::Left     ? l.dx
                     : l.halign == HAlign::Centre ? l.dx - width / 2
                                                  : l.dx - width;
    painter.drawText(QPointF(x, Baseline(l.dy, l.size, l.valign)), text);
    painter.restore();
}

} // namespace

QFont DrawingFont(double size, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    // Qt takes whole pixel sizes above 0: 8.4 becomes 8, and 0.3 is raised to 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    // Page units, not device pixels: no hinting that would move the text on a printer.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintScene(QPainter& painter, const Scene& scene) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const Item& item : scene.items) {
        if (const Line* line = std::get_if<Line>(&item)) {
            painter.setPen(QtPen(line->pen));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(Polygon(line->points));
        } else if (const Area* area = std::get_if<Area>(&item)) {
            painter.setPen(QtPen(area->outline));
            painter.setBrush(Qc(area->fill));
            painter.drawPolygon(Polygon(area->points));
        } else if (const Mark* mark = std::get_if<Mark>(&item)) {
            painter.setPen(QtPen(mark->outline));
            painter.setBrush(Qc(mark->fill));
            if (mark->shape == MarkShape::Circle)
                painter.drawEllipse(QPointF(mark->at.x, mark->at.y), mark->size / 2,
                                    mark->size / 2);
            else
                painter.drawPolygon(Polygon(MarkPolygon(*mark)));
        } else if (const Label* label = std::get_if<Label>(&item)) {
            PaintLabel(painter, *label);
        }
    }
    painter.restore();
}

QImage RenderScene(const Scene& scene, double scale, bool asPixelRatio) {
    // Rounded up so that no edge is cut off: 100.5 units at scale 1 give 101 pixels. An empty
    // scene still gets one pixel, since an image without size cannot be painted on.
    QImage image(std::max(1, static_cast<int>(std::ceil(scene.width * scale))),
                 std::max(1, static_cast<int>(std::ceil(scene.height * scale))),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintScene(painter, scene);
    painter.end();
    // Set after painting, because QPainter applies an image's pixel ratio itself and the scale
    // would count twice.
    if (asPixelRatio)
        image.setDevicePixelRatio(scale);
    return image;
}

} // namespace qx
