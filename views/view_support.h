// Small pieces the views share: the fixed-pitch font, the activation rule, printing text
// lines page by page.
#pragma once

#include <QFocusEvent>
#include <QFont>
#include <QString>
#include <functional>

class QImage;
class QMimeData;
class QPainter;
class QPrinter;

namespace qx {

// A fixed-pitch font with Greek glyphs: "Courier New" when it is there, else Liberation Mono
// or DejaVu Sans Mono.
QFont FixedPitchFont(double points, bool bold = false);

// Whether losing the focus this way leaves a view the frame's active view: a menu or another
// window taking the focus does; another widget of the window taking it does not.
inline bool KeepsActivation(Qt::FocusReason reason) {
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// Lines of text that fit one printed page in font (at least 1).
int PrintLinesPerPage(QPrinter& printer, const QFont& font);
// Paints lines [first, first + count) of a text, each given by line(i), one line height
// apart from the top of the page's printable area, at its left edge.
void PrintTextLines(QPainter& painter, QPrinter& printer, const QFont& font, int first, int count,
                    const std::function<QString(int)>& line);
// The pages a text of lines lines takes in font (at least 1).
int PrintPageCountOfLines(QPrinter& printer, const QFont& font, int lines);
// Paints one page (from 1) of a text of lines lines, each given by line(i).
void PrintTextPage(QPainter& painter, QPrinter& printer, const QFont& font, int page, int lines,
                   const std::function<QString(int)>& line);

// What Copy puts on the clipboard for a picture: SVG, the image as PNG and as an image, and
// its data as text.
QMimeData* PictureMimeData(const QByteArray& svg, const QImage& image, const QString& text);

// The dialog that chooses a fixed-pitch font, initialised with font; true and the font on OK.
bool ChooseFixedPitchFont(QWidget* parent, QFont& font);

} // namespace qx
