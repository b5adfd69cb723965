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

// The layers of a shaped tree stand at least this far apart and at most this far, in units
// of the least distance between neighbours in a layer (closer layers let a deep, narrow tree
// take a wide page: its branches run along the page).
constexpr double kMinLayerGap = 0.5;
constexpr double kMaxLayerGap = 6;

// The layered drawing shaped for a page of the given aspect (width / height): the root at
// the top, or turned a quarter with the root at the left (the first child at the top) when
// that leaves the nodes clearly more room on such a page, or takes its shape better for a
// little less room; its layers spread between
// kMinLayerGap and kMaxLayerGap apart so that the drawing takes the page's shape as far as
// they allow. Every link leaves its upper node and reaches its lower one square to the
// layers, across a quarter of the gap at each end, so that it passes no neighbour of its
// ends closer than the layout keeps nodes apart; no two links cross.
struct ShapedTree {
    std::vector<Point> nodes;              // world units, y upwards
    std::vector<std::vector<Point>> bends; // by node: the link's inner points from its parent
    bool turned = false;
    double gap = 1; // between layers
};
ShapedTree ShapedTreeLayout(const std::vector<int>& parent, double aspect);

} // namespace qx::drawing
