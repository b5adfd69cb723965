// The profile's sheets, as the field draws a profile: the graph of the levels over a datum at
// a horizontal scale 1:N and a vertical one 1:M (both written on the sheet), and under it the
// band: each point's node number, distance, ground, minimum and grade-line levels written up
// its line, each stretch's diameter and length. A profile longer than a sheet at the scale the
// user chose goes on over more sheets.
#include <algorithm>
#include <cmath>

#include "drawing/legend.h"
#include "drawing/node_marks.h"
#include "drawing/palette.h"
#include "drawing/sheet_parts.h"
#include "drawing/texts.h"
#include "text/c_locale.h"

namespace qx::drawing {

namespace {

constexpr double kRowTitlesMm = 36; // the band's titles and the levels' values
// Used three times with the same meaning: taken off twice to find the scale, added twice to find
// the number of sheets, and once to place distance 0, so those sums must change together.
constexpr double kEndRoomMm = 6;    // room at the graph's ends for the tank's and last marks
constexpr double kHeadRoomMm = 14;  // above the highest level, for the numbers
constexpr double kScalesLineMm = 7; // the line of the scales over the graph
constexpr double kBandText = 7, kTitleText = 8;

enum class BandRow : uint8_t { Node, Distance, Ground, Minimum, GradeLine, Pipe };
struct RowSpec {
    BandRow row;
    int title;
    double heightMm;
};
// The order here is the order on paper, from the graph downwards. BandHeight and AddBand both walk
// this table, so a new row needs its height here and a case in AddBand's switch.
constexpr RowSpec kRows[] = {
    {BandRow::Node, IDS_BAND_NODE, 14},
    {BandRow::Distance, IDS_BAND_DISTANCE, 13},
    {BandRow::Ground, IDS_BAND_GROUND, 13},
    {BandRow::Minimum, IDS_BAND_MINIMUM, 13},
    {BandRow::GradeLine, IDS_BAND_GRADE_LINE, 13},
    {BandRow::Pipe, IDS_BAND_PIPE, 8},
};

double Mm(double mm) {
    return mm * kPxPerMm;
}

// The rows add up to 14 + 4 * 13 + 8 = 74 mm. ProfileSheets takes this off the graph's height, so
// a taller row makes the graph lower.
double BandHeight() {
    double mm = 0;
    for (const RowSpec& r : kRows)
        mm += r.heightMm;
    return Mm(mm);
}

// Distance and level to the page for one sheet.
struct Graph {
    Box box{};        // the graph's frame
    // Moves left from sheet to sheet, so on later sheets it lies outside the frame and the points
    // of earlier sheets map to the left of it.
    double x0 = 0;    // page x of distance 0 on this sheet
    double sx = 0;    // page units per metre along
    double sy = 0;    // page units per metre up
    double datum = 0; // the level at the frame's bottom
    // The page's y grows downwards, so a level above the datum is taken off the frame's bottom.
    // There is no clipping here; callers get points outside the frame as they are.
    Point Map(double distance, double level) const {
        return {x0 + sx * distance, box.bottom - sy * (level - datum)};
    }
};

// The lowest and highest level the graph shows.
std::pair<double, double> LevelRange(const Profile& p) {
    // The infinities stay in place when no point has a level and the profile is not sized; the
    // test on lo below catches that case.
    double lo = INFINITY, hi = -INFINITY;
    for (const ProfilePoint& q : p.points) {
        if (q.hasLevels) {
            lo = std::min({lo, q.ground, q.minLevel});
            hi = std::max({hi, q.ground, q.minLevel});
        }
        // Once sized, the grade line counts at points without ground levels too, such as the tank.
        if (p.sized) {
            lo = std::min(lo, q.gradeLine);
            hi = std::max(hi, q.gradeLine);
        }
    }
    if (!std::isfinite(lo))
        return {0, 1};
    // A flat profile still gets a range of 1 m, which keeps the vertical scale in ProfileSheets
    // from being worked out of a zero height.
    return {lo, std::max(hi, lo + 1)};
}

double LevelAt(const Profile& p, const ProfilePoint& q) {
    // The height of a node's mark: on the grade line after a sizing, on the minimum level before
    // it. A point without levels, such as the tank, then goes to the top of the range so that it
    // still has a place.
    if (p.sized)
        return q.gradeLine;
    return q.hasLevels ? q.minLevel : LevelRange(p).second;
}

// The grid of levels, their values left of the frame, the datum under them.
void AddLevelGrid(const Graph& g, std::vector<Item>& graph, std::vector<Item>& sheet) {
    // The levels that 8 mm on paper cover, rounded to a step, so that the values beside the lines
    // do not run into each other. At 1:200, 8 mm is 1.6 m before the rounding.
    const double step = RoundUp125(Mm(8) / g.sy);
    const double top = g.datum + g.box.Height() / g.sy;
    // Starts at the first multiple of the step on or above the datum: with a step of 2 and a datum
    // of 103, at 104. The small allowance keeps a line that falls on the frame's top despite
    // rounding in the sums.
    for (double z = std::ceil(g.datum / step) * step; z <= top + 1e-9; z += step) {
        const double y = g.Map(0, z).y;
        graph.emplace_back(PageLine({{g.box.left, y}, {g.box.right, y}}, {kGrid, 0.75}));
        // The values go to sheet and not to graph, because they stand left of the frame and the
        // clipping of graph would remove them.
        sheet.emplace_back(SheetText({g.box.left - Mm(1.5), y},
                                     FormatC(step >= 1 ? "%.0f" : "%.1f", z), kBandText,
                                     HAlign::Right, VAlign::Middle));
    }
    sheet.emplace_back(SheetText({g.box.left - Mm(kRowTitlesMm) + Mm(1.5), g.box.bottom - Mm(1)},
                                 SayF(IDS_SHEET_DATUM, g.datum), kBandText, HAlign::Left,
                                 VAlign::Bottom));
}

// The ground's band and line, the minimum level, the grade line by stretch, the nodes' lines,
// marks and numbers.
void AddGraph(const NetworkDesign& d, const Profile& p, const Graph& g, std::vector<Item>& items) {
    // Points without levels are passed over, so the ground and minimum lines run straight between
    // the neighbours that have them.
    std::vector<Point> ground, minimum;
    for (const ProfilePoint& q : p.points)
        if (q.hasLevels) {
            ground.push_back(g.Map(q.distance, q.ground));
            minimum.push_back(g.Map(q.distance, q.minLevel));
        }
    if (ground.size() >= 2) {
        std::vector<Point> band = ground;
        // Closes the ground line into an area, down to the frame's bottom under the last point and
        // back under the first.
        band.push_back({ground.back().x, g.box.bottom});
        band.push_back({ground.front().x, g.box.bottom});
        items.emplace_back(Area{{Space::Page, Corner::TopLeft}, band, kGroundFill});
        items.emplace_back(PageLine(ground, {kGround, 1.5}));
        items.emplace_back(PageLine(minimum, {kMinimumLevel, 1.2, true}));
    }
    if (p.sized)
        for (const ProfileStretch& s : p.stretches) {
            const ProfilePoint& a = p.points[s.from];
            const ProfilePoint& b = p.points[s.to];
            // Each stretch is its own line so that it can carry the ID of its pipe part; s.pipe
            // must be a valid index into the design's pipes.
            items.emplace_back(PageLine(
                {g.Map(a.distance, a.gradeLine), g.Map(b.distance, b.gradeLine)}, {kGradeLine, 2},
                PipeId(d.pipes[static_cast<size_t>(s.pipe)].row, s.part, s.parts)));
        }
    const double top = MarginTop(d);
    for (const ProfilePoint& q : p.points) {
        const Point at = g.Map(q.distance, LevelAt(p, q));
        if (q.hasLevels && q.node != 0)
            items.emplace_back(PageLine({{at.x, g.box.bottom}, at}, {kFaintText, 0.5, true}));
        // A change of diameter has place -1, which would index far outside the nodes, so this test
        // has to come before NodeMark.
        if (q.node == 0)
            continue;
        Mark m = NodeMark(d, static_cast<size_t>(q.place), at, top);
        // The mark's position is in page units from the top left corner, like the lines around it,
        // so its place is set to match.
        m.place = {Space::Page, Corner::TopLeft};
        items.emplace_back(m);
        items.emplace_back(SheetText({at.x, at.y - m.size / 2 - Mm(1)}, std::to_string(q.node),
                                     kBandText, HAlign::Centre, VAlign::Bottom));
    }
}

// One value written up its point's line in a band row.
void AddValue(double x, double rowBottom, const std::string& text, std::vector<Item>& items) {
    Label value =
        SheetText({x, rowBottom - Mm(1.2)}, text, kBandText, HAlign::Left, VAlign::Middle);
    // With the text turned, the left alignment fixes its start 1.2 mm above the row's bottom and
    // the middle alignment centres it on the point's line.
    value.angle = 90;
    items.emplace_back(value);
}

std::string Level(double v) {
    return FormatC("%.2f", v);
}

// The band under the graph: its rows' lines and titles, every point's values (a node's number
// with its own ID), each stretch's pipe. Values of points off this sheet are left out.
void AddBand(const NetworkDesign& d, const Profile& p, const Graph& g, const Box& band,
             std::vector<Item>& items) {
    const double left = band.left;
    double top = band.top;
    for (const RowSpec& spec : kRows) {
        const double bottom = top + Mm(spec.heightMm);
        items.emplace_back(PageLine({{left, bottom}, {band.right, bottom}}, {kBlack, 0.5}));
        items.emplace_back(SheetText({left + Mm(1.5), (top + bottom) / 2}, Say(spec.title),
                                     kTitleText, HAlign::Left, VAlign::Middle));
        for (size_t i = 0; i < p.points.size(); ++i) {
            const ProfilePoint& q = p.points[i];
            // Only x is used here; the level passed to Map does not matter.
            const double x = g.Map(q.distance, 0).x;
            // The band is not clipped, so points outside the frame are dropped here. Half a page
            // unit of tolerance keeps a point on the edge, and a point in the overlap appears on
            // both sheets.
            if (x < g.box.left - 0.5 || x > g.box.right + 0.5)
                continue;
            // The pipe row draws its own black dividers in the switch, at changes of diameter as
            // well as at nodes.
            if (spec.row != BandRow::Pipe)
                items.emplace_back(PageLine({{x, top}, {x, bottom}}, {kFaintText, 0.5}));
            std::string value;
            switch (spec.row) {
            case BandRow::Node:
                value = q.node != 0 ? d.nodes[static_cast<size_t>(q.place)].Label() : std::string();
                break;
            case BandRow::Distance:
                value = Level(q.distance);
                break;
            case BandRow::Ground:
                value = q.hasLevels ? Level(q.ground) : std::string();
                break;
            case BandRow::Minimum:
                value = q.hasLevels ? Level(q.minLevel) : std::string();
                break;
            case BandRow::GradeLine:
                value = p.sized ? Level(q.gradeLine) : std::string();
                break;
            case BandRow::Pipe:
                items.emplace_back(PageLine({{x, top}, {x, bottom}}, {kBlack, 0.5}));
                break;
            }
            if (!value.empty())
                AddValue(x, bottom, value, items);
        }
        if (spec.row == BandRow::Pipe)
            for (const ProfileStretch& s : p.stretches) {
                const ProfilePoint& a = p.points[s.from];
                const ProfilePoint& b = p.points[s.to];
                // Cut to the frame, so the text is centred on the part of the stretch that this
                // sheet shows. For a stretch wholly off the sheet xb falls below xa, and the width
                // test below then rejects both texts.
                const double xa = std::max(g.Map(a.distance, 0).x, g.box.left);
                const double xb = std::min(g.Map(b.distance, 0).x, g.box.right);
                // The length of the whole stretch, even where the sheet shows only part of it.
                const double length = b.distance - a.distance;
                const std::string full =
                    s.diameter > 0
                        ? SayF(IDS_BAND_STRETCH, DiameterText(s.diameter).c_str(), length)
                        : FormatC("%.1f m", length);
                const std::string shortText =
                    s.diameter > 0 ? SayF(IDS_PROFILE_DIAMETER, DiameterText(s.diameter).c_str())
                                   : std::string();
                // The longer text is tried first, then the diameter alone; the first that fits
                // with 1 mm to spare is drawn. If neither fits, or there is no diameter for the
                // short one, the stretch stays blank.
                for (const std::string& text : {full, shortText})
                    if (!text.empty() && TextWidth(text, kBandText) + Mm(1) < xb - xa) {
                        items.emplace_back(SheetText({(xa + xb) / 2, (top + bottom) / 2}, text,
                                                     kBandText, HAlign::Centre, VAlign::Middle));
                        break;
                    }
            }
        top = bottom;
    }
    items.emplace_back(
        PageLine({{g.box.left, band.top}, {g.box.left, band.bottom}}, {kBlack, 0.75}));
}

Inset ProfileLegend(bool sized) {
    Legend legend;
    legend.LineRow({kGround, 1.5}, Say(IDS_PROFILE_GROUND));
    legend.LineRow({kMinimumLevel, 1.2, true}, Say(IDS_PROFILE_MIN_LEVEL));
    if (sized)
        legend.LineRow({kGradeLine, 2}, Say(IDS_PROFILE_GRADE_LINE));
    return legend.Finish();
}

} // namespace

// Fixes the scales and the datum once for all sheets, then draws the whole profile for each sheet
// with distance 0 shifted and keeps what falls in the frame. A profile of fewer than two points
// gives no pages.
Sheets ProfileSheets(const NetworkDesign& design, const Profile& profile,
                     const SheetOptions& options) {
    Sheets out;
    if (profile.points.size() < 2)
        return out;
    out.paper = options.paper.value_or(Paper::A4);
    out.landscape = true;
    const Inset legend = ProfileLegend(profile.sized);
    // The layout is made around the legend's size, so the legend has to be built first.
    const SheetLayout layout = LayoutSheet(out.paper, true, legend.width, legend.height);
    out.width = layout.width;
    out.height = layout.height;
    out.frame = layout.frame;
    const Box area = Shrunk(layout.area, Mm(4));
    out.area = area;

    Graph g;
    g.box = {area.left + Mm(kRowTitlesMm), area.top + Mm(kScalesLineMm), area.right,
             area.bottom - BandHeight()};
    const Box band{area.left, g.box.bottom, area.right, area.bottom};
    // Takes the points to be in order of distance, with the last one the furthest from the tank.
    const double length = profile.points.back().distance;
    const double room = g.box.Width() - 2 * Mm(kEndRoomMm);
    // A scale of 0 or less means none was chosen. Then the length in millimetres is divided by the
    // room in millimetres: 1000 m in 200 mm gives 5000, which goes to SeriesScale.
    out.scale = options.scale > 0 ? options.scale : SeriesScale(length * 1000 / (room / kPxPerMm));
    // Paper millimetres per metre, turned into page units: at 1:1000 a metre is 1 mm.
    g.sx = 1000 / out.scale * kPxPerMm;
    const auto [lo, hi] = LevelRange(profile);
    // Leaves the head room for the numbers above and 3 mm below the lowest level, the same 3 mm
    // that the datum uses.
    const double height = g.box.Height() - Mm(kHeadRoomMm) - Mm(3);
    out.verticalScale = SeriesScale((hi - lo) * 1000 / (height / kPxPerMm));
    g.sy = 1000 / out.verticalScale * kPxPerMm;
    const double datumStep = RoundUp125(Mm(3) / g.sy);
    // The datum lies at least 3 mm below the lowest level, on a multiple of its step. With 3 mm
    // worth 0.3 m, a step of 0.5 m and a lowest level of 101.6 m, 101.3 goes down to 101.0. What
    // the rounding adds below is taken from the head room.
    g.datum = std::floor((lo - Mm(3) / g.sy) / datumStep) * datumStep;

    const double overlap = kSheetOverlapMm * kPxPerMm;
    const int sheets = TileCount(length * g.sx + 2 * Mm(kEndRoomMm), g.box.Width(), overlap);
    const std::string title = SayF(IDS_PROFILE_TITLE, profile.node);
    const std::string scales = SayF(IDS_SHEET_SCALES, out.scale, out.verticalScale);
    for (int n = 0; n < sheets; ++n) {
        // Each sheet moves on by the graph's width less the overlap: with 230 mm and 10 mm, the
        // second sheet starts 220 mm further along.
        g.x0 = g.box.left + Mm(kEndRoomMm) - n * (g.box.Width() - overlap);
        std::vector<Item> graph, sheet;
        AddLevelGrid(g, graph, sheet);
        AddGraph(design, profile, g, graph);
        // The clipping must come before AddBand, which appends to the same list: the band lies
        // under the frame and would be cut away.
        graph = ClippedTo(std::move(graph), g.box);
        AddBand(design, profile, g, band, graph);
        sheet.emplace_back(PageLine({{g.box.left, g.box.top},
                                     {g.box.right, g.box.top},
                                     {g.box.right, g.box.bottom},
                                     {g.box.left, g.box.bottom},
                                     {g.box.left, g.box.top}},
                                    {kBlack, 0.75}));
        sheet.emplace_back(SheetText({g.box.left, area.top + Mm(1)},
                                     Say(IDS_SHEET_SCALE) + ": " + scales, kTitleText, HAlign::Left,
                                     VAlign::Top));
        AddFrameAndTitle(layout, design, options, {title, scales, n + 1, sheets}, sheet);
        AddInsetAt(legend,
                   {layout.legend.left + Mm(4),
                    layout.legend.top + (layout.legend.Height() - legend.height) / 2},
                   sheet);
        AddScaleBar(layout.scale, out.scale, sheet);
        std::vector<int> numbers(static_cast<size_t>(sheets));
        for (int k = 0; k < sheets; ++k)
            numbers[static_cast<size_t>(k)] = k + 1;
        AddSheetKey(layout.scale, sheets, 1, numbers, n + 1, sheet);
        // The line stands where the next sheet's frame begins, and the one below where the
        // previous sheet's frame ends, so the two enclose the shared strip. Sheet numbers count
        // from 1, hence n + 2 for the next and n for the previous.
        if (n + 1 < sheets)
            AddMatchLine({g.box.right - overlap, g.box.top}, {g.box.right - overlap, g.box.bottom},
                         n + 2, sheet);
        if (n > 0)
            AddMatchLine({g.box.left + overlap, g.box.bottom}, {g.box.left + overlap, g.box.top}, n,
                         sheet);
        out.pages.push_back(SheetScene(title, layout, std::move(graph), sheet));
    }
    return out;
}

} // namespace qx::drawing
