/*
 * Lays out and draws the plan of a pipe network and writes its notes and table. StudyGeometry
 * takes the positions from the study's coordinates if all nodes have them; otherwise PlanDrawing
 * lays the network out as a tree. PageAround settles caption, legend and margins first, and the
 * network gets the space left. Arrays run in parallel: g.nodes[i] belongs to design.nodes[i] and
 * g.bends[k] to design.pipes[k], and node 0 is the tank. The ids from PipeId and NodeId link the
 * drawn items to the notes.
 */
#include "drawing/plan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/caption.h"
#include "drawing/legend.h"
#include "drawing/node_marks.h"
#include "drawing/palette.h"
#include "drawing/texts.h"
#include "drawing/tree_layout.h"
#include "exchange/files.h"
#include "study/pipe_kinds.h"
#include "support/support.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::drawing {

namespace {

constexpr double kLabelSize = 10;

constexpr double kPad = kCaptionPad;
// Room at the page's edges for the marks of the outermost nodes.
constexpr double kEdge = kPad + 10;
// The page qxbatch writes a plan at coordinates on: as tall as the network needs within
// bounds; the automatic drawing on a landscape page.
constexpr double kMinPageHeight = 480, kMaxPageHeight = 1800, kAutomaticAspect = 1.5;

double Distance(Point a, Point b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The polyline cut where fraction of its length lies behind.
std::pair<std::vector<Point>, std::vector<Point>> SplitPolyline(const std::vector<Point>& points,
                                                                double fraction) {
    // Walks along the line until the wanted length is reached. For (0,0), (10,0), (10,10) and a
    // fraction of 0.75 the total is 20 and the cut at 15, so halfway along the second segment, at
    // (10,5). That point ends the first piece and begins the second, so the two meet without a
    // gap. The list must not be empty.
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += Distance(points[i - 1], points[i]);
    const double cut = std::clamp(fraction, 0.0, 1.0) * total;
    std::vector<Point> before{points.front()}, after;
    double along = 0;
    size_t i = 1;
    for (; i < points.size(); ++i) {
        const double step = Distance(points[i - 1], points[i]);
        if (along + step >= cut) {
            // Two equal points in a row make a segment of no length, which must not be divided by.
            const double f = step > 0 ? (cut - along) / step : 0;
            const Point at{points[i - 1].x + f * (points[i].x - points[i - 1].x),
                           points[i - 1].y + f * (points[i].y - points[i - 1].y)};
            before.push_back(at);
            after.push_back(at);
            break;
        }
        along += step;
        before.push_back(points[i]);
    }
    // No segment was cut, as with a single point: the second piece is then the last point, so
    // neither piece is empty.
    if (after.empty())
        after.push_back(points.back());
    // i still names the end of the segment that was cut, which belongs to the second piece.
    for (; i < points.size(); ++i)
        after.push_back(points[i]);
    return {before, after};
}

std::vector<Point> PipePath(const DesignPipe& p, const PlanGeometry& g, size_t k) {
    // first and second are places in the node arrays, unlike firstNode and secondNode, which are
    // the nodes' numbers.
    std::vector<Point> path{g.nodes[static_cast<size_t>(p.first)]};
    // The geometry may hold no bends for this pipe, which is then drawn straight.
    if (k < g.bends.size())
        path.insert(path.end(), g.bends[k].begin(), g.bends[k].end());
    path.push_back(g.nodes[static_cast<size_t>(p.second)]);
    return path;
}

int CatalogueSize(const NetworkDesign& d) {
    return static_cast<int>(d.catalogue.size());
}

// Every pipe part, the thinner under the thicker: where the links from a node share their first
// stretch (the automatic drawing's stub below it), the largest diameter shows there, as the
// main line a branch leaves.
void AddPipes(const NetworkDesign& d, const PlanGeometry& g, std::vector<Item>& items) {
    std::vector<Line> lines;
    const int c = CatalogueSize(d);
    for (size_t k = 0; k < d.pipes.size(); ++k) {
        const DesignPipe& p = d.pipes[k];
        std::vector<std::vector<Point>> pieces = PipePieces(d, g, k);
        const int n = static_cast<int>(pieces.size());
        for (int i = 0; i < n; ++i) {
            // PipePieces cuts a sized pipe into as many pieces as it has parts, so i serves for
            // both. The index -1 marks a pipe without a diameter, drawn thin and grey.
            const int index =
                d.sized && !p.parts.empty() ? p.parts[static_cast<size_t>(i)].diameterIndex : -1;
            const Pen pen{index >= 0 ? DiameterColour(index, c) : kUnsizedPipe,
                          index >= 0 ? DiameterWidth(index, c) : 1.5};
            lines.push_back(Line{{},
                                 PipeId(p.row, i, n),
                                 "pipe",
                                 std::move(pieces[static_cast<size_t>(i)]),
                                 pen,
                                 true});
        }
    }
    // Stable, so that pipes of one width keep the design's order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.pen.width < b.pen.width; });
    items.insert(items.end(), std::make_move_iterator(lines.begin()),
                 std::make_move_iterator(lines.end()));
}

// The least distance between two nodes (sweeping them in the order of x).
double LeastNodeDistance(const std::vector<Point>& nodes) {
    std::vector<Point> byX = nodes;
    // Once sorted by x, the inner loop can stop as soon as the gap in x alone reaches the least
    // distance found so far, since the nodes further on are at least as far away. With fewer than
    // two nodes the result is INFINITY, and 0 where two nodes coincide.
    std::sort(byX.begin(), byX.end(), [](Point a, Point b) { return a.x < b.x; });
    double least = INFINITY;
    for (size_t i = 0; i < byX.size(); ++i)
        for (size_t j = i + 1; j < byX.size() && byX[j].x - byX[i].x < least; ++j)
            least = std::min(least, Distance(byX[i], byX[j]));
    return least;
}

// The marks, the ordinary ones no wider than room (page units between the nearest nodes at
// the fitted view) allows: a dense network's marks do not run together.
// The shares' colours run from red at kLeastShownShare (and below) to blue at 1, where the
// shares that matter differ.
constexpr double kLeastShownShare = 0.5;

Colour ShareColour(double share) {
    // A share of 0.75 is 0.25 of 0.5, the middle of the scale and its pale yellow; a share of 0.4
    // comes out negative and takes the red end.
    return MarginColour(share - kLeastShownShare, 1 - kLeastShownShare);
}

// A node's mark as its share has it.
void ShareMark(const NodeShares& shares, size_t i, Mark& m) {
    // A place beyond the end of the list counts as having no share, just as a NAN does.
    const double share = i < shares.byPlace.size() ? shares.byPlace[i] : NAN;
    if (std::isnan(share)) {
        m.style = "node";
        m.shape = MarkShape::Circle;
        m.size = kLeastNodeSize;
        m.fill = kUnsizedNode;
        m.outline = {kUnsizedPipe, 1};
        return;
    }
    m.fill = ShareColour(share);
    // A share equal to the wanted one is enough. The shape changes along with the colour, so the
    // nodes falling short can be told apart without it.
    const bool wanting = share < kShareWanted;
    m.style = wanting ? "node hydrant below-share" : "node hydrant";
    m.shape = wanting ? MarkShape::TriangleDown : MarkShape::Circle;
    m.size = wanting ? kBelowSize : kNodeSize + 2;
    m.outline = {kBlack, wanting ? 1.5 : 1};
}

void AddNodes(const NetworkDesign& d, const PlanGeometry& g, double room,
              const PlanOptions& options, std::vector<Item>& items) {
    const double top = MarginTop(d);
    // Two units less than the distance of the nearest nodes leave a gap between their marks. An
    // infinite room gives the full size and so does a negative one; coinciding nodes give the
    // least size.
    const double ordinary = room >= 0 ? std::clamp(room - 2, kLeastNodeSize, kNodeSize) : kNodeSize;
    // The ordinary nodes first, so that the marked ones lie on top of them.
    std::vector<size_t> order;
    for (size_t i = 1; i < d.nodes.size(); ++i)
        if (!d.nodes[i].binding && !d.nodes[i].belowMinimum)
            order.push_back(i);
    for (size_t i = 1; i < d.nodes.size(); ++i)
        if (d.nodes[i].binding || d.nodes[i].belowMinimum)
            order.push_back(i);
    // The tank comes last and so lies on top of the other marks.
    order.push_back(0);
    // marks[j] is the mark of node order[j]; the labels below depend on the two staying in step.
    std::vector<Mark> marks;
    marks.reserve(order.size());
    for (const size_t i : order) {
        marks.push_back(NodeMark(d, i, g.nodes[i], top));
        // Shares replace the look NodeMark gave, except for the tank. Without them the limit on
        // size touches circles alone, so the special shapes keep theirs.
        if (options.shares && i != 0)
            ShareMark(*options.shares, i, marks.back());
        else if (marks.back().shape == MarkShape::Circle)
            marks.back().size = std::min(marks.back().size, ordinary);
    }
    items.insert(items.end(), marks.begin(), marks.end());
    // The numbers beside the marks, where they find a free place: the tank's name first, then
    // the nodes that matter most (short of pressure, binding, the ends).
    const auto rank = [&d](size_t i) {
        // A node that is several of these takes the first that fits: one both binding and an end
        // ranks 2.
        const DesignNode& n = d.nodes[i];
        return i == 0 ? 0 : n.belowMinimum ? 1 : n.binding ? 2 : n.end ? 3 : 4;
    };
    // Holds positions in order and not nodes, as the size of the mark is needed beside the node.
    // The sort is stable, so nodes of equal rank stay in painting order.
    std::vector<size_t> labelled(order.size());
    for (size_t j = 0; j < order.size(); ++j)
        labelled[j] = j;
    std::stable_sort(labelled.begin(), labelled.end(),
                     [&](size_t a, size_t b) { return rank(order[a]) < rank(order[b]); });
    for (const size_t j : labelled) {
        const size_t i = order[j];
        const Mark& mark = marks[j];
        Label l;
        l.at = g.nodes[i];
        l.size = i == 0 ? 12 : kLabelSize;
        l.bold = i == 0;
        l.text = i == 0 ? Say(IDS_LEGEND_TANK) : std::to_string(d.nodes[i].number);
        l.colour = i == 0 ? kTank : kText;
        l.optional = true;
        // The distance is the mark's radius and half its outline, so that the text clears the
        // edge.
        l.spots = SpotsAround(mark.size / 2 + mark.outline.width / 2);
        // A reference into l.spots: its fields must be copied before the erase below. The first
        // spot becomes the label's own place and the others stay as alternatives.
        const LabelSpot& first = l.spots.front();
        l.dx = first.dx;
        l.dy = first.dy;
        l.halign = first.halign;
        l.valign = first.valign;
        l.spots.erase(l.spots.begin());
        items.emplace_back(std::move(l));
    }
}

} // namespace

Box GeometryExtent(const PlanGeometry& g) {
    // Starts inside out, so the first point sets all four sides. The bends count as well, since a
    // pipe may swing out beyond the nodes.
    Box w{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const auto extend = [&w](Point p) {
        w = {std::min(w.left, p.x), std::min(w.top, p.y), std::max(w.right, p.x),
             std::max(w.bottom, p.y)};
    };
    for (const Point& p : g.nodes)
        extend(p);
    for (const std::vector<Point>& bend : g.bends)
        for (const Point& p : bend)
            extend(p);
    return w;
}

namespace {

// The caption's lines under the title: what is shown.
std::vector<std::string> CaptionLines(const NetworkDesign& d, bool automatic,
                                      const PlanOptions& options) {
    std::vector<std::string> lines{
        d.sized ? SayF(IDS_PLAN_SIZED, d.elevation, Cp1253ToUtf8(Commas(d.cost)).c_str())
                : Say(IDS_PLAN_UNSIZED)};
    if (options.shares)
        lines.push_back(options.shares->caption);
    // Tells the reader that the positions are not those of the ground.
    if (automatic)
        lines.push_back(Say(IDS_PLAN_AUTOMATIC));
    return lines;
}

// The scale of the shares and the marks of the nodes short of the wanted share.
void ShareLegend(Legend& legend) {
    legend.Heading(Say(IDS_LEGEND_RELIABILITY));
    // The scale hands over t from 0 to 1, which is turned back into a share: t = 0.5 is the colour
    // of 0.75.
    legend.ColourScale(
        [](double t) { return ShareColour(kLeastShownShare + t * (1 - kLeastShownShare)); },
        kLeastShownShare, 1);
    legend.Gap();
    // The sample goes through ShareMark with a share of 0.5, so the legend follows the plan's
    // shape and size if those change. The white fill then shows that the row explains a shape and
    // not a colour.
    NodeShares sample{{}, {NAN, 0.5}};
    Mark mark;
    ShareMark(sample, 1, mark);
    mark.fill = kWhite;
    legend.MarkRow(mark, Say(IDS_LEGEND_BELOW_SHARE));
}

} // namespace

Inset PlanLegend(const NetworkDesign& d, double maxHeight, const PlanOptions& options) {
    // An unsized network has no diameters or margins to explain; PageAround takes an inset without
    // items as no legend.
    if (!d.sized)
        return {};
    Legend legend;
    // Marks the diameters that occur in some part; the rows below pass on which ones do not.
    std::vector<bool> used(d.catalogue.size(), false);
    for (const DesignPipe& p : d.pipes)
        for (const DesignPart& part : p.parts)
            if (part.diameterIndex >= 0)
                used[static_cast<size_t>(part.diameterIndex)] = true;
    legend.Heading(Say(d.classes ? IDS_LEGEND_SIZES_CLASSES : IDS_LEGEND_DIAMETERS));
    const int c = CatalogueSize(d);
    for (int i = c; i-- > 0;) // the largest first, as it leaves the tank
        legend.LineRow({DiameterColour(i, c), DiameterWidth(i, c)},
                       d.catalogue[static_cast<size_t>(i)].name, !used[static_cast<size_t>(i)]);
    // The shares take the place of the margins on the nodes, so their scale takes the place of the
    // margin scale here.
    if (options.shares) {
        ShareLegend(legend);
        return legend.Finish(maxHeight);
    }
    const double top = MarginTop(d);
    legend.Heading(Say(IDS_LEGEND_MARGIN));
    legend.ColourScale([top](double t) { return MarginColour(t * top, top); }, 0, top,
                       MarginsAboveTop(d, top));
    legend.Gap();
    // The marks as the nodes have them.
    NetworkDesign sample;
    // A made-up design sent through NodeMark: place 0 is the tank, 2 a binding node and 3 one
    // below the minimum. Place 1 stays an ordinary node and has no row.
    sample.sized = true;
    sample.nodes.resize(4);
    sample.nodes[2].binding = true;
    sample.nodes[3].belowMinimum = true;
    const std::pair<size_t, int> rows[] = {
        {0, IDS_LEGEND_TANK}, {2, IDS_LEGEND_BINDING}, {3, IDS_LEGEND_BELOW_MINIMUM}};
    for (const auto& [i, text] : rows) {
        Mark mark = NodeMark(sample, i, {}, 1);
        // The samples stand for no node of the design, so they keep no id by which a note could be
        // found.
        mark.id.clear();
        mark.style.clear();
        legend.MarkRow(mark, Say(text));
    }
    return legend.Finish(maxHeight);
}

namespace {

// The page around the network: the caption's items, the legends and the margins that leave
// room for both (the legends right of the network, or under the caption where that would
// leave the network less than half the page's width).
struct PlanPage {
    std::vector<Item> caption;
    Inset legend;
    Box margins;
};

PlanPage PageAround(const NetworkDesign& d, bool automatic, double width, double height,
                    const PlanOptions& options) {
    PlanPage page;
    const double captionBottom =
        options.caption ? AddCaption(Say(IDS_PLAN_TITLE), CaptionLines(d, automatic, options),
                                     width, page.caption)
                        : 0;
    // Room for the caption and the outermost marks alone; the legend widens one side further down.
    page.margins = {kEdge, captionBottom + kPad + 8, kEdge, kEdge};
    if (!options.legend)
        return page;
    // Beside the network, in as many columns as the page's height asks.
    const double room = height - captionBottom - 2 * kPad, across = width - 2 * kPad;
    // The height may be INFINITY, as PlanPageHeight passes it; the legend is then not limited in
    // height.
    page.legend = PlanLegend(d, room, options);
    Inset& legend = page.legend;
    if (legend.items.empty())
        return page;
    const double beside = legend.width + kPad;
    // Beside the network if at least half the page's width remains for it. On a page 1000 wide,
    // margins and legend together may take up to 500.
    if (width - page.margins.left - page.margins.right - beside >= 0.5 * width) {
        page.margins.right += beside;
        // The top right corner comes first, as the right margin is the one just widened for the
        // legend.
        legend.corners = {Corner::TopRight, Corner::BottomRight, Corner::BottomLeft,
                          Corner::TopLeft};
    } else {
        // Above it, in as many columns side by side as the page's width holds, as even as
        // they come, so that it takes little of the height.
        const Inset single = PlanLegend(d, INFINITY, options);
        // The width of one unbroken column tells how many fit side by side, but at least one is
        // reckoned with.
        const double columns = std::max(1.0, std::floor(across / single.width));
        // Begins with the height of evenly filled columns and adds 10 at a time, since whole rows
        // may not divide evenly. A column 500 high and 200 wide on 700 units gives 3 columns and a
        // first try of 166.7; if that needs a fourth column, 176.7 follows. It stops when the
        // width fits or the limit reaches the room.
        for (double most = single.height / columns;; most += 10) {
            legend = PlanLegend(d, most, options);
            if (legend.width <= across || most >= room)
                break;
        }
        page.margins.top += legend.height + kPad;
        legend.corners = {Corner::TopLeft, Corner::TopRight, Corner::BottomLeft,
                          Corner::BottomRight};
    }
    // A pane too small for the legends in any way has none (the pictures maximised have).
    if (legend.width > across || legend.height > room) {
        // The margins were already widened for the legend, so they are set back and the network
        // gets the whole space.
        page.margins = {kEdge, captionBottom + kPad + 8, kEdge, kEdge};
        legend = Inset();
        return page;
    }
    // Measured from the page's edges; the top one reaches past the caption, so the legend does not
    // cover it.
    legend.gaps = {kPad, captionBottom + kPad, kPad, kPad};
    return page;
}

// A part of a pipe in its note: its diameter, or its size and class and its inner diameter.
std::string PartNote(const NetworkDesign& d, const DesignPart& part) {
    const std::string inner = DiameterText(part.diameter);
    return d.classes ? SayF(IDS_NOTE_PIPE_PART_CLASS,
                            d.PipeName(part.diameterIndex, part.diameter).c_str(), inner.c_str(),
                            part.length, part.velocity)
                     : SayF(IDS_NOTE_PIPE_PART, inner.c_str(), part.length, part.velocity);
}

} // namespace

std::string DiameterText(double metres) {
    return MillimetreText(metres);
}

std::string PipeId(int row, int part, int parts) {
    // A pipe in one part has the plain id, such as pipe-12; with two parts they are pipe-12a and
    // pipe-12b. The drawing and DesignNotes must pass the same number of parts, or a piece would
    // not find its note. From the 26th part on the letter stays z.
    std::string id = "pipe-" + std::to_string(row);
    if (parts > 1)
        id += static_cast<char>('a' + std::clamp(part, 0, 25));
    return id;
}

std::string NodeId(int32_t node) {
    return "node-" + std::to_string(node);
}

int32_t NodeOfId(const std::string& id) {
    // Undoes NodeId: "node-12" gives 12. An id of another kind, without a number, with something
    // after it or out of range gives 0, which here means no node.
    if (id.rfind("node-", 0) != 0 || id.size() == 5)
        return 0;
    char* end = nullptr;
    const long n = std::strtol(id.c_str() + 5, &end, 10);
    return *end == '\0' && n > 0 && n <= 99999 ? static_cast<int32_t>(n) : 0;
}

std::vector<std::vector<Point>> PipePieces(const NetworkDesign& d, const PlanGeometry& g,
                                           size_t k) {
    const DesignPipe& p = d.pipes[k];
    std::vector<Point> path = PipePath(p, g, k);
    // Without several sized parts there is nothing to cut, and the whole path is the one piece.
    if (!d.sized || p.parts.size() < 2)
        return {std::move(path)};
    // The sum of the parts' lengths and not the drawn length: the parts share the drawn path in
    // proportion, whatever its scale.
    double total = 0;
    for (const DesignPart& part : p.parts)
        total += part.length;
    std::vector<std::vector<Point>> pieces;
    double done = 0;
    // The last part is left out of the loop and takes what remains, so rounding leaves no gap at
    // the pipe's end.
    for (size_t i = 0; i + 1 < p.parts.size(); ++i) {
        // The share of what is left that this part takes.
        const double left = total - done;
        // The path is already shortened by the parts before, hence the share of the rest. Lengths
        // of 30, 50 and 20 cut at 30 / 100 = 0.3 and then at 50 / 70 = 0.714 of what remains.
        auto [before, after] = SplitPolyline(path, left > 0 ? p.parts[i].length / left : 0);
        pieces.push_back(std::move(before));
        path = std::move(after);
        done += p.parts[i].length;
    }
    pieces.push_back(std::move(path));
    return pieces;
}

PlanGeometry AutomaticGeometry(const NetworkDesign& design, double aspect) {
    PlanGeometry g;
    std::vector<int> parent(design.nodes.size());
    for (size_t i = 0; i < design.nodes.size(); ++i)
        parent[i] = design.nodes[i].parent;
    ShapedTree shaped = ShapedTreeLayout(parent, aspect);
    g.nodes = std::move(shaped.nodes);
    // Each pipe's bends from its first node to its second: the link's from the upstream node.
    g.bends.assign(design.pipes.size(), {});
    // Place 0 is the tree's root and has no link above it. The layout's bends are kept by node and
    // the geometry's by pipe, so they move to the node's upstream pipe.
    for (size_t i = 1; i < design.nodes.size() && i < shaped.bends.size(); ++i) {
        const int k = design.nodes[i].upstreamPipe;
        if (k < 0 || static_cast<size_t>(k) >= design.pipes.size())
            continue;
        std::vector<Point>& bends = g.bends[static_cast<size_t>(k)];
        bends = std::move(shaped.bends[i]);
        // The pipe is entered with its lower node first, against the layout's direction. Unturned,
        // PipePath would run to the far bends first and back again.
        if (design.pipes[static_cast<size_t>(k)].first == static_cast<int>(i))
            std::reverse(bends.begin(), bends.end());
    }
    return g;
}

PlanGeometry ChooseGeometry(const NetworkDesign& design, const NodeCoordinates& coordinates,
                            const PipeBends& bends) {
    PlanGeometry g;
    g.nodes.reserve(design.nodes.size());
    Box box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const DesignNode& n : design.nodes) {
        const auto at = coordinates.find(n.number);
        // All or nothing: a single node without a finite position gives up the coordinates, as a
        // mixture of real and invented places would mislead.
        if (at == coordinates.end() || !std::isfinite(at->second.first) ||
            !std::isfinite(at->second.second))
            return PlanGeometry();
        g.nodes.push_back({at->second.first, at->second.second});
        box.left = std::min(box.left, at->second.first);
        box.right = std::max(box.right, at->second.first);
        box.top = std::min(box.top, at->second.second);
        box.bottom = std::max(box.bottom, at->second.second);
    }
    // Nodes all at one point have no extent to scale by. Nodes on a level or upright line are
    // accepted, since one extent is enough.
    if (!(box.Width() > 0 || box.Height() > 0))
        return PlanGeometry();
    g.bends.assign(design.pipes.size(), {});
    for (size_t k = 0; k < design.pipes.size(); ++k) {
        const auto b = bends.find(design.pipes[k].row);
        if (b == bends.end())
            continue;
        // A bad bend is dropped by itself and the pipe keeps the others, unlike a bad node, which
        // rules out the whole geometry.
        for (const auto& [x, y] : b->second)
            if (std::isfinite(x) && std::isfinite(y))
                g.bends[k].push_back({x, y});
    }
    // Set at the very end, so the geometries returned early do not claim coordinates. PlanDrawing,
    // DrawnGeometry and PlanPageHeight choose by this flag.
    g.fromCoordinates = true;
    return g;
}

PlanGeometry DrawnGeometry(const NetworkDesign& design, const PlanGeometry& geometry) {
    return geometry.fromCoordinates ? geometry : AutomaticGeometry(design, 1.5);
}

PlanGeometry StudyGeometry(const NetworkDesign& design, const std::string& studyPath) {
    exchange::Coordinates coordinates;
    exchange::PipeVertices bends;
    exchange::PipeNodes pipes;
    // The pairs are in the order of design.pipes and hold node numbers, not places.
    for (const DesignPipe& p : design.pipes)
        pipes.emplace_back(p.firstNode, p.secondNode);
    exchange::CoordinateUnits units = exchange::CoordinateUnits::Metres;
    std::string error;
    // A damaged file: the automatic drawing.
    if (!exchange::ReadCoordinates(studyPath, coordinates, error) ||
        !exchange::ReadPipeVertices(studyPath, pipes, bends, error) ||
        !exchange::ReadCoordinateUnits(studyPath, units, error))
        return ChooseGeometry(design, {});
    PlanGeometry g = ChooseGeometry(design, coordinates, bends);
    g.metresPerUnit = exchange::MetresPerUnit(units);
    return g;
}

Drawing PlanDrawing(const NetworkDesign& design, const PlanGeometry& geometry, double width,
                    double height, const PlanOptions& options) {
    Drawing drawing;
    drawing.title = Say(IDS_PLAN_TITLE);
    drawing.width = width;
    drawing.height = height;
    if (design.nodes.empty())
        return drawing;
    // Comes before the geometry, because the automatic layout is shaped to the space the margins
    // leave.
    PlanPage page = PageAround(design, !geometry.fromCoordinates, width, height, options);
    const Box& m = page.margins;
    const PlanGeometry g =
        geometry.fromCoordinates
            ? geometry
            : AutomaticGeometry(design, std::max(1.0, width - m.left - m.right) /
                                            std::max(1.0, height - m.top - m.bottom));
    // Nodes are looked up in the geometry by their place in the design, so the counts must agree.
    // Otherwise the drawing keeps its title and size but has no items.
    if (g.nodes.size() != design.nodes.size())
        return drawing;
    drawing.world = GeometryExtent(g);
    drawing.hasWorld = true;
    drawing.margins = m;
    const Box& w = drawing.world;
    // Page units per world unit at the fitted view.
    const double fitted =
        std::min(std::max(1.0, width - m.left - m.right) / std::max(w.Width(), 1e-9),
                 std::max(1.0, height - m.top - m.bottom) / std::max(w.Height(), 1e-9));

    // Every pipe part, and a mark and a number per node; the caption over them.
    drawing.items.reserve(2 * design.pipes.size() + 2 * design.nodes.size() + 8);
    // Pipes first, then the marks and numbers, so that the pipes end beneath the marks.
    AddPipes(design, g, drawing.items);
    // The product is the distance of the nearest nodes on the page: 24 world units at 0.5 page
    // units each give a room of 12, so ordinary marks are held to 10 before the clamp.
    AddNodes(design, g, fitted * LeastNodeDistance(g.nodes), options, drawing.items);
    drawing.items.insert(drawing.items.end(), page.caption.begin(), page.caption.end());
    if (!page.legend.items.empty())
        drawing.inset = std::move(page.legend);
    return drawing;
}

double PlanPageHeight(const NetworkDesign& design, const PlanGeometry& geometry, double width,
                      const PlanOptions& options) {
    // No coordinates means no proportions to keep: a width of 1200 gives a height of 800.
    if (!geometry.fromCoordinates || geometry.nodes.empty())
        return std::round(width / kAutomaticAspect);
    // The height is what is being looked for, so PageAround gets INFINITY and the legend takes the
    // height it needs.
    const PlanPage page = PageAround(design, false, width, INFINITY, options);
    const Box& m = page.margins;
    const Box w = GeometryExtent(geometry);
    const double free = width - m.left - m.right;
    // The height at which the network fills the free width: 2000 by 1000 world units on 800 page
    // units need 400. A network on an upright line has no width to scale by and gets a square.
    const double tall = w.Width() > 0 ? free * w.Height() / w.Width() : free;
    const double legend = page.legend.items.empty() ? 0 : page.legend.gaps.top + page.legend.height;
    return std::round(std::clamp(tall + m.top + m.bottom, std::max(kMinPageHeight, legend + kPad),
                                 kMaxPageHeight));
}

Notes DesignNotes(const NetworkDesign& d) {
    Notes notes;
    for (const DesignPipe& p : d.pipes) {
        std::string text = SayF(IDS_NOTE_PIPE, p.row, p.firstNode, p.secondNode) +
                           IdBeside(p.row, p.id) + '\n' +
                           SayF(IDS_NOTE_PIPE_FLOW, p.length, p.flow * 1000);
        for (const DesignPart& part : p.parts)
            text += '\n' + PartNote(d, part);
        // The loss comes from the sizing, so an unsized design does not tell one.
        if (d.sized)
            text += '\n' + SayF(IDS_NOTE_PIPE_LOSS, p.loss);
        const int n = static_cast<int>(p.parts.size());
        // All parts of a pipe carry the whole pipe's note, so it does not matter which piece is
        // pointed at. A pipe without parts still has one piece and needs its note under the plain
        // id.
        for (int i = 0; i < std::max(n, 1); ++i)
            notes[PipeId(p.row, i, n)] = text;
    }
    for (size_t i = 0; i < d.nodes.size(); ++i) {
        const DesignNode& n = d.nodes[i];
        std::string text;
        if (i == 0) {
            text = d.sized ? SayF(IDS_NOTE_TANK, d.elevation) : Say(IDS_NOTE_TANK_UNSIZED);
        } else {
            text = SayF(IDS_NOTE_NODE, n.number) + IdBeside(n.number, n.id);
            // Ground and least level are told just where they are known; the distance further down
            // is told in any case.
            if (n.known) {
                text += '\n' + SayF(IDS_NOTE_NODE_GROUND, n.ground) + '\n' +
                        SayF(IDS_NOTE_NODE_MIN, n.minLevel);
                if (!d.probabilistic)
                    text += '\n' + SayF(IDS_NOTE_NODE_DEMAND, n.demand * 1000);
            }
            if (d.sized) {
                text += '\n' + SayF(IDS_NOTE_NODE_HEAD, n.head) + '\n' +
                        SayF(IDS_NOTE_NODE_PRESSURE, n.head - n.ground, n.Margin()) + '\n' +
                        SayF(IDS_NOTE_NODE_STATIC, d.elevation - n.ground);
                if (n.binding)
                    text += '\n' + Say(IDS_NOTE_NODE_BINDING);
                else if (n.end)
                    text += '\n' + Say(IDS_NOTE_NODE_END);
                // The margin is negative here and is shown as a shortfall: -1.2 reads as 1.2.
                if (n.belowMinimum)
                    text += '\n' + SayF(IDS_NOTE_NODE_BELOW, -n.Margin());
            }
            text += '\n' + SayF(IDS_NOTE_NODE_DISTANCE, n.distance);
        }
        // The key is the node's number, as in its mark's id, and not its place in the array.
        notes[NodeId(n.number)] = text;
    }
    return notes;
}

std::string PlanTable(const NetworkDesign& d) {
    std::string out = "pipe\tfirst_node\tsecond_node\tlength_m\tflow_l_s\tdiameter_mm\tpart_"
                      "length_m\tvelocity_m_s\tloss_m\n";
    for (const DesignPipe& p : d.pipes) {
        // The five columns that the parts of a pipe have in common.
        const std::string common = FormatC("%d\t%d\t%d\t%.3f\t%.3f", p.row, p.firstNode,
                                           p.secondNode, p.length, p.flow * 1000);
        // Four empty fields keep the row at the nine columns of the heading.
        if (p.parts.empty())
            out += common + "\t\t\t\t\n";
        const int n = static_cast<int>(p.parts.size());
        for (int i = 0; i < n; ++i) {
            const DesignPart& part = p.parts[static_cast<size_t>(i)];
            // The part's letter goes into the first column: "pipe-12a" loses its first five
            // characters, and the common text follows from its first tab on, so that 12 is not
            // written twice. The loss is the part's own, its unit loss times its length.
            out += PipeId(p.row, i, n).substr(5) + common.substr(common.find('\t')) +
                   FormatC("\t%.1f\t%.3f\t%.3f\t%.3f\n", part.diameter * 1000, part.length,
                           part.velocity, part.unitLoss * part.length);
        }
    }
    out += "\nnode\tground_m\tmin_level_m\tgrade_line_m\tmargin_m\n";
    // Begins after the tank, which has no row. Values that are not known leave their fields empty,
    // so the columns stay in line.
    for (size_t i = 1; i < d.nodes.size(); ++i) {
        const DesignNode& n = d.nodes[i];
        out += std::to_string(n.number);
        out += n.known ? FormatC("\t%.3f\t%.3f", n.ground, n.minLevel) : std::string("\t\t");
        out += d.sized ? FormatC("\t%.3f\t%.3f\n", n.head, n.Margin()) : std::string("\t\t\n");
    }
    return out;
}

} // namespace qx::drawing
