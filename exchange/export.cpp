// Sized design to EPANET network: the design read from the document, then written.
#include <algorithm>
#include <cmath>

#include "exchange/design.h"
#include "exchange/epanet.h"
#include "exchange/files.h"
#include "exchange/texts.h"
#include "study/qxdoc.h"

namespace qx::exchange {

namespace {

// Segments shorter than this (what the length correction leaves) join their neighbour.
constexpr double kShortestSegment = 1e-3; // m

void JoinShortSegments(std::vector<Segment>& s) {
    for (size_t i = 0; s.size() > 1 && i < s.size();) {
        if (s[i].length >= kShortestSegment) {
            ++i;
            continue;
        }
        const size_t into = i + 1 < s.size() ? i + 1 : i - 1;
        s[into].length += s[i].length;
        s.erase(s.begin() + static_cast<long>(i));
        i = 0;
    }
}

// Each pipe's segments from its first node to its second, with the roughness of their
// catalogue rows.
bool ReadSegments(const CQxDoc& doc, const sizing::Design& sized, InpDesign& design,
                  std::string& error) {
    design.segments.assign(sized.pipes.size(), {});
    for (size_t k = 0; k < sized.pipes.size(); ++k) {
        const sizing::DesignPipe& pipe = sized.pipes[k];
        std::vector<Segment>& s = design.segments[k];
        for (const sizing::DesignSegment& part : pipe.AlongPipe(pipe.segments)) {
            const size_t row = static_cast<size_t>(part.catalogueRow);
            if (part.catalogueRow < 0 || row >= doc.m_diameters.size() ||
                doc.m_diameters[row].diameter != part.diameter) {
                error = Say(IDX_CATALOGUE_CHANGED);
                return false;
            }
            s.push_back(
                {part.diameter, doc.m_diameters[row].roughness, part.length, part.unitLoss, row});
        }
        JoinShortSegments(s);
    }
    return true;
}

// Demands that make every pipe carry its design flow: the study's own in the cumulative
// mode; in the probabilistic mode what enters a node less what leaves it, with the flows as
// entered (the check's series correction is not part of the design).
void SetDemands(const CQxDoc& doc, const sizing::Design& sized, InpDesign& design) {
    design.demand.clear();
    design.demand.reserve(doc.m_nodes.size());
    if (!doc.IsProbabilistic()) {
        for (const auto& [n, node] : doc.m_nodes)
            design.demand[n] = node.demand * 1000;
        return;
    }
    for (size_t k = 0; k < doc.m_tubes.size(); ++k) {
        const tagTube& t = doc.m_tubes[k];
        const double q = doc.m_enteredFlows[k] * 1000;
        const bool firstUpstream = sized.pipes[k].firstUpstream;
        const int32_t down = firstUpstream ? t.secondNode : t.firstNode;
        const int32_t up = firstUpstream ? t.firstNode : t.secondNode;
        design.demand[down] += q;
        if (up != 1)
            design.demand[up] -= q;
    }
}

} // namespace

bool ReadDesign(const CQxDoc& doc, InpDesign& design, std::string& error) {
    const sizing::Design* sized = doc.CurrentDesign();
    const size_t pipes = doc.m_tubes.size();
    if (!sized || pipes == 0 || sized->pipes.size() != pipes ||
        (doc.IsProbabilistic() && doc.m_enteredFlows.size() != pipes)) {
        error = Say(IDX_NOT_SIZED);
        return false;
    }
    // The design's nodes are the node table's, by number.
    const std::vector<int32_t> nodes = doc.NodesByNumber();
    const bool complete = sized->nodes.size() == nodes.size() &&
                          std::equal(nodes.begin(), nodes.end(), sized->nodes.begin(),
                                     [&](int32_t n, const sizing::DesignNode& d) {
                                         return d.number == n && doc.m_nodes.count(n) != 0;
                                     });
    if (!complete) {
        error = Say(IDX_NODE_TABLE_INCOMPLETE);
        return false;
    }
    design.z = sized->elevation;
    if (!ReadSegments(doc, *sized, design, error))
        return false;
    SetDemands(doc, *sized, design);
    design.head.clear();
    design.head.reserve(sized->nodes.size());
    for (const sizing::DesignNode& n : sized->nodes)
        design.head[n.number] = n.head;
    return true;
}

bool DesignText(const CQxDoc& doc, const Coordinates& coordinates, const PipeVertices& vertices,
                std::string& text, std::string& error) {
    InpDesign design;
    if (!ReadDesign(doc, design, error))
        return false;
    text = DesignInpText(doc, design, coordinates, vertices);
    return true;
}

bool ExportDesign(const CQxDoc& doc, const Coordinates& coordinates, const PipeVertices& vertices,
                  const std::string& inpPath, std::string& error) {
    std::string text;
    return DesignText(doc, coordinates, vertices, text, error) && ReplaceFile(inpPath, text, error);
}

bool ExportDesign(const CQxDoc& doc, const std::string& inpPath, std::string& error) {
    Coordinates coordinates;
    PipeVertices vertices;
    PipeNodes pipes;
    for (const tagTube& t : doc.m_tubes)
        pipes.emplace_back(t.firstNode, t.secondNode);
    return ReadCoordinates(doc.m_strPathName, coordinates, error) &&
           ReadPipeVertices(doc.m_strPathName, pipes, vertices, error) &&
           ExportDesign(doc, coordinates, vertices, inpPath, error);
}

} // namespace qx::exchange
