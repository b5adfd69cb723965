#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace qx::drawing {

namespace {

// A sans-serif font's proportions, in ems: ascent and descent below the baseline.
constexpr double kAscent = 0.93;
constexpr double kDescent = 0.24;
constexpr double kMiddle = 0.36; // baseline below the middle of capitals

// The next code point of UTF-8 text at i (advanced); malformed bytes count as one each.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    ++i;
    for (; extra > 0 && i < s.size() && (byte(i) & 0xC0u) == 0x80u; --extra, ++i)
        cp = (cp << 6) | (byte(i) & 0x3Fu);
    return cp;
}

// Advance of one character in ems, close to DejaVu Sans and Liberation Sans.
double Advance(char32_t c) {
    if (c >= U'0' && c <= U'9')
        return 0.64;
    if (c == U' ' || c == U'.' || c == U',' || c == U':' || c == U';' || c == U'(' || c == U')' ||
        c == U'|' || c == U'\'' || c == U'i' || c == U'l' || c == U'j')
        return 0.32;
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u0391' && c <= U'\u03A9') || c == U'm' || c == U'w' ||
        c == U'\u03C9' || c == U'\u03CE')
        return 0.74;
    return 0.6;
}

double SquaredDistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Boxes on the page, found by the grid cells they touch: optional labels are placed among
// the marks and the labels placed before them in time proportional to their number.
class BoxGrid {
public:
    bool Free(const Box& box) const {
        bool free = true;
        ForCells(box, [&](int64_t key) {
            const auto cell = m_cells.find(key);
            if (cell == m_cells.end())
                return;
            for (const size_t i : cell->second)
                if (m_boxes[i].Intersects(box))
                    free = false;
        });
        return free;
    }
    void Add(const Box& box) {
        const size_t i = m_boxes.size();
        m_boxes.push_back(box);
        ForCells(box, [&](int64_t key) { m_cells[key].push_back(i); });
    }

private:
    static constexpr double kCell = 40;
    template <class F> static void ForCells(const Box& box, F&& f) {
        const auto cell = [](double v) {
            return static_cast<int64_t>(std::floor(std::clamp(v, -1e9, 1e9) / kCell));
        };
        for (int64_t cx = cell(box.left); cx <= cell(box.right); ++cx)
            for (int64_t cy = cell(box.top); cy <= cell(box.bottom); ++cy)
                f(cx * 100000007 + cy);
    }
    std::vector<Box> m_boxes;
    std::unordered_map<int64_t, std::vector<size_t>> m_cells;
};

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
        if constexpr (std::is_same_v<T, Mark>)
            out.at = Locate(item.place, item.at);
        else if constexpr (std::is_same_v<T, Label>)
            out.at = Locate(item.place, item.at);
        else
            for (Point& p : out.points)
                p = Locate(item.place, p);
        return out;
    }
    bool OnPage(const Box& b) const {
        return b.right >= 0 && b.left <= m_width && b.bottom >= 0 && b.top <= m_height;
    }

private:
    double m_width, m_height;
    View m_view;
};

} // namespace

double TextWidth(const std::string& utf8, double size, bool bold) {
    double ems = 0;
    for (size_t i = 0; i < utf8.size();)
        ems += Advance(NextCodePoint(utf8, i));
    return ems * size * (bold ? 1.08 : 1.0);
}

double Baseline(double y, double size, VAlign valign) {
    switch (valign) {
    case VAlign::Top:
        return y + kAscent * size;
    case VAlign::Middle:
        return y + kMiddle * size;
    case VAlign::Bottom:
        return y - kDescent * size;
    case VAlign::Baseline:
        break;
    }
    return y;
}

Box LabelBox(const Label& label, Point anchor) {
    const double w = TextWidth(label.text, label.size, label.bold);
    const double x = anchor.x + label.dx;
    const double base = Baseline(anchor.y + label.dy, label.size, label.valign);
    const double left = label.halign == HAlign::Left     ? x
                        : label.halign == HAlign::Centre ? x - w / 2
                                                         : x - w;
    return {left, base - kAscent * label.size, left + w, base + kDescent * label.size};
}

void View::ZoomAbout(Point page, double factor) {
    offsetX = page.x - (page.x - offsetX) * factor;
    offsetY = page.y - (page.y - offsetY) * factor;
    scale *= factor;
}

View FitView(const Drawing& drawing, double width, double height) {
    View view;
    if (!drawing.hasWorld)
        return view;
    Box m = drawing.margins;
    // A page too narrow for the legends beside the world (a narrow pane): below them rather
    // than squeezed to a strip.
    if (width - m.left - m.right < 0.5 * width && drawing.narrowMargins)
        m = *drawing.narrowMargins;
    const double w = std::max(1.0, width - m.left - m.right);
    const double h = std::max(1.0, height - m.top - m.bottom);
    const Box& world = drawing.world;
    const double ww = std::max(world.Width(), 1e-9), wh = std::max(world.Height(), 1e-9);
    view.scale = std::min(w / ww, h / wh);
    if (!std::isfinite(view.scale) || view.scale <= 0)
        view.scale = 1;
    // The world's centre at the centre of the free area.
    const double cx = (world.left + world.right) / 2, cy = (world.top + world.bottom) / 2;
    view.offsetX = m.left + w / 2 - view.scale * cx;
    view.offsetY = m.top + h / 2 + view.scale * cy;
    return view;
}

Scene Compose(const Drawing& drawing, double width, double height, const View& view) {
    Scene scene;
    scene.title = drawing.title;
    scene.width = width;
    scene.height = height;
    scene.items.reserve(drawing.items.size());
    const Placer placer(width, height, view);

    // The marks are obstacles for every optional label, whatever their order.
    BoxGrid taken;
    for (const Item& item : drawing.items)
        if (const Mark* m = std::get_if<Mark>(&item)) {
            const Box box = MarkBox(placer.Placed(*m));
            if (placer.OnPage(box))
                taken.Add(box);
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
            if (placer.OnPage(MarkBox(placed)))
                scene.items.emplace_back(std::move(placed));
        } else if (const Label* label = std::get_if<Label>(&item)) {
            Label placed = placer.Placed(*label);
            const Box box = LabelBox(placed, placed.at);
            if (!placer.OnPage(box))
                continue;
            if (placed.optional) {
                if (!taken.Free(box))
                    continue;
                taken.Add(box);
            }
            scene.items.emplace_back(std::move(placed));
        }
    }
    return scene;
}

std::string HitTest(const Scene& scene, Point page, double tolerance) {
    for (auto it = scene.items.rbegin(); it != scene.items.rend(); ++it)
        if (const Mark* m = std::get_if<Mark>(&*it)) {
            const double reach = m->size / 2 + tolerance;
            if (!m->id.empty() && std::fabs(page.x - m->at.x) <= reach &&
                std::fabs(page.y - m->at.y) <= reach)
                return m->id;
        }
    for (auto it = scene.items.rbegin(); it != scene.items.rend(); ++it)
        if (const Line* l = std::get_if<Line>(&*it)) {
            if (l->id.empty())
                continue;
            const double reach = l->pen.width / 2 + tolerance;
            for (size_t i = 0; i + 1 < l->points.size(); ++i)
                if (SquaredDistanceToSegment(page, l->points[i], l->points[i + 1]) <= reach * reach)
                    return l->id;
        }
    return std::string();
}

std::vector<Point> MarkPolygon(const Mark& mark) {
    const double h = mark.size / 2;
    const Point c = mark.at;
    switch (mark.shape) {
    case MarkShape::Square:
        return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
    case MarkShape::Diamond:
        return {{c.x, c.y - h}, {c.x + h, c.y}, {c.x, c.y + h}, {c.x - h, c.y}};
    case MarkShape::TriangleDown:
        return {{c.x - h, c.y - h * 0.8}, {c.x + h, c.y - h * 0.8}, {c.x, c.y + h}};
    case MarkShape::TriangleUp:
        return {{c.x - h, c.y + h * 0.8}, {c.x + h, c.y + h * 0.8}, {c.x, c.y - h}};
    case MarkShape::Circle:
        break;
    }
    return {};
}

} // namespace qx::drawing
