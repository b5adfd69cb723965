// Every value against the range of the study cell that takes it, with the file's line.
#include "exchange/network.h"
#include "support/limits.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

using limits::Cell;
using limits::RangeOf;

} // namespace

bool CheckRanges(const Network& net, bool probabilistic, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    const limits::CellRange &length = RangeOf(Cell::Length), &ground = RangeOf(Cell::Ground),
                            &level = RangeOf(Cell::MinPressure), &demand = RangeOf(Cell::Demand),
                            &flow = RangeOf(Cell::PipeFlow);
    for (const NetworkPipe& p : net.pipes)
        if (!length.Holds(p.length))
            return fail(FormatC("line %d: the pipe \"%s\" is %g m long: a study's pipes are %g "
                                "to %g m",
                                p.line, p.id.c_str(), p.length, length.low, length.high));
    for (size_t i = 1; i < net.order.size(); ++i) {
        const NetworkNode& n = net.nodes[static_cast<size_t>(net.order[i])];
        if (!ground.Holds(n.ground))
            return fail(FormatC("line %d: the junction \"%s\" lies at %g m: a study's ground "
                                "elevations are %g to %g m",
                                n.line, n.id.c_str(), n.ground, ground.low, ground.high));
        if (n.minPressure < n.ground || !level.Holds(n.minPressure))
            return fail(FormatC("line %d: the junction \"%s\" would need a pressure level of "
                                "%g m over ground at %g m: a study's levels are from the ground "
                                "to %g m",
                                n.line, n.id.c_str(), n.minPressure, n.ground, level.high));
        if (!probabilistic && n.demand < 0)
            return fail(FormatC("line %d: the junction \"%s\" has a negative demand (an inflow): "
                                "a study's only source is its tank (a probabilistic study's "
                                "export: import it with --probabilistic)",
                                n.line, n.id.c_str()));
        if (!probabilistic && !demand.Holds(n.demand))
            return fail(FormatC("line %d: the junction \"%s\" draws %g l/s: a study's demands "
                                "are at most %g l/s",
                                n.line, n.id.c_str(), n.demand, demand.high));
    }
    if (probabilistic)
        for (const NetworkPipe& p : net.pipes)
            if (!flow.Holds(p.flow))
                return fail(FormatC("line %d: the pipe \"%s\" would carry %g l/s: a "
                                    "probabilistic study's pipe flows are above %g and at most "
                                    "%g l/s",
                                    p.line, p.id.c_str(), p.flow, flow.low, flow.high));
    return true;
}

} // namespace qx::exchange
