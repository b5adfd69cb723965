// Sized design to EPANET network: the design read from the document, then written.
#include <algorithm>
#include <cmath>

#include "exchange/design.h"
#include "exchange/epanet.h"
#include "exchange/files.h"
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

// Each pipe's segments; the larger diameter (the smaller unit loss) lies upstream. firstUpstream
// tells, per pipe, whether its first node is the one towards the tank.
bool ReadSegments(const CQxDoc& doc, Design& design, std::vector<bool>& firstUpstream,
                  std::string& error) {
    std::vector<int32_t> rowOf;
    doc.FirstRowOfCandidates(rowOf);
    std::unordered_map<int32_t, size_t> position;
    for (size_t i = 0; i < doc.m_nodeList.size(); ++i)
        position[doc.m_nodeList[i]] = i;
    const size_t pipes = doc.m_tubes.size();
    design.segments.assign(pipes, {});
    firstUpstream.assign(pipes, true);
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        const auto a = position.find(t.firstNode), b = position.find(t.secondNode);
        if (a == position.end() || b == position.end()) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        firstUpstream[k] = a->second < b->second;
        std::vector<Segment>& s = design.segments[k];
        for (int32_t v = doc.m_candidateStart[k]; v < doc.m_candidateStart[k + 1]; ++v) {
            const int32_t row = rowOf[static_cast<size_t>(v)];
            if (row < 0)
                continue;
            const tagDiaCFloss& c = doc.m_candidates[static_cast<size_t>(v)];
            const auto d = std::find_if(doc.m_diameters.begin(), doc.m_diameters.end(),
                                        [&](const tagDiam& x) { return x.diameter == c.diameter; });
            if (d == doc.m_diameters.end()) {
                error = "the study's catalogue changed since its check: check and size it again";
                return false;
            }
            s.push_back({c.diameter, d->roughness, doc.m_basicValues[static_cast<size_t>(row)],
                         c.unitLoss});
        }
        std::stable_sort(s.begin(), s.end(), [](const Segment& x, const Segment& y) {
            return x.unitLoss < y.unitLoss;
        });
        if (!firstUpstream[k])
            std::reverse(s.begin(), s.end());
        JoinShortSegments(s);
    }
    return true;
}

// Demands that make every pipe carry its design flow: the study's own in the cumulative
// mode; in the probabilistic mode what enters a node less what leaves it, with the flows as
// entered (the check's series correction is not part of the design).
void SetDemands(const CQxDoc& doc, const std::vector<bool>& firstUpstream, Design& design) {
    design.demand.clear();
    if (!doc.IsProbabilistic()) {
        for (const auto& [n, node] : doc.m_nodes)
            design.demand[n] = node.demand * 1000;
        return;
    }
    for (size_t k = 0; k < doc.m_tubes.size(); ++k) {
        const tagTube& t = doc.m_tubes[k];
        const double q = doc.m_enteredFlows[k] * 1000;
        const int32_t down = firstUpstream[k] ? t.secondNode : t.firstNode;
        const int32_t up = firstUpstream[k] ? t.firstNode : t.secondNode;
        design.demand[down] += q;
        if (up != 1)
            design.demand[up] -= q;
    }
}

} // namespace

bool ReadDesign(const CQxDoc& doc, Design& design, std::string& error) {
    const size_t pipes = doc.m_tubes.size();
    if (!doc.m_bDataOK || !doc.m_dDesignElevation || pipes == 0 ||
        doc.m_candidateStart.size() != pipes + 1 || doc.m_basis.size() < pipes ||
        doc.m_basicValues.size() != doc.m_basis.size() || doc.m_nodeList.size() != pipes + 1 ||
        (doc.IsProbabilistic() && doc.m_enteredFlows.size() != pipes)) {
        error = "the study has no sized design: check and size it first";
        return false;
    }
    for (size_t i = 1; i < doc.m_nodeList.size(); ++i)
        if (!doc.m_nodes.count(doc.m_nodeList[i])) {
            error = "the study's node table is incomplete: check it again";
            return false;
        }
    design.z = *doc.m_dDesignElevation;
    std::vector<bool> firstUpstream;
    if (!ReadSegments(doc, design, firstUpstream, error))
        return false;
    SetDemands(doc, firstUpstream, design);
    return true;
}

bool DesignElevation(const CQxDoc& doc, double& z) {
    if (!doc.m_bDataOK || !doc.m_dDesignElevation)
        return false;
    z = *doc.m_dDesignElevation;
    return true;
}

bool DesignText(const CQxDoc& doc, const Coordinates& coordinates, const PipeVertices& vertices,
                std::string& text, std::string& error) {
    Design design;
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
    return ReadCoordinates(doc.m_strPathName, coordinates, error) &&
           ReadPipeVertices(doc.m_strPathName, vertices, error) &&
           ExportDesign(doc, coordinates, vertices, inpPath, error);
}

} // namespace qx::exchange
