// The marks of the nodes, shared by the plan and the profile: the tank a square; after a
// sizing, a node below its minimum a triangle, a binding node a diamond with a heavy outline,
// any other node a circle, each filled by its pressure margin.
#pragma once

#include <cstddef>

#include "drawing/design.h"
#include "drawing/drawing.h"

namespace qx::drawing {

constexpr double kNodeSize = 7;
constexpr double kLeastNodeSize = 4; // an ordinary node's mark in a dense plan
constexpr double kBindingSize = 11;
constexpr double kBelowSize = 13;
constexpr double kTankSize = 14;

// The top of the margin scale: a round number above nine nodes in ten, so that the few nodes
// with a large margin do not wash the colours of the others out; larger margins take the
// top's colour.
double MarginTop(const NetworkDesign& d);
// Whether some node's margin lies above the top.
bool MarginsAboveTop(const NetworkDesign& d, double top);

// The mark of the node at place i, at a page or world point; top is the margin scale's top.
Mark NodeMark(const NetworkDesign& d, size_t i, Point at, double top);

} // namespace qx::drawing
