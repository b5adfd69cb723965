// What the charts (the profile, the operation scatter) draw on the page: a round step for the
// ticks of an axis and its values' text, a text and a line placed from the top left corner.
#pragma once

#include <string>
#include <vector>

#include "drawing/drawing.h"
#include "drawing/palette.h"

namespace qx::drawing {

// A round step for ticks about every spacing page units over a range.
double NiceStep(double range, double pageLength, double spacing);
// A tick's value as its step needs it.
std::string TickText(double v, double step);

Label PageText(Point at, const std::string& text, double size, HAlign h, VAlign v,
               Colour colour = kText);
Line PageLine(std::vector<Point> points, Pen pen, std::string id = {}, bool keepClear = false);
// The faint border round a graph's plotting area.
Line PlotBorder(double left, double top, double right, double bottom);

} // namespace qx::drawing
