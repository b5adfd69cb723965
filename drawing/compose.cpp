// A drawing placed on a page: the world mapped through the view, the page items at their
// corners, the inset in the corner where it hides nothing, and every label at the first of
// its places where it covers no other label, no mark, no line kept clear and no covering
// area. The obstacles are found through grids of page cells, so that placing the labels
// takes time in proportion to their number.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "drawing/drawing.h"

namespace qx::drawing {

namespace {

// A label keeps this far from a line kept clear, beyond the line's half width.
constexpr double kLineClearance = 1.5;
constexpr double kCell = 40;

int64_t Cell(double v) {
    return static_cast<int64_t>(std::floor(std::clamp(v, -1e9, 1e9) / kCell));
}

template <class F> void ForCells(const Box& box, F&& f) {
    for (int64_t cx = Cell(box.left); cx <= Cell(box.right); ++cx)
        for (int64_t cy = Cell(box.top); cy <= Cell(box.bottom); ++cy)
            f(cx * 100000007 + cy);
}

// Things on the page (boxes, and segments with their clearance) found by the cells they touch.
template <class Thing> class Grid {
public:
    void Add(const Thing& thing, const Box& bounds) {
        const size_t i = m_things.size();
        m_things.push_back(thing);
        ForCells(bounds, [&](int64_t key) { m_cells[key].push_back(i); });
    }
    // Whether any thing near box meets it (hits(thing) says).
    template <class Hits> bool Any(const Box& box, Hits&& hits) const {
        bool found = false;
        ForCells(box, [&](int64_t key) {
            if (found)
                return;
            const auto cell = m_cells.find(key);
            if (cell == m_cells.end())
                return;
            for (const size_t i : cell->second)
                if (hits(m_things[i])) {
                    found = true;
                    return;
                }
        });
        return found;
    }

private:
    std::vector<Thing> m_things;
    std::unordered_map<int64_t, std::vector<size_t>> m_cells;
};

struct Segment {
    Point a, b;
    double reach; // how near a label may come
};

Box Grown(const Box& b, double by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

// The stretch [t0, t1] of the segment from a to b that lies in the box (Liang and Barsky's
// clipping); false when none does.
bool ClipRange(Point a, Point b, const Box& box, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double p[] = {a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y};
    const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

bool SegmentMeetsBox(Point a, Point b, const Box& box) {
    double t0 = 0, t1 = 1;
    return ClipRange(a, b, box, t0, t1);
}

// The part of a segment inside the box, false when none.
bool Clipped(Point& a, Point& b, const Box& box) {
    double t0 = 0, t1 = 1;
    if (!ClipRange(a, b, box, t0, t1))
        return false;
    const Point from = a, d{b.x - a.x, b.y - a.y};
    a = {from.x + t0 * d.x, from.y + t0 * d.y};
    b = {from.x + t1 * d.x, from.y + t1 * d.y};
    return true;
}

Box MarkBox(const Mark& m) {
    const double h = m.size / 2 + m.outline.width / 2;
    return {m.at.x - h, m.at.y - h, m.at.x + h, m.at.y + h};
}

Box PointsBox(const std::vector<Point>& points, double pad) {
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Point& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return {b.left - pad, b.top - pad, b.right + pad, b.bottom + pad};
}

// Places items on a page of width x height through view.
class Placer {
public:
    Placer(double width, double height, const View& view)
        : m_width(width), m_height(height), m_view(view) {}

    Point Locate(const Place& place, Point p) const {
        if (place.space == Space::World)
            return m_view.Map(p);
        const bool right = place.corner == Corner::TopRight || place.corner == Corner::BottomRight;
        const bool bottom =
            place.corner == Corner::BottomLeft || place.corner == Corner::BottomRight;
        return {(right ? m_width : 0) + p.x, (bottom ? m_height : 0) + p.y};
    }
    template <class T> T Placed(const T& item) const {
        T out = item;
        out.place = Place{Space::Page, Corner::TopLeft};
        if constexpr (std::is_same_v<T, Mark> || std::is_same_v<T, Label>)
            out.at = Locate(item.place, item.at);
        else
            for (Point& p : out.points)
                p = Locate(item.place, p);
        return out;
    }
    Box Page() const { return {0, 0, m_width, m_height}; }
    bool OnPage(const Box& b) const {
        return b.right >= 0 && b.left <= m_width && b.bottom >= 0 && b.top <= m_height;
    }
    bool WhollyOnPage(const Box& b) const {
        return b.left >= 0 && b.right <= m_width && b.top >= 0 && b.bottom <= m_height;
    }

private:
    double m_width, m_height;
    View m_view;
};

// A label placed with its own place or a spot.
Label AtSpot(const Label& label, const LabelSpot& spot) {
    Label l = label;
    l.dx = spot.dx;
    l.dy = spot.dy;
    l.halign = spot.halign;
    l.valign = spot.valign;
    return l;
}

// What the labels keep off: marks, placed labels and covering boxes; lines kept clear.
class Obstacles {
public:
    explicit Obstacles(const Placer& placer) : m_placer(placer) {}

    void AddBox(const Box& box) { m_boxes.Add(box, box); }
    void AddLine(const Line& placed) {
        const double reach = placed.pen.width / 2 + kLineClearance;
        const Box page = Grown(m_placer.Page(), reach);
        for (size_t i = 0; i + 1 < placed.points.size(); ++i) {
            Point a = placed.points[i], b = placed.points[i + 1];
            if (Clipped(a, b, page))
                m_lines.Add({a, b, reach}, PointsBox({a, b}, reach));
        }
    }
    bool Free(const Box& box) const {
        if (!m_placer.WhollyOnPage(box))
            return false;
        if (m_boxes.Any(box, [&box](const Box& b) { return b.Intersects(box); }))
            return false;
        return !m_lines.Any(box, [&box](const Segment& s) {
            return SegmentMeetsBox(s.a, s.b, Grown(box, s.reach));
        });
    }
    // The label at its first free place, registered; none when it has no free place and may
    // be left out.
    std::optional<Label> Place(const Label& placed) {
        const Box own = LabelBox(placed, placed.at);
        if (Free(own)) {
            AddBox(own);
            return placed;
        }
        for (const LabelSpot& spot : placed.spots) {
            const Label l = AtSpot(placed, spot);
            const Box box = LabelBox(l, l.at);
            if (Free(box)) {
                AddBox(box);
                return l;
            }
        }
        if (placed.optional || !m_placer.OnPage(own))
            return std::nullopt;
        AddBox(own);
        return placed;
    }

private:
    const Placer& m_placer;
    Grid<Box> m_boxes;
    Grid<Segment> m_lines;
};

// The inset's page box at a corner.
Box InsetBox(const Inset& inset, Corner corner, double width, double height) {
    const bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    const bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    const double left = right ? width - inset.gaps.right - inset.width : inset.gaps.left;
    const double top = bottom ? height - inset.gaps.bottom - inset.height : inset.gaps.top;
    return {left, top, left + inset.width, top + inset.height};
}

// The inset's box: the first corner that covers none of the marks, else the one that covers
// the fewest.
Box PlaceInset(const Inset& inset, const std::vector<Box>& marks, double width, double height) {
    Box best{};
    size_t fewest = SIZE_MAX;
    for (const Corner corner : inset.corners) {
        const Box box = InsetBox(inset, corner, width, height);
        const auto covered = static_cast<size_t>(std::count_if(
            marks.begin(), marks.end(), [&box](const Box& m) { return m.Intersects(box); }));
        if (covered < fewest) {
            best = box;
            fewest = covered;
        }
        if (covered == 0)
            break;
    }
    return best;
}

} // namespace

std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, const Box& box) {
    std::vector<std::vector<Point>> parts;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Point a = points[i], b = points[i + 1];
        if (!Clipped(a, b, box))
            continue;
        if (parts.empty() || !(parts.back().back() == a))
            parts.push_back({a});
        parts.back().push_back(b);
    }
    return parts;
}

void TranslateItem(Item& item, Point by) {
    std::visit(
        [by](auto& i) {
            using T = std::decay_t<decltype(i)>;
            i.place = Place{Space::Page, Corner::TopLeft};
            if constexpr (std::is_same_v<T, Mark> || std::is_same_v<T, Label>) {
                i.at = {i.at.x + by.x, i.at.y + by.y};
            } else {
                for (Point& p : i.points)
                    p = {p.x + by.x, p.y + by.y};
            }
        },
        item);
}

Scene Compose(const Drawing& drawing, double width, double height, const View& view) {
    Scene scene;
    scene.title = drawing.title;
    scene.width = width;
    scene.height = height;
    scene.items.reserve(drawing.items.size() + (drawing.inset ? drawing.inset->items.size() : 0));
    const Placer placer(width, height, view);

    // What hides the world: the covering areas and the inset.
    std::vector<Box> covers, worldMarks;
    for (const Item& item : drawing.items) {
        if (const Area* a = std::get_if<Area>(&item); a && a->covers)
            covers.push_back(PointsBox(placer.Placed(*a).points, 0));
        if (const Mark* m = std::get_if<Mark>(&item); m && m->place.space == Space::World)
            worldMarks.push_back(MarkBox(placer.Placed(*m)));
    }
    std::optional<Box> inset;
    if (drawing.inset && !drawing.inset->items.empty()) {
        inset = PlaceInset(*drawing.inset, worldMarks, width, height);
        covers.push_back(*inset);
    }
    const auto hidden = [&covers](const Box& box) {
        return std::any_of(covers.begin(), covers.end(),
                           [&box](const Box& c) { return c.Intersects(box); });
    };
    // A mark shown where it is placed: on the page, and for the world's not under a cover.
    const auto shown = [&](const Mark& mark, const Mark& placed) {
        const Box box = MarkBox(placed);
        return placer.OnPage(box) && !(mark.place.space == Space::World && hidden(box));
    };

    // The obstacles every label keeps off, whatever the order of the items: the marks shown,
    // the lines kept clear, the covers and the labels that stand where they are put.
    Obstacles obstacles(placer);
    for (const Box& c : covers)
        obstacles.AddBox(c);
    for (const Item& item : drawing.items) {
        if (const Mark* m = std::get_if<Mark>(&item)) {
            const Mark placed = placer.Placed(*m);
            if (shown(*m, placed))
                obstacles.AddBox(MarkBox(placed));
        } else if (const Line* l = std::get_if<Line>(&item); l && l->keepClear) {
            obstacles.AddLine(placer.Placed(*l));
        } else if (const Label* t = std::get_if<Label>(&item);
                   t && !t->optional && t->spots.empty()) {
            const Label placed = placer.Placed(*t);
            obstacles.AddBox(LabelBox(placed, placed.at));
        }
    }

    for (const Item& item : drawing.items) {
        if (const Line* line = std::get_if<Line>(&item)) {
            Line placed = placer.Placed(*line);
            if (!placed.points.empty() && placer.OnPage(PointsBox(placed.points, placed.pen.width)))
                scene.items.emplace_back(std::move(placed));
        } else if (const Area* area = std::get_if<Area>(&item)) {
            Area placed = placer.Placed(*area);
            if (!placed.points.empty() &&
                placer.OnPage(PointsBox(placed.points, placed.outline.width)))
                scene.items.emplace_back(std::move(placed));
        } else if (const Mark* mark = std::get_if<Mark>(&item)) {
            Mark placed = placer.Placed(*mark);
            if (shown(*mark, placed))
                scene.items.emplace_back(std::move(placed));
        } else if (const Label* label = std::get_if<Label>(&item)) {
            const Label placed = placer.Placed(*label);
            if (!placed.optional && placed.spots.empty()) {
                if (placer.OnPage(LabelBox(placed, placed.at)))
                    scene.items.emplace_back(placed);
            } else if (std::optional<Label> free = obstacles.Place(placed)) {
                scene.items.emplace_back(std::move(*free));
            }
        }
    }
    if (inset)
        for (Item item : drawing.inset->items) {
            TranslateItem(item, {inset->left, inset->top});
            scene.items.emplace_back(std::move(item));
        }
    return scene;
}

} // namespace qx::drawing
