// The picture pane: pictures join on tabs, each with its own command, one in front at a time;
// a single picture shows no tabs; a picture that goes leaves its tab and its command.
#include <QSignalSpy>
#include <QTabBar>
#include <memory>

#include "tests/dialogs/dialog_test.h"
#include "tests/views/test_picture.h"
#include "views/graph_view.h"
#include "views/picture_pane.h"

using qx::CPicturePane;
using qx::CQxView;
using qx::test::CTestPicture;

namespace {

// Joins pictures to a pane and checks what the pane then reports through its counts, its lookups,
// its tab bar and its signal. Each test builds its own pane, hands it pictures by AddPicture with
// one of these command numbers, and asks for them again by command, by picture or by tab. Zero is
// not among the numbers, since CommandOf answers 0 for a picture the pane does not hold.
enum Command { Graph = 1, Plan = 2, Profile = 3 };

} // namespace

class PicturePaneTest : public QObject {
    Q_OBJECT
private slots:
    void picturesJoinByTheirCommands();
    void theTabsShowOnlyForMoreThanOnePicture();
    void aChosenTabBringsItsPictureToTheFront();
    void aDeletedPictureLeavesThePane();
};

void PicturePaneTest::picturesJoinByTheirCommands() {
    CPicturePane pane;
    auto* graph = new qx::CGraphView;
    auto* plan = new CTestPicture(Qt::green);
    QVERIFY(pane.AddPicture(graph, QStringLiteral("graph"), Graph));
    QVERIFY(pane.AddPicture(plan, QStringLiteral("plan"), Plan));
    // A command has one picture; a picture joins once.
    auto other = std::make_unique<CTestPicture>(Qt::red);
    QVERIFY(!pane.AddPicture(other.get(), QStringLiteral("again"), Plan));
    // Profile is free, so only the picture itself can be the reason for this refusal and the next.
    QVERIFY(!pane.AddPicture(plan, QStringLiteral("twice"), Profile));
    QVERIFY(!pane.AddPicture(nullptr, QStringLiteral("none"), Profile));
    // A refused picture must stay without a parent: the unique_ptr still owns it, and a pane that
    // had taken it as a child would be a second owner.
    QCOMPARE(other->parentWidget(), nullptr);
    QCOMPARE(pane.count(), 2);
    QCOMPARE(pane.Pictures(), (std::vector<CQxView*>{graph, plan}));
    QCOMPARE(pane.Picture(Plan), plan);
    QCOMPARE(pane.Picture(Profile), nullptr);
    QCOMPARE(pane.CommandOf(graph), static_cast<int>(Graph));
    QCOMPARE(pane.CommandOf(other.get()), 0);
    QCOMPARE(pane.tabText(1), QStringLiteral("plan"));
    // The first stays in front until another is asked for.
    QCOMPARE(pane.CurrentPicture(), graph);
    QVERIFY(pane.ShowPicture(Plan));
    QCOMPARE(pane.CurrentPicture(), plan);
    // A command without a picture is refused and leaves the front as it was.
    QVERIFY(!pane.ShowPicture(Profile));
    QCOMPARE(pane.CurrentPicture(), plan);
}

void PicturePaneTest::theTabsShowOnlyForMoreThanOnePicture() {
    CPicturePane pane;
    pane.resize(300, 240);
    pane.show();
    auto* graph = new qx::CGraphView;
    QVERIFY(pane.AddPicture(graph, QStringLiteral("graph"), Graph));
    // Layout changes arrive as events, so the geometry is read only after they have run.
    QApplication::processEvents();
    QVERIFY(!pane.tabBar()->isVisible());
    // Alone, the picture has the whole pane.
    QCOMPARE(graph->geometry(), pane.rect());
    QVERIFY(pane.AddPicture(new CTestPicture(Qt::green), QStringLiteral("plan"), Plan));
    QApplication::processEvents();
    QVERIFY(pane.tabBar()->isVisible());
    // The tab bar takes its height out of the same pane, so the picture that filled all of it must
    // have shrunk.
    QVERIFY(graph->height() < pane.height());
}

void PicturePaneTest::aChosenTabBringsItsPictureToTheFront() {
    CPicturePane pane;
    pane.resize(300, 240);
    auto* graph = new qx::CGraphView;
    auto* plan = new CTestPicture(Qt::green);
    auto* profile = new CTestPicture(Qt::blue);
    // The spy is set before the pictures join, so that a signal sent by joining would be counted.
    QSignalSpy shown(&pane, &CPicturePane::pictureShown);
    QVERIFY(pane.AddPicture(graph, QStringLiteral("graph"), Graph));
    QVERIFY(pane.AddPicture(plan, QStringLiteral("plan"), Plan));
    QVERIFY(pane.AddPicture(profile, QStringLiteral("profile"), Profile));
    QCOMPARE(shown.count(), 0); // joining brings nothing to the front
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Tabs stand in the order of joining from 0, so tab 2 is the profile.
    QTest::mouseClick(pane.tabBar(), Qt::LeftButton, {}, pane.tabBar()->tabRect(2).center());
    QCOMPARE(pane.CurrentPicture(), profile);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.at(0).at(0).value<CQxView*>(), profile);
    QVERIFY(profile->isVisible());
    QVERIFY(!plan->isVisible());
}

void PicturePaneTest::aDeletedPictureLeavesThePane() {
    CPicturePane pane;
    auto* graph = new qx::CGraphView;
    auto* plan = new CTestPicture(Qt::green);
    QVERIFY(pane.AddPicture(graph, QStringLiteral("graph"), Graph));
    QVERIFY(pane.AddPicture(plan, QStringLiteral("plan"), Plan));
    // The plan comes to the front first, so that its deletion also shows which picture follows it
    // there.
    QVERIFY(pane.ShowPicture(Plan));
    // The pane gets no call about this. It must have noticed by the time delete returns, as no
    // events run before the checks.
    delete plan;
    QCOMPARE(pane.count(), 1);
    QCOMPARE(pane.Picture(Plan), nullptr);
    QCOMPARE(pane.Pictures(), (std::vector<CQxView*>{graph}));
    QCOMPARE(pane.CurrentPicture(), graph);
    // Its command is free for another.
    QVERIFY(pane.AddPicture(new CTestPicture(Qt::red), QStringLiteral("plan"), Plan));
}

// The .moc file is included after this because a class with Q_OBJECT stands in a .cpp file.
QX_DIALOG_TEST_MAIN(PicturePaneTest)
#include "picture_pane_test.moc"
