/*
 * Does the page geometry of a drawing without needing a real font or a drawing surface. Text
 * widths are estimated from character classes and, with the baseline rule, give the box a label
 * covers. A view is fitted from world bounds and margins and then zoomed by changing its scale and
 * offsets together. Hit testing works on page coordinates, where y grows downwards.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    // The lead byte tells how many continuation bytes follow, each adding six bits. For CF 89, one
    // byte follows: 0F shifted by six, joined with 09, gives 3C9, the small omega.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
    // Moving on before the loop means even a malformed byte is consumed, so the loop in TextWidth
    // ends.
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

// Projects p on the line and clamps to the ends: for p (12, 5) and a segment from (0, 0) to (10,
// 0), t falls from 1.2 to 1 and the result is 29. A segment of no length counts as the point a.
double SquaredDistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

} // namespace

// At size 10, "12.5" is three digits of 0.64 and a point of 0.32, or 22.4 wide; bold makes it
// about 24.2.
double TextWidth(const std::string& utf8, double size, bool bold) {
    double ems = 0;
    for (size_t i = 0; i < utf8.size();)
        ems += Advance(NextCodePoint(utf8, i));
    return ems * size * (bold ? 1.08 : 1.0);
}

// At size 10 and y 100 the baseline is 109.3 for Top, 103.6 for Middle and 97.6 for Bottom.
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
    const double base = Baseline(label.dy, label.size, label.valign);
    const double left = label.halign == HAlign::Left     ? label.dx
                        : label.halign == HAlign::Centre ? label.dx - w / 2
                                                         : label.dx - w;
    // The box in the text's own frame, from the anchor; turned as the back ends turn it.
    const Box own{left, base - kAscent * label.size, left + w, base + kDescent * label.size};
    if (label.angle == 0)
        return {anchor.x + own.left, anchor.y + own.top, anchor.x + own.right,
                anchor.y + own.bottom};
    // The sign is turned because page y points down: a positive angle then turns the text
    // anticlockwise, and at 90 degrees it reads upwards.
    const double a = -label.angle * 3.141592653589793 / 180;
    const double c = std::cos(a), s = std::sin(a);
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const double x : {own.left, own.right})
        for (const double y : {own.top, own.bottom}) {
            const double px = anchor.x + x * c - y * s, py = anchor.y + x * s + y * c;
            b = {std::min(b.left, px), std::min(b.top, py), std::max(b.right, px),
                 std::max(b.bottom, py)};
        }
    return b;
}

// The alignments make the text grow away from the mark. With half size 4 and gap 2, side spots lie
// 6 away and corner spots 5 along both axes.
std::vector<LabelSpot> SpotsAround(double halfSize, double gap) {
    const double h = halfSize + gap, d = halfSize + gap / 2;
    return {{h, 0, HAlign::Left, VAlign::Middle},    {-h, 0, HAlign::Right, VAlign::Middle},
            {d, -d, HAlign::Left, VAlign::Bottom},   {-d, -d, HAlign::Right, VAlign::Bottom},
            {d, d, HAlign::Left, VAlign::Top},       {-d, d, HAlign::Right, VAlign::Top},
            {0, -h, HAlign::Centre, VAlign::Bottom}, {0, h, HAlign::Centre, VAlign::Top}};
}

// Keeps the world point under page where it is. With offset 100, page 300 and factor 2 the offset
// becomes -100, and the point 200 from the old offset is now 400 from the new one, again at 300.
void View::ZoomAbout(Point page, double factor) {
    offsetX = page.x - (page.x - offsetX) * factor;
    offsetY = page.y - (page.y - offsetY) * factor;
    scale *= factor;
}

View FitView(const Drawing& drawing, double width, double height) {
    View view;
    if (!drawing.hasWorld)
        return view;
    const Box& m = drawing.margins;
    const double w = std::max(1.0, width - m.left - m.right);
    const double h = std::max(1.0, height - m.top - m.bottom);
    const Box& world = drawing.world;
    // A network on one straight line can have no width or height; the floor keeps the divisions
    // below from dividing by zero.
    const double ww = std::max(world.Width(), 1e-9), wh = std::max(world.Height(), 1e-9);
    view.scale = std::min(w / ww, h / wh);
    if (!std::isfinite(view.scale) || view.scale <= 0)
        view.scale = 1;
    // The world's centre at the centre of the free area.
    const double cx = (world.left + world.right) / 2, cy = (world.top + world.bottom) / 2;
    view.offsetX = m.left + w / 2 - view.scale * cx;
    // The offset adds the scaled centre here, unlike in x, because world y grows upwards.
    view.offsetY = m.top + h / 2 + view.scale * cy;
    return view;
}

// Marks are tried before lines, so a node can be picked where pipes meet it. Within both passes
// the last item added wins, and items without an ID are passed over.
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
            // Written as i + 1 because size() - 1 would wrap round for a line without points.
            for (size_t i = 0; i + 1 < l->points.size(); ++i)
                if (SquaredDistanceToSegment(page, l->points[i], l->points[i + 1]) <= reach * reach)
                    return l->id;
        }
    return std::string();
}

// A circle has no corners and gives an empty list, so callers must handle it separately. For size
// 10 a triangle's base lies 4 from the centre and its tip 5.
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
