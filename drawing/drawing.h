// A picture as plain data: lines, filled areas, marks and texts with their colours, widths
// and ids. The network plan and the longitudinal profile are computed as drawings here, with
// no graphics library; the views paint them with QPainter and qxbatch writes them as SVG
// text, so that what is shown, printed, copied and written is one picture.
//
// Two spaces: the world (network coordinates or profile values, y upwards), which a view maps
// onto the page with a zoom and an offset; and the page itself (pixels at 96 dpi, y downwards),
// for captions and legends that stay put, each placed from a corner of the page. Widths, mark
// sizes and text sizes are always page units, so zooming never thickens a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qx::drawing {

struct Colour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Colour&) const = default;
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    bool Intersects(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

enum class Space : uint8_t { World, Page };
// The corner of the page a page item is placed from; its coordinates are offsets from there
// (x rightwards, y downwards).
enum class Corner : uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };

struct Place {
    Space space = Space::World;
    Corner corner = Corner::TopLeft;
};

struct Pen {
    Colour colour{};
    double width = 1; // 0: no outline
    bool dashed = false;
};

// An open polyline.
struct Line {
    Place place{};
    std::string id{};    // "pipe-12": an element id in SVG, what the pointer finds on screen
    std::string style{}; // a class name in SVG
    std::vector<Point> points{};
    Pen pen{};
    bool keepClear = false; // labels keep off it (a pipe, a level line)
};

// A closed, filled polygon (a legend's box, a colour swatch, the ground's band).
struct Area {
    Place place{};
    std::vector<Point> points{};
    Colour fill{};
    Pen outline{kBlack, 0};
    // It hides the world under it (the caption's band): the world's marks there are left
    // out and labels keep off it.
    bool covers = false;
};

enum class MarkShape : uint8_t { Circle, Square, Diamond, TriangleDown, TriangleUp };

// A symbol of a fixed page size centred on a point (a node, the tank).
struct Mark {
    Place place{};
    std::string id{};
    std::string style{};
    Point at{};
    MarkShape shape = MarkShape::Circle;
    double size = 6; // width and height, page units
    Colour fill{};
    Pen outline{kBlack, 1};
};

enum class HAlign : uint8_t { Left, Centre, Right };
enum class VAlign : uint8_t { Top, Middle, Baseline, Bottom };

// A place for a label beside its anchor: a page offset and the alignment there.
struct LabelSpot {
    double dx = 0, dy = 0;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Baseline;
};

struct Label {
    Place place{};
    Point at{};
    double dx = 0, dy = 0; // a page offset after at is placed (beside a mark)
    std::string text{};    // UTF-8
    double size = 11;      // the font's pixel size
    bool bold = false;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Baseline;
    double angle = 0; // degrees, counter-clockwise on the page, about the anchor
    Colour colour{};
    // Left out where it has no free place (node numbers when they do not fit): a place is
    // free when the label covers no other label, mark, line kept clear or covering area and
    // lies wholly on the page.
    bool optional = false;
    // Other places beside the anchor, tried in turn where the label's own is not free. A
    // label that is not optional takes its own place when none is free.
    std::vector<LabelSpot> spots{};
};

using Item = std::variant<Line, Area, Mark, Label>;

// The font every back end asks for: a sans-serif family with Greek letters.
constexpr char kFontFamilies[] = "DejaVu Sans, Liberation Sans, Arial, sans-serif";

// Text extents without a font at hand: back ends may measure differently by a few per cent,
// so these serve only the layout (what fits, where a legend ends).
double TextWidth(const std::string& utf8, double size, bool bold = false);
// The baseline of a text of size placed with valign at y (page, y downwards).
double Baseline(double y, double size, VAlign valign);
// The page box a label covers once placed (that of its turned box when it is turned).
Box LabelBox(const Label& label, Point anchor);

// The eight places around a mark of the given half size, a gap away: right, left, the four
// corners, above, below.
std::vector<LabelSpot> SpotsAround(double halfSize, double gap = 2);

// Page items kept together (a legend), which Compose places in a corner of the page: the
// first of its corners where it covers no mark of the world, else the one where it covers
// the fewest. Its box hides the world under it, as a covering area does.
struct Inset {
    std::vector<Item> items{}; // page items placed from the inset's top left corner
    double width = 0, height = 0;
    std::vector<Corner> corners{}; // in the order of preference
    // Its distance from the page's edges at each side (from the top: below the caption).
    Box gaps{};
};

struct Drawing {
    std::string title{}; // UTF-8; the SVG's title and the print job's name
    // The page size the drawing was made for (the profile; the plan's written size).
    double width = 1000, height = 700;
    // The world's extent, what "fit to window" shows (top the smallest y, bottom the largest);
    // none for a page-only drawing.
    Box world{};
    bool hasWorld = false;
    // Room left free around the fitted world for the captions and legends.
    Box margins{};                // left, top, right, bottom widths
    std::vector<Item> items{};    // in painting order
    std::optional<Inset> inset{}; // painted last
};

// World to page: page x = offsetX + scale * x, page y = offsetY - scale * y.
struct View {
    double scale = 1, offsetX = 0, offsetY = 0;
    Point Map(Point p) const { return {offsetX + scale * p.x, offsetY - scale * p.y}; }
    Point Unmap(Point p) const { return {(p.x - offsetX) / scale, (offsetY - p.y) / scale}; }
    // Zooms by factor about a page point, which stays where it is.
    void ZoomAbout(Point page, double factor);
};

// The view that shows the whole world of the drawing inside a page of width x height, within
// the drawing's margins, centred.
View FitView(const Drawing& drawing, double width, double height);

// A drawing placed on a page: every item in page coordinates (corners resolved, the world
// mapped, the inset placed and put last), what lies wholly outside the page, the world's
// marks under a covering area or the inset and the optional labels without a free place
// left out, the labels at their first free place.
struct Scene {
    std::string title{};
    double width = 0, height = 0;
    std::vector<Item> items{};
};

Scene Compose(const Drawing& drawing, double width, double height, const View& view);

// The id of the item under a page point: a mark within its size (plus tolerance) first, then
// a line within tolerance of its path, the topmost of each; empty when nothing is there.
std::string HitTest(const Scene& scene, Point page, double tolerance);

// The parts of a polyline that lie inside box.
std::vector<std::vector<Point>> ClipPolyline(const std::vector<Point>& points, const Box& box);

// A placed item moved by an offset on the page.
void TranslateItem(Item& item, Point by);

// The page points of a mark's outline (its shape at its size), for the polygon shapes.
std::vector<Point> MarkPolygon(const Mark& mark);

} // namespace qx::drawing
