// The push buttons OK, Cancel, Help and Abort of the library's dialogs and of the program's
// processing dialogs: each shows one of our own images for its state (normal, pressed,
// focused), drawn in the four classic button colours and recoloured to the desktop's.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QString>

#include "support/support.h"

namespace qx::support {

// The four colours a button image is drawn in, by role.
struct ButtonColours {
    QColor text;      // black in the images
    QColor shadow;    // dark grey
    QColor face;      // light grey
    QColor highlight; // white
};

QX_SUPPORT_API ButtonColours DesignButtonColours();

// The desktop's button colours as a widget's palette gives them.
QX_SUPPORT_API ButtonColours PaletteButtonColours(const QPalette& palette);

// The image of this name ("OKU", "CANCELD", "HELPF", "ABORTU", ...), or a null image when the
// library has none (there are no disabled "X" images).
QX_SUPPORT_API QImage ButtonBitmap(const QString& name);

// source with every pixel of a design colour repainted in the system colour of its role.
// Each pixel is looked at in the source, so it is recoloured at most once.
QX_SUPPORT_API QImage RecolourButtonBitmap(const QImage& source, const ButtonColours& system);

} // namespace qx::support

class QX_SUPPORT_API CBitmapButton1 : public QAbstractButton {
    Q_OBJECT
public:
    explicit CBitmapButton1(QWidget* parent = nullptr);

    // Loads the images named caption + "U", "D", "F" and "X" (caption in upper case) and
    // sizes the button to the normal one. False when there is no normal image.
    bool LoadBitmaps(const QString& caption);

    // The image the button shows in its present state, before recolouring.
    QImage CurrentBitmap() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage m_normal;
    QImage m_pressed;
    QImage m_focused;
    QImage m_disabled;
};
