// Checks of a composed picture as a reader sees it, written apart from the code that places
// the labels: no label over another label, a mark, a pipe or a level line, or off the page;
// and the room between the nodes and the pipes of a plan.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "drawing/design.h"
#include "drawing/drawing.h"
#include "drawing/palette.h"
#include "text/c_locale.h"

namespace qx::test {

using drawing::Box;
using drawing::Point;

inline Box MarkExtent(const drawing::Mark& m) {
    const double h = m.size / 2 + m.outline.width / 2;
    return {m.at.x - h, m.at.y - h, m.at.x + h, m.at.y + h};
}

inline bool Inside(Point p, const Box& b) {
    return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}

// Whether segments pq and rs meet (their ends included).
inline bool SegmentsMeet(Point p, Point q, Point r, Point s) {
    const auto side = [](Point a, Point b, Point c) {
        const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    const auto within = [](Point a, Point b, Point c) {
        return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) &&
               std::min(a.y, b.y) <= c.y && c.y <= std::max(a.y, b.y);
    };
    const int d1 = side(p, q, r), d2 = side(p, q, s), d3 = side(r, s, p), d4 = side(r, s, q);
    if (d1 != d2 && d3 != d4 && d1 * d2 <= 0 && d3 * d4 <= 0)
        return true;
    return (d1 == 0 && within(p, q, r)) || (d2 == 0 && within(p, q, s)) ||
           (d3 == 0 && within(r, s, p)) || (d4 == 0 && within(r, s, q));
}

// Whether a segment, thickened by half its width, reaches into the box: an end inside the box
// grown by the half width, or a crossing of one of its sides.
inline bool SegmentInBox(Point a, Point b, double halfWidth, const Box& box) {
    const Box g{box.left - halfWidth, box.top - halfWidth, box.right + halfWidth,
                box.bottom + halfWidth};
    if (Inside(a, g) || Inside(b, g))
        return true;
    const Point c[] = {{g.left, g.top}, {g.right, g.top}, {g.right, g.bottom}, {g.left, g.bottom}};
    for (int i = 0; i < 4; ++i)
        if (SegmentsMeet(a, b, c[i], c[(i + 1) % 4]))
            return true;
    return false;
}

// The lines a label must keep off: the pipes (and the grade line's stretches, under their
// pipes' ids), the ground and the minimum pressure level.
inline bool LabelsKeepOff(const drawing::Line& l) {
    return l.id.rfind("pipe-", 0) == 0 || l.pen.colour == drawing::kGround ||
           l.pen.colour == drawing::kMinimumLevel || l.pen.colour == drawing::kGradeLine;
}

// What a reader would find covered in the scene, one line per fault; empty when nothing.
// Labels and marks that belong together (a legend's or a key's swatch and its text) stand
// side by side, so every label is checked against every mark. What a white ground painted
// after it hides (the caption's, the legend's box) is out of the reader's sight.
inline std::string CoveredLabels(const drawing::Scene& scene) {
    struct Placed {
        Box box;
        size_t order;
    };
    std::vector<std::pair<Placed, std::string>> labels;
    std::vector<Placed> marks, grounds;
    std::vector<std::pair<size_t, const drawing::Line*>> lines;
    for (size_t i = 0; i < scene.items.size(); ++i) {
        const drawing::Item& item = scene.items[i];
        if (const auto* l = std::get_if<drawing::Label>(&item)) {
            labels.push_back({{drawing::LabelBox(*l, l->at), i}, l->text});
        } else if (const auto* m = std::get_if<drawing::Mark>(&item)) {
            marks.push_back({MarkExtent(*m), i});
        } else if (const auto* line = std::get_if<drawing::Line>(&item)) {
            if (LabelsKeepOff(*line))
                lines.push_back({i, line});
        } else if (const auto* a = std::get_if<drawing::Area>(&item);
                   a && a->fill == drawing::kWhite) {
            Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
            for (const Point& p : a->points)
                b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x),
                     std::max(b.bottom, p.y)};
            grounds.push_back({b, i});
        }
    }
    // Whether a white ground painted between the item and the label holds the label.
    const auto hiddenUnder = [&grounds](size_t item, const Placed& label) {
        for (const Placed& g : grounds)
            if (g.order > item && g.order < label.order && label.box.left >= g.box.left &&
                label.box.right <= g.box.right && label.box.top >= g.box.top &&
                label.box.bottom <= g.box.bottom)
                return true;
        return false;
    };
    std::string faults;
    const auto fault = [&faults](const std::string& what) {
        if (std::count(faults.begin(), faults.end(), '\n') < 20)
            faults += what + '\n';
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto& [label, text] = labels[i];
        const Box& b = label.box;
        if (b.left < 0 || b.top < 0 || b.right > scene.width || b.bottom > scene.height)
            fault("label \"" + text + "\" off the page");
        for (size_t j = i + 1; j < labels.size(); ++j)
            if (b.Intersects(labels[j].first.box))
                fault("labels \"" + text + "\" and \"" + labels[j].second + "\"");
        for (const Placed& m : marks)
            if (b.Intersects(m.box) && !hiddenUnder(m.order, label))
                fault("label \"" + text + "\" on a mark at " +
                      FormatC("%.0f,%.0f", (m.box.left + m.box.right) / 2,
                              (m.box.top + m.box.bottom) / 2));
        for (const auto& [order, line] : lines) {
            if (hiddenUnder(order, label))
                continue;
            for (size_t k = 0; k + 1 < line->points.size(); ++k)
                if (SegmentInBox(line->points[k], line->points[k + 1], line->pen.width / 2, b)) {
                    fault("label \"" + text + "\" on line " + line->id);
                    break;
                }
        }
    }
    return faults;
}

inline double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

// The room in a composed plan: the least distance between the centres of two nodes' marks,
// and from a node's centre to a pipe that does not end at it, in page units.
struct PlanRoom {
    double nodes = INFINITY;
    double pipes = INFINITY;
};

inline PlanRoom RoomIn(const drawing::Scene& scene, const drawing::NetworkDesign& d) {
    std::map<int32_t, Point> at;
    std::vector<std::pair<int, const drawing::Line*>> pipes; // the row
    for (const drawing::Item& item : scene.items) {
        if (const auto* m = std::get_if<drawing::Mark>(&item); m && m->id.rfind("node-", 0) == 0)
            at[std::atoi(m->id.c_str() + 5)] = m->at;
        if (const auto* l = std::get_if<drawing::Line>(&item); l && l->id.rfind("pipe-", 0) == 0)
            pipes.push_back({std::atoi(l->id.c_str() + 5), l});
    }
    PlanRoom room;
    for (auto i = at.begin(); i != at.end(); ++i)
        for (auto j = std::next(i); j != at.end(); ++j)
            room.nodes = std::min(room.nodes,
                                  std::hypot(i->second.x - j->second.x, i->second.y - j->second.y));
    for (const auto& [row, line] : pipes) {
        const drawing::DesignPipe& p = d.pipes[static_cast<size_t>(row - 1)];
        for (const auto& [node, point] : at) {
            if (node == p.firstNode || node == p.secondNode)
                continue;
            for (size_t k = 0; k + 1 < line->points.size(); ++k)
                room.pipes = std::min(
                    room.pipes, DistanceToSegment(point, line->points[k], line->points[k + 1]));
        }
    }
    return room;
}

} // namespace qx::test
