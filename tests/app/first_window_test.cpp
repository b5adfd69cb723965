// The program's first window on a screen of 1600 x 1000 pixels, run once at scale factor 1
// and once at 2 (QT_SCALE_FACTOR, set by CTest): it takes a good share of the screen and never
// more than the screen; the tabs of the pictures are never cut, at the first window's size and
// at 800 x 600; the plan of a 1500-pipe study without coordinates fills the maximised picture
// area. Screenshots of each go to the build tree, named with the scale factor.
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryFile>

#include "app/qx_app.h"
#include "drawing/node_marks.h"
#include "study/commands.h"
#include "support/support_dialog.h"
#include "tests/app/app_test.h"
#include "tools/study_generator.h"
#include "views/picture_pane.h"
#include "views/plan_view.h"
#include "views/profile_view.h"

using namespace qx;
using qx::test::AcceptTankElevation;
using qx::test::AnswerRun;
using qx::test::App;
using qx::test::Frame;
using qx::test::Utf;

namespace {

QString Scale() {
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    return QString::fromLatin1(scale.isEmpty() ? QByteArray("1") : scale) + QStringLiteral("x");
}

// The window as the screen shows it, in the screen's pixels.
void Shot(QWidget* w, const QString& name) {
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QX_SCREENSHOT_DIR));
    w->grab().save(QStringLiteral(QX_SCREENSHOT_DIR "/") + name + QStringLiteral("-") + Scale() +
                   QStringLiteral(".png"));
}

// Why the picture pane's tabs are cut, empty when they are not: every caption whole with room
// for it, or every tab an icon with its caption as tool tip, and every tab within the bar.
QString CutTabs() {
    CPicturePane* pane = Frame().PicturePane();
    QTabBar* tabs = pane->tabBar();
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect r = tabs->tabRect(i);
        if (r.right() >= tabs->width() || r.right() >= pane->width())
            return QStringLiteral("tab %1 ends at %2 of %3")
                .arg(i)
                .arg(r.right())
                .arg(pane->width());
        if (tabs->tabToolTip(i).isEmpty())
            return QStringLiteral("tab %1 has no tool tip").arg(i);
        if (pane->ShowsCaptions()) {
            const int text = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
            if (tabs->tabText(i) != tabs->tabToolTip(i) ||
                text + tabs->iconSize().width() > r.width())
                return QStringLiteral("tab %1 \"%2\" cut in %3")
                    .arg(i)
                    .arg(tabs->tabText(i))
                    .arg(r.width());
        } else if (!tabs->tabText(i).isEmpty() || tabs->tabIcon(i).isNull()) {
            return QStringLiteral("tab %1 neither a caption nor an icon").arg(i);
        }
    }
    return QString();
}

} // namespace

class FirstWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstWindowTakesAShareOfTheScreenAndNoMore();
    void theTabsAreNeverCut();
    void aRestoredWindowStaysOnTheScreen();
    void aLargePlanFillsTheMaximisedPictures();
    void theSharesAndTheLegendAreKeptForTheNextSession();
};

void FirstWindowTest::theFirstWindowTakesAShareOfTheScreenAndNoMore() {
    test::OnModalDialog([](QWidget* w) {
        auto* dialog = qobject_cast<CSupportDialog*>(w);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->Control(CSupportDialog::IDOK), Qt::LeftButton);
    });
    CCommandLineInfo plain;
    QVERIFY(App().InitInstance(plain));
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QRect screen = Frame().screen()->availableGeometry();
    QCOMPARE(Frame().screen()->geometry().size() * Frame().devicePixelRatio(), QSize(1600, 1000));
    const QRect window = Frame().frameGeometry();
    QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                     .arg(window.x())
                                                     .arg(window.y())
                                                     .arg(window.width())
                                                     .arg(window.height())
                                                     .arg(screen.width())
                                                     .arg(screen.height())));
    // A good share: at least 1000 x 700 where the screen has room, else nearly all of it.
    QVERIFY(window.width() >= std::min(1000, screen.width() * 9 / 10));
    QVERIFY(window.height() >= std::min(700, screen.height() * 8 / 10));
    // The characteristic in front takes its quarter of the width.
    QCOMPARE(Frame().PicturePane()->CurrentPicture(), dynamic_cast<CQxView*>(Frame().GraphPane()));
    QVERIFY(std::abs(Frame().PicturePane()->width() - Frame().width() / 4) <= 12);
    Shot(&Frame(), QStringLiteral("first-window"));
}

void FirstWindowTest::theTabsAreNeverCut() {
    const QSize first = Frame().size();
    for (const QSize size : {first, QSize(800, 600)}) {
        Frame().resize(size);
        QTRY_COMPARE(Frame().size(), size);
        for (const int picture :
             {cmd::ID_PICTURE_CHARACTERISTIC, cmd::ID_PICTURE_PLAN, cmd::ID_PICTURE_PROFILE}) {
            Frame().Action(picture)->trigger();
            QApplication::processEvents();
            const QString cut = CutTabs();
            QVERIFY2(
                cut.isEmpty(),
                qPrintable(QStringLiteral("%1x%2: ").arg(size.width()).arg(size.height()) + cut));
        }
        // Our own pictures take half the width, the characteristic its quarter.
        QVERIFY(std::abs(Frame().PicturePane()->width() - size.width() / 2) <= 12);
        Shot(&Frame(), QStringLiteral("tabs-%1x%2").arg(size.width()).arg(size.height()));
    }
    Frame().Action(cmd::ID_PICTURE_CHARACTERISTIC)->trigger();
    Frame().resize(first);
}

void FirstWindowTest::aRestoredWindowStaysOnTheScreen() {
    const QRect screen = Frame().screen()->availableGeometry();
    // A window saved on a larger screen (or at a smaller scale) comes back within this one.
    const QRect restored = OnScreen(QRect(300, 200, 2000, 1400), screen);
    QVERIFY(screen.contains(restored));
    QCOMPARE(restored.size(), screen.size());
    // One that fits stays where it was; one half off the screen moves on.
    QCOMPARE(OnScreen(QRect(10, 20, 300, 200), screen), QRect(10, 20, 300, 200));
    QCOMPARE(OnScreen(QRect(screen.right() - 100, 20, 300, 200), screen).right(), screen.right());
    // The first window is centred and leaves the frame's room.
    const QRect first = FirstWindowGeometry(screen, QSize(16, 48));
    QVERIFY(first.width() + 16 <= screen.width() && first.height() + 48 <= screen.height());
    QVERIFY(std::abs((first.left() - screen.left()) - (screen.right() - 16 - first.right())) <= 1);
}

void FirstWindowTest::aLargePlanFillsTheMaximisedPictures() {
    // A generated study of 1500 pipes, without coordinates.
    QTemporaryDir folder;
    const QString study = folder.filePath(QStringLiteral("net1500.qx"));
    tools::StudyOptions options;
    options.pipes = 1500;
    options.seed = 7;
    options.tickShortNodes = true; // a sizing that asks nothing about intermediate nodes
    QVERIFY(tools::WriteStudy(QFile::encodeName(study).toStdString(), options));
    const auto check = AnswerRun(QStringLiteral("large-check-") + Scale());
    QVERIFY(App().OpenDocumentFile(study));
    QTRY_VERIFY_WITH_TIMEOUT(check->done, 60000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(App().Document().m_bDataOK);
    AcceptTankElevation(QStringLiteral("large-elevation-") + Scale());
    const auto sizing = AnswerRun(QStringLiteral("large-sizing-") + Scale());
    Frame().Action(cmd::ID_SIZING)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(sizing->done, 120000);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    Frame().showMaximized();
    Frame().Action(cmd::ID_PICTURE_PLAN)->trigger();
    Frame().MaximizePictures(true);
    QApplication::processEvents();
    auto* plan = dynamic_cast<CPlanView*>(Frame().PicturePane()->Picture(cmd::ID_PICTURE_PLAN));
    QVERIFY(plan && plan->Design().sized);
    QCOMPARE(plan->Design().pipes.size(), size_t{1500});
    // At the fitted view the network takes the room the caption and the legends leave.
    const drawing::Drawing& drawing = plan->CurrentDrawing();
    const drawing::Scene& scene = plan->CurrentScene();
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const drawing::Item& item : scene.items)
        if (const auto* m = std::get_if<drawing::Mark>(&item); m && m->id.rfind("node-", 0) == 0) {
            left = std::min(left, m->at.x);
            right = std::max(right, m->at.x);
            top = std::min(top, m->at.y);
            bottom = std::max(bottom, m->at.y);
        }
    const double freeWidth = scene.width - drawing.margins.left - drawing.margins.right;
    const double freeHeight = scene.height - drawing.margins.top - drawing.margins.bottom;
    QVERIFY2((right - left) > 0.95 * freeWidth && (bottom - top) > 0.95 * freeHeight,
             qPrintable(QStringLiteral("%1 x %2 of %3 x %4")
                            .arg(right - left)
                            .arg(bottom - top)
                            .arg(freeWidth)
                            .arg(freeHeight)));
    Shot(&Frame(), QStringLiteral("plan-1500-maximised"));
    plan->RenderImage(plan->devicePixelRatioF(), true)
        .save(QStringLiteral(QX_SCREENSHOT_DIR "/plan-1500-pane-") + Scale() +
              QStringLiteral(".png"));

    Frame().Action(cmd::ID_PICTURE_PROFILE)->trigger();
    QApplication::processEvents();
    Shot(&Frame(), QStringLiteral("profile-1500-maximised"));
    Frame().MaximizePictures(false);
    Frame().showNormal();
    QApplication::processEvents();
    Shot(&Frame(), QStringLiteral("profile-1500"));
}

void FirstWindowTest::theSharesAndTheLegendAreKeptForTheNextSession() {
    Frame().SetShares({1, 3, 2, 3, 1, 5});
    auto* plan = dynamic_cast<CPlanView*>(Frame().PicturePane()->Picture(cmd::ID_PICTURE_PLAN));
    QVERIFY(plan);
    plan->ShowLegend(false);
    // Closing the window writes what the next start reads back.
    App().OnFrameClosed();
    const QSettings settings(QStringLiteral("Dravon"), QStringLiteral("Qx"));
    QList<int> shares;
    for (const QVariant& v : settings.value(QStringLiteral("Frame/Shares")).toList())
        shares << v.toInt();
    QCOMPARE(shares, (QList<int>{1, 3, 2, 3, 1, 5}));
    QCOMPARE(settings.value(QStringLiteral("Plan/Legend")).toBool(), false);
    QVERIFY(!settings.value(QStringLiteral("Frame/Geometry")).toByteArray().isEmpty());
}

int main(int argc, char** argv) {
    const QString root = qx::test::PrivateEnvironment();
    // A screen of 1600 x 1000 pixels, whatever the scale factor.
    QFile config(root + QStringLiteral("/screen.json"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": 1600, "
                     "\"height\": 1000, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": "
                     "1}]}") < 0)
        return 2;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    CQxApp app(argc, argv);
    FirstWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "first_window_test.moc"
