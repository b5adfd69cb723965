// The colours of the plan and the profile: one colour and width per catalogue diameter, in
// order from the smallest (light, thin) to the largest (dark, thick); and the scale of the
// pressure margin from red (none left) through yellow to blue (ample).
#pragma once

#include "drawing/drawing.h"

namespace qx::drawing {

// The diameter at index of a catalogue of count diameters (ascending).
Colour DiameterColour(int index, int count);
double DiameterWidth(int index, int count);

// A margin (m) on the scale from 0 to top; below 0 takes the colour of 0, above top that of
// top.
Colour MarginColour(double margin, double top);

// The top of the margin scale for the largest margin: a round number at least as large.
double MarginScaleTop(double largest);

// Colours of what is not a diameter or a margin.
constexpr Colour kUnsizedPipe{90, 90, 90};
constexpr Colour kUnsizedNode{200, 200, 200};
constexpr Colour kTank{23, 64, 140};
constexpr Colour kGround{140, 98, 57};
constexpr Colour kGroundFill{236, 224, 205};
constexpr Colour kMinimumLevel{200, 30, 30};
constexpr Colour kGradeLine{20, 80, 200};
constexpr Colour kGrid{225, 225, 225};
constexpr Colour kText{30, 30, 30};
constexpr Colour kFaintText{110, 110, 110};
constexpr Colour kBelowMinimum{230, 0, 126};

} // namespace qx::drawing
