// The bitmap buttons and their recolouring, and dragging a dialog by its background.
#include <QLineEdit>
#include <QMouseEvent>

#include "support/bitmap_button.h"
#include "support/tank_height_dialog.h"
#include "tests/dialogs/dialog_test.h"

using qx::support::ButtonBitmap;
using qx::support::ButtonColours;
using qx::support::DesignButtonColours;
using qx::support::RecolourButtonBitmap;

namespace {

// Forces alpha to opaque on both sides, so that only red, green and blue decide a match.
int CountPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u);
    return n;
}

} // namespace

// Qt Test runs each private slot as a test. Q_OBJECT in a source file needs the moc output
// included at the end of that same file.
class ButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void everyButtonHasItsThreeImages();
    void designColoursLeaveTheImageUnchanged();
    void eachPixelIsRecolouredAtMostOnce();
    void theButtonShowsTheImageOfItsState();
    void dialogsAreDraggedByTheirBackground();
};

void ButtonsTest::everyButtonHasItsThreeImages() {
    for (const char* stem : {"OK", "CANCEL", "HELP", "ABORT"}) {
        const QString name = QString::fromLatin1(stem);
        const QImage up = ButtonBitmap(name + u'U');
        const QImage down = ButtonBitmap(name + u'D');
        const QImage focused = ButtonBitmap(name + u'F');
        QVERIFY2(!up.isNull() && !down.isNull() && !focused.isNull(), stem);
        QCOMPARE(down.size(), up.size());
        QCOMPARE(focused.size(), up.size());
        // All three pairs are compared, so one picture loaded under two names would be noticed.
        QVERIFY(up != down && up != focused && down != focused);
        QVERIFY(ButtonBitmap(name + u'X').isNull()); // no disabled images
        // Drawn in the four design colours (and the glyph's own).
        const ButtonColours design = DesignButtonColours();
        for (const QColor& c : {design.text, design.shadow, design.face, design.highlight})
            QVERIFY2(CountPixels(up, c.rgb()) > 0, stem);
    }
    // A known stem followed by other letters must not match: OKAYU begins with OK and ends in U,
    // but has no image.
    QVERIFY(ButtonBitmap(QStringLiteral("OKAYU")).isNull());
    QVERIFY(ButtonBitmap(QStringLiteral("YESU")).isNull());
}

void ButtonsTest::designColoursLeaveTheImageUnchanged() {
    const QImage image = ButtonBitmap(QStringLiteral("HELPU"));
    QCOMPARE(RecolourButtonBitmap(image, DesignButtonColours()), image);
}

void ButtonsTest::eachPixelIsRecolouredAtMostOnce() {
    const QImage image = ButtonBitmap(QStringLiteral("CANCELU"));
    const ButtonColours design = DesignButtonColours();
    // Text and highlight swap places; face becomes a new colour; shadow stays.
    ButtonColours system = design;
    system.text = design.highlight;
    system.highlight = design.text;
    system.face = QColor(236, 233, 216);
    const QImage out = RecolourButtonBitmap(image, system);
    QCOMPARE(out.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The expected colour is chosen from the input pixel alone, and the else-if chain
            // applies at most one replacement to it.
            const QRgb in = image.pixel(x, y);
            QRgb expected = in;
            if (in == design.text.rgb())
                expected = design.highlight.rgb();
            else if (in == design.highlight.rgb())
                expected = design.text.rgb();
            else if (in == design.face.rgb())
                expected = system.face.rgb();
            QCOMPARE(out.pixel(x, y), expected);
        }
    }
    QCOMPARE(CountPixels(out, design.shadow.rgb()), CountPixels(image, design.shadow.rgb()));
}

void ButtonsTest::theButtonShowsTheImageOfItsState() {
    QWidget host;
    // Gives the focus somewhere else to rest, so that the button can be seen up and unfocused
    // before it takes the focus itself.
    auto* other = new QLineEdit(&host);
    auto* button = new CBitmapButton1(&host);
    button->move(0, 40);
    // The stem is given in mixed case and must still find the ABORT images; loading also sizes the
    // button to them.
    QVERIFY(button->LoadBitmaps(QStringLiteral("Abort")));
    QCOMPARE(button->size(), ButtonBitmap(QStringLiteral("ABORTU")).size());
    QVERIFY(qx::test::ShowActive(&host));
    other->setFocus();
    QCOMPARE(button->CurrentBitmap(), ButtonBitmap(QStringLiteral("ABORTU")));
    button->setFocus();
    QCOMPARE(button->CurrentBitmap(), ButtonBitmap(QStringLiteral("ABORTF")));
    // The button still has the focus here, so the down image must win over the focused one.
    button->setDown(true);
    QCOMPARE(button->CurrentBitmap(), ButtonBitmap(QStringLiteral("ABORTD")));
    button->setDown(false);
    // A disabled button falls back to the up image, there being no image for that state.
    button->setEnabled(false);
    QCOMPARE(button->CurrentBitmap(), ButtonBitmap(QStringLiteral("ABORTU")));
    CBitmapButton1 unknown;
    QVERIFY(!unknown.LoadBitmaps(QStringLiteral("Retry")));
}

void ButtonsTest::dialogsAreDraggedByTheirBackground() {
    CGetTankHeight dlg;
    dlg.InitDialog();
    QVERIFY(qx::test::ShowActive(&dlg));
    QCOMPARE(dlg.cursor().shape(), Qt::BitmapCursor);
    const QPoint start = dlg.pos();
    const QPoint inside(2, 2); // the margin round the controls
    // The point has to lie on bare background: over a child control, a real press would go to the
    // child rather than to the dialog.
    QVERIFY(dlg.childAt(inside) == nullptr);
    const QPointF global = dlg.mapToGlobal(QPointF(inside));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(inside), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &press);
    // A move has no button that caused it, so the left button appears only among those held down.
    // Local and global positions shift by the same (30, 40), as the dialog has not moved yet when
    // the event is made.
    QMouseEvent move(QEvent::MouseMove, QPointF(inside) + QPointF(30, 40), global + QPointF(30, 40),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(inside) + QPointF(30, 40),
                        global + QPointF(30, 40), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &release);
    // The window system may move the window later, so the position is polled until it matches or
    // the wait times out.
    QTRY_COMPARE(dlg.pos(), start + QPoint(30, 40));
}

QX_DIALOG_TEST_MAIN(ButtonsTest)
#include "buttons_test.moc"
