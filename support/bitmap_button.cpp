/*
 * Paints small push button images in four fixed design colours and swaps those for the desktop's
 * colours when a button is shown. LoadBitmaps builds image names from the caption and a state
 * letter, ButtonBitmap looks each one up in the art table, and DrawButton paints it. On each paint
 * CurrentBitmap chooses the image for the button's state and RecolourButtonBitmap adapts it to the
 * palette. The swap matches exact pixel values, so the drawing code must not blend colours. A
 * button shows nothing until LoadBitmaps has succeeded.
 */
#include "support/bitmap_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>

namespace qx::support {
namespace {

constexpr int kWidth = 75;
constexpr int kHeight = 27;

enum class ButtonState { Normal, Pressed, Focused };

enum class Glyph { Tick, Cross, Question, Stop };

struct ButtonArt {
    const char* name;
    const char* caption;
    Glyph glyph;
    QColor glyphColour;
};

// Glyph colours lie outside the four design colours, so recolouring leaves them alone.
const ButtonArt kArt[] = {
    {"OK", "OK", Glyph::Tick, QColor(0, 128, 0)},
    {"CANCEL", "Cancel", Glyph::Cross, QColor(176, 0, 0)},
    {"HELP", "Help", Glyph::Question, QColor(0, 0, 160)},
    {"ABORT", "Abort", Glyph::Stop, QColor(176, 0, 0)},
};

void DrawGlyph(QPainter& p, Glyph glyph, const QColor& colour, int x, int y) {
    // A 14 x 14 box with its top left corner at (x, y).
    QPen pen(colour, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    switch (glyph) {
    case Glyph::Tick:
        p.drawPolyline(
            QPolygon({QPoint(x + 1, y + 7), QPoint(x + 5, y + 11), QPoint(x + 13, y + 2)}));
        break;
    case Glyph::Cross:
        p.drawLine(x + 2, y + 2, x + 12, y + 12);
        p.drawLine(x + 12, y + 2, x + 2, y + 12);
        break;
    case Glyph::Question: {
        QPainterPath path;
        path.moveTo(x + 3, y + 4);
        path.cubicTo(x + 3, y - 1, x + 12, y - 1, x + 11, y + 4);
        path.cubicTo(x + 10, y + 7, x + 7, y + 6, x + 7, y + 10);
        p.drawPath(path);
        p.fillRect(x + 6, y + 12, 3, 3, colour);
        break;
    }
    case Glyph::Stop: {
        // Without this the 3 pixel pen would draw around the octagon and push it outside its 14 x
        // 14 box.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygon({QPoint(x + 4, y), QPoint(x + 10, y), QPoint(x + 14, y + 4),
                                QPoint(x + 14, y + 10), QPoint(x + 10, y + 14),
                                QPoint(x + 4, y + 14), QPoint(x, y + 10), QPoint(x, y + 4)}));
        // 250 rather than 255 keeps the bar distinct from the highlight colour, so recolouring
        // does not touch it.
        p.fillRect(x + 3, y + 6, 9, 3, QColor(250, 250, 250));
        break;
    }
    }
}

QImage DrawButton(const ButtonArt& art, ButtonState state) {
    const ButtonColours design = DesignButtonColours();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(design.face);
    QPainter p(&image);
    // Smoothed edges would hold mixtures of the design colours, which the exact comparison in
    // RecolourButtonBitmap would miss. The font's NoAntialias strategy below serves the same end.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // Frame: a black outline with cut corners, then the bevel inside it.
    const int right = kWidth - 1;
    const int bottom = kHeight - 1;
    p.setPen(design.text);
    p.drawLine(1, 0, right - 1, 0);
    p.drawLine(1, bottom, right - 1, bottom);
    p.drawLine(0, 1, 0, bottom - 1);
    p.drawLine(right, 1, right, bottom - 1);
    int inset = 1;
    if (state == ButtonState::Focused) {
        // drawRect reaches one pixel beyond the width and height given, so this second outline
        // spans x 1 to 73 and y 1 to 25, just inside the first. The bevel then has to start at 2
        // instead of 1.
        p.drawRect(1, 1, right - 2, bottom - 2);
        inset = 2;
    }
    const int l = inset;
    const int t = inset;
    const int r = right - inset;
    const int b = bottom - inset;
    if (state == ButtonState::Pressed) {
        p.setPen(design.shadow);
        p.drawLine(l, t, r, t);
        p.drawLine(l, t, l, b);
    } else {
        // The highlight lines stop one pixel short of the right and bottom, which leaves the top
        // right and bottom left corners to the shadow lines.
        p.setPen(design.highlight);
        p.drawLine(l, t, r - 1, t);
        p.drawLine(l, t, l, b - 1);
        p.drawLine(l + 1, t + 1, r - 2, t + 1);
        p.drawLine(l + 1, t + 1, l + 1, b - 2);
        p.setPen(design.shadow);
        p.drawLine(l, b, r, b);
        p.drawLine(r, t, r, b);
        p.drawLine(l + 1, b - 1, r - 1, b - 1);
        p.drawLine(r - 1, t + 1, r - 1, b - 1);
    }

    // Content: the glyph and the caption, one pixel down and right when pressed.
    const int shift = state == ButtonState::Pressed ? 1 : 0;
    // The integer division puts the 14 pixel glyph at y = 6 in the 27 pixel height, or at 7 when
    // pressed.
    DrawGlyph(p, art.glyph, art.glyphColour, 7 + shift, (kHeight - 14) / 2 + shift);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(design.text);
    // The glyph ends at about x = 21, so the caption starts at 24. A width of 47 leaves 4 pixels
    // free at the right edge.
    const QRect textRect(24 + shift, shift, kWidth - 28, kHeight);
    p.drawText(textRect, Qt::AlignCenter, QString::fromLatin1(art.caption));
    if (state == ButtonState::Focused) {
        QPen dotted(design.text, 1, Qt::DotLine);
        p.setPen(dotted);
        // DrawGlyph leaves its brush set in the painter. After the Stop glyph that brush is solid,
        // and the focus rectangle would be filled over the caption.
        p.setBrush(Qt::NoBrush);
        p.drawRect(5, 5, kWidth - 11, kHeight - 11);
    }
    return image;
}

} // namespace

ButtonColours DesignButtonColours() {
    // The values are matched to the members by position: text, shadow, face, highlight.
    // PaletteButtonColours must keep the same order.
    return {QColor(0, 0, 0), QColor(128, 128, 128), QColor(192, 192, 192), QColor(255, 255, 255)};
}

ButtonColours PaletteButtonColours(const QPalette& palette) {
    return {palette.color(QPalette::ButtonText), palette.color(QPalette::Dark),
            palette.color(QPalette::Button), palette.color(QPalette::Light)};
}

QImage ButtonBitmap(const QString& name) {
    for (const ButtonArt& art : kArt) {
        const QString stem = QString::fromLatin1(art.name);
        // The name must be the stem plus exactly one letter, in upper case. "OKU" has length 2 + 1
        // and gives the normal OK image; "OKX" passes this test but yields a null image from the
        // switch.
        if (name.size() != stem.size() + 1 || !name.startsWith(stem))
            continue;
        switch (name.back().unicode()) {
        case u'U':
            return DrawButton(art, ButtonState::Normal);
        case u'D':
            return DrawButton(art, ButtonState::Pressed);
        case u'F':
            return DrawButton(art, ButtonState::Focused);
        default:
            return {};
        }
    }
    return {};
}

QImage RecolourButtonBitmap(const QImage& source, const ButtonColours& system) {
    const ButtonColours design = DesignButtonColours();
    const QColor ButtonColours::*roles[] = {&ButtonColours::text, &ButtonColours::shadow,
                                            &ButtonColours::face, &ButtonColours::highlight};
    QRgb from[4];
    QRgb to[4];
    int changed = 0;
    for (const auto role : roles) {
        // Roles whose colour already equals the design are left out of the lists, so the pixel
        // loop compares only what has to change.
        if ((system.*role).rgb() == (design.*role).rgb())
            continue;
        from[changed] = (design.*role).rgb();
        to[changed] = (system.*role).rgb();
        ++changed;
    }
    // The loop reads rows as QRgb, which needs a 32-bit format whatever the source has.
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    if (changed == 0)
        return src;
    // The copy shares its pixels with src until the first scanLine call detaches it. Reading
    // through constScanLine leaves src as it was, so if shadow turns into 192 grey and face into
    // 240, a shadow pixel ends at 192 and is not changed again to 240.
    QImage out = src;
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* dest = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            for (int k = 0; k < changed; ++k) {
                // Rebuilding the pixel with qRgb forces the alpha byte to opaque, as QColor::rgb()
                // returns it, so the unused byte of an RGB32 pixel cannot spoil the comparison.
                if (qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) == from[k]) {
                    dest[x] = to[k];
                    break;
                }
            }
        }
    }
    return out;
}

} // namespace qx::support

CBitmapButton1::CBitmapButton1(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

bool CBitmapButton1::LoadBitmaps(const QString& caption) {
    const QString stem = caption.toUpper();
    m_normal = qx::support::ButtonBitmap(stem + u'U');
    m_pressed = qx::support::ButtonBitmap(stem + u'D');
    m_focused = qx::support::ButtonBitmap(stem + u'F');
    // ButtonBitmap returns a null image for "X", so a disabled button falls back to the normal
    // image in CurrentBitmap.
    m_disabled = qx::support::ButtonBitmap(stem + u'X');
    // The text is set even when no image exists. In that case the size is not fixed either, and
    // sizeHint supplies 75 x 27.
    setText(caption);
    if (m_normal.isNull())
        return false;
    setFixedSize(m_normal.size());
    return true;
}

QImage CBitmapButton1::CurrentBitmap() const {
    // Pressed has to be tested before focused: a click also gives the button the focus, and the
    // other order would hide the pressed image.
    if (isDown() && !m_pressed.isNull())
        return m_pressed;
    if (hasFocus() && !m_focused.isNull())
        return m_focused;
    if (!isEnabled() && !m_disabled.isNull())
        return m_disabled;
    return m_normal;
}

QSize CBitmapButton1::sizeHint() const {
    return m_normal.isNull() ? QSize(qx::support::kWidth, qx::support::kHeight) : m_normal.size();
}

void CBitmapButton1::paintEvent(QPaintEvent*) {
    const QImage bitmap = CurrentBitmap();
    if (bitmap.isNull())
        return;
    // Recolouring on every paint lets a palette change show at the next repaint. palette() follows
    // the widget's state, so a disabled button takes the palette's disabled colours although its
    // image is the normal one.
    QPainter p(this);
    p.drawImage(
        0, 0,
        qx::support::RecolourButtonBitmap(bitmap, qx::support::PaletteButtonColours(palette())));
}
