#include "tools/large_tree.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "study/qxdoc.h"
#include "tools/rng.h"

namespace qx::tools {

namespace {

// The large trees' own stream of random numbers.
constexpr uint64_t kTreeStream = 0x632BE59BD9B4E019ull;

// Inner diameters of a pressure-pipe range, mm.
constexpr std::array<double, 20> kInner = {57.6,  68.6,  82.4,  100.7, 114.4, 128.1, 146.4,
                                           164.7, 183.0, 205.9, 228.8, 256.2, 288.2, 324.8,
                                           366.0, 411.8, 457.5, 512.4, 576.5, 649.7};

// A main line from the tank with laterals: each node continues the line or lateral before
// it, or starts a lateral (a few pipes long on average) from a node at a depth between three
// quarters of path and path; until the main line reaches that depth, it grows.
void MainWithLaterals(Rng& rng, int path, std::vector<int>& parent) {
    const int lateral = std::clamp(path / 4, 1, 4);
    const int low = path - std::max(1, path / 4);
    std::vector<int> depth(parent.size(), 0), hangers;
    for (int i = 1; i < static_cast<int>(parent.size()); ++i) {
        int from = i - 1;
        if (rng.Chance(1.0 / lateral) && !hangers.empty())
            from = hangers[static_cast<size_t>(rng.Int(0, static_cast<int>(hangers.size()) - 1))];
        parent[static_cast<size_t>(i)] = from;
        const int d = depth[static_cast<size_t>(from)] + 1;
        depth[static_cast<size_t>(i)] = d;
        if (d >= low && d < path)
            hangers.push_back(i);
    }
}

} // namespace

bool FillLargeTree(CQxDoc& doc, const LargeTreeOptions& options) {
    Rng rng(options.seed * 104729u + static_cast<uint32_t>(options.pipes), kTreeStream);
    const int pipes = std::max(1, options.pipes);
    const int nodes = pipes + 1; // index 0 is the tank, node number index + 1

    std::vector<int> parent(static_cast<size_t>(nodes), -1), children(static_cast<size_t>(nodes));
    if (options.path > 0)
        MainWithLaterals(rng, options.path, parent);
    for (int i = 1; i < nodes; ++i) {
        // Long branches: mostly a continuation from one of the newest nodes.
        if (options.path <= 0)
            parent[static_cast<size_t>(i)] =
                rng.Chance(0.9) ? rng.Int(std::max(0, i - 3), i - 1) : rng.Int(0, i - 1);
        ++children[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    }
    std::vector<double> flow(static_cast<size_t>(nodes), 0);
    double total = 0;
    for (int i = 1; i < nodes; ++i) {
        const size_t n = static_cast<size_t>(i);
        flow[n] =
            children[n] == 0 ? rng.Uniform(0.5, 4) : (rng.Chance(0.5) ? rng.Uniform(0, 2) : 0);
        total += flow[n];
    }
    const double scale = std::min(1.0, 400.0 / total);
    for (int i = 1; i < nodes; ++i) {
        const size_t n = static_cast<size_t>(i);
        flow[n] = std::max(flow[n] * scale, children[n] == 0 ? 0.01 : 0.0);
    }
    // Each pipe (from parent[i] to i) carries the demand below it, l/s.
    for (int i = nodes - 1; i > 0; --i)
        if (parent[static_cast<size_t>(i)] > 0)
            flow[static_cast<size_t>(parent[static_cast<size_t>(i)])] +=
                flow[static_cast<size_t>(i)];

    doc.m_nFlowMode = 1;
    doc.m_tubes.clear();
    doc.m_nodes.clear();
    doc.m_nodeList.assign(1, 1);
    const double tankGround = rng.Uniform(80, 250);
    std::vector<double> ground(static_cast<size_t>(nodes), tankGround);
    for (int i = 1; i < nodes; ++i) {
        const size_t n = static_cast<size_t>(i);
        const double length = std::round(rng.Uniform(20, 400) * 10) / 10;
        // Falling along the long branches; on long main lines rising as much as falling, so
        // that the ground stays within a study's range.
        const double slope = rng.Uniform(-0.03, 0.01) + (options.path > 0 ? 0.01 : 0.0);
        ground[n] = ground[static_cast<size_t>(parent[n])] + slope * length;
        doc.m_tubes.push_back({parent[n] + 1, i + 1, length, flow[n] / 1000});
        tagNode node{};
        node.minPressure = ground[n] + rng.Uniform(15, 35);
        node.ground = ground[n];
        node.constraint = children[n] > 0 && rng.Chance(options.constrained) ? 1 : 0;
        doc.m_nodes[i + 1] = node;
        doc.m_nodeList.push_back(i + 1); // every node joins after its parent
    }

    // Twenty sizes with wide velocity limits; the larger trees carry larger flows, so that
    // fewer sizes suit each pipe (3 to 6 on average at 5,000 to 20,000 pipes).
    doc.m_diameters.clear();
    double cost = 0;
    for (size_t d = 0; d < kInner.size(); ++d) {
        cost = std::max(0.0014 * std::pow(kInner[d] / 0.915, 1.9) * rng.Uniform(0.95, 1.05),
                        cost * 1.05 + 0.01);
        doc.m_diameters.push_back({kInner[d] / 1000, std::round(cost * 100) / 100,
                                   d == 0 ? 0.0 : rng.Uniform(0.02, 0.08), rng.Uniform(3, 4),
                                   rng.Uniform(0.005, 0.02) / 1000});
    }
    if (!doc.FindAccountingEnds() || !doc.CodePaths() || !doc.CheckCommercialDiameters() ||
        !doc.RankCandidates())
        return false;
    doc.m_bDataOK = doc.AllocateSimplexVectors();
    return doc.m_bDataOK != 0;
}

} // namespace qx::tools
