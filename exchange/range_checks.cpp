// Every value against the range of the study cell that takes it, with the file's line.
#include "exchange/network.h"
#include "exchange/texts.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

using limits::Cell;
using limits::RangeOf;

} // namespace

// Stops at the first value out of range, so error holds one message and the order of the loops
// decides which: pipe lengths, then nodes, then pipe flows. On success error is left as it was.
// The flow mode selects what is tested: node demands in the cumulative mode, pipe flows in the
// probabilistic one.
bool CheckRanges(const Network& net, bool probabilistic, std::string& error) {
    // Sets the message and yields false, so that each check can report and leave in a single
    // return statement.
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    const limits::CellRange &length = RangeOf(Cell::Length), &ground = RangeOf(Cell::Ground),
                            &level = RangeOf(Cell::MinPressure), &demand = RangeOf(Cell::Demand),
                            &flow = RangeOf(Cell::PipeFlow);
    for (const NetworkPipe& p : net.pipes)
        if (!length.Holds(p.length))
            return fail(SayFormat(IDX_PIPE_LENGTH_RANGE, p.line, p.id.c_str(), p.length, length.low,
                                  length.high));
    // Starts at 1 because the first entry of the order is exempt from the node checks. Nodes that
    // are not in the order are not tested at all, whereas the pipe loops go through the whole of
    // net.pipes.
    for (size_t i = 1; i < net.order.size(); ++i) {
        const NetworkNode& n = net.nodes[static_cast<size_t>(net.order[i])];
        if (!ground.Holds(n.ground))
            return fail(SayFormat(IDX_GROUND_RANGE, n.line, n.id.c_str(), n.ground, ground.low,
                                  ground.high));
        // The lower bound is the node's own ground and not only the cell's low limit, which is why
        // the message gives n.ground as the low end. With ground at 120 m, a level of 115 m is
        // refused even if the cell could hold it.
        if (n.minPressure < n.ground || !level.Holds(n.minPressure))
            return fail(SayFormat(IDX_LEVEL_RANGE, n.line, n.id.c_str(), n.minPressure, n.ground,
                                  level.high));
        // Tested ahead of the demand range so that an inflow gets its own explanation. The range
        // failure below names only the upper limit, which would mislead for a negative value.
        if (!probabilistic && n.demand < 0)
            return fail(SayFormat(IDX_NEGATIVE_DEMAND, n.line, n.id.c_str()));
        if (!probabilistic && !demand.Holds(n.demand))
            return fail(
                SayFormat(IDX_DEMAND_TOO_HIGH, n.line, n.id.c_str(), n.demand, demand.high));
    }
    // Only the probabilistic pipe table has a flow column, so the flows matter in that mode alone.
    // Being last, this check is reached only when the lengths and nodes have passed.
    if (probabilistic)
        for (const NetworkPipe& p : net.pipes)
            if (!flow.Holds(p.flow))
                return fail(SayFormat(IDX_PIPE_FLOW_RANGE, p.line, p.id.c_str(), p.flow, flow.low,
                                      flow.high));
    return true;
}

} // namespace qx::exchange
