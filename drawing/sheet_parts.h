// What the plan's and the profile's sheets share (drawing/sheet.cpp): the layout of a sheet,
// its border and title block, the scale bar, the north arrow, the key of the sheets, and the
// drawing's own items placed into the sheet's drawing area.
#pragma once

#include <string>
#include <vector>

#include "drawing/page_items.h"
#include "drawing/sheet.h"

namespace qx::drawing {

struct SheetLayout {
    double width = 0, height = 0; // the paper, page units
    Box frame{};                  // the border
    Box band{};                   // along the frame's bottom: legend, scale, title block
    Box legend{};                 // the band's left part
    Box scale{};                  // the scale bar, the north arrow and the key of the sheets
    Box titleBlock{};             // the band's right part
    Box area{};                   // above the band: the drawing
};

// A text on the page, black, as the sheets place them.
Label SheetText(Point at, const std::string& text, double size, HAlign h = HAlign::Left,
                VAlign v = VAlign::Baseline, bool bold = false);

// The sheet's parts on paper of the given size; a legend of the given size beside the title
// block, or above the band where it does not fit there.
SheetLayout LayoutSheet(Paper paper, bool landscape, double legendWidth, double legendHeight);
// The height a legend may take beside the title block.
double LegendRoom(Paper paper, bool landscape);

struct TitleFields {
    std::string drawing; // the drawing's title
    std::string scale;   // "1:500", or the profile's two scales
    int sheet = 1, sheets = 1;
};

// The border and the title block.
void AddFrameAndTitle(const SheetLayout& layout, const NetworkDesign& design,
                      const SheetOptions& options, const TitleFields& fields,
                      std::vector<Item>& items);
// A scale bar of a round length for 1:scale along the bottom of box, its length written under
// its right end.
void AddScaleBar(const Box& box, double scale, std::vector<Item>& items);
// North (+Y) as an arrow at the top right of box.
void AddNorthArrow(const Box& box, std::vector<Item>& items);
// The sheets as a grid of columns x rows at the top left of box, each cell with its sheet's
// number (by row from the top left; 0 where the grid's place needs no sheet), the current
// one filled.
void AddSheetKey(const Box& box, int columns, int rows, const std::vector<int>& numbers,
                 int current, std::vector<Item>& items);
// An inset's items with its top left corner at a page point.
void AddInsetAt(const Inset& inset, Point topLeft, std::vector<Item>& items);
// A dashed match line from a to b with the number of the sheet it continues on beside it.
void AddMatchLine(Point a, Point b, int sheet, std::vector<Item>& items);

// Page items cut to a box: lines and areas cut at its edges, marks and labels kept where they
// lie wholly inside.
std::vector<Item> ClippedTo(std::vector<Item> items, const Box& box);
// The scene of a drawing composed on its own page of the area's size, moved into the area and
// cut to it.
std::vector<Item> IntoArea(const Scene& drawn, const Box& area);

// The smallest value of the series 1, 2, 5 x 10^n not below least (> 0).
double RoundUp125(double least);
// The sheets a drawing of the given length needs along one side at room per sheet, the
// sheets overlapping by overlap.
int TileCount(double length, double room, double overlap);
Box Shrunk(const Box& box, double by);

// One sheet: the drawing's items under the sheet's own (placed on the page as they stand).
Scene SheetScene(const std::string& title, const SheetLayout& layout, std::vector<Item> drawing,
                 const std::vector<Item>& sheet);

// "1:N".
std::string ScaleText(double scale);

} // namespace qx::drawing
