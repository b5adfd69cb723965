#include "drawing/profile.h"

#include <algorithm>
#include <cmath>

#include "drawing/caption.h"
#include "drawing/node_marks.h"
#include "drawing/page_items.h"
#include "drawing/palette.h"
#include "drawing/plan.h"
#include "drawing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::drawing {

namespace {

constexpr double kPad = kCaptionPad;
constexpr double kTickSize = 10, kAxisTitleSize = 11, kNodeLabelSize = 10;
// The least room between the frame and the marks at its ends, so that the tank's square and
// the last node stand inside it.
constexpr double kInset = kTankSize / 2 + 4;

// Value to page on the plot rectangle; the distances run from the left edge to the right one
// less the inset at each end.
struct Frame {
    double left, top, right, bottom;
    double xmax, ymin, ymax;
    Point Map(double x, double y) const {
        return {left + kInset + x / xmax * (right - left - 2 * kInset),
                bottom - (y - ymin) / (ymax - ymin) * (bottom - top)};
    }
};

// Where the tank's mark stands: at its elevation after a sizing; before, at the highest
// minimum pressure level along the path, the least the tank must reach.
double TankLevel(const Profile& p) {
    if (p.sized)
        return p.points.front().gradeLine;
    double level = -INFINITY;
    for (const ProfilePoint& q : p.points)
        if (q.hasLevels)
            level = std::max(level, q.minLevel);
    return level;
}

// The level a point's mark stands at.
double MarkLevel(const Profile& p, const ProfilePoint& q) {
    if (q.place == 0)
        return TankLevel(p);
    return p.sized ? q.gradeLine : q.hasLevels ? q.ground : TankLevel(p);
}

// The value range of the plot: every level shown, with room above and below for the marks
// over a plot of the given height.
void Ranges(const Profile& p, double plotHeight, Frame& f) {
    double lo = INFINITY, hi = -INFINITY;
    for (const ProfilePoint& q : p.points) {
        const double marked = MarkLevel(p, q);
        if (std::isfinite(marked)) {
            lo = std::min(lo, marked);
            hi = std::max(hi, marked);
        }
        if (q.hasLevels) {
            lo = std::min({lo, q.ground, q.minLevel});
            hi = std::max({hi, q.ground, q.minLevel});
        }
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        lo = 0;
        hi = 1;
    }
    // kInset page units at each end, whatever the range: room = inset * (range + 2 room) /
    // height.
    const double range = std::max(hi - lo, 1e-6);
    const double share = std::min(0.4, kInset / std::max(plotHeight, 1.0));
    const double room = std::max({1.0, range * 0.06, share * range / (1 - 2 * share)});
    f.ymin = lo - room;
    f.ymax = hi + room;
    f.xmax = p.points.empty() ? 1 : std::max(p.points.back().distance, 1e-6);
}

struct Tick {
    double value;
    std::string text;
};

std::vector<Tick> LevelTicks(const Frame& f) {
    std::vector<Tick> ticks;
    const double step = NiceStep(f.ymax - f.ymin, f.bottom - f.top, 45);
    for (double y = std::ceil(f.ymin / step) * step; y <= f.ymax; y += step)
        ticks.push_back({y, TickText(y, step)});
    return ticks;
}

// The grid, the ticks' values and the axes' titles: the levels' values right of the level
// axis's title, the distances' under the frame, none past the page's edges.
void AddAxes(const Frame& f, double width, double height, std::vector<Item>& items) {
    for (const Tick& t : LevelTicks(f)) {
        const double py = f.Map(0, t.value).y;
        items.emplace_back(PageLine({{f.left, py}, {f.right, py}}, {kGrid, 1}));
        items.emplace_back(
            PageText({f.left - 6, py}, t.text, kTickSize, HAlign::Right, VAlign::Middle));
    }
    const double xstep = NiceStep(f.xmax, f.right - f.left - 2 * kInset, 90);
    for (double x = 0; x <= f.xmax + 1e-9; x += xstep) {
        const double px = f.Map(x, 0).x;
        items.emplace_back(PageLine({{px, f.top}, {px, f.bottom}}, {kGrid, 1}));
        Label tick = PageText({px, f.bottom + 5}, TickText(x, xstep), kTickSize, HAlign::Centre,
                              VAlign::Top);
        if (px + TextWidth(tick.text, kTickSize) / 2 > width - 2)
            tick.halign = HAlign::Right;
        items.emplace_back(tick);
    }
    items.emplace_back(PlotBorder(f.left, f.top, f.right, f.bottom));
    Label ytitle =
        PageText({kPad / 2 + kAxisTitleSize / 2, (f.top + f.bottom) / 2},
                 Say(IDS_PROFILE_ELEVATION), kAxisTitleSize, HAlign::Centre, VAlign::Middle);
    ytitle.angle = 90;
    items.emplace_back(ytitle);
    items.emplace_back(PageText({(f.left + f.right) / 2, height - 6}, Say(IDS_PROFILE_DISTANCE),
                                kAxisTitleSize, HAlign::Centre, VAlign::Bottom));
}

// The ground as a band down to the plot's bottom, its line, the minimum pressure level.
void AddLevels(const Profile& p, const Frame& f, std::vector<Item>& items) {
    std::vector<Point> ground, minimum;
    for (const ProfilePoint& q : p.points)
        if (q.hasLevels) {
            ground.push_back(f.Map(q.distance, q.ground));
            minimum.push_back(f.Map(q.distance, q.minLevel));
        }
    if (ground.size() < 2)
        return;
    std::vector<Point> band = ground;
    band.push_back({ground.back().x, f.bottom});
    band.push_back({ground.front().x, f.bottom});
    items.emplace_back(Area{{Space::Page, Corner::TopLeft}, band, kGroundFill});
    items.emplace_back(PageLine(ground, {kGround, 2}, {}, true));
    items.emplace_back(PageLine(minimum, {kMinimumLevel, 1.5, true}, {}, true));
}

// A label along a stretch from a to b, level: at its middle above the line, else below it,
// else at a third or two thirds of the way, as far from the line as its slope asks.
Label AlongStretch(Point a, Point b, const std::string& text, double size, Colour colour) {
    const double w = TextWidth(text, size);
    const double slope = b.x > a.x ? std::fabs(b.y - a.y) / (b.x - a.x) : 0;
    const double clear = w / 2 * slope + 4;
    Label l = PageText({(a.x + b.x) / 2, (a.y + b.y) / 2}, text, size, HAlign::Centre,
                       VAlign::Bottom, colour);
    l.dy = -clear;
    l.optional = true;
    l.spots.push_back({0, clear, HAlign::Centre, VAlign::Top});
    for (const double t : {1.0 / 3, 2.0 / 3}) {
        const double dx = (t - 0.5) * (b.x - a.x), dy = (t - 0.5) * (b.y - a.y);
        l.spots.push_back({dx, dy - clear, HAlign::Centre, VAlign::Bottom});
        l.spots.push_back({dx, dy + clear, HAlign::Centre, VAlign::Top});
    }
    return l;
}

// Every stretch of the grade line, under the id of its pipe (part), and its diameter along it.
void AddGradeLine(const NetworkDesign& d, const Profile& p, const Frame& f,
                  std::vector<Item>& items, std::vector<Item>& labels) {
    const int c = static_cast<int>(d.catalogue.size());
    for (const ProfileStretch& s : p.stretches) {
        const ProfilePoint& a = p.points[s.from];
        const ProfilePoint& b = p.points[s.to];
        const Point pa = f.Map(a.distance, a.gradeLine), pb = f.Map(b.distance, b.gradeLine);
        const int row = d.pipes[static_cast<size_t>(s.pipe)].row;
        items.emplace_back(
            PageLine({pa, pb}, {kGradeLine, 2.5}, PipeId(row, s.part, s.parts), true));
        // The diameter's colour in a strip along the bottom of the plot, as in the plan.
        if (s.diameterIndex >= 0) {
            const Colour colour = DiameterColour(s.diameterIndex, c);
            items.emplace_back(Area{
                {Space::Page, Corner::TopLeft},
                {{pa.x, f.bottom - 7}, {pb.x, f.bottom - 7}, {pb.x, f.bottom}, {pa.x, f.bottom}},
                colour});
        }
        const std::string text =
            SayF(IDS_PROFILE_DIAMETER, d.PipeName(s.diameterIndex, s.diameter).c_str());
        if (TextWidth(text, kTickSize) + 6 < pb.x - pa.x)
            labels.emplace_back(AlongStretch(pa, pb, text, kTickSize, kGradeLine));
    }
}

// The nodes: a thin line from the ground up to the grade line, the mark and the number; the
// points where the diameter changes.
void AddNodes(const NetworkDesign& d, const Profile& p, const Frame& f, std::vector<Item>& items,
              std::vector<Item>& labels) {
    const double top = MarginTop(d);
    for (const ProfilePoint& q : p.points) {
        const double level = MarkLevel(p, q);
        const Point at = f.Map(q.distance, std::isfinite(level) ? level : f.ymin);
        if (q.node == 0) {
            Mark split{{Space::Page, Corner::TopLeft}};
            split.at = at;
            split.size = 7;
            split.fill = kWhite;
            split.outline = {kGradeLine, 1.5};
            split.style = "split";
            items.emplace_back(split);
            continue;
        }
        if (q.hasLevels)
            items.emplace_back(
                PageLine({f.Map(q.distance, q.ground), at}, {kFaintText, 0.75, true}, {}, true));
        Mark m = NodeMark(d, static_cast<size_t>(q.place), at, top);
        m.place = {Space::Page, Corner::TopLeft};
        items.emplace_back(m);
        if (q.place == 0)
            continue; // the tank, at the start, needs no number
        // Above the mark where that is free, else beside or under it.
        std::vector<LabelSpot> spots = SpotsAround(m.size / 2 + m.outline.width / 2);
        std::rotate(spots.begin(), spots.begin() + 6, spots.end()); // above, below, the others
        Label l = PageText(at, d.nodes[static_cast<size_t>(q.place)].Label(), kNodeLabelSize,
                           spots[0].halign, spots[0].valign);
        l.dx = spots[0].dx;
        l.dy = spots[0].dy;
        l.spots.assign(spots.begin() + 1, spots.end());
        l.optional = true;
        labels.emplace_back(l);
    }
}

// The caption and the key under it, in rows as wide as the page allows; the key's bottom.
double AddCaptionAndKey(const NetworkDesign& d, const Profile& p, double width,
                        std::vector<Item>& items) {
    const std::string subtitle =
        p.sized ? SayF(IDS_PLAN_SIZED, p.elevation, Cp1253ToUtf8(Commas(d.cost)).c_str())
                : Say(IDS_PROFILE_UNSIZED);
    const double captionBottom =
        AddCaption(SayF(IDS_PROFILE_TITLE, p.node), {subtitle}, width, items);
    // The key under the caption, a new row where the next entry would pass the page's edge.
    double x = kPad;
    double y = captionBottom + 12;
    const auto key = [&](const std::string& text, auto&& swatch) {
        const double wide = 30 + TextWidth(text, 11);
        if (x > kPad && x + wide > width - kPad) {
            x = kPad;
            y += 20;
        }
        swatch(x, y);
        items.emplace_back(PageText({x + 30, y}, text, 11, HAlign::Left, VAlign::Middle));
        x += 30 + TextWidth(text, 11) + 18;
    };
    key(Say(IDS_PROFILE_GROUND), [&](double sx, double sy) {
        items.emplace_back(PageLine({{sx, sy}, {sx + 24, sy}}, {kGround, 2}));
    });
    key(Say(IDS_PROFILE_MIN_LEVEL), [&](double sx, double sy) {
        items.emplace_back(PageLine({{sx, sy}, {sx + 24, sy}}, {kMinimumLevel, 1.5, true}));
    });
    if (!p.sized)
        return y + 10;
    key(Say(IDS_PROFILE_GRADE_LINE), [&](double sx, double sy) {
        items.emplace_back(PageLine({{sx, sy}, {sx + 24, sy}}, {kGradeLine, 2.5}));
    });
    key(Say(IDS_PROFILE_SPLIT), [&](double sx, double sy) {
        Mark split{{Space::Page, Corner::TopLeft}};
        split.at = {sx + 12, sy};
        split.size = 7;
        split.fill = kWhite;
        split.outline = {kGradeLine, 1.5};
        items.emplace_back(split);
    });
    return y + 10;
}

} // namespace

// A round step for ticks about every spacing page units over a range.
double NiceStep(double range, double pageLength, double spacing) {
    const double rough = range / std::max(1.0, pageLength / spacing);
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double f : {1.0, 2.0, 2.5, 5.0})
        if (rough <= f * decade)
            return f * decade;
    return 10 * decade;
}

std::string TickText(double v, double step) {
    return FormatC(step >= 1 ? "%.0f" : step >= 0.1 ? "%.1f" : "%.2f", std::fabs(v) < 1e-9 ? 0 : v);
}

Label PageText(Point at, const std::string& text, double size, HAlign h, VAlign v, Colour colour) {
    Label l{{Space::Page, Corner::TopLeft}, at};
    l.text = text;
    l.size = size;
    l.halign = h;
    l.valign = v;
    l.colour = colour;
    return l;
}

Line PageLine(std::vector<Point> points, Pen pen, std::string id, bool keepClear) {
    return Line{
        {Space::Page, Corner::TopLeft}, std::move(id), {}, std::move(points), pen, keepClear};
}

Line PlotBorder(double left, double top, double right, double bottom) {
    return PageLine({{left, top}, {left, bottom}, {right, bottom}, {right, top}, {left, top}},
                    {kFaintText, 1});
}

bool BuildProfile(const NetworkDesign& d, int32_t node, Profile& profile, std::string& error) {
    profile = Profile();
    const std::vector<int> path = d.PathTo(node);
    if (path.size() < 2) {
        error = node == 1 ? "node 1 is the tank: choose a node downstream of it"
                          : FormatC("node %d is not in the network", node);
        return false;
    }
    Profile& p = profile;
    p.node = node;
    p.sized = d.sized;
    p.elevation = d.elevation;
    p.points.push_back({0, d.nodes[0].number, 0, false, 0, 0, d.nodes[0].head});
    for (size_t i = 1; i < path.size(); ++i) {
        const DesignNode& u = d.nodes[static_cast<size_t>(path[i - 1])];
        const DesignNode& v = d.nodes[static_cast<size_t>(path[i])];
        const DesignPipe& pipe = d.pipes[static_cast<size_t>(v.upstreamPipe)];
        // The parts in the direction of the flow, from u to v.
        const bool forward = pipe.first == path[i - 1];
        std::vector<DesignPart> parts = pipe.parts;
        if (!forward)
            std::reverse(parts.begin(), parts.end());
        const int n = static_cast<int>(parts.size());
        size_t from = p.points.size() - 1;
        double distance = u.distance, head = p.points.back().gradeLine;
        for (int j = 0; j + 1 < n; ++j) {
            const DesignPart& part = parts[static_cast<size_t>(j)];
            distance += part.length;
            head -= part.unitLoss * part.length;
            ProfilePoint change{distance, 0, -1, false, 0, 0, head};
            if (u.known && v.known && pipe.length > 0) {
                const double t = (distance - u.distance) / pipe.length;
                change.hasLevels = true;
                change.ground = u.ground + (v.ground - u.ground) * t;
                change.minLevel = u.minLevel + (v.minLevel - u.minLevel) * t;
            }
            p.points.push_back(change);
            p.stretches.push_back({from, p.points.size() - 1, v.upstreamPipe,
                                   forward ? j : n - 1 - j, n, part.diameterIndex, part.diameter});
            from = p.points.size() - 1;
        }
        p.points.push_back({v.distance, v.number, path[i], v.known, v.ground, v.minLevel, v.head});
        const DesignPart last = n > 0 ? parts.back() : DesignPart();
        p.stretches.push_back({from, p.points.size() - 1, v.upstreamPipe,
                               n > 0 ? (forward ? n - 1 : 0) : 0, std::max(n, 1),
                               last.diameterIndex, last.diameter});
    }
    p.points.front().place = 0;
    return true;
}

int32_t DefaultProfileNode(const NetworkDesign& d) {
    int best = -1;
    for (const bool bindingOnly : {true, false}) {
        for (size_t i = 1; i < d.nodes.size(); ++i) {
            const DesignNode& n = d.nodes[i];
            if ((bindingOnly && !(d.sized && n.binding)) ||
                (best >= 0 && n.distance <= d.nodes[static_cast<size_t>(best)].distance))
                continue;
            best = static_cast<int>(i);
        }
        if (best >= 0)
            break;
    }
    return best < 0 ? 0 : d.nodes[static_cast<size_t>(best)].number;
}

namespace {

std::string Rows(const Profile& p, char separator) {
    const std::string sep(1, separator);
    std::string out = "distance_m" + sep + "node" + sep + "ground_m" + sep + "min_level_m" + sep +
                      "grade_line_m\n";
    for (const ProfilePoint& q : p.points) {
        out += FormatC("%.3f", q.distance) + sep;
        if (q.node != 0)
            out += std::to_string(q.node);
        out += sep;
        if (q.hasLevels)
            out += FormatC("%.3f", q.ground) + sep + FormatC("%.3f", q.minLevel);
        else
            out += sep;
        out += sep;
        if (p.sized)
            out += FormatC("%.3f", q.gradeLine);
        out += '\n';
    }
    return out;
}

} // namespace

std::string ProfileCsv(const Profile& profile) {
    return Rows(profile, ',');
}

std::string ProfileTable(const Profile& profile) {
    return Rows(profile, '\t');
}

Drawing ProfileDrawing(const NetworkDesign& design, const Profile& profile, double width,
                       double height) {
    Drawing drawing;
    drawing.title = SayF(IDS_PROFILE_TITLE, profile.node);
    drawing.width = width;
    drawing.height = height;
    if (profile.points.size() < 2)
        return drawing;
    // The caption goes on top of everything, but its rows decide where the frame starts.
    std::vector<Item> caption;
    const double keyBottom = AddCaptionAndKey(design, profile, width, caption);
    Frame f{0, std::max(84.0, keyBottom + 20), width - 24, height - 48, 1, 0, 1};
    if (f.bottom - f.top < 40)
        return drawing;
    Ranges(profile, f.bottom - f.top, f);
    // The frame starts right of the level axis's title and the widest of its values.
    double widest = 0;
    for (const Tick& t : LevelTicks(f))
        widest = std::max(widest, TextWidth(t.text, kTickSize));
    f.left = kPad / 2 + kAxisTitleSize * 1.4 + 6 + widest + 6;
    if (f.right - f.left < 40 + 2 * kInset)
        return drawing;
    std::vector<Item>& items = drawing.items;
    std::vector<Item> labels;
    AddAxes(f, width, height, items);
    AddLevels(profile, f, items);
    if (profile.sized)
        AddGradeLine(design, profile, f, items, labels);
    AddNodes(design, profile, f, items, labels);
    items.insert(items.end(), labels.begin(), labels.end());
    items.insert(items.end(), caption.begin(), caption.end());
    return drawing;
}

} // namespace qx::drawing
