// The tree grown from the source: every junction reached once, no pipe left over.
#include "exchange/network.h"
#include "exchange/texts.h"
#include "text/c_locale.h"

namespace qx::exchange {

bool GrowTree(Network& net, std::string& error) {
    const size_t nodes = net.nodes.size();
    std::vector<std::vector<int>> at(nodes);
    for (size_t k = 0; k < net.pipes.size(); ++k) {
        at[static_cast<size_t>(net.pipes[k].a)].push_back(static_cast<int>(k));
        at[static_cast<size_t>(net.pipes[k].b)].push_back(static_cast<int>(k));
    }
    net.order.assign(1, 0);
    net.upPipe.assign(nodes, -1);
    std::vector<bool> reached(nodes, false), used(net.pipes.size(), false);
    reached[0] = true;
    for (size_t i = 0; i < net.order.size(); ++i) {
        const int u = net.order[i];
        for (int k : at[static_cast<size_t>(u)]) {
            if (used[static_cast<size_t>(k)])
                continue;
            used[static_cast<size_t>(k)] = true;
            const NetworkPipe& p = net.pipes[static_cast<size_t>(k)];
            const int v = p.a == u ? p.b : p.a;
            if (reached[static_cast<size_t>(v)]) {
                error = SayFormat(IDX_LOOP, p.line, p.id.c_str());
                return false;
            }
            reached[static_cast<size_t>(v)] = true;
            net.upPipe[static_cast<size_t>(v)] = k;
            net.order.push_back(v);
        }
    }
    for (size_t n = 1; n < nodes; ++n)
        if (!reached[n] && !net.dissolved[n]) {
            error = SayFormat(IDX_NOT_CONNECTED, net.nodes[n].line, net.nodes[n].id.c_str());
            return false;
        }
    return true;
}

} // namespace qx::exchange
