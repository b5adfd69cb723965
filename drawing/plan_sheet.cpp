// The plan's sheets: the network at its coordinates at a true scale, over as many sheets as the
// scale asks; the automatic drawing fitted to one sheet.
#include <algorithm>
#include <cmath>

#include "drawing/sheet_parts.h"
#include "drawing/texts.h"

namespace qx::drawing {

namespace {

// Room between the drawing and the frame, mm.
constexpr double kAreaPadMm = 4;

// The tiles of a drawing at scale (page units per metre) in an area.
struct Tiling {
    int columns = 1, rows = 1;
    double scale = 0; // page units per metre
    Box world{};
    Box area{};
    double overlap = 0;

    // The view of the tile at column c and row r (from the top left); the tiles together
    // centred on the world.
    View At(int c, int r) const {
        const double stepX = area.Width() - overlap, stepY = area.Height() - overlap;
        const double coveredX = columns * stepX + overlap, coveredY = rows * stepY + overlap;
        View v;
        v.scale = scale;
        v.offsetX = (coveredX - world.Width() * scale) / 2 - c * stepX - scale * world.left;
        v.offsetY = (coveredY - world.Height() * scale) / 2 - r * stepY + scale * world.bottom;
        return v;
    }
};

// The match lines to the tile's neighbours that have a sheet, inside its area where the next
// sheet begins.
void AddMatchLines(const Tiling& t, const std::vector<int>& numbers, int c, int r, const Box& area,
                   std::vector<Item>& items) {
    const auto at = [&](int col, int row) {
        return col < 0 || row < 0 || col >= t.columns || row >= t.rows
                   ? 0
                   : numbers[static_cast<size_t>(row * t.columns + col)];
    };
    const double o = t.overlap;
    if (const int n = at(c + 1, r))
        AddMatchLine({area.right - o, area.top}, {area.right - o, area.bottom}, n, items);
    if (const int n = at(c - 1, r))
        AddMatchLine({area.left + o, area.bottom}, {area.left + o, area.top}, n, items);
    if (const int n = at(c, r + 1))
        AddMatchLine({area.left, area.bottom - o}, {area.right, area.bottom - o}, n, items);
    if (const int n = at(c, r - 1))
        AddMatchLine({area.left, area.top + o}, {area.right, area.top + o}, n, items);
}

// Whether a tile shows anything of the network.
bool ShowsNetwork(const std::vector<Item>& drawn) {
    return std::any_of(drawn.begin(), drawn.end(), [](const Item& item) {
        const Line* l = std::get_if<Line>(&item);
        return (l && !l->id.empty()) || std::holds_alternative<Mark>(item);
    });
}

} // namespace

Sheets PlanSheets(const NetworkDesign& design, const PlanGeometry& geometry,
                  const SheetOptions& options, const PlanOptions& shown) {
    Sheets out;
    if (design.nodes.empty())
        return out;
    // A true scale fits coordinates that are lengths; the world below in metres.
    const bool scaled = geometry.fromCoordinates && geometry.metresPerUnit > 0;
    const double unit = scaled ? geometry.metresPerUnit : 1;
    const Box extent = GeometryExtent(geometry);
    const Box world = scaled ? Box{extent.left * unit, extent.top * unit, extent.right * unit,
                                   extent.bottom * unit}
                             : Box{};
    out.paper = options.paper.value_or(geometry.fromCoordinates ? Paper::A3 : Paper::A4);
    out.landscape = !geometry.fromCoordinates || extent.Width() >= extent.Height();
    const Inset legend = PlanLegend(design, LegendRoom(out.paper, out.landscape), shown);
    const SheetLayout layout = LayoutSheet(out.paper, out.landscape, legend.width, legend.height);
    out.width = layout.width;
    out.height = layout.height;
    out.frame = layout.frame;
    const Box area = Shrunk(layout.area, kAreaPadMm * kPxPerMm);
    out.area = area;

    Tiling tiling;
    tiling.area = area;
    tiling.world = world;
    tiling.overlap = kSheetOverlapMm * kPxPerMm;
    if (scaled) {
        const double fit = std::max(world.Width() / (area.Width() / kPxPerMm / 1000),
                                    world.Height() / (area.Height() / kPxPerMm / 1000));
        out.scale = options.scale > 0 ? options.scale : SeriesScale(fit);
        tiling.scale = 1000 / out.scale * kPxPerMm;
        tiling.columns = TileCount(world.Width() * tiling.scale, area.Width(), tiling.overlap);
        tiling.rows = TileCount(world.Height() * tiling.scale, area.Height(), tiling.overlap);
    }
    PlanOptions network = shown;
    network.legend = false;
    network.caption = false;
    const Drawing plan = PlanDrawing(design, geometry, area.Width(), area.Height(), network);
    // Every tile drawn; those that show nothing of the network get no sheet.
    std::vector<std::vector<Item>> tiles;
    std::vector<int> numbers;
    int sheets = 0;
    for (int r = 0; r < tiling.rows; ++r)
        for (int c = 0; c < tiling.columns; ++c) {
            View view = FitView(plan, area.Width(), area.Height());
            if (scaled) {
                // The tiling in metres; the drawing in the coordinates' units.
                view = tiling.At(c, r);
                view.scale *= unit;
            }
            tiles.push_back(IntoArea(Compose(plan, area.Width(), area.Height(), view), area));
            numbers.push_back(ShowsNetwork(tiles.back()) ? ++sheets : 0);
        }
    for (int r = 0; r < tiling.rows; ++r)
        for (int c = 0; c < tiling.columns; ++c) {
            const size_t k = static_cast<size_t>(r * tiling.columns + c);
            const int number = numbers[k];
            if (number == 0)
                continue;
            std::vector<Item> sheet;
            AddFrameAndTitle(layout, design, options,
                             {Say(IDS_PLAN_TITLE),
                              scaled ? ScaleText(out.scale) : Say(IDS_SHEET_NO_SCALE), number,
                              sheets},
                             sheet);
            if (!legend.items.empty())
                AddInsetAt(legend,
                           {layout.legend.left + kAreaPadMm * kPxPerMm,
                            layout.legend.top + (layout.legend.Height() - legend.height) / 2},
                           sheet);
            if (scaled) {
                AddScaleBar(layout.scale, out.scale, sheet);
                AddNorthArrow(layout.scale, sheet);
            }
            AddSheetKey(layout.scale, tiling.columns, tiling.rows, numbers, number, sheet);
            AddMatchLines(tiling, numbers, c, r, area, sheet);
            out.pages.push_back(SheetScene(plan.title, layout, std::move(tiles[k]), sheet));
        }
    return out;
}

} // namespace qx::drawing
