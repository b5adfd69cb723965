// The design read out of the basis at the end of a sizing: each pipe's segments, each node's
// grade line, the cost.
#include "engine/sizing/design.h"

#include <numbers>

#include "engine/check/tank_links.h"
#include "study/qxdoc.h"

namespace qx {

namespace sizing {

// Works on a copy, so segments keeps the remnant. The else matters when both parts are negligible:
// only the first goes, and a split pipe still shows one segment. With 0.03 m and 120 m the 120 m
// part remains, its length not raised to 120.03.
std::vector<DesignSegment> DesignPipe::ShownSegments() const {
    std::vector<DesignSegment> shown = segments;
    if (shown.size() == 2) {
        if (shown[0].length <= kNegligibleSegment)
            shown.erase(shown.begin());
        else if (shown[1].length <= kNegligibleSegment)
            shown.pop_back();
    }
    return shown;
}

std::vector<DesignSegment> DesignPipe::AlongPipe(std::vector<DesignSegment> parts) const {
    // The stable sort keeps parts of equal unit loss in the order given. Ascending unit loss runs
    // from the tank downwards, so the list is turned round when the second node is the upstream
    // one.
    std::stable_sort(
        parts.begin(), parts.end(),
        [](const DesignSegment& a, const DesignSegment& b) { return a.unitLoss < b.unitLoss; });
    if (!firstUpstream)
        std::reverse(parts.begin(), parts.end());
    return parts;
}

} // namespace sizing

const sizing::Design* CQxDoc7::SizedDesign() {
    // A restore is tried only when no design is held, an elevation was reported, the data are
    // valid and no process dialog is set.
    if (!m_design && m_dReportedElevation && m_bDataOK && !m_pProcessDlg)
        RestoreReportedDesign();
    return CurrentDesign();
}

void CQxDoc7::ForgetDesign() {
    m_design.reset();
    m_operation.reset();
    // Were the reported elevation kept, the next SizedDesign could restore the design just
    // dropped.
    m_dReportedElevation.reset();
}

sizing::Design CQxDoc7::MakeDesign(double z) const {
    sizing::Design design;
    design.elevation = z;
    design.cost = m_dCost;
    design.changeCount = m_nChangeCount;
    // A node's place in the tree from the tank: the upstream node of a pipe stands first.
    const TankLinks places(m_tubes, m_nodeList);
    std::vector<int32_t> rowOf;
    FirstRowOfCandidates(rowOf);
    design.pipes.resize(m_tubes.size());
    for (size_t l = 0; l < m_tubes.size(); ++l) {
        const tagTube& tube = m_tubes[l];
        sizing::DesignPipe& pipe = design.pipes[l];
        pipe.firstNode = tube.firstNode;
        pipe.secondNode = tube.secondNode;
        pipe.length = tube.length;
        pipe.flow = tube.flow;
        const int a = places.Position(tube.firstNode), b = places.Position(tube.secondNode);
        // The lower position is upstream: positions 7 and 3 give false. If either node has no
        // position, the first node counts as upstream.
        pipe.firstUpstream = a < 0 || b < 0 || a < b;
        // Pipe l needs the entry at l + 1 as the end of its candidate range; without it the pipe
        // keeps no segments.
        if (m_candidateStart.size() <= l + 1)
            continue;
        for (int32_t v = m_candidateStart[l]; v < m_candidateStart[l + 1]; ++v) {
            const int32_t row = rowOf[static_cast<size_t>(v)];
            if (row < 0)
                continue;
            const tagDiaCFloss& c = m_candidates[static_cast<size_t>(v)];
            sizing::DesignSegment s;
            const auto d = std::find_if(m_diameters.begin(), m_diameters.end(),
                                        [&](const tagDiam& x) { return x.diameter == c.diameter; });
            s.catalogueRow =
                d == m_diameters.end() ? -1 : static_cast<int32_t>(d - m_diameters.begin());
            s.candidate = v;
            s.diameter = c.diameter;
            s.cost = c.cost;
            s.length = m_basicValues[static_cast<size_t>(row)];
            // Flow over the bore's area: 0.05 m3/s in 0.25 m gives 0.2 / 0.196, about 1.02 m/s. A
            // negative flow gives a negative velocity.
            s.velocity = 4.0 * tube.flow / (std::numbers::pi * c.diameter * c.diameter);
            s.unitLoss = c.unitLoss;
            pipe.segments.push_back(s);
        }
    }
    // Indexed by position in the tree, not by node number; ends without a position are passed
    // over.
    std::vector<uint8_t> isEnd(m_nodeList.size(), 0);
    for (const int32_t e : m_ends)
        if (const int p = places.Position(e); p >= 0)
            isEnd[static_cast<size_t>(p)] = 1;
    design.nodes.reserve(m_nodeList.size());
    // Ascending numbers are what the binary search in Design::Node relies on.
    for (const int32_t n : NodesByNumber()) {
        const auto record = m_nodes.find(n);
        const tagNode node = record == m_nodes.end() ? tagNode{} : record->second;
        // The values follow DesignNode's member order. With z 120, ground 80 and head 112.5, the
        // pressure is 32.5 m and the static pressure 40 m.
        design.nodes.push_back(
            {n, node.computedHead, node.computedHead - node.ground, z - node.ground, node.ground,
             node.minPressure,
             node.constraint != 0 || isEnd[static_cast<size_t>(places.Position(n))]});
    }
    return design;
}

} // namespace qx
