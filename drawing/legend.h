// A legend box: headings, rows of a line or a mark with its text, and colour scales, one under
// the other on a white ground; an inset that the page places in a free corner.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawing/drawing.h"

namespace qx::drawing {

class Legend {
public:
    void Heading(const std::string& text);
    void LineRow(const Pen& pen, const std::string& text, bool faint = false);
    void MarkRow(const Mark& mark, const std::string& text);
    // A bar of colour(t) for t from 0 to 1 with the values from and to (and the middle one)
    // written under it; "to+" when beyond says that larger values take its colour.
    void ColourScale(const std::function<Colour(double)>& colour, double from, double to,
                     bool beyond = false);
    void Gap();

    // The box and its rows from its top left corner, with its size (empty for a legend
    // without rows); the rows in columns side by side where one column would be taller than
    // maxHeight. The corners and the gaps are the caller's.
    Inset Finish(double maxHeight = INFINITY) const;

private:
    struct Row {
        enum Kind { Heading, Line, Mark, Scale, Gap } kind = Gap;
        std::string text{};
        Pen pen{};
        drawing::Mark mark{};
        bool faint = false;
        std::function<Colour(double)> colour{};
        double from = 0, to = 0;
        bool beyond = false;
    };
    static double Height(const Row& row);
    // The width of a column.
    double Width() const;
    // The rows that begin a column.
    std::vector<size_t> ColumnStarts(double maxHeight) const;

    std::vector<Row> m_rows;
};

} // namespace qx::drawing
