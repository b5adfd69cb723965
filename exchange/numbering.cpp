// Node numbers for the nodes of the tree.
#include <algorithm>
#include <cctype>
#include <vector>

#include "exchange/network.h"

namespace qx::exchange {

namespace {

// The number an ID keeps: a plain decimal integer from 2 to the limit, without leading zeros.
int KeptNumber(const std::string& id, int limit) {
    if (id.empty() || id.size() > 9 || id[0] == '0')
        return 0;
    for (char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    const long n = std::stol(id);
    return n >= 2 && n <= limit ? static_cast<int>(n) : 0;
}

} // namespace

void NumberNodes(Network& net, int maxNodeNumber, std::vector<Renumbering>& renumbered) {
    // The nodes of the tree, by index: the order of the file. A kept number is the ID's own,
    // which no other ID has, so the order in which they are kept does not matter.
    std::vector<bool> inTree(net.nodes.size(), false);
    for (const int i : net.order)
        inTree[static_cast<size_t>(i)] = true;
    // By number: whether a node has it. The numbers given go up to the node count at most
    // when the kept ones leave no gap.
    std::vector<bool> taken(static_cast<size_t>(std::max(maxNodeNumber, 1)) + net.order.size() + 2);
    taken[1] = true;
    net.nodes[0].number = 1;
    for (size_t i = 1; i < net.nodes.size(); ++i) {
        NetworkNode& n = net.nodes[i];
        if (!inTree[i])
            continue;
        const int kept = KeptNumber(n.id, maxNodeNumber);
        n.number = kept && !taken[static_cast<size_t>(kept)] ? kept : 0;
        if (n.number)
            taken[static_cast<size_t>(kept)] = true;
    }
    int next = 2;
    for (size_t i = 1; i < net.nodes.size(); ++i) {
        NetworkNode& n = net.nodes[i];
        if (!inTree[i] || n.number != 0)
            continue;
        while (taken[static_cast<size_t>(next)])
            ++next;
        n.number = next;
        taken[static_cast<size_t>(next)] = true;
    }
    renumbered.clear();
    for (size_t i = 0; i < net.nodes.size(); ++i) {
        const NetworkNode& n = net.nodes[i];
        if (inTree[i] && n.id != std::to_string(n.number))
            renumbered.push_back({n.id, n.number});
    }
    std::sort(renumbered.begin(), renumbered.end(),
              [](const Renumbering& a, const Renumbering& b) { return a.node < b.node; });
}

} // namespace qx::exchange
