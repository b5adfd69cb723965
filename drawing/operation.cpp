/*
 * Turns an operation analysis into two SVG pictures. For the plan, ReliabilityShares gives the
 * design's nodes their shares, PlanDrawing colours the marks by them, and ReliabilityNotes adds
 * the hydrants' figures to the design's notes. For the scatter, PlotFrame settles the value ranges
 * once, and grid, points and reference lines are all placed through that frame's Map, so they
 * agree. Items are appended in painting order, a later one over an earlier one. The network and
 * the analysis are read in step: hydrants[h] of the one belongs to hydrants[h] of the other.
 */
#include "drawing/operation.h"

#include <algorithm>
#include <cmath>

#include "drawing/caption.h"
#include "drawing/page_items.h"
#include "drawing/palette.h"
#include "drawing/texts.h"

namespace qx::drawing {

namespace {

constexpr double kTickSize = 10, kAxisTitleSize = 11, kPointSize = 5;
constexpr Colour kSatisfied{69, 117, 180}, kUnsatisfied{215, 48, 39};

// A count above INT32_MAX becomes INT32_MAX, where a plain cast could turn it negative.
int Count(int64_t n) {
    return static_cast<int>(std::min<int64_t>(n, INT32_MAX));
}

// The plot's rectangle on the page and its value ranges.
struct Frame {
    double left, top, right, bottom;
    double xmax, ymin, ymax;
    // The x range starts at 0, so there is no xmin; y is turned over because page y grows
    // downwards. With ymin 90, ymax 110, top 50 and bottom 450, the value 100 lands at 450 - 0.5 *
    // 400 = 250. The divisions need xmax > 0 and ymax > ymin, which PlotFrame ensures.
    Point Map(double x, double y) const {
        return {left + x / xmax * (right - left),
                bottom - (y - ymin) / (ymax - ymin) * (bottom - top)};
    }
};

Frame PlotFrame(const operation::Network& net, const operation::Analysis& a, double top,
                double width, double height) {
    // Starting from the design flow and the tank's elevation keeps both reference lines inside the
    // plot, even without configurations. A required elevation that is not finite must not widen
    // the range, or no point could be placed; its flow still counts.
    double flow = net.designFlow, lo = net.elevation, hi = net.elevation;
    for (const operation::ConfigurationFigures& c : a.configurations) {
        flow = std::max(flow, c.flow);
        if (std::isfinite(c.requiredElevation)) {
            lo = std::min(lo, c.requiredElevation);
            hi = std::max(hi, c.requiredElevation);
        }
    }
    // At least 0.5 on both sides, so the range has a height even when all elevations are equal.
    // Elevations from 100 to 150 get a pad of 3 and an axis from 97 to 153.
    const double pad = std::max(0.5, 0.06 * (hi - lo));
    // The x axis is in l/s with 5 % to spare: a largest flow of 0.2 gives 210. The floor of 1e-3
    // keeps Map from dividing by zero when all flows are 0.
    return {70,       top,     width - 24, height - 52, std::max(flow * 1000 * 1.05, 1e-3),
            lo - pad, hi + pad};
}

void AddAxes(const Frame& f, double height, std::vector<Item>& items) {
    const double ystep = NiceStep(f.ymax - f.ymin, f.bottom - f.top, 45);
    // Starts at the first multiple of the step inside the range: ymin 97 with a step of 10 gives
    // 100.
    for (double y = std::ceil(f.ymin / ystep) * ystep; y <= f.ymax; y += ystep) {
        const double py = f.Map(0, y).y;
        items.emplace_back(PageLine({{f.left, py}, {f.right, py}}, {kGrid, 1}));
        items.emplace_back(PageText({f.left - 6, py}, TickText(y, ystep), kTickSize, HAlign::Right,
                                    VAlign::Middle));
    }
    const double xstep = NiceStep(f.xmax, f.right - f.left, 90);
    // The small allowance keeps a last tick at xmax that repeated adding has pushed slightly past
    // it.
    for (double x = 0; x <= f.xmax + 1e-9; x += xstep) {
        const double px = f.Map(x, f.ymin).x;
        items.emplace_back(PageLine({{px, f.top}, {px, f.bottom}}, {kGrid, 1}));
        items.emplace_back(PageText({px, f.bottom + 5}, TickText(x, xstep), kTickSize,
                                    HAlign::Centre, VAlign::Top));
    }
    items.emplace_back(PlotBorder(f.left, f.top, f.right, f.bottom));
    // Centred both ways on its anchor, so the quarter turn below leaves it in place at the left
    // edge.
    Label ytitle =
        PageText({12 + kAxisTitleSize / 2, (f.top + f.bottom) / 2}, Say(IDS_SCATTER_ELEVATION),
                 kAxisTitleSize, HAlign::Centre, VAlign::Middle);
    ytitle.angle = 90;
    items.emplace_back(ytitle);
    items.emplace_back(PageText({(f.left + f.right) / 2, height - 6}, Say(IDS_SCATTER_FLOW),
                                kAxisTitleSize, HAlign::Centre, VAlign::Bottom));
}

// The tank's elevation across the plot, the design flow up it, each named.
void AddReferences(const operation::Network& net, const Frame& f, std::vector<Item>& items) {
    const double py = f.Map(0, net.elevation).y;
    items.emplace_back(
        PageLine({{f.left, py}, {f.right, py}}, {kTank, 1.5, true}, "tank-elevation"));
    items.emplace_back(PageText({f.left + 6, py - 3}, SayF(IDS_SCATTER_TANK, net.elevation), 10,
                                HAlign::Left, VAlign::Bottom, kTank));
    const double px = f.Map(net.designFlow * 1000, f.ymin).x;
    items.emplace_back(
        PageLine({{px, f.top}, {px, f.bottom}}, {kGradeLine, 1.5, true}, "design-flow"));
    // Left of its line and right-aligned: when the design flow is the largest flow, the line
    // stands at 1 / 1.05, about 95 % of the plot's width, with little room to its right.
    Label flow = PageText({px - 4, f.top + 4}, SayF(IDS_SCATTER_DESIGN_FLOW, net.designFlow * 1000),
                          10, HAlign::Right, VAlign::Top, kGradeLine);
    items.emplace_back(flow);
}

Mark PointMark(Point at, bool satisfied) {
    Mark m;
    // The point comes from Map and is already in page units from the top left corner.
    m.place = {Space::Page, Corner::TopLeft};
    m.style = satisfied ? "configuration" : "configuration unsatisfied";
    m.at = at;
    m.size = kPointSize;
    m.fill = satisfied ? kSatisfied : kUnsatisfied;
    m.outline = {kWhite, 0};
    return m;
}

// The key of the points' colours, right of the caption's lines.
void AddKey(double width, double y, std::vector<Item>& items) {
    // Laid out from right to left, as the widths of the texts are known only here. With width 1000
    // and a text 60 wide, the text starts at 916, its mark sits at 908 and the next text ends at
    // 886.
    double x = width - 24;
    for (const bool satisfied : {false, true}) {
        const std::string text = Say(satisfied ? IDS_SCATTER_SATISFIED : IDS_SCATTER_UNSATISFIED);
        x -= TextWidth(text, 10);
        items.emplace_back(PageText({x, y}, text, 10, HAlign::Left, VAlign::Middle));
        items.emplace_back(PointMark({x - 8, y}, satisfied));
        x -= 30;
    }
}

} // namespace

NodeShares ReliabilityShares(const NetworkDesign& design, const operation::Network& network,
                             const operation::Analysis& analysis) {
    NodeShares shares;
    shares.caption =
        SayF(IDS_PLAN_RELIABILITY, Count(static_cast<int64_t>(analysis.configurations.size())));
    // NAN stands for no share; ShareMark draws such a node small and plain.
    shares.byPlace.assign(design.nodes.size(), NAN);
    for (size_t h = 0; h < network.hydrants.size(); ++h) {
        const int place = design.Place(network.hydrants[h].node);
        // Place 0 is the tank, which takes no share. Of two hydrants at one node the later one
        // sets the share, while ReliabilityNotes lists both.
        if (place > 0)
            shares.byPlace[static_cast<size_t>(place)] = analysis.hydrants[h].Reliability();
    }
    return shares;
}

Notes ReliabilityNotes(const NetworkDesign& design, const operation::Network& network,
                       const operation::Analysis& analysis) {
    Notes notes = DesignNotes(design);
    for (size_t h = 0; h < network.hydrants.size(); ++h) {
        const operation::HydrantFigures& f = analysis.hydrants[h];
        const double q = network.hydrants[h].discharge * 1000;
        std::string& note = notes[NodeId(network.hydrants[h].node)];
        // Open in no configuration, so there are no pressures or reliability to tell, just the
        // discharge.
        if (f.open == 0) {
            note += '\n' + SayF(IDS_NOTE_HYDRANT_CLOSED, q);
            continue;
        }
        note +=
            '\n' +
            SayF(IDS_NOTE_HYDRANT, q, Count(f.open), Count(f.satisfied), 100 * f.Reliability()) +
            '\n' + SayF(IDS_NOTE_HYDRANT_PRESSURE, f.lowestPressure, f.MeanPressure());
    }
    return notes;
}

Drawing ScatterDrawing(const operation::Network& network, const operation::Analysis& analysis,
                       double width, double height) {
    Drawing drawing;
    drawing.title = Say(IDS_SCATTER_TITLE);
    drawing.width = width;
    drawing.height = height;
    const int64_t n = static_cast<int64_t>(analysis.configurations.size());
    // Without configurations the share is given as 100 instead of dividing by zero; 450 satisfied
    // of 500 give 90.
    const double share =
        n ? 100.0 * static_cast<double>(analysis.Satisfied()) / static_cast<double>(n) : 100;
    // Collected apart: its height decides where the plot begins, yet it is to be painted after the
    // plot.
    std::vector<Item> caption;
    const double captionBottom = AddCaption(
        Say(IDS_SCATTER_TITLE), {SayF(IDS_SCATTER_CAPTION, Count(n), share)}, width, caption);
    const Frame f = PlotFrame(network, analysis, captionBottom + 24, width, height);
    AddAxes(f, height, drawing.items);
    // The unsatisfied configurations over the others, where they matter.
    for (const bool satisfied : {true, false})
        for (const operation::ConfigurationFigures& c : analysis.configurations)
            if (std::isfinite(c.requiredElevation) && (c.unsatisfied == 0) == satisfied)
                drawing.items.emplace_back(
                    PointMark(f.Map(c.flow * 1000, c.requiredElevation), satisfied));
    AddReferences(network, f, drawing.items);
    drawing.items.insert(drawing.items.end(), caption.begin(), caption.end());
    AddKey(width, captionBottom + 10, drawing.items);
    return drawing;
}

std::string ReliabilityPlanSvg(const NetworkDesign& design, const std::string& studyPath,
                               const operation::Network& network,
                               const operation::Analysis& analysis) {
    PlanOptions options;
    // The shares change both the caption and the legend, so the same options must go to
    // PlanPageHeight and PlanDrawing, or the height would be worked out for other margins.
    options.shares = ReliabilityShares(design, network, analysis);
    const PlanGeometry geometry = StudyGeometry(design, studyPath);
    const double width = kPlanPageWidth;
    const double height = PlanPageHeight(design, geometry, width, options);
    const Drawing plan = PlanDrawing(design, geometry, width, height, options);
    return WriteSvg(Compose(plan, width, height, FitView(plan, width, height)),
                    ReliabilityNotes(design, network, analysis));
}

std::string ScatterSvg(const operation::Network& network, const operation::Analysis& analysis) {
    const Drawing scatter = ScatterDrawing(network, analysis, kScatterWidth, kScatterHeight);
    // Everything in the scatter is already in page units, so there is no world to fit and a
    // default View will do.
    return WriteSvg(Compose(scatter, kScatterWidth, kScatterHeight, View()));
}

} // namespace qx::drawing
