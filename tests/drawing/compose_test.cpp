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

TEST(Compose, APageTooNarrowForTheLegendsBesideTheWorldHasItUnderThem) {
    Drawing d = WorldSquare();
    d.margins = {10, 20, 300, 10};          // the legends right of the world
    d.narrowMargins = Box{10, 120, 10, 10}; // the legends above it
    // Wide: free area 690 x 570 for 100 x 50, the width decides.
    const View wide = FitView(d, 1000, 600);
    EXPECT_DOUBLE_EQ(wide.scale, 6.9);
    EXPECT_DOUBLE_EQ((wide.Map({0, 0}).x + wide.Map({100, 50}).x) / 2, 10 + 690 / 2.0);
    // Narrow: the usual margins would leave 90 of 400; under the legends 380 x 470 is left.
    const View narrow = FitView(d, 400, 600);
    EXPECT_DOUBLE_EQ(narrow.scale, 3.8);
    EXPECT_GE(narrow.Map({0, 50}).y, 120);
    EXPECT_DOUBLE_EQ(narrow.Map({0, 0}).x, 10);
    // Without narrow margins a narrow page keeps the usual ones.
    d.narrowMargins.reset();
    EXPECT_DOUBLE_EQ(FitView(d, 400, 600).scale, 0.9);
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
    // A label over a mark goes too; a label that must stay stays whatever it covers.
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
    Label fixed{{Space::Page, Corner::TopLeft}, {52, 50}};
    fixed.text = "must";
    labels.items.emplace_back(fixed);
    s = Compose(labels, 400, 300, View());
    std::vector<Point> kept;
    for (const Item& item : s.items)
        if (const Label* l = std::get_if<Label>(&item))
            kept.push_back(l->at);
    EXPECT_EQ(kept, (std::vector<Point>{{50, 50}, {200, 50}, {52, 50}}));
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
