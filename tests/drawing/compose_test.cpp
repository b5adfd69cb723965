// Placing a drawing on a page (the fitted view, the corners, zoom, what is left out) and
// writing it as SVG.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <set>

#include "drawing/drawing.h"
#include "drawing/svg.h"

namespace {

using namespace qx::drawing;

Drawing WorldSquare() {
    Drawing d;
    d.world = {0, 0, 100, 50}; // x from 0 to 100, y from 0 to 50
    d.hasWorld = true;
    d.items.emplace_back(Line{{}, "pipe-1", "pipe", {{0, 0}, {100, 50}}, {{10, 20, 30}, 3}});
    Mark m;
    m.id = "node-7";
    m.at = {100, 50};
    m.size = 10;
    d.items.emplace_back(m);
    return d;
}

} // namespace

TEST(Compose, TheFittedViewCentresTheWorldInsideTheMargins) {
    Drawing d = WorldSquare();
    d.margins = {10, 20, 30, 40};
    // Free area 160 x 40 for a world of 100 x 50: the height decides, 0.8 units per metre.
    const View v = FitView(d, 200, 100);
    EXPECT_DOUBLE_EQ(v.scale, 0.8);
    const Point lowLeft = v.Map({0, 0}), highRight = v.Map({100, 50});
    EXPECT_DOUBLE_EQ(lowLeft.y, 60);   // the world's bottom on the free area's bottom
    EXPECT_DOUBLE_EQ(highRight.y, 20); // y grows upwards
    EXPECT_DOUBLE_EQ((lowLeft.x + highRight.x) / 2, 10 + 160 / 2.0);
    // Zooming about a page point keeps the world point under it.
    View z = v;
    const Point under = z.Unmap({123, 45});
    z.ZoomAbout({123, 45}, 3);
    EXPECT_DOUBLE_EQ(z.scale, 2.4);
    const Point back = z.Map(under);
    EXPECT_NEAR(back.x, 123, 1e-9);
    EXPECT_NEAR(back.y, 45, 1e-9);
}

TEST(Compose, PageItemsStandAtTheirCornersAndWorldItemsFollowTheView) {
    Drawing d = WorldSquare();
    Label corner{{Space::Page, Corner::BottomRight}, {-10, -5}};
    corner.text = "x";
    d.items.emplace_back(corner);
    const View v = FitView(d, 400, 300);
    const Scene s = Compose(d, 400, 300, v);
    ASSERT_EQ(s.items.size(), 3u);
    const Line& line = std::get<Line>(s.items[0]);
    EXPECT_EQ(line.points[0], v.Map({0, 0}));
    EXPECT_EQ(std::get<Mark>(s.items[1]).at, v.Map({100, 50}));
    EXPECT_EQ(std::get<Label>(s.items[2]).at, (Point{390, 295}));
    for (const Item& item : s.items)
        std::visit([](const auto& i) { EXPECT_EQ(i.place.space, Space::Page); }, item);
}

TEST(Compose, LeavesOutWhatLiesOffThePageAndOptionalLabelsThatCollide) {
    Drawing d = WorldSquare();
    // Zoomed far into the lower left corner: the mark at the upper right is off the page.
    View v;
    v.scale = 50;
    v.offsetX = 0;
    v.offsetY = 300;
    Scene s = Compose(d, 400, 300, v);
    ASSERT_EQ(s.items.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<Line>(s.items[0]));

    // Three optional labels: the second covers the first and goes; the third, apart, stays.
    // A label over a mark goes too; a label that must stay stays whatever it covers, and no
    // optional label covers it.
    Drawing labels;
    for (const Point at : {Point{50, 50}, Point{55, 52}, Point{200, 50}, Point{300, 100}}) {
        Label l{{Space::Page, Corner::TopLeft}, at};
        l.text = "123";
        l.optional = true;
        labels.items.emplace_back(l);
    }
    Mark m{{Space::Page, Corner::TopLeft}};
    m.at = {310, 96};
    m.size = 8;
    labels.items.emplace_back(m);
    Label fixed{{Space::Page, Corner::TopLeft}, {52, 80}};
    fixed.text = "must";
    labels.items.emplace_back(fixed);
    s = Compose(labels, 400, 300, View());
    std::vector<Point> kept;
    for (const Item& item : s.items)
        if (const Label* l = std::get_if<Label>(&item))
            kept.push_back(l->at);
    EXPECT_EQ(kept, (std::vector<Point>{{50, 50}, {200, 50}, {52, 80}}));
    // The fixed label moved onto the first: that one goes, the fixed one stays.
    std::get<Label>(labels.items.back()).at = {52, 50};
    s = Compose(labels, 400, 300, View());
    kept.clear();
    for (const Item& item : s.items)
        if (const Label* l = std::get_if<Label>(&item))
            kept.push_back(l->at);
    EXPECT_EQ(kept, (std::vector<Point>{{200, 50}, {52, 50}}));
}

// The labels of a scene that stand where the drawing put them or at one of their spots.
std::vector<Box> LabelBoxes(const Scene& s) {
    std::vector<Box> boxes;
    for (const Item& item : s.items)
        if (const Label* l = std::get_if<Label>(&item))
            boxes.push_back(LabelBox(*l, l->at));
    return boxes;
}

TEST(Compose, ALabelTakesItsFirstFreeSpotAndKeepsOffLinesKeptClear) {
    Drawing d;
    Mark m{{Space::Page, Corner::TopLeft}};
    m.at = {100, 100};
    m.size = 8;
    d.items.emplace_back(m);
    // A line kept clear running right from the mark, one not kept clear running left.
    d.items.emplace_back(
        Line{{Space::Page, Corner::TopLeft}, "", "", {{100, 100}, {300, 100}}, {kBlack, 2}, true});
    d.items.emplace_back(
        Line{{Space::Page, Corner::TopLeft}, "", "", {{100, 100}, {0, 100}}, {kBlack, 2}, false});
    Label l{{Space::Page, Corner::TopLeft}, {100, 100}};
    l.text = "42";
    l.optional = true;
    l.spots = SpotsAround(4);
    // Its own place over the mark: taken. The first spot (right of the mark) lies on the
    // line kept clear; the second, left, only crosses the other line: there it stands.
    const Scene s = Compose(d, 400, 300, View());
    const std::vector<Box> none = LabelBoxes(s);
    EXPECT_TRUE(none.empty());
    d.items.emplace_back(l);
    const std::vector<Box> boxes = LabelBoxes(Compose(d, 400, 300, View()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LE(boxes[0].right, 100 - 4);
    EXPECT_LT(boxes[0].top, 100);
    EXPECT_GT(boxes[0].bottom, 100);
    // Boxed in on every side (a mark in each place): left out.
    for (const LabelSpot& spot : SpotsAround(4)) {
        Mark blocker = m;
        blocker.at = {100 + spot.dx * 2.5, 100 + spot.dy * 2.5};
        blocker.size = 14;
        d.items.emplace_back(blocker);
    }
    EXPECT_TRUE(LabelBoxes(Compose(d, 400, 300, View())).empty());
}

TEST(Compose, ACoveringAreaHidesTheWorldAndTheInsetTakesAFreeCorner) {
    Drawing d = WorldSquare(); // the mark at world (100, 50)
    Area band{{Space::Page, Corner::TopLeft}, {{0, 0}, {400, 0}, {400, 40}, {0, 40}}, kWhite};
    band.covers = true;
    d.items.emplace_back(band);
    Inset inset;
    Label text{{Space::Page, Corner::TopLeft}, {5, 5}};
    text.text = "legend";
    inset.items.emplace_back(text);
    inset.width = 80;
    inset.height = 60;
    inset.gaps = {10, 50, 10, 10};
    inset.corners = {Corner::TopRight, Corner::BottomRight, Corner::BottomLeft};
    d.inset = inset;
    // The world's mark under the band: left out; the inset at its first corner, its items
    // moved there and painted last.
    View v;
    v.offsetX = 260;
    v.offsetY = 70; // the mark at (360, 20)
    const Scene s = Compose(d, 400, 300, v);
    for (const Item& item : s.items)
        EXPECT_FALSE(std::holds_alternative<Mark>(item));
    EXPECT_EQ(std::get<Label>(s.items.back()).at, (Point{400 - 10 - 80 + 5, 50 + 5}));
    // The mark below the band, where the inset would stand at the top right: shown, and the
    // inset goes to the bottom right.
    v.offsetY = 130; // the mark at (360, 80)
    const Scene t = Compose(d, 400, 300, v);
    int marks = 0;
    for (const Item& item : t.items)
        marks += std::holds_alternative<Mark>(item);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(std::get<Label>(t.items.back()).at, (Point{400 - 10 - 80 + 5, 300 - 10 - 60 + 5}));
}

TEST(Compose, ATurnedLabelsBoxIsTurnedToo) {
    Label l{{Space::Page, Corner::TopLeft}, {50, 100}};
    l.text = "Υψόμετρο (m)";
    l.size = 11;
    l.halign = HAlign::Centre;
    l.valign = VAlign::Middle;
    const Box flat = LabelBox(l, l.at);
    l.angle = 90;
    const Box turned = LabelBox(l, l.at);
    EXPECT_NEAR(turned.Width(), flat.Height(), 1e-9);
    EXPECT_NEAR(turned.Height(), flat.Width(), 1e-9);
    EXPECT_NEAR((turned.top + turned.bottom) / 2, 100, 1e-9);
}

TEST(Compose, HitTestFindsMarksBeforeLinesWithinReach) {
    const Drawing d = WorldSquare();
    const View v = FitView(d, 400, 300);
    const Scene s = Compose(d, 400, 300, v);
    EXPECT_EQ(HitTest(s, v.Map({100, 50}), 2), "node-7");
    const Point middle = v.Map({50, 25});
    EXPECT_EQ(HitTest(s, middle, 2), "pipe-1");
    EXPECT_EQ(HitTest(s, {middle.x, middle.y + 3}, 2), "pipe-1"); // within half the width + 2
    EXPECT_EQ(HitTest(s, {middle.x, middle.y + 6}, 2), "");
}

TEST(Svg, IsWellFormedWithTheIdsClassesAndNotes) {
    Drawing d = WorldSquare();
    Label title{{Space::Page, Corner::TopLeft}, {5, 5}};
    title.text = "ΚΑΤΟΨΗ <Α & Β>";
    title.angle = 90;
    d.items.emplace_back(title);
    d.title = "ΚΑΤΟΨΗ";
    const Scene s = Compose(d, 400, 300, FitView(d, 400, 300));
    const std::string svg = WriteSvg(s, {{"node-7", "Κόμβος 7\nΕδαφος 3 & 4"}});
    QXmlStreamReader xml(QString::fromStdString(svg));
    std::set<QString> ids;
    QStringList texts;
    QString root;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root.isEmpty())
            root = xml.name().toString();
        const QString id = xml.attributes().value(QStringLiteral("id")).toString();
        if (!id.isEmpty()) {
            EXPECT_TRUE(ids.insert(id).second) << id.toStdString();
        }
        if (xml.name() == QStringLiteral("polyline")) {
            EXPECT_EQ(xml.attributes().value(QStringLiteral("class")), QStringLiteral("pipe"));
        }
        if (xml.name() == QStringLiteral("text") || xml.name() == QStringLiteral("title"))
            texts << xml.readElementText();
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(root, QStringLiteral("svg"));
    EXPECT_EQ(ids, (std::set<QString>{QStringLiteral("pipe-1"), QStringLiteral("node-7")}));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("ΚΑΤΟΨΗ <Α & Β>")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Κόμβος 7\nΕδαφος 3 & 4")));
    EXPECT_NE(svg.find("width=\"400\" height=\"300\" viewBox=\"0 0 400 300\""), std::string::npos);
    EXPECT_NE(svg.find("rotate(-90)"), std::string::npos);
}
