// Minimum pressure levels, constraint flags and, in the probabilistic mode, the pipes' design
// flows.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "exchange/network.h"
#include "exchange/texts.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

// A value after "key " in a comment, as an export writes it.
bool CommentValue(const std::string& comment, const char* key, double& value) {
    const size_t at = comment.find(key);
    if (at == std::string::npos)
        return false;
    const char* start = comment.c_str() + at + std::strlen(key);
    char* end = nullptr;
    value = StrtodC(start, &end);
    return end != start && std::isfinite(value);
}

// Whether a junction of that demand (l/s) is made a constraint.
bool IsConstrained(ConstrainedJunctions which, double demand) {
    switch (which) {
    case ConstrainedJunctions::Outlets:
        return demand > 0;
    case ConstrainedJunctions::All:
        return true;
    case ConstrainedJunctions::Ends:
        break;
    }
    return false;
}

// Minimum pressure levels and constraint flags: an export's own note on the junction, else
// the file's required pressure (else the one given) and the junctions asked for.
bool SetLevels(Network& net, const ImportOptions& options, std::vector<std::string>& notes,
               std::string& error) {
    const bool fileRequired =
        net.requiredPressure.has_value() && (net.pressureDriven || !options.minPressure);
    if (net.requiredPressure && !fileRequired)
        notes.push_back(Say(IDX_REQUIRED_GAVE_WAY));
    for (size_t i = 1; i < net.order.size(); ++i) {
        NetworkNode& n = net.nodes[static_cast<size_t>(net.order[i])];
        double level = 0, flag = 0;
        if (CommentValue(n.comment, "minimum pressure level ", level)) {
            n.minPressure = level * net.metresPerUnit;
        } else if (fileRequired || options.minPressure) {
            const double above = fileRequired ? *net.requiredPressure : *options.minPressure;
            if (above < 0) {
                error = SayFormat(IDX_REQUIRED_BELOW_GROUND, above);
                return false;
            }
            n.minPressure = n.ground + above;
        } else {
            error = Say(IDX_NO_REQUIRED_PRESSURE);
            return false;
        }
        n.constraint = CommentValue(n.comment, "constraint ", flag)
                           ? (flag == 1 ? 1 : 0)
                           : (IsConstrained(options.constrain, n.demand) ? 1 : 0);
    }
    return true;
}

// What the hydrants below a node add up to.
struct Below {
    double sum = 0, sumOfSquares = 0, largest = 0;
};

// Each pipe's design flow, from the tree's far ends towards the source: the sum of the
// demands below it, or Clement's first formula over the hydrants below it.
bool SetFlows(Network& net, const ImportOptions& options, std::string& error) {
    const bool clement = options.operatingProbability.has_value();
    std::vector<Below> below(net.nodes.size());
    for (size_t i = net.order.size(); i-- > 1;) {
        const size_t n = static_cast<size_t>(net.order[i]);
        const NetworkNode& node = net.nodes[n];
        if (clement && node.demand < 0) {
            error = SayFormat(IDX_NEGATIVE_HYDRANT, node.line, node.id.c_str());
            return false;
        }
        Below& b = below[n];
        b.sum += node.demand;
        b.sumOfSquares += node.demand * node.demand;
        b.largest = std::max(b.largest, node.demand);
        const size_t k = static_cast<size_t>(net.upPipe[n]);
        NetworkPipe& p = net.pipes[k];
        p.flow = clement ? ClementFlow(*options.operatingProbability,
                                       options.quality.value_or(kDefaultQuality), b.sum,
                                       b.sumOfSquares, b.largest)
                         : b.sum;
        Below& up = below[static_cast<size_t>(p.a == static_cast<int>(n) ? p.b : p.a)];
        up.sum += b.sum;
        up.sumOfSquares += b.sumOfSquares;
        up.largest = std::max(up.largest, b.largest);
    }
    return true;
}

} // namespace

double ClementFlow(double p, double u, double sumD, double sumD2, double maxD) {
    const double q = p * sumD + u * std::sqrt(p * (1 - p) * sumD2);
    return std::max(std::min(q, sumD), maxD);
}

bool SetLevelsAndFlows(Network& net, const ImportOptions& options, std::vector<std::string>& notes,
                       std::string& error) {
    return SetLevels(net, options, notes, error) &&
           (!options.probabilistic || SetFlows(net, options, error));
}

} // namespace qx::exchange
