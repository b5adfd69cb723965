// The tree grown from the source: every junction reached once, no pipe left over.
#include "exchange/network.h"
#include "exchange/texts.h"
#include "text/c_locale.h"

namespace qx::exchange {

PipesAt PipesAtNodes(const Network& net) {
    return PipesAt(net.nodes.size(), net.pipes.size(),
                   [&](size_t k) { return std::pair<int, int>(net.pipes[k].a, net.pipes[k].b); });
}

// Grows breadth-first from node 0, so net.nodes must not be empty. net.order doubles as the queue:
// it lengthens while the loop walks it, and a node always follows the one it was reached from.
// upPipe holds the pipe leading back towards node 0, and stays -1 for node 0 and for unreached
// nodes. On failure both stay partly filled.
bool GrowTree(Network& net, std::string& error) {
    const size_t nodes = net.nodes.size();
    const PipesAt at = PipesAtNodes(net);
    net.order.assign(1, 0);
    net.upPipe.assign(nodes, -1);
    std::vector<bool> reached(nodes, false), used(net.pipes.size(), false);
    reached[0] = true;
    for (size_t i = 0; i < net.order.size(); ++i) {
        const int u = net.order[i];
        for (int k : at[static_cast<size_t>(u)]) {
            // Without this, the pipe that led to u would lead back to its reached parent and pass
            // for a loop.
            if (used[static_cast<size_t>(k)])
                continue;
            used[static_cast<size_t>(k)] = true;
            const NetworkPipe& p = net.pipes[static_cast<size_t>(k)];
            const int v = p.a == u ? p.b : p.a;
            // With pipes 0-1, 0-2 and 1-2, node 0 reaches both others, so 1-2 is reported.
            if (reached[static_cast<size_t>(v)]) {
                error = SayFormat(IDX_LOOP, p.line, p.id.c_str());
                return false;
            }
            reached[static_cast<size_t>(v)] = true;
            net.upPipe[static_cast<size_t>(v)] = k;
            net.order.push_back(v);
        }
    }
    // Dissolved nodes may stay unreached.
    for (size_t n = 1; n < nodes; ++n)
        if (!reached[n] && !net.dissolved[n]) {
            error = SayFormat(IDX_NOT_CONNECTED, net.nodes[n].line, net.nodes[n].id.c_str());
            return false;
        }
    return true;
}

} // namespace qx::exchange
