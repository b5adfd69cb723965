// Every value against the range of the study cell that takes it, with the file's line.
#include "exchange/network.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

constexpr double kMinLength = 1, kMaxLength = 10000;       // m
constexpr double kLowestGround = -10000, kHighest = 10000; // m
constexpr double kMaxDemand = 10000;                       // l/s

} // namespace

bool CheckRanges(const Network& net, bool probabilistic, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    for (const NetworkPipe& p : net.pipes)
        if (p.length < kMinLength || p.length > kMaxLength)
            return fail(FormatC("line %d: the pipe \"%s\" is %g m long: a study's pipes are 1 "
                                "to 10000 m",
                                p.line, p.id.c_str(), p.length));
    for (size_t i = 1; i < net.order.size(); ++i) {
        const NetworkNode& n = net.nodes[static_cast<size_t>(net.order[i])];
        if (n.ground < kLowestGround || n.ground > kHighest)
            return fail(FormatC("line %d: the junction \"%s\" lies at %g m: a study's ground "
                                "elevations are -10000 to 10000 m",
                                n.line, n.id.c_str(), n.ground));
        if (n.minPressure < n.ground || n.minPressure > kHighest)
            return fail(FormatC("line %d: the junction \"%s\" would need a pressure level of "
                                "%g m over ground at %g m: a study's levels are from the ground "
                                "to 10000 m",
                                n.line, n.id.c_str(), n.minPressure, n.ground));
        if (!probabilistic && n.demand < 0)
            return fail(FormatC("line %d: the junction \"%s\" has a negative demand (an inflow): "
                                "a study's only source is its tank (a probabilistic study's "
                                "export: import it with --probabilistic)",
                                n.line, n.id.c_str()));
        if (!probabilistic && n.demand > kMaxDemand)
            return fail(FormatC("line %d: the junction \"%s\" draws %g l/s: a study's demands "
                                "are at most 10000 l/s",
                                n.line, n.id.c_str(), n.demand));
    }
    if (probabilistic)
        for (const NetworkPipe& p : net.pipes)
            if (!(p.flow > 0) || p.flow > kMaxDemand)
                return fail(FormatC("line %d: the pipe \"%s\" would carry %g l/s: a "
                                    "probabilistic study's pipe flows are above 0 and at most "
                                    "10000 l/s",
                                    p.line, p.id.c_str(), p.flow));
    return true;
}

} // namespace qx::exchange
