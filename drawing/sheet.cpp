/*
 * Builds framed pages for A4 or A3 paper from drawing items, in page units with y growing
 * downwards. LayoutSheet cuts the paper into boxes, and the Add functions append lines, areas and
 * texts to the caller's vector at positions taken from those boxes or from given points. IntoArea
 * moves a composed drawing into the layout's area and clips it there, then SheetScene joins both
 * lists. ChartSheet runs this whole path for a single page. Item order matters, as later items are
 * painted over earlier ones.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/palette.h"
#include "drawing/sheet_parts.h"
#include "drawing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::drawing {

namespace {

// The sheet's parts, mm.
constexpr double kLeftMarginMm = 20, kMarginMm = 10; // filing edge at the left
// The title block and the scale box take 160 mm of the band. The frame of A4 landscape is 267 mm
// wide and leaves 107 mm for a legend, that of A4 portrait is 180 mm and leaves 20 mm.
constexpr double kBandMm = 46, kTitleBlockMm = 105, kScaleBoxMm = 55;
constexpr double kPadMm = 3;
constexpr double kChartPadMm = 4; // between a chart and the frame
constexpr double kLabelColumnMm = 30;
constexpr double kFieldLabelSize = 7.5, kFieldSize = 9.5, kSmallSize = 8;

double Mm(double mm) {
    return mm * kPxPerMm;
}

Area PageArea(std::vector<Point> points, Colour fill, Pen outline = {kBlack, 0}) {
    return Area{{Space::Page, Corner::TopLeft}, std::move(points), fill, outline};
}

std::vector<Point> Rectangle(const Box& b) {
    return {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
}

// An Area's polygon closes itself, but a line does not: without the repeated first corner the
// frame would lack its left side.
std::vector<Point> Closed(const Box& b) {
    std::vector<Point> points = Rectangle(b);
    points.push_back(points.front());
    return points;
}

// The text cut to a width, with "..." where it was cut.
std::string Fitted(const std::string& text, double size, double width) {
    if (TextWidth(text, size) <= width)
        return text;
    std::string cut = text;
    // The dots are measured along with the text, since they need room too. If no character fits,
    // the result is "..." alone, even where that is wider than the width.
    while (!cut.empty() && TextWidth(cut + "...", size) > width) {
        cut.pop_back();
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0u) == 0x80u)
            cut.pop_back(); // a whole character at a time
        if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0u)
            cut.pop_back();
    }
    return cut + "...";
}

std::string DateText(std::time_t date) {
    std::tm tm{};
    // UTC keeps the day independent of the machine's time zone. Months count from 0 and years from
    // 1900, so date 0 gives 01/01/1970.
    gmtime_r(&date, &tm);
    return FormatC("%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
}

// The largest value of the series 1, 2, 5 x 10^n not above most.
double SeriesBelow(double most) {
    // most must be above 0 for the logarithm. For 37 the decade is 10: 50 is too large, 20 fits.
    // The 1e-9 below keeps 49.99999999999, a 50 lost to rounding, from falling to 20.
    const double decade = std::pow(10.0, std::floor(std::log10(most)));
    for (const double f : {5.0, 2.0, 1.0})
        if (f * decade <= most * (1 + 1e-9))
            return f * decade;
    return decade;
}

// The part of a polygon inside a box (Sutherland and Hodgman's clipping, edge by edge).
std::vector<Point> ClipPolygon(std::vector<Point> points, const Box& box) {
    // Cuts along one side of the box and leaves the result in points for the next cut. Each edge
    // runs from a to b, and the first one starts at the last point. An edge coming in adds its
    // crossing and b, one going out its crossing, one wholly inside b, one wholly outside nothing.
    // An empty polygon skips the loop, so the modulo never sees a size of 0.
    const auto cut = [&points](auto inside, auto meet) {
        std::vector<Point> out;
        for (size_t i = 0; i < points.size(); ++i) {
            const Point a = points[(i + points.size() - 1) % points.size()], b = points[i];
            if (inside(b)) {
                if (!inside(a))
                    out.push_back(meet(a, b));
                out.push_back(b);
            } else if (inside(a)) {
                out.push_back(meet(a, b));
            }
        }
        points = std::move(out);
    };
    const auto atX = [](double x) {
        return [x](Point a, Point b) {
            // The divisor cannot be 0, because meet is called just for edges with one end on each
            // side of the cut. From x 0 to 10 cut at 4, y moves 4/10 of the way.
            return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
        };
    };
    const auto atY = [](double y) {
        return [y](Point a, Point b) {
            return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
        };
    };
    cut([&](Point p) { return p.x >= box.left; }, atX(box.left));
    cut([&](Point p) { return p.x <= box.right; }, atX(box.right));
    cut([&](Point p) { return p.y >= box.top; }, atY(box.top));
    cut([&](Point p) { return p.y <= box.bottom; }, atY(box.bottom));
    return points;
}

// The tolerance of 1e-6 keeps items that touch the edge from being dropped through rounding.
bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - 1e-6 && inner.right <= outer.right + 1e-6 &&
           inner.top >= outer.top - 1e-6 && inner.bottom <= outer.bottom + 1e-6;
}

void AddTitleRows(const Box& block, const std::vector<std::pair<int, std::string>>& rows,
                  std::vector<Item>& items) {
    // rows must not be empty, as its size is the divisor. Eight rows in a block of 46 mm get 5.75
    // mm each.
    const double step = block.Height() / static_cast<double>(rows.size());
    const double valueLeft = block.left + Mm(kLabelColumnMm);
    items.emplace_back(
        PageLine({{valueLeft - Mm(kPadMm), block.top}, {valueLeft - Mm(kPadMm), block.bottom}},
                 {kBlack, 0.75}));
    for (size_t i = 0; i < rows.size(); ++i) {
        const double top = block.top + step * static_cast<double>(i);
        if (i > 0)
            items.emplace_back(PageLine({{block.left, top}, {block.right, top}}, {kBlack, 0.5}));
        const double middle = top + step / 2;
        items.emplace_back(SheetText({block.left + Mm(kPadMm), middle}, Say(rows[i].first),
                                     kFieldLabelSize, HAlign::Left, VAlign::Middle));
        const bool title = rows[i].first == IDS_SHEET_DRAWING;
        items.emplace_back(
            SheetText({valueLeft, middle},
                      Fitted(rows[i].second, kFieldSize, block.right - valueLeft - Mm(kPadMm)),
                      kFieldSize, HAlign::Left, VAlign::Middle, title));
    }
}

} // namespace

Label SheetText(Point at, const std::string& text, double size, HAlign h, VAlign v, bool bold) {
    Label l = PageText(at, text, size, h, v, kBlack);
    l.bold = bold;
    return l;
}

std::optional<Paper> PaperNamed(const std::string& name) {
    if (name == "A4" || name == "a4")
        return Paper::A4;
    if (name == "A3" || name == "a3")
        return Paper::A3;
    return std::nullopt;
}

std::time_t SheetDate() {
    // An empty variable is skipped, as strtoll would read it as 0 and date the sheet 1970.
    // Trailing text, as in "12x", or a negative number falls back to the present time.
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (*end == '\0' && seconds >= 0)
            return static_cast<std::time_t>(seconds);
    }
    return std::time(nullptr);
}

double RoundUp125(double least) {
    // The negated comparison catches NaN along with zero and negative values, none of which has a
    // usable logarithm.
    if (!(least > 0) || !std::isfinite(least))
        return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(least)));
    // 340 has the decade 100 and gives 500, while 600 passes the loop and gives 1000. The 1e-9
    // lets 200.0000001 stay at 200 instead of jumping to 500.
    for (const double f : {1.0, 2.0, 5.0})
        if (f * decade >= least * (1 - 1e-9))
            return f * decade;
    return 10 * decade;
}

double SeriesScale(double least) {
    return least > 1 ? RoundUp125(least) : 1;
}

int TileCount(double length, double room, double overlap) {
    // Without this case a length no longer than the overlap would give 0 sheets or fewer.
    if (length <= room)
        return 1;
    // Each sheet after the first adds room - overlap, so room must be the larger. Length 500 with
    // room 200 and overlap 10 gives 490 / 190 = 2.58, hence 3 sheets, which reach 580.
    return static_cast<int>(std::ceil((length - overlap) / (room - overlap)));
}

Box Shrunk(const Box& b, double by) {
    return {b.left + by, b.top + by, b.right - by, b.bottom - by};
}

std::string ScaleText(double scale) {
    return FormatC("1:%.0f", scale);
}

// The parameters are unnamed because the band is equally high on each paper: 46 mm less 3 mm above
// and below leaves 40 mm.
double LegendRoom(Paper, bool) {
    return Mm(kBandMm - 2 * kPadMm);
}

SheetLayout LayoutSheet(Paper paper, bool landscape, double legendWidth, double legendHeight) {
    const double shortSide = paper == Paper::A4 ? 210 : 297;
    const double longSide = paper == Paper::A4 ? 297 : 420;
    SheetLayout s;
    s.width = Mm(landscape ? longSide : shortSide);
    s.height = Mm(landscape ? shortSide : longSide);
    s.frame = {Mm(kLeftMarginMm), Mm(kMarginMm), s.width - Mm(kMarginMm), s.height - Mm(kMarginMm)};
    s.band = {s.frame.left, s.frame.bottom - Mm(kBandMm), s.frame.right, s.frame.bottom};
    s.titleBlock = {s.band.right - Mm(kTitleBlockMm), s.band.top, s.band.right, s.band.bottom};
    s.scale = {s.titleBlock.left - Mm(kScaleBoxMm), s.band.top, s.titleBlock.left, s.band.bottom};
    s.legend = {s.band.left, s.band.top, s.scale.left, s.band.bottom};
    // On A4 portrait a legend wider than 14 mm comes here. The scale box and the title block were
    // already placed from the band's old top and stay 46 mm high. The band alone grows upwards,
    // and the legend takes the new strip above them. The area is set after this because it ends at
    // the band's final top.
    if (legendWidth > s.legend.Width() - 2 * Mm(kPadMm)) {
        // Too wide beside the title block: a row of its own above it.
        s.band.top -= legendHeight + 2 * Mm(kPadMm);
        s.legend = {s.band.left, s.band.top, s.band.right, s.scale.top};
    }
    s.area = {s.frame.left, s.frame.top, s.frame.right, s.band.top};
    return s;
}

void AddFrameAndTitle(const SheetLayout& s, const NetworkDesign& d, const SheetOptions& options,
                      const TitleFields& fields, std::vector<Item>& items) {
    items.emplace_back(PageArea(Rectangle(s.band), kWhite));
    items.emplace_back(PageLine(Closed(s.frame), {kBlack, 1.5}));
    items.emplace_back(
        PageLine({{s.band.left, s.band.top}, {s.band.right, s.band.top}}, {kBlack, 1}));
    items.emplace_back(
        PageLine({{s.scale.left, s.scale.top}, {s.scale.left, s.scale.bottom}}, {kBlack, 0.75}));
    // Holds when LayoutSheet gave the legend its own row, whose bottom meets the scale box's top.
    // Beside the title block the legend's bottom lies 46 mm lower.
    if (s.legend.bottom <= s.scale.top + 1)
        items.emplace_back(
            PageLine({{s.band.left, s.scale.top}, {s.band.right, s.scale.top}}, {kBlack, 0.75}));
    items.emplace_back(
        PageLine({{s.titleBlock.left, s.titleBlock.top}, {s.titleBlock.left, s.titleBlock.bottom}},
                 {kBlack, 1}));
    const std::string none = "-";
    AddTitleRows(s.titleBlock,
                 {{IDS_SHEET_STUDY, options.study},
                  {IDS_SHEET_DESCRIPTION, options.description},
                  {IDS_SHEET_DRAWING, fields.drawing},
                  {IDS_SHEET_ELEVATION, d.sized ? FormatC("%.2f m", d.elevation) : none},
                  {IDS_SHEET_COST, d.sized ? Cp1253ToUtf8(Commas(d.cost)) + " Euro" : none},
                  {IDS_SHEET_SCALE, fields.scale},
                  {IDS_SHEET_DATE, DateText(options.date)},
                  {IDS_SHEET_NUMBER, SayF(IDS_SHEET_OF, fields.sheet, fields.sheets)}},
                 items);
}

void AddScaleBar(const Box& box, double scale, std::vector<Item>& items) {
    const double room = box.Width() - 2 * Mm(kPadMm) - Mm(12);
    // Page units become millimetres on paper, then on the ground, then metres. A box of 55 mm has
    // 37 mm free: at 1:500 that is 18.5 m, rounded down to 10 m, so the bar is 20 mm long in four
    // parts of 5 mm. scale must be above 0.
    const double metres = SeriesBelow(room / kPxPerMm * scale / 1000);
    const double length = metres * 1000 / scale * kPxPerMm;
    const double left = box.left + Mm(kPadMm) + Mm(4), base = box.bottom - Mm(9);
    const double high = Mm(1.8);
    for (int i = 0; i < 4; ++i) {
        const double a = left + length * i / 4, b = left + length * (i + 1) / 4;
        items.emplace_back(PageArea({{a, base - high}, {b, base - high}, {b, base}, {a, base}},
                                    i % 2 == 0 ? kBlack : kWhite, {kBlack, 0.75}));
    }
    items.emplace_back(
        SheetText({left, base + Mm(1)}, "0", kSmallSize, HAlign::Centre, VAlign::Top));
    items.emplace_back(SheetText({left + length, base + Mm(1)},
                                 FormatC(metres >= 1 ? "%.0f m" : "%.1f m", metres), kSmallSize,
                                 HAlign::Centre, VAlign::Top));
    items.emplace_back(SheetText({left, base - high - Mm(1.5)}, ScaleText(scale), kFieldSize,
                                 HAlign::Left, VAlign::Bottom, true));
}

void AddNorthArrow(const Box& box, std::vector<Item>& items) {
    const double x = box.right - Mm(kPadMm + 4), top = box.top + Mm(kPadMm + 5);
    const double tall = Mm(12), half = Mm(3);
    items.emplace_back(PageArea({{x, top}, {x + half, top + tall}, {x, top + tall * 0.75}}, kWhite,
                                {kBlack, 0.75}));
    items.emplace_back(PageArea({{x, top}, {x, top + tall * 0.75}, {x - half, top + tall}}, kBlack,
                                {kBlack, 0.75}));
    items.emplace_back(SheetText({x, top - Mm(0.8)}, Say(IDS_SHEET_NORTH), kFieldSize,
                                 HAlign::Centre, VAlign::Bottom, true));
}

void AddSheetKey(const Box& box, int columns, int rows, const std::vector<int>& numbers,
                 int current, std::vector<Item>& items) {
    if (columns * rows <= 1)
        return;
    const double left = box.left + Mm(kPadMm), top = box.top + Mm(kPadMm) + Mm(4);
    // The 20 mm taken off keep the grid at least 17 mm from the right edge, clear of the north
    // arrow, which spans 4 to 10 mm from it.
    const double room = box.Width() - Mm(2 * kPadMm + 14);
    const double cell = std::min({Mm(7), room / columns, Mm(22) / rows});
    items.emplace_back(SheetText({left, top - Mm(1)}, Say(IDS_SHEET_KEY), kFieldLabelSize,
                                 HAlign::Left, VAlign::Bottom));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // numbers must hold columns * rows entries, row by row: with 3 columns, row 1 and
            // column 2 read entry 5.
            const int number = numbers[static_cast<size_t>(r * columns + c)];
            const Box b{left + c * cell, top + r * cell, left + (c + 1) * cell,
                        top + (r + 1) * cell};
            items.emplace_back(
                PageArea(Rectangle(b), number == current ? kGrid : kWhite, {kBlack, 0.5}));
            if (cell >= Mm(3) && number > 0)
                items.emplace_back(SheetText({(b.left + b.right) / 2, (b.top + b.bottom) / 2},
                                             std::to_string(number), std::min(7.0, cell * 0.6),
                                             HAlign::Centre, VAlign::Middle));
        }
}

void AddInsetAt(const Inset& inset, Point topLeft, std::vector<Item>& items) {
    // item is a copy, since TranslateItem changes it in place and the inset must stay as it is.
    for (Item item : inset.items) {
        TranslateItem(item, topLeft);
        items.push_back(std::move(item));
    }
}

void AddMatchLine(Point a, Point b, int sheet, std::vector<Item>& items) {
    items.emplace_back(PageLine({a, b}, {kBlack, 1, true}));
    const bool upright = std::fabs(b.x - a.x) < std::fabs(b.y - a.y);
    Label l = SheetText({(a.x + b.x) / 2, (a.y + b.y) / 2}, SayF(IDS_SHEET_MATCH, sheet),
                        kSmallSize, HAlign::Centre, VAlign::Bottom);
    l.dy = upright ? 0 : -Mm(0.8);
    l.dx = upright ? -Mm(0.8) : 0;
    if (upright)
        l.angle = 90;
    l.colour = kText;
    items.emplace_back(l);
}

std::vector<Item> IntoArea(const Scene& drawn, const Box& area) {
    std::vector<Item> items = drawn.items;
    // Moving comes before clipping because area is in page coordinates, while the drawn scene
    // starts at its own corner.
    for (Item& item : items)
        TranslateItem(item, {area.left, area.top});
    return ClippedTo(std::move(items), area);
}

std::vector<Item> ClippedTo(std::vector<Item> items, const Box& area) {
    std::vector<Item> out;
    out.reserve(items.size());
    for (Item& item : items) {
        if (const Line* l = std::get_if<Line>(&item)) {
            // A line that leaves the box and returns can yield several pieces, each with the pen,
            // id and style of the whole.
            for (std::vector<Point>& part : ClipPolyline(l->points, area)) {
                Line piece = *l;
                piece.points = std::move(part);
                out.emplace_back(std::move(piece));
            }
        } else if (Area* a = std::get_if<Area>(&item)) {
            a->points = ClipPolygon(a->points, area);
            if (a->points.size() >= 3)
                out.push_back(std::move(item));
        } else if (const Mark* m = std::get_if<Mark>(&item)) {
            // Half of the outline's width lies outside the shape: size 8 with an outline of 1
            // reaches 4.5 from the centre.
            const double h = m->size / 2 + m->outline.width / 2;
            if (Inside({m->at.x - h, m->at.y - h, m->at.x + h, m->at.y + h}, area))
                out.push_back(std::move(item));
        } else if (const Label* t = std::get_if<Label>(&item)) {
            if (Inside(LabelBox(*t, t->at), area))
                out.push_back(std::move(item));
        }
    }
    return out;
}

Sheets ChartSheet(const NetworkDesign& design, const std::string& title,
                  const std::function<Drawing(double, double)>& draw, const SheetOptions& options) {
    Sheets out;
    out.paper = options.paper.value_or(Paper::A4);
    const SheetLayout layout = LayoutSheet(out.paper, true, 0, 0);
    out.width = layout.width;
    out.height = layout.height;
    out.frame = layout.frame;
    // On A4 landscape the layout's area is 267 x 144 mm, which leaves 259 x 136 mm here. draw and
    // Compose both get this same size.
    out.area = Shrunk(layout.area, kChartPadMm * kPxPerMm);
    const Drawing chart = draw(out.area.Width(), out.area.Height());
    std::vector<Item> sheet;
    AddFrameAndTitle(layout, design, options, {title, Say(IDS_SHEET_NO_SCALE), 1, 1}, sheet);
    out.pages.push_back(SheetScene(
        chart.title, layout,
        IntoArea(Compose(chart, out.area.Width(), out.area.Height(), View()), out.area), sheet));
    return out;
}

Scene SheetScene(const std::string& title, const SheetLayout& layout, std::vector<Item> drawing,
                 const std::vector<Item>& sheet) {
    Drawing page;
    page.title = title;
    page.width = layout.width;
    page.height = layout.height;
    page.items = sheet;
    Scene scene = Compose(page, layout.width, layout.height, View());
    // The drawing goes before the sheet's items, so that the band's white ground and the border
    // are painted over it. The composed scene keeps its other fields and gets the joined list as
    // its items.
    drawing.insert(drawing.end(), std::make_move_iterator(scene.items.begin()),
                   std::make_move_iterator(scene.items.end()));
    scene.items = std::move(drawing);
    return scene;
}

} // namespace qx::drawing
