#include "drawing/design.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/check/tank_links.h"
#include "report/report_helpers.h"
#include "study/qxdoc.h"

namespace qx::drawing {

namespace {

// The tree from the tank: every node with its parent, its pipe towards the tank and its
// distance along the pipes; every pipe with its ends' places.
bool ReadTree(const CQxDoc7& doc, NetworkDesign& d, std::string& error) {
    const size_t pipes = doc.m_tubes.size();
    if (pipes == 0 || doc.m_nodeList.size() != pipes + 1 || doc.m_nodeList.front() != 1) {
        error = "the study has no network to draw: its pipe table is missing or has errors";
        return false;
    }
    const TankLinks links(doc.m_tubes, doc.m_nodeList);
    d.nodes.resize(doc.m_nodeList.size());
    for (size_t i = 0; i < doc.m_nodeList.size(); ++i) {
        DesignNode& n = d.nodes[i];
        n.number = doc.m_nodeList[i];
        if (!d.place.emplace(n.number, static_cast<int>(i)).second) {
            error = "the study's node list repeats a node: check it again";
            return false;
        }
        if (i == 0)
            continue;
        const int k = links.PipeAt(static_cast<int>(i));
        if (k < 0) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        const tagTube& t = doc.m_tubes[static_cast<size_t>(k)];
        n.upstreamPipe = k;
        n.parent = d.Place(t.firstNode == n.number ? t.secondNode : t.firstNode);
        n.distance = d.nodes[static_cast<size_t>(n.parent)].distance + t.length;
        if (const auto record = doc.m_nodes.find(n.number); record != doc.m_nodes.end()) {
            const tagNode& r = record->second;
            n.known = true;
            n.ground = r.ground;
            n.minLevel = r.minPressure;
            n.demand = r.demand;
            n.constraint = r.constraint != 0;
        }
    }
    d.pipes.resize(pipes);
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        DesignPipe& p = d.pipes[k];
        p.row = static_cast<int>(k + 1);
        p.firstNode = t.firstNode;
        p.secondNode = t.secondNode;
        p.length = t.length;
        p.flow = t.flow;
        p.first = d.Place(t.firstNode);
        p.second = d.Place(t.secondNode);
        if (p.first < 0 || p.second < 0) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        p.firstUpstream =
            d.nodes[static_cast<size_t>(p.second)].upstreamPipe == static_cast<int>(k);
    }
    if (doc.m_bDataOK)
        for (const int32_t e : doc.m_ends)
            if (const int i = d.Place(e); i > 0)
                d.nodes[static_cast<size_t>(i)].end = true;
    return true;
}

// Every pipe's parts as the report shows them, from its first node to its second, and its
// loss as the grade line takes it (every candidate some row holds).
bool ReadParts(const CQxDoc7& doc, NetworkDesign& d) {
    const size_t pipes = d.pipes.size();
    if (doc.m_candidateStart.size() != pipes + 1 || doc.m_basis.empty() ||
        doc.m_basicValues.size() != doc.m_basis.size())
        return false;
    std::vector<int32_t> rowOf;
    doc.FirstRowOfCandidates(rowOf);
    for (size_t k = 0; k < pipes; ++k) {
        DesignPipe& p = d.pipes[k];
        const report::CandidateRange range = report::CandidatesOf(doc, k);
        for (int32_t v = range.first; v < range.last; ++v)
            if (const int32_t row = rowOf[static_cast<size_t>(v)]; row >= 0)
                p.loss += doc.m_candidates[static_cast<size_t>(v)].unitLoss *
                          doc.m_basicValues[static_cast<size_t>(row)];
        for (const report::BuiltSegment& s : report::BuiltSegments(doc, rowOf, k)) {
            const tagDiaCFloss& c = doc.m_candidates[static_cast<size_t>(s.candidate)];
            DesignPart part;
            const auto at = std::find(d.catalogue.begin(), d.catalogue.end(), c.diameter);
            part.diameterIndex =
                at == d.catalogue.end() ? -1 : static_cast<int>(at - d.catalogue.begin());
            part.diameter = c.diameter;
            part.length = s.length;
            part.velocity = 4.0 * p.flow / (std::numbers::pi * c.diameter * c.diameter);
            part.unitLoss = c.unitLoss;
            p.parts.push_back(part);
        }
        if (p.parts.empty())
            return false;
        // The larger diameter (the smaller loss) towards the tank.
        std::stable_sort(
            p.parts.begin(), p.parts.end(),
            [](const DesignPart& a, const DesignPart& b) { return a.unitLoss < b.unitLoss; });
        if (!p.firstUpstream)
            std::reverse(p.parts.begin(), p.parts.end());
    }
    return true;
}

// The grade line of the last sizing: every node's level is its upstream level less its
// pipe's loss, from a tank at z (given, else read back at the first node).
bool ReadGradeLine(const CQxDoc7& doc, NetworkDesign& d, std::optional<double> elevation) {
    if (d.nodes.size() < 2)
        return false;
    for (size_t i = 1; i < d.nodes.size(); ++i) {
        DesignNode& n = d.nodes[i];
        if (!n.known)
            return false;
        n.head = doc.m_nodes.find(n.number)->second.computedHead;
    }
    const DesignNode& first = d.nodes[1];
    const double z =
        elevation ? *elevation : first.head + d.pipes[static_cast<size_t>(first.upstreamPipe)].loss;
    if (!std::isfinite(z))
        return false;
    d.nodes[0].head = z;
    for (size_t i = 1; i < d.nodes.size(); ++i) {
        const DesignNode& n = d.nodes[i];
        const double up = d.nodes[static_cast<size_t>(n.parent)].head;
        const double expected = up - d.pipes[static_cast<size_t>(n.upstreamPipe)].loss;
        if (!(std::fabs(expected - n.head) <= 1e-6 * std::max(1.0, std::fabs(up))))
            return false;
    }
    d.elevation = z;
    return true;
}

} // namespace

std::vector<int> NetworkDesign::PathTo(int32_t node) const {
    std::vector<int> path;
    for (int i = Place(node); i >= 0 && path.size() <= nodes.size();
         i = nodes[static_cast<size_t>(i)].parent)
        path.push_back(i);
    std::reverse(path.begin(), path.end());
    return path;
}

bool ReadDesign(const CQxDoc7& doc, NetworkDesign& design, std::string& error,
                std::optional<double> elevation) {
    design = NetworkDesign();
    NetworkDesign& d = design;
    d.probabilistic = doc.IsProbabilistic();
    for (const tagDiam& diam : doc.m_diameters)
        d.catalogue.push_back(diam.diameter);
    std::sort(d.catalogue.begin(), d.catalogue.end());
    if (!ReadTree(doc, d, error)) {
        design = NetworkDesign();
        return false;
    }
    // The design stands while the result text reports it: a change of the data empties the
    // text, and a characteristic run leaves a grade line that no longer follows from the basis.
    const bool reported = CQxDoc0::QueryFileLength(doc.m_strResultsFile) > 0;
    if (doc.m_bDataOK && reported && ReadParts(doc, d) && ReadGradeLine(doc, d, elevation)) {
        d.sized = true;
        d.cost = doc.m_dCost;
        for (DesignNode& n : d.nodes) {
            if (&n == &d.nodes.front())
                continue;
            n.binding = n.end && n.Margin() <= kBindingTolerance;
            n.belowMinimum = !n.end && n.Margin() < -kShortfall;
        }
        return true;
    }
    // The network alone.
    for (DesignPipe& p : d.pipes) {
        p.parts.clear();
        p.loss = 0;
    }
    for (DesignNode& n : d.nodes)
        n.head = 0;
    return true;
}

} // namespace qx::drawing
