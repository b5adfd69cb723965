/*
 * Writes a scene as one SVG text by appending to a single string. WriteSvg puts down the header,
 * the title and a white ground, then hands each item to the writer for its type in the scene's
 * order, which is also the painting order. The writers share small helpers for numbers, colours,
 * strokes, ids and escaping. Lines and marks end through Close, which adds a tooltip where the
 * notes hold their id.
 */
#include "drawing/svg.h"

#include <cmath>

#include "text/c_locale.h"

namespace qx::drawing {

namespace {

// A single pass, so the "&" of an entity just written is not escaped again. The bytes of
// multi-byte UTF-8 characters are all 0x80 or above and pass unchanged. The apostrophe needs no
// entity because attributes are written in double quotes.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Hex(Colour c) {
    return FormatC("#%02x%02x%02x", c.r, c.g, c.b);
}

// A coordinate or width: two decimals are a hundredth of a pixel.
std::string Num(double v) {
    // Values that would round to zero are set to 0 first, or a small negative one would print as
    // "-0". The loop then turns 12.50 into 12.5, and 100.00 into 100, since it stops at the point.
    std::string s = FormatC("%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

std::string PointList(const std::vector<Point>& points) {
    std::string s;
    for (const Point& p : points) {
        if (!s.empty())
            s += ' ';
        s += Num(p.x) + ',' + Num(p.y);
    }
    return s;
}

std::string IdAndClass(const std::string& id, const std::string& style) {
    std::string s;
    if (!id.empty())
        s += " id=\"" + Escaped(id) + '"';
    if (!style.empty())
        s += " class=\"" + Escaped(style) + '"';
    return s;
}

std::string Stroke(const Pen& pen) {
    if (pen.width <= 0)
        return " stroke=\"none\"";
    std::string s = " stroke=\"" + Hex(pen.colour) + "\" stroke-width=\"" + Num(pen.width) + '"';
    // Dashes grow with the pen: width 1 gives 4 on and 3 off, width 0.5 gives 2 and 1.5.
    if (pen.dashed)
        s += " stroke-dasharray=\"" + Num(4 * pen.width) + ' ' + Num(3 * pen.width) + '"';
    return s;
}

// The element closed, or opened for its tooltip and closed after it.
std::string Close(const std::string& tag, const std::string& id, const Notes& notes) {
    // An empty id is never looked up, so items without one get no tooltip. tag must be the name
    // the element was opened with, as it is closed by that name when a title goes inside.
    const auto note = id.empty() ? notes.end() : notes.find(id);
    if (note == notes.end())
        return "/>\n";
    return "><title>" + Escaped(note->second) + "</title></" + tag + ">\n";
}

void WriteLine(std::string& out, const Line& l, const Notes& notes) {
    // SVG fills a polyline in black by default, hence the explicit "none".
    out += "<polyline" + IdAndClass(l.id, l.style) + " points=\"" + PointList(l.points) +
           "\" fill=\"none\"" + Stroke(l.pen) + " stroke-linejoin=\"round\"" +
           Close("polyline", l.id, notes);
}

void WriteArea(std::string& out, const Area& a) {
    out += "<polygon points=\"" + PointList(a.points) + "\" fill=\"" + Hex(a.fill) + '"' +
           Stroke(a.outline) + "/>\n";
}

void WriteMark(std::string& out, const Mark& m, const Notes& notes) {
    const std::string common =
        IdAndClass(m.id, m.style) + " fill=\"" + Hex(m.fill) + '"' + Stroke(m.outline);
    if (m.shape == MarkShape::Circle) {
        out += "<circle" + common + " cx=\"" + Num(m.at.x) + "\" cy=\"" + Num(m.at.y) + "\" r=\"" +
               Num(m.size / 2) + '"' + Close("circle", m.id, notes);
        return;
    }
    out += "<polygon" + common + " points=\"" + PointList(MarkPolygon(m)) + '"' +
           Close("polygon", m.id, notes);
}

void WriteLabel(std::string& out, const Label& t) {
    const char* anchor = t.halign == HAlign::Left     ? "start"
                         : t.halign == HAlign::Centre ? "middle"
                                                      : "end";
    // The anchor point, then the offset and the baseline in the text's own frame, so that a
    // turned text turns about its anchor as on screen.
    out += "<text";
    // SVG's rotate turns clockwise with y downwards, so the sign is reversed: angle 90 becomes
    // rotate(-90) and the text reads upwards. Baseline is needed in both branches because SVG
    // places text by its baseline.
    if (t.angle != 0)
        out += " transform=\"translate(" + Num(t.at.x) + ',' + Num(t.at.y) + ") rotate(" +
               Num(-t.angle) + ")\" x=\"" + Num(t.dx) + "\" y=\"" +
               Num(Baseline(t.dy, t.size, t.valign)) + '"';
    else
        out += " x=\"" + Num(t.at.x + t.dx) + "\" y=\"" +
               Num(Baseline(t.at.y + t.dy, t.size, t.valign)) + '"';
    out += " font-size=\"" + Num(t.size) + '"';
    if (t.bold)
        out += " font-weight=\"bold\"";
    out += std::string(" text-anchor=\"") + anchor + "\" fill=\"" + Hex(t.colour) + "\">" +
           Escaped(t.text) + "</text>\n";
}

} // namespace

std::string WriteSvg(const Scene& scene, const Notes& notes) {
    std::string out;
    out.reserve(256 + 160 * scene.items.size());
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // The viewBox equals the width and height, so one unit is one pixel and the items' coordinates
    // go in unscaled.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(scene.width) +
           "\" height=\"" + Num(scene.height) + "\" viewBox=\"0 0 " + Num(scene.width) + ' ' +
           Num(scene.height) + "\" font-family=\"" + kFontFamilies + "\">\n";
    out += "<title>" + Escaped(scene.title) + "</title>\n";
    // An SVG has no background of its own and would otherwise be transparent.
    out += "<rect x=\"0\" y=\"0\" width=\"" + Num(scene.width) + "\" height=\"" +
           Num(scene.height) + "\" fill=\"#ffffff\"/>\n";
    for (const Item& item : scene.items) {
        if (const Line* l = std::get_if<Line>(&item))
            WriteLine(out, *l, notes);
        else if (const Area* a = std::get_if<Area>(&item))
            WriteArea(out, *a);
        else if (const Mark* m = std::get_if<Mark>(&item))
            WriteMark(out, *m, notes);
        else if (const Label* t = std::get_if<Label>(&item))
            WriteLabel(out, *t);
    }
    out += "</svg>\n";
    return out;
}

} // namespace qx::drawing
