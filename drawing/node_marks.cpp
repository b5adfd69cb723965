/*
 * Chooses the symbol and colour of a node, and the top of the scale that colours pressure margins.
 * Callers take the top from MarginTop and pass it to NodeMark. Node 0 is the tank and has no part
 * in the scale.
 */
#include "drawing/node_marks.h"

#include <algorithm>
#include <vector>

#include "drawing/palette.h"
#include "drawing/plan.h"

namespace qx::drawing {

double MarginTop(const NetworkDesign& d) {
    std::vector<double> margins;
    for (size_t i = 1; i < d.nodes.size(); ++i)
        margins.push_back(std::max(0.0, d.nodes[i].Margin()));
    // With the tank alone there is nothing to rank, and the index below would be out of range.
    if (margins.empty())
        return 1;
    // Always below the size: 20 margins give index 18, the nineteenth smallest, and a single one
    // gives 0.
    const size_t ninth = margins.size() * 9 / 10;
    std::nth_element(margins.begin(), margins.begin() + static_cast<long>(ninth), margins.end());
    return MarginScaleTop(margins[ninth]);
}

bool MarginsAboveTop(const NetworkDesign& d, double top) {
    for (size_t i = 1; i < d.nodes.size(); ++i)
        if (d.nodes[i].Margin() > top)
            return true;
    return false;
}

Mark NodeMark(const NetworkDesign& d, size_t i, Point at, double top) {
    const DesignNode& n = d.nodes[i];
    Mark m;
    m.id = NodeId(n.number);
    m.at = at;
    if (i == 0) {
        m.style = "node tank";
        m.shape = MarkShape::Square;
        m.size = kTankSize;
        m.fill = kTank;
        m.outline = {kWhite, 1.5};
        return m;
    }
    if (!d.sized) {
        m.style = "node";
        m.size = kNodeSize - 1;
        m.fill = kUnsizedNode;
        m.outline = {kUnsizedPipe, 1};
        return m;
    }
    // A binding or ordinary node keeps this fill. Below the minimum comes first, so a node that is
    // both shows the triangle.
    m.fill = MarginColour(n.Margin(), top);
    if (n.belowMinimum) {
        m.style = "node below-minimum";
        m.shape = MarkShape::TriangleDown;
        m.size = kBelowSize;
        m.fill = kBelowMinimum;
        m.outline = {kBlack, 1.5};
    } else if (n.binding) {
        m.style = "node binding";
        m.shape = MarkShape::Diamond;
        m.size = kBindingSize;
        m.outline = {kBlack, 2};
    } else {
        m.style = n.end ? "node end" : "node";
        m.size = kNodeSize;
        m.outline = {kBlack, 1};
    }
    return m;
}

} // namespace qx::drawing
