/*
 * Gathers a legend's rows and lays them out as page items counted from the box's top left corner.
 * The row methods store what they are given; Finish measures the rows, splits them into columns
 * and builds the items, changing nothing in the legend. Row heights come from one function, so the
 * column breaks, the box and the rows agree.
 */
#include "drawing/legend.h"

#include <algorithm>

#include "drawing/palette.h"
#include "text/c_locale.h"

namespace qx::drawing {

namespace {

constexpr double kPadding = 8;
constexpr double kSwatch = 30; // the line or mark column
constexpr double kTextGap = 8;
constexpr double kScaleWidth = 150;
constexpr double kScaleSteps = 30;
constexpr double kTextSize = 11;
constexpr Colour kBorder{170, 170, 170};

std::string ScaleValue(double v) {
    // Whole values lose their decimals: 20 gives 20, 12.5 gives 12.5.
    return FormatC(v == static_cast<long long>(v) ? "%.0f" : "%.1f", v);
}

} // namespace

void Legend::Heading(const std::string& text) {
    m_rows.push_back({Row::Heading, text});
}

void Legend::LineRow(const Pen& pen, const std::string& text, bool faint) {
    Row row{Row::Line, text};
    row.pen = pen;
    row.faint = faint;
    m_rows.push_back(row);
}

void Legend::MarkRow(const drawing::Mark& mark, const std::string& text) {
    Row row{Row::Mark, text};
    row.mark = mark;
    m_rows.push_back(row);
}

void Legend::ColourScale(const std::function<Colour(double)>& colour, double from, double to,
                         bool beyond) {
    Row row{Row::Scale, std::string()};
    // The function is kept and called later, in Finish, so what it refers to must live until then.
    row.colour = colour;
    row.from = from;
    row.to = to;
    row.beyond = beyond;
    m_rows.push_back(row);
}

void Legend::Gap() {
    m_rows.push_back({Row::Gap, std::string()});
}

// The vertical room of a row, its spacing included. What Finish draws for a kind must fit in it: a
// scale's bar ends 14 below the row's top and its figures start at 16, within 32.
double Legend::Height(const Row& row) {
    switch (row.kind) {
    case Row::Heading:
        return 20;
    case Row::Line:
        return 15;
    case Row::Mark:
        return 18;
    case Row::Scale:
        return 32;
    case Row::Gap:
        return 6;
    }
    return 0;
}

// All columns share this width, that of the widest row but at least a scale's bar. A row's text
// 120 wide needs 30 + 8 + 120 = 158, with the padding 174.
double Legend::Width() const {
    double w = kScaleWidth;
    for (const Row& row : m_rows) {
        if (row.kind == Row::Heading)
            w = std::max(w, TextWidth(row.text, kTextSize, true));
        else if (row.kind == Row::Line || row.kind == Row::Mark)
            w = std::max(w, kSwatch + kTextGap + TextWidth(row.text, kTextSize));
    }
    return w + 2 * kPadding;
}

std::vector<size_t> Legend::ColumnStarts(double maxHeight) const {
    // A new column where the next row would pass the height; a heading goes with the row
    // under it.
    std::vector<size_t> starts{0};
    // The padding above and below takes 12. A maxHeight of 100 leaves 88: five line rows fill 75,
    // and a sixth would reach 90, so it begins a new column.
    const double room = maxHeight - (2 * kPadding - 4);
    double y = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        double need = Height(m_rows[i]);
        if (m_rows[i].kind == Row::Heading && i + 1 < m_rows.size())
            need += Height(m_rows[i + 1]);
        // An empty column takes its row whatever the height, so a row taller than the room still
        // gets a place and no column stays empty. An infinite height never breaks.
        if (y > 0 && y + need > room) {
            starts.push_back(i);
            y = 0;
        }
        y += Height(m_rows[i]);
    }
    return starts;
}

Inset Legend::Finish(double maxHeight) const {
    Inset inset;
    // No rows give an inset of size zero without items, not an empty frame.
    if (m_rows.empty())
        return inset;
    const double column = Width();
    const std::vector<size_t> starts = ColumnStarts(maxHeight);
    double height = 0;
    for (size_t c = 0; c < starts.size(); ++c) {
        double h = 2 * kPadding - 4;
        const size_t end = c + 1 < starts.size() ? starts[c + 1] : m_rows.size();
        for (size_t i = starts[c]; i < end; ++i)
            h += Height(m_rows[i]);
        // The box is as high as its tallest column.
        height = std::max(height, h);
    }
    const double width = column * static_cast<double>(starts.size());
    inset.width = width;
    inset.height = height;
    std::vector<Item>& items = inset.items;
    const double left = 0, top = 0;
    const Place place{Space::Page, Corner::TopLeft};

    // The ground comes first because items are painted in order and it would hide the rows.
    items.emplace_back(
        Area{place,
             {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}},
             kWhite,
             {kBorder, 1}});
    // Starts one column too far left: row 0 always begins a column, and its step brings x to the
    // padding.
    double x = left + kPadding - column;
    double y = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (std::find(starts.begin(), starts.end(), i) != starts.end()) {
            x += column;
            y = top + kPadding - 2;
        }
        const Row& row = m_rows[i];
        const double h = Height(row);
        // Text and swatch share this height, which keeps them level.
        const double middle = y + h / 2;
        Label text{place, {x + kSwatch + kTextGap, middle}};
        text.text = row.text;
        text.size = kTextSize;
        text.valign = VAlign::Middle;
        text.colour = row.faint ? kFaintText : kText;
        switch (row.kind) {
        case Row::Heading:
            // A heading has no swatch and begins at the column's left edge.
            text.at.x = x;
            text.bold = true;
            items.emplace_back(text);
            break;
        case Row::Line:
            items.emplace_back(drawing::Line{
                place, {}, {}, {{x + 2, middle}, {x + kSwatch - 2, middle}}, row.pen});
            items.emplace_back(text);
            break;
        case Row::Mark: {
            drawing::Mark mark = row.mark;
            // The mark's own place and position are overwritten; shape, size and colours stay as
            // the caller gave them.
            mark.place = place;
            mark.at = {x + kSwatch / 2, middle};
            items.emplace_back(mark);
            items.emplace_back(text);
            break;
        }
        case Row::Scale: {
            const double step = kScaleWidth / kScaleSteps;
            // The bar is 30 pieces 5 wide, each coloured by the value at its middle: the first
            // asks for 0.5 / 30, the last for 29.5 / 30. A piece is half a unit wider than its
            // step, so no gap shows before the next. The inner i hides the row's index.
            for (int i = 0; i < kScaleSteps; ++i) {
                const double a = x + i * step;
                items.emplace_back(Area{
                    place,
                    {{a, y + 2}, {a + step + 0.5, y + 2}, {a + step + 0.5, y + 14}, {a, y + 14}},
                    row.colour((i + 0.5) / kScaleSteps)});
            }
            // Figures at 0, 75 and 150 along the bar, aligned left, centred and right so that the
            // outer ones stay within its ends. From 0 to 25 they read 0, 12.5 and 25, or 25+ when
            // larger values share the last colour.
            for (int i = 0; i <= 2; ++i) {
                Label value{place, {x + kScaleWidth * i / 2, y + 16}};
                value.text = ScaleValue(row.from + (row.to - row.from) * i / 2);
                if (i == 2 && row.beyond)
                    value.text += '+';
                value.size = 10;
                value.halign = i == 0 ? HAlign::Left : i == 1 ? HAlign::Centre : HAlign::Right;
                value.valign = VAlign::Top;
                value.colour = kText;
                items.emplace_back(value);
            }
            break;
        }
        case Row::Gap:
            break;
        }
        y += h;
    }
    return inset;
}

} // namespace qx::drawing
