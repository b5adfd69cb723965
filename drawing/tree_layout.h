// The automatic drawing of a tree when the study has no coordinates: a layered tree drawing
// from the tank, each node one layer below its parent, children left to right in their
// order, every subtree as close to its left neighbours as their outlines allow and every
// parent centred over its children (Walker's algorithm in Buchheim, Juenger and Leipert's
// linear-time form). Pipes never cross.
#pragma once

#include <vector>

#include "drawing/drawing.h"

namespace qx::drawing {

// Node i's parent is parent[i], which comes before it; parent[0] is -1 (the root). Node
// positions in layout units: neighbours in a layer at least 1 apart, layer d at y = -d.
// Empty when parent does not describe such a tree.
std::vector<Point> LayeredTreeLayout(const std::vector<int>& parent);

} // namespace qx::drawing
