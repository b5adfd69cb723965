/*
 * Sets up fixed-pitch fonts, splits a text into printed pages and packs a picture for the
 * clipboard. Counting pages and painting one both divide the text by PrintLinesPerPage, so they
 * agree only for the same font, printer setup and line count. Each line is fetched through the
 * callback just as it is painted.
 */
#include "views/view_support.h"

#include <QBuffer>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace qx {

QFont FixedPitchFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter, QFont::PreferAntialias);
    font.setFixedPitch(true);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

int PrintLinesPerPage(QPrinter& printer, const QFont& font) {
    const QFontMetricsF metrics(font, &printer);
    // In printer pixels, like the metrics made for the printer, so the quotient is a number of
    // lines.
    const double height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    const int lines = static_cast<int>(height / metrics.lineSpacing());
    // At least 1 also keeps PrintPageCountOfLines from dividing by zero.
    return lines < 1 ? 1 : lines;
}

void PrintTextLines(QPainter& painter, QPrinter& printer, const QFont& font, int first, int count,
                    const std::function<QString(int)>& line) {
    painter.save();
    painter.setFont(QFont(font, &printer));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font, &printer);
    // drawText places the baseline, so the first line starts one ascent down to stay on the page.
    double y = metrics.ascent();
    for (int i = first; i < first + count; ++i) {
        painter.drawText(QPointF(0, y), line(i));
        y += metrics.lineSpacing();
    }
    painter.restore();
}

int PrintPageCountOfLines(QPrinter& printer, const QFont& font, int lines) {
    const int perPage = PrintLinesPerPage(printer, font);
    // Rounds up: 101 lines at 50 a page give 150 / 50 = 3; no lines still give 1.
    return std::max(1, (lines + perPage - 1) / perPage);
}

void PrintTextPage(QPainter& painter, QPrinter& printer, const QFont& font, int page, int lines,
                   const std::function<QString(int)>& line) {
    const int perPage = PrintLinesPerPage(printer, font);
    const int first = (page - 1) * perPage;
    // With those 101 lines, page 3 starts at 100 and paints 1; past the end nothing is painted.
    const int count = std::min(perPage, lines - first);
    if (count > 0)
        PrintTextLines(painter, printer, font, first, count, line);
}

QMimeData* PictureMimeData(const QByteArray& svg, const QImage& image, const QString& text) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);
    data->setText(text);
    // The caller owns the returned object until it hands it on.
    return data;
}

bool ChooseFixedPitchFont(QWidget* parent, QFont& font) {
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, font, parent, QString(), QFontDialog::MonospacedFonts);
    if (ok)
        font = chosen;
    return ok;
}

} // namespace qx
