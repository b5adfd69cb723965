// The drawing sheets: the scale series, the paper and its orientation, everything inside the
// border, the legend outside the drawing, the scale bar as long as its scale says, and a
// drawing larger than a sheet at the user's scale over as many sheets as it needs.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/sheet.h"
#include "exchange/epanet.h"
#include "tests/drawing/drawing_fixture.h"
#include "text/c_locale.h"

namespace {

using namespace qx::drawing;

TEST(SheetScale, TheSeriesOneTwoFive) {
    const std::pair<double, double> cases[] = {{0.3, 1},   {1, 1},       {1.01, 2},    {2, 2},
                                               {2.5, 5},   {7, 10},      {10, 10},     {180, 200},
                                               {201, 500}, {4999, 5000}, {5001, 10000}};
    for (const auto& [least, scale] : cases)
        EXPECT_EQ(SeriesScale(least), scale) << least;
}

TEST(SheetDate, FixedBySourceDateEpoch) {
    ::setenv("SOURCE_DATE_EPOCH", "86400", 1);
    EXPECT_EQ(SheetDate(), 86400);
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_GT(SheetDate(), 86400);
}

// Every point an item covers on its page.
Box ItemBox(const Item& item) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const auto add = [&b](Point p, double pad) {
        b = {std::min(b.left, p.x - pad), std::min(b.top, p.y - pad), std::max(b.right, p.x + pad),
             std::max(b.bottom, p.y + pad)};
    };
    if (const Line* l = std::get_if<Line>(&item))
        for (const Point& p : l->points)
            add(p, 0);
    if (const Area* a = std::get_if<Area>(&item))
        for (const Point& p : a->points)
            add(p, 0);
    if (const Mark* m = std::get_if<Mark>(&item))
        add(m->at, m->size / 2);
    if (const Label* t = std::get_if<Label>(&item)) {
        const Box l = LabelBox(*t, t->at);
        add({l.left, l.top}, 0);
        add({l.right, l.bottom}, 0);
    }
    return b;
}

bool Within(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - 0.01 && inner.right <= outer.right + 0.01 &&
           inner.top >= outer.top - 0.01 && inner.bottom <= outer.bottom + 0.01;
}

// The sheets' common promises: the paper's size, every item inside the border.
void ExpectSheets(const Sheets& s, Paper paper, bool landscape) {
    ASSERT_FALSE(s.pages.empty());
    EXPECT_EQ(s.paper, paper);
    EXPECT_EQ(s.landscape, landscape);
    const double shortSide = (paper == Paper::A4 ? 210 : 297) * kPxPerMm;
    const double longSide = (paper == Paper::A4 ? 297 : 420) * kPxPerMm;
    EXPECT_NEAR(s.width, landscape ? longSide : shortSide, 1e-6);
    EXPECT_NEAR(s.height, landscape ? shortSide : longSide, 1e-6);
    for (size_t n = 0; n < s.pages.size(); ++n)
        for (const Item& item : s.pages[n].items) {
            const Box b = ItemBox(item);
            EXPECT_TRUE(Within(b, s.frame)) << "sheet " << n + 1 << ": an item at " << b.left << ","
                                            << b.top << " - " << b.right << "," << b.bottom;
        }
}

// The scale bar: its four boxes end to end, and the length written under its right end (m).
struct ScaleBar {
    double length = 0; // page units
    double metres = 0;
};

ScaleBar ReadScaleBar(const Scene& scene) {
    double left = INFINITY, right = -INFINITY;
    int boxes = 0;
    for (const Item& item : scene.items)
        if (const Area* a = std::get_if<Area>(&item);
            a && a->points.size() == 4 && a->outline.width > 0 &&
            std::fabs(a->points[2].y - a->points[0].y - 1.8 * kPxPerMm) < 0.01) {
            left = std::min(left, a->points[0].x);
            right = std::max(right, a->points[1].x);
            ++boxes;
        }
    ScaleBar bar;
    if (boxes != 4)
        return bar;
    bar.length = right - left;
    for (const Item& item : scene.items)
        if (const Label* t = std::get_if<Label>(&item);
            t && t->halign == HAlign::Centre && std::fabs(t->at.x - right) < 0.01)
            bar.metres = std::atof(t->text.c_str());
    return bar;
}

struct Imported {
    Imported() {
        qx::exchange::ImportOptions options;
        options.cataloguePath = std::string(QX_EXAMPLES) + "/catalogue.csv";
        options.minPressure = 25;
        qx::exchange::ImportReport report;
        std::string error;
        study = folder / "b.qx";
        EXPECT_TRUE(qx::exchange::ImportStudy(std::string(QX_EXAMPLES) + "/branch.inp", options,
                                              study, report, error))
            << error;
        EXPECT_TRUE(s.Open(study) && s.doc.m_bDataOK);
        EXPECT_EQ(s.doc.RunSizing(s.doc.MinimumTankElevation() + 1), 1);
        EXPECT_TRUE(ReadDesign(s.doc, design, error)) << error;
        geometry = StudyGeometry(design, study);
    }
    qx::test::TempFolder folder;
    std::string study;
    qx::test::TestStudy s;
    NetworkDesign design;
    PlanGeometry geometry;
};

TEST(PlanSheet, AtCoordinatesOnA3AtTheLargestScaleThatFits) {
    Imported b;
    ASSERT_TRUE(b.geometry.fromCoordinates);
    SheetOptions options;
    options.study = "b.qx";
    const Sheets s = PlanSheets(b.design, b.geometry, options);
    // The branch is wider than tall: A3 landscape, one sheet.
    ExpectSheets(s, Paper::A3, true);
    ASSERT_EQ(s.pages.size(), 1u);
    // The largest scale of the series that fits: the next larger one does not.
    const Box w = GeometryExtent(b.geometry);
    const auto fits = [&](double n) {
        const double k = 1000 / n * kPxPerMm;
        return w.Width() * k <= s.area.Width() && w.Height() * k <= s.area.Height();
    };
    EXPECT_TRUE(fits(s.scale));
    EXPECT_FALSE(fits(SeriesScale(s.scale / 2.6))); // the next of the series
    // The bar is as long as its label says at that scale.
    const ScaleBar bar = ReadScaleBar(s.pages[0]);
    ASSERT_GT(bar.metres, 0);
    EXPECT_NEAR(bar.length, bar.metres * 1000 / s.scale * kPxPerMm, 0.01);
    // The nodes at the scale: two nodes as far apart on the sheet as in the world at 1:N.
    Point first{}, last{};
    for (const Item& item : s.pages[0].items)
        if (const Mark* m = std::get_if<Mark>(&item)) {
            if (m->id == NodeId(1))
                first = m->at;
            if (m->id == NodeId(13))
                last = m->at;
        }
    const Point a = b.geometry.nodes[0],
                z = b.geometry.nodes[static_cast<size_t>(b.design.Place(13))];
    const double k = 1000 / s.scale * kPxPerMm;
    EXPECT_NEAR(last.x - first.x, (z.x - a.x) * k, 0.01);
    EXPECT_NEAR(first.y - last.y, (z.y - a.y) * k, 0.01); // north up
    // The legend stands outside the drawing's area.
    for (const Item& item : s.pages[0].items)
        if (const Label* t = std::get_if<Label>(&item); t && t->text == "Διάμετροι (mm)") {
            EXPECT_FALSE(LabelBox(*t, t->at).Intersects(s.area));
        }
}

TEST(PlanSheet, AtTheUsersScaleOverAsManySheetsAsItNeeds) {
    Imported b;
    SheetOptions options;
    options.paper = Paper::A4;
    options.scale = 2000;
    const Sheets s = PlanSheets(b.design, b.geometry, options);
    ExpectSheets(s, Paper::A4, true);
    // By hand: the drawing's width and height at 1:2000 over the area less the overlap.
    const Box w = GeometryExtent(b.geometry);
    const double k = 1000 / 2000.0 * kPxPerMm, overlap = 10 * kPxPerMm;
    const auto count = [&](double length, double room) {
        return length <= room ? 1
                              : static_cast<int>(std::ceil((length - overlap) / (room - overlap)));
    };
    const size_t grid = static_cast<size_t>(count(w.Width() * k, s.area.Width()) *
                                            count(w.Height() * k, s.area.Height()));
    EXPECT_GT(grid, 2u);
    // A place of the grid the network does not reach gets no sheet; every other one does.
    EXPECT_GT(s.pages.size(), 1u);
    EXPECT_LT(s.pages.size(), grid);
    // Every node on some sheet, every sheet with some of the network; match lines to sheets
    // that are there.
    for (const DesignNode& n : b.design.nodes) {
        bool found = false;
        for (const Scene& page : s.pages)
            for (const Item& item : page.items)
                if (const Mark* m = std::get_if<Mark>(&item); m && m->id == NodeId(n.number))
                    found = true;
        EXPECT_TRUE(found) << n.number;
    }
    size_t matches = 0;
    for (const Scene& page : s.pages) {
        bool network = false;
        for (const Item& item : page.items) {
            const Line* l = std::get_if<Line>(&item);
            network |= l && l->id.rfind("pipe-", 0) == 0;
            if (const Label* t = std::get_if<Label>(&item);
                t && t->text.rfind("Συνέχεια στο φύλλο ", 0) == 0) {
                const int to =
                    std::atoi(t->text.c_str() + std::string("Συνέχεια στο φύλλο ").size());
                EXPECT_TRUE(to >= 1 && to <= static_cast<int>(s.pages.size())) << t->text;
                ++matches;
            }
        }
        EXPECT_TRUE(network);
    }
    EXPECT_GE(matches, 2 * (s.pages.size() - 1));
}

TEST(PlanSheet, FeetAtTheScaleOfTheirMetresDegreesWithout) {
    Imported b;
    // The same network in feet: the same scale, the same sheet.
    PlanGeometry feet = b.geometry;
    for (Point& p : feet.nodes)
        p = {p.x / 0.3048, p.y / 0.3048};
    feet.metresPerUnit = 0.3048;
    const Sheets inMetres = PlanSheets(b.design, b.geometry, SheetOptions());
    const Sheets inFeet = PlanSheets(b.design, feet, SheetOptions());
    EXPECT_EQ(inFeet.scale, inMetres.scale);
    ASSERT_EQ(inFeet.pages.size(), 1u);
    EXPECT_NEAR(ReadScaleBar(inFeet.pages[0]).length, ReadScaleBar(inMetres.pages[0]).length, 1e-6);
    // Degrees: at the coordinates, fitted, without a scale bar or a north arrow.
    PlanGeometry degrees = b.geometry;
    degrees.metresPerUnit = 0;
    const Sheets fitted = PlanSheets(b.design, degrees, SheetOptions());
    ExpectSheets(fitted, Paper::A3, true);
    EXPECT_EQ(fitted.scale, 0);
    EXPECT_EQ(ReadScaleBar(fitted.pages[0]).length, 0);
    for (const Item& item : fitted.pages[0].items)
        if (const Label* t = std::get_if<Label>(&item)) {
            EXPECT_NE(t->text, "Β") << "a north arrow";
        }
}

TEST(PlanSheet, TheAutomaticDrawingOnA4WithoutAScale) {
    qx::test::SizedSample s;
    ASSERT_TRUE(s.opened && s.sized);
    const NetworkDesign d = s.Design();
    const Sheets sheets = PlanSheets(d, PlanGeometry(), SheetOptions());
    ExpectSheets(sheets, Paper::A4, true);
    EXPECT_EQ(sheets.pages.size(), 1u);
    EXPECT_EQ(sheets.scale, 0);
    EXPECT_EQ(ReadScaleBar(sheets.pages[0]).length, 0);
}

TEST(ProfileSheet, TrueScalesAndTheBand) {
    Imported b;
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(b.design, 11, p, error)) << error;
    const Sheets one = ProfileSheets(b.design, p, SheetOptions());
    ExpectSheets(one, Paper::A4, true);
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_GE(one.scale, one.verticalScale);
    // Every point's distance written in the band, and the scales on the sheet.
    size_t distances = 0;
    bool scales = false;
    for (const Item& item : one.pages[0].items)
        if (const Label* t = std::get_if<Label>(&item)) {
            for (const ProfilePoint& q : p.points)
                distances += t->angle == 90 && t->text == qx::FormatC("%.2f", q.distance);
            scales |= t->text.find(qx::FormatC("1:%.0f, ", one.scale)) != std::string::npos &&
                      t->text.find(qx::FormatC("1:%.0f", one.verticalScale)) != std::string::npos;
        }
    EXPECT_EQ(distances, p.points.size());
    EXPECT_TRUE(scales);
    // A node with an own ID shows it beside its number in the band.
    NetworkDesign named = b.design;
    named.nodes[static_cast<size_t>(named.Place(10))].id = "Hydrant_B";
    bool own = false;
    const Sheets withIds = ProfileSheets(named, p, SheetOptions());
    for (const Item& item : withIds.pages[0].items)
        if (const Label* t = std::get_if<Label>(&item))
            own |= t->angle == 90 && t->text == "10 (Hydrant_B)";
    EXPECT_TRUE(own);
    // At 1:500 the profile goes on over several sheets: its length over the graph's width
    // less the overlap, with room for the marks at its ends.
    SheetOptions options;
    options.scale = 500;
    const Sheets tiled = ProfileSheets(b.design, p, options);
    ExpectSheets(tiled, Paper::A4, true);
    const double graph = tiled.area.Width() - 36 * kPxPerMm, overlap = 10 * kPxPerMm;
    const double length = p.points.back().distance * 1000 / 500 * kPxPerMm + 12 * kPxPerMm;
    EXPECT_EQ(tiled.pages.size(),
              static_cast<size_t>(std::ceil((length - overlap) / (graph - overlap))));
}

} // namespace
