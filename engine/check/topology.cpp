// The base tree: grown from the tank, node 1, one pipe at a time, always by the shortest
// pipe that leads from the tree to a node not yet in it. The order in which the nodes join
// is the study's node list; a pipe the tree never takes closes a loop or hangs from nothing.
#include <queue>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/check/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx {

namespace {

constexpr int32_t kTank = 1;
using limits::kHighestNode;

// A pipe that leads out of the tree: ties on length go to the tree node that joined first,
// then to the pipe earlier in the table.
struct Candidate {
    double length;
    size_t treePosition;
    size_t pipe;
    bool operator>(const Candidate& o) const {
        return std::tie(length, treePosition, pipe) > std::tie(o.length, o.treePosition, o.pipe);
    }
};

} // namespace

int CQxDoc2::CheckTopology() {
    m_nodeList.assign(1, kTank);
    WriteProgress(Text(IDS_TOPOLOGY), false);
    if (PumpMessages())
        return 1;

    std::unordered_map<int32_t, std::vector<size_t>> pipesAt;
    for (size_t k = 0; k < m_tubes.size(); ++k) {
        pipesAt[m_tubes[k].firstNode].push_back(k);
        pipesAt[m_tubes[k].secondNode].push_back(k);
    }
    std::unordered_map<int32_t, size_t> positionInTree{{kTank, 0}};
    std::vector<bool> taken(m_tubes.size(), false);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> outward;
    const auto join = [&](int32_t node, size_t position) {
        for (size_t k : pipesAt[node])
            if (!taken[k])
                outward.push({m_tubes[k].length, position, k});
    };
    join(kTank, 0);

    while (!outward.empty()) {
        const Candidate best = outward.top();
        outward.pop();
        const tagTube& pipe = m_tubes[best.pipe];
        const int32_t tree = m_nodeList[best.treePosition];
        const int32_t other = pipe.firstNode == tree ? pipe.secondNode : pipe.firstNode;
        if (taken[best.pipe] || positionInTree.count(other))
            continue; // both ends are in the tree by now: this pipe never leads out again
        if (other > kHighestNode) {
            const std::string text = FormatC(ErrorText(ERR_NODE_ABOVE_LIMIT), kHighestNode);
            WriteProgress(text.c_str(), false);
            ReportError(ERR_NODE_ABOVE_LIMIT, text.c_str());
            return 2;
        }
        taken[best.pipe] = true;
        positionInTree.emplace(other, m_nodeList.size());
        m_nodeList.push_back(other);
        join(other, m_nodeList.size() - 1);
        if (PumpMessages())
            return 1;
    }

    int result = 0;
    for (size_t k = 0; k < m_tubes.size(); ++k)
        if (!taken[k]) {
            ReportError(ERR_LOOSE_PIPE,
                        FormatC(ErrorText(ERR_LOOSE_PIPE), static_cast<int>(k + 1)).c_str());
            result = 3;
        }
    if (result == 3)
        WriteProgress(Text(IDS_LOOSE_PIPES), false);
    return result;
}

void CQxDoc2::BuildBaseTree() {
    const auto run = [this] { return CheckTopology(); };
    const int result = m_pStudyUi ? m_pStudyUi->RunProcess(ProcessKind::BaseTree,
                                                           Text(IDS_BASE_TREE), m_pProcessDlg, run)
                                  : run();
    if (result != 0) {
        m_tubes.clear();
        m_nodeList.clear();
    }
}

} // namespace qx
