// Whether a graph pane shows its whole drawing: a check of geometry that fonts and screen
// density cannot move, shared by the view tests and the main window's.
#pragma once

#include <QImage>
#include <QScrollBar>
#include <QString>

#include "views/graph_view.h"

namespace qx::test {

// What keeps the pane from showing the whole drawing, or an empty text: a scroll bar, a
// drawing that leaves the pane or does not fill it in one direction, or an axis of the
// drawing's layout whose pixels are not dark where the drawing's scale puts them.
inline QString WholeGraphFault(CGraphView& view) {
    if (view.horizontalScrollBar()->isVisible() || view.verticalScrollBar()->isVisible())
        return QStringLiteral("a scroll bar is shown");
    const QSizeF area = view.viewport()->size();
    const QRectF target = view.PictureRect();
    const double slack = 1e-9;
    if (!QRectF(QPointF(0, 0), area).adjusted(-slack, -slack, slack, slack).contains(target))
        return QStringLiteral("the drawing leaves the pane");
    if (qAbs(target.width() / target.height() - double(CGraphView::kWidth) / CGraphView::kHeight) >
        1e-9)
        return QStringLiteral("the drawing lost its proportions");
    if (qAbs(target.width() - area.width()) > slack &&
        qAbs(target.height() - area.height()) > slack)
        return QStringLiteral("the drawing fills the pane in neither direction");
    if (qAbs(target.left() - (area.width() - target.right())) > slack ||
        qAbs(target.top() - (area.height() - target.bottom())) > slack)
        return QStringLiteral("the drawing is not centred");
    const QImage shown = view.viewport()->grab().toImage();
    const double ratio = shown.devicePixelRatio();
    const double scale = target.width() / CGraphView::kWidth;
    const auto darkNear = [&](double x, double y) {
        const int px = qRound((target.left() + x * scale) * ratio);
        const int py = qRound((target.top() + y * scale) * ratio);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (shown.valid(px + dx, py + dy) && qGray(shown.pixel(px + dx, py + dy)) < 100)
                    return true;
        return false;
    };
    const QRect p = view.LastLayout().plot;
    for (int i = 0; i <= 10; ++i) {
        if (!darkNear(p.left() + (p.right() - p.left()) * i / 10.0, p.bottom()))
            return QStringLiteral("the x axis is not shown at %1/10").arg(i);
        if (!darkNear(p.left(), p.top() + (p.bottom() - p.top()) * i / 10.0))
            return QStringLiteral("the y axis is not shown at %1/10").arg(i);
    }
    return QString();
}

} // namespace qx::test
