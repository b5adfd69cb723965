// The junctions' demands: the file's, a demand file's in their place, a default for the
// branch ends (or every junction) left without one; and the refusal of a network that draws
// no water.
#include <map>

#include "exchange/csv.h"
#include "exchange/network.h"
#include "exchange/texts.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

constexpr char kDemandHeader[] = "node_id,demand_l_s";
constexpr double kMaxDemand = 10000; // l/s, as a study's demand cell

} // namespace

// Decoding comes first, because IDs are compared as text later. An error inside a row empties the
// entries, so a caller never sees part of a file.
bool ParseDemandFile(const std::string& bytes, const std::string& name, InpEncoding encoding,
                     DemandFile& file, std::string& error) {
    file = DemandFile{name, {}};
    std::string text;
    bool windows1253 = false;
    if (!DecodeText(bytes, encoding, text, windows1253, error)) {
        error = name + " " + error;
        return false;
    }
    file.windows1253 = windows1253;
    CsvLines lines(text, name);
    if (!lines.Header(kDemandHeader, error))
        return false;
    std::map<std::string, int> seen; // ID to its line
    std::vector<std::string> fields;
    while (lines.Next(fields)) {
        auto fail = [&](const std::string& message) {
            error = lines.Fault(message);
            file.entries.clear();
            return false;
        };
        // An empty demand passes this test and is refused below as not a number.
        if (fields.size() != 2 || fields[0].empty())
            return fail(Say(IDX_DEMAND_LINE));
        double demand = 0;
        if (!DecimalNumber(fields[1], demand))
            return fail(SayFormat(IDX_DEMAND_NOT_NUMBER, fields[1].c_str(), fields[0].c_str()));
        // Both ends are taken. A demand of 0 is a valid entry and differs from leaving the node
        // out, as ApplyDemands shows.
        if (!(demand >= 0 && demand <= kMaxDemand))
            return fail(SayFormat(IDX_DEMAND_RANGE, demand, fields[0].c_str(), kMaxDemand));
        const int number = lines.Line();
        // emplace leaves an existing entry alone, so on a repeated ID first still points to the
        // earlier line, which the message quotes.
        const auto [first, added] = seen.emplace(fields[0], number);
        if (!added)
            return fail(SayFormat(IDX_DEMAND_TWICE, fields[0].c_str(), first->second));
        file.entries.push_back({fields[0], demand, number});
    }
    return true;
}

// file may be null, which leaves the network's own demands as the starting point. The file is
// applied before the default so that the default fills only what remains.
bool ApplyDemands(Network& net, const DemandFile* file, const ImportOptions& options,
                  std::string& error) {
    // Marks junctions the file lists, so that an explicit 0 there is not replaced by the default.
    std::vector<bool> named(net.nodes.size(), false);
    if (file) {
        // Dissolved nodes are left out, so an entry naming one is refused as not being a junction.
        std::map<std::string, size_t> junction;
        for (size_t n = 0; n < net.nodes.size(); ++n)
            if (!net.dissolved[n])
                junction.emplace(net.nodes[n].id, n);
        for (const DemandEntry& e : file->entries) {
            const auto n = junction.find(e.id);
            // Node 0 is the source and takes no demand; it gets a message of its own.
            if (n == junction.end() || n->second == 0) {
                error =
                    SayFormat(n == junction.end() ? IDX_DEMAND_NOT_JUNCTION : IDX_DEMAND_AT_SOURCE,
                              file->name.c_str(), e.line, e.id.c_str());
                return false;
            }
            net.nodes[n->second].demand = e.demand;
            named[n->second] = true;
        }
    }
    if (!options.defaultDemand)
        return true;
    // Where water is drawn: the branch ends, unless every junction is asked for.
    std::vector<int> pipesAt(net.nodes.size(), 0);
    // Counts the pipe ends at each node; a node with one is a branch end.
    for (const NetworkPipe& p : net.pipes) {
        ++pipesAt[static_cast<size_t>(p.a)];
        ++pipesAt[static_cast<size_t>(p.b)];
    }
    const bool all = options.defaultDemandAt == DefaultDemandAt::All;
    // Starts at 1 to pass over the source. In a chain of nodes 0, 1 and 2, node 1 touches two
    // pipes and node 2 one, so only node 2 gets the default unless all junctions are asked for.
    for (size_t n = 1; n < net.nodes.size(); ++n)
        if (!named[n] && net.nodes[n].demand == 0 && !net.dissolved[n] && (all || pipesAt[n] == 1))
            net.nodes[n].demand = *options.defaultDemand;
    return true;
}

// Sums over net.order, so a node outside that list cannot make the network count as drawing water.
// The first entry is left out of the sum.
bool DrawsWater(const Network& net, std::string& error) {
    double total = 0;
    for (size_t i = 1; i < net.order.size(); ++i)
        total += net.nodes[static_cast<size_t>(net.order[i])].demand;
    if (total > 0)
        return true;
    error = Say(IDX_NO_WATER);
    return false;
}

} // namespace qx::exchange
