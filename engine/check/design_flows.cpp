// Design flows: in the cumulative flow mode each pipe carries the demands of the nodes that
// hang from the tank through it; then, in both modes, pipes in series get flows that differ
// by a few multiples of 1e-9 m3/s, so that no two of them are ever exactly equal.
#include <algorithm>
#include <vector>

#include "engine/check/faults.h"
#include "engine/check/tank_links.h"
#include "engine/check/texts.h"
#include "study/pipes_at.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr int32_t kTank = 1;
constexpr double kNoFlow = 1.25e25; // a flow still to be computed
constexpr double kSeriesStep = 1e-9;

} // namespace

// The node balance: at every node other than the tank the flows of the pipes that end there
// (second node), less those of the pipes that start there (first node), make its demand. A
// node is settled once only its pipe towards the tank is still open; the node list holds
// every node after the node it hangs from, so a walk from the back of the list settles each
// node after all nodes behind it, exactly as repeated passes from the front would.
int CQxDoc5::ComputeDesignFlows() {
    WriteProgress(Text(IDS_DESIGN_FLOWS), false);
    for (tagTube& t : m_tubes)
        t.flow = kNoFlow;

    const TankLinks links(m_tubes, m_nodeList);
    const PipesAt pipesAt(m_nodeList.size(), m_tubes.size(), [&](size_t k) {
        return std::pair<int, int>(links.Position(m_tubes[k].firstNode),
                                   links.Position(m_tubes[k].secondNode));
    });

    for (size_t position = m_nodeList.size(); position-- > 1;) {
        if (AbortRequested(*this))
            return 0;
        const int32_t n = m_nodeList[position];
        double sum = 0;
        int open = 0, openPipe = -1;
        double sign = 0;
        for (int k : pipesAt[position]) {
            const tagTube& t = m_tubes[static_cast<size_t>(k)];
            if (t.flow == kNoFlow) {
                ++open;
                openPipe = k;
                sign = t.firstNode == n ? -1.0 : 1.0;
            } else if (t.firstNode == n) {
                sum += t.flow;
            } else {
                sum -= t.flow;
            }
        }
        if (open == 1)
            m_tubes[static_cast<size_t>(openPipe)].flow = (m_nodes[n].demand + sum) * sign;
    }
    WriteProgress(Text(IDS_DESIGN_FLOWS_OK), true);
    return 1;
}

int CQxDoc5::IsPassThroughNode(int32_t node) const {
    if (node == kTank)
        return 0;
    if (std::find(m_ends.begin(), m_ends.end(), node) != m_ends.end())
        return 0;
    const auto pipes = std::count_if(m_tubes.begin(), m_tubes.end(), [node](const tagTube& t) {
        return t.firstNode == node || t.secondNode == node;
    });
    return pipes == 2 ? 1 : 0;
}

// Each run of pipes in series between two nodes that are not pass-through nodes keeps its
// flow on the pipe farthest from the tank and gains 1e-9, 2e-9, ... m3/s on each following
// pipe towards the tank; the magnitude grows whatever the pipe's direction.
int CQxDoc5::CorrectFlows() {
    WriteProgress(Text(IDS_CORRECT_FLOWS), false);
    const TankLinks links(m_tubes, m_nodeList);
    // IsPassThroughNode for every node at once: pipes per node counted in one pass.
    std::vector<int> pipesAt(m_nodeList.size(), 0);
    for (const tagTube& t : m_tubes) {
        const int a = links.Position(t.firstNode);
        const int b = links.Position(t.secondNode);
        if (a >= 0)
            ++pipesAt[static_cast<size_t>(a)];
        if (b >= 0 && b != a)
            ++pipesAt[static_cast<size_t>(b)];
    }
    for (const int32_t end : m_ends) {
        const int p = links.Position(end);
        if (p >= 0)
            pipesAt[static_cast<size_t>(p)] = 0;
    }
    std::vector<char> passThrough(m_nodeList.size());
    for (size_t i = 0; i < m_nodeList.size(); ++i)
        passThrough[i] = m_nodeList[i] != kTank && pipesAt[i] == 2;

    for (size_t start = 1; start < m_nodeList.size(); ++start) {
        if (passThrough[start])
            continue;
        int position = static_cast<int>(start);
        for (int c = 0;; ++c) {
            if (AbortRequested(*this))
                return 0;
            const int k = links.PipeAt(position);
            if (k < 0)
                break;
            tagTube& t = m_tubes[static_cast<size_t>(k)];
            if (t.flow >= 0)
                t.flow += c * kSeriesStep;
            else
                t.flow -= c * kSeriesStep;
            const int32_t s = m_nodeList[static_cast<size_t>(position)];
            const int32_t l = t.firstNode == s ? t.secondNode : t.firstNode;
            position = links.Position(l);
            if (position <= 0 || !passThrough[static_cast<size_t>(position)])
                break;
        }
    }
    WriteProgress(Text(IDS_CORRECT_FLOWS_OK), true);
    return 1;
}

} // namespace qx
