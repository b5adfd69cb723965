// Drawing sheets of the plan and the profile, as an engineer hands them in: A4 or A3 in the
// orientation that fits the drawing, a border, a title block (study, description, drawing,
// tank elevation, cost, scale, date, sheet n of m), the drawing at a true scale of the series
// 1:{1, 2, 5}·10^n with a scale bar, a north arrow on a plan at coordinates (north is +Y,
// coordinates in metres), the legend beside the title block, outside the drawing; the
// profile with its band of node numbers, distances, levels and pipes under the graph and its
// vertical scale written on the sheet. A drawing larger than one sheet at the scale the user
// chose goes over as many sheets as it needs, overlapping by 10 mm, with match lines and a key
// of the sheets.
//
// A sheet is a Scene in page units (pixels at 96 dpi, y downwards) of the paper's size: the
// program paints it on the printer, qxbatch writes it as PDF.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <functional>

#include "drawing/design.h"
#include "drawing/drawing.h"
#include "drawing/plan.h"
#include "drawing/profile.h"

namespace qx::drawing {

enum class Paper : uint8_t { A4, A3 };

constexpr double kPxPerMm = 96 / 25.4;
// Sheets of a drawing larger than one overlap by this much, mm.
constexpr double kSheetOverlapMm = 10;

// The paper named "A4" or "A3" (either case); none for any other name.
std::optional<Paper> PaperNamed(const std::string& name);

struct SheetOptions {
    std::optional<Paper> paper{}; // default: A3 for a plan at coordinates, else A4
    // N of the scale 1:N (the profile's lengths); 0: the largest of the series that fits the
    // drawing on one sheet. A drawing larger than one sheet at N goes over several.
    double scale = 0;
    std::string study{};       // the study's file name
    std::string description{}; // UTF-8
    std::time_t date = 0;      // written day/month/year (UTC)
};

// The date sheets carry: SOURCE_DATE_EPOCH when it is set (so that sheets can be compared),
// else now.
std::time_t SheetDate();

// The scale of the series 1, 2, 5 x 10^n with the smallest N not below least (1 at least).
double SeriesScale(double least);

struct Sheets {
    Paper paper = Paper::A4;
    bool landscape = true;
    double width = 0, height = 0; // page units
    double scale = 0;             // N of 1:N; 0 for a drawing without a scale
    double verticalScale = 0;     // the profile's levels: M of 1:M
    Box frame{};                  // the border on every sheet
    Box area{};                   // where the drawing stands on every sheet
    std::vector<Scene> pages{};
};

// The plan at coordinates in metres at a true scale; the automatic drawing fitted to its
// sheet, without a scale. shown: what the plan shows besides the network (its legend goes
// beside the title block, its caption gives way to it).
Sheets PlanSheets(const NetworkDesign& design, const PlanGeometry& geometry,
                  const SheetOptions& options, const PlanOptions& shown = {});

// A picture without a scale (a chart) on one sheet, landscape, drawn for the sheet's area by
// draw(width, height).
Sheets ChartSheet(const NetworkDesign& design, const std::string& title,
                  const std::function<Drawing(double, double)>& draw, const SheetOptions& options);

// The profile at true scales, landscape.
Sheets ProfileSheets(const NetworkDesign& design, const Profile& profile,
                     const SheetOptions& options);

} // namespace qx::drawing
