// Reading a network: the options, the file's content in the study's units, then every
// stage in turn.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include "exchange/files.h"
#include "exchange/network.h"
#include "exchange/texts.h"
#include "exchange/units.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

// The junctions an export puts where a pipe changes diameter: "QxSplitROW", or any ID with
// the export's note.
constexpr char kSplitPrefix[] = "QxSplit";

// At least one character must follow the prefix, and each must be a digit or an underscore:
// "QxSplit12" and "QxSplit3_1" pass, while "QxSplit" alone and "QxSplitter" are ordinary junction
// IDs.
bool IsSplitId(const std::string& id) {
    const size_t n = std::strlen(kSplitPrefix);
    if (id.size() <= n || id.compare(0, n, kSplitPrefix) != 0)
        return false;
    for (size_t i = n; i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])) && id[i] != '_')
            return false;
    return true;
}

// The pipe an export's note on a split junction names ("where pipe ID changes diameter"), or
// none.
constexpr char kSplitNote[] = "where pipe ";
constexpr char kSplitNoteEnd[] = " changes diameter";

// Matches the whole comment, not a part of it. The size test keeps the two fixed texts (11 and 17
// characters) from overlapping and leaves at least one character for the ID: "where pipe P7
// changes diameter" has 30, so substr(11, 2) gives "P7".
std::optional<std::string> SplitPipe(const NetworkNode& n) {
    const std::string& c = n.comment;
    const size_t head = std::strlen(kSplitNote), tail = std::strlen(kSplitNoteEnd);
    if (c.size() <= head + tail || c.compare(0, head, kSplitNote) != 0 ||
        c.compare(c.size() - tail, tail, kSplitNoteEnd) != 0)
        return std::nullopt;
    return c.substr(head, c.size() - head - tail);
}

std::string Refusal(const InpRefusedUse& r) {
    if (r.what == "[PUMPS]")
        return SayFormat(IDX_PUMP, r.id.c_str());
    if (r.what == "[VALVES]")
        return SayFormat(IDX_VALVE, r.id.c_str());
    return SayFormat(IDX_EMITTER, r.id.c_str());
}

std::string SourceKind(const InpSource& s) {
    return Say(s.tank ? IDX_A_TANK : IDX_A_RESERVOIR);
}

// The pipe's inner points in order from its node `from`.
Points VerticesFrom(const NetworkPipe& p, int from) {
    // A copy, so the pipe keeps its own points in their a-to-b order whichever end the caller
    // starts from.
    Points points = p.vertices;
    if (p.a != from)
        std::reverse(points.begin(), points.end());
    return points;
}

// Joins the two pipes at every junction an export put where a pipe changes diameter: the
// first pipe in file order takes the whole length and the second's far end, the second goes.
void DissolveSplits(Network& net) {
    // Built once and then patched at each join, so that a later split sees the pipes as already
    // joined. Its pipe indexes hold only until the gone pipes are squeezed out at the end.
    PipesAt at = PipesAtNodes(net);
    std::vector<bool> gone(net.pipes.size(), false);
    // Index 0 is the source, which is not a candidate.
    for (size_t n = 1; n < net.nodes.size(); ++n) {
        const std::optional<std::string> pipe = SplitPipe(net.nodes[n]);
        const std::span<int> atNode = at[n];
        // The name or the note alone is not enough. A junction with a demand must stay, or its
        // water would be lost, and one with other than two pipes is a branch or an end. The demand
        // is the network file's own, as ApplyDemands runs later.
        if ((!pipe && !IsSplitId(net.nodes[n].id)) || net.nodes[n].demand != 0 ||
            atNode.size() != 2)
            continue;
        const int node = static_cast<int>(n);
        const int k1 = std::min(atNode[0], atNode[1]), k2 = std::max(atNode[0], atNode[1]);
        NetworkPipe& first = net.pipes[static_cast<size_t>(k1)];
        NetworkPipe& second = net.pipes[static_cast<size_t>(k2)];
        const int start = first.a == node ? first.b : first.a;
        const int end = second.a == node ? second.b : second.a;
        // Two pipes between the same pair of nodes would join into one whose ends are equal, a
        // shape TakeNetwork refuses in the file. Such a pair is left as it is.
        if (k1 == k2 || start == end || start == node || end == node)
            continue;
        // The split junction's own point lay on the pipe's course, where the export put it.
        Points vertices = VerticesFrom(first, start);
        const Points after = VerticesFrom(second, node);
        vertices.insert(vertices.end(), after.begin(), after.end());
        // The joined pipe runs from start to end, matching the points just put together, even if
        // first ran the other way in the file. With pipe 3 from node 5 to 8 (120 m) and pipe 4
        // from 8 to 9 (80 m), dissolving 8 leaves pipe 3 from 5 to 9, 200 m long.
        first.a = start;
        first.b = end;
        first.length += second.length;
        first.vertices = std::move(vertices);
        if (pipe) // the pipe's own ID, which its segments carry with "a" and "b"
            first.id = *pipe;
        gone[static_cast<size_t>(k2)] = true;
        const std::span<int> atEnd = at[static_cast<size_t>(end)];
        // The far end now hangs on k1. Without this, a second split further along the same pipe
        // would extend the pipe marked gone. The start's list needs no change, as it already holds
        // k1.
        std::replace(atEnd.begin(), atEnd.end(), k2, k1);
        // The node is only flagged and stays in net.nodes, so the node indexes held by the pipes
        // remain valid.
        net.dissolved[n] = true;
    }
    // Closes the gaps in place and keeps file order: with pipe 1 of 0, 1, 2 gone, pipe 2 moves to
    // place 1 and two remain. The test below avoids moving a pipe onto itself, which could empty
    // its ID and points.
    size_t kept = 0;
    for (size_t k = 0; k < net.pipes.size(); ++k) {
        if (gone[k])
            continue;
        if (kept != k)
            net.pipes[kept] = std::move(net.pipes[k]);
        ++kept;
    }
    net.pipes.resize(kept);
}

// The note on a file read in the Greek Windows code page, which names it.
std::string CodePageNote(const std::string& name, InpEncoding encoding) {
    return SayFormat(encoding == InpEncoding::Windows1253 ? IDX_READ_AS_ASKED : IDX_READ_AS_GREEK,
                     name.c_str());
}

} // namespace

// Stops at the first fault. Each range is written as a negated "inside" test so that NaN, which
// fails every comparison, is refused as well.
bool CheckImportOptions(const ImportOptions& options, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    if (options.minPressure && !(*options.minPressure >= 0 && *options.minPressure <= 10000))
        return fail(SayFormat(IDX_MIN_PRESSURE_RANGE, *options.minPressure));
    if (options.defaultDemand && !(*options.defaultDemand >= 0 && *options.defaultDemand <= 10000))
        return fail(SayFormat(IDX_DEFAULT_DEMAND_RANGE, *options.defaultDemand));
    if (options.lossIncrease && !(*options.lossIncrease >= 0 && *options.lossIncrease <= 30))
        return fail(SayFormat(IDX_LOCAL_LOSSES_RANGE, *options.lossIncrease));
    if (options.minPipeLength && !(*options.minPipeLength >= 0 && *options.minPipeLength <= 10))
        return fail(SayFormat(IDX_MIN_LENGTH_RANGE, *options.minPipeLength));
    if (options.operatingProbability) {
        const double p = *options.operatingProbability;
        // Zero is excluded but 1 is allowed: the root in ClementFlow then vanishes and the design
        // flow is the plain sum of the discharges.
        if (!(p > 0 && p <= 1))
            return fail(SayFormat(IDX_PROBABILITY_RANGE, p));
        if (!options.probabilistic)
            return fail(Say(IDX_PROBABILITY_NEEDS_MODE));
    }
    if (options.quality) {
        // Quality needs a probability, and the probability above needs the probabilistic mode, so
        // a quality that passes implies both.
        if (!options.operatingProbability)
            return fail(Say(IDX_QUALITY_NEEDS_PROBABILITY));
        if (!(*options.quality >= 0 && *options.quality <= 10))
            return fail(SayFormat(IDX_QUALITY_RANGE, *options.quality));
    }
    return true;
}

// Fills net from scratch and reports the first fault found. Strings and coordinates are moved out,
// so inp is not fit for a second call, and a refusal among the pipes leaves net partly filled.
bool TakeNetwork(InpNetwork& inp, Network& net, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = message;
        return false;
    };
    net = Network{};
    if (!inp.refused.empty()) {
        const InpRefusedUse& r = inp.refused.front();
        return fail(SayFormat(IDX_INP_LINE, r.line) + Refusal(r));
    }
    if (inp.sources.empty())
        return fail(Say(IDX_NO_SOURCE));
    if (inp.sources.size() > 1)
        return fail(SayFormat(IDX_SECOND_SOURCE, inp.sources[1].line,
                              SourceKind(inp.sources[1]).c_str(), inp.sources[1].id.c_str(),
                              SourceKind(inp.sources[0]).c_str(), inp.sources[0].id.c_str()));

    FlowUnits flow{};
    // With no units named, EPANET's default applies. The flow units must be settled first, because
    // they also decide the default pressure unit and whether lengths and elevations are in feet or
    // metres.
    const std::string flowName = inp.flowUnits.empty() ? "GPM" : inp.flowUnits;
    if (!FindFlowUnits(flowName, flow))
        return fail(SayFormat(IDX_FLOW_UNITS, flowName.c_str()));
    double pressureMetres = 1;
    const std::string pressureName =
        inp.pressureUnits.empty() ? (flow.us ? "PSI" : "METERS") : inp.pressureUnits;
    if (!FindPressureUnits(pressureName, pressureMetres))
        return fail(SayFormat(IDX_PRESSURE_UNITS, pressureName.c_str()));
    const double metres = flow.us ? kMetresPerFoot : 1;

    net.title = inp.title;
    // Kept beyond this conversion because SetLevels needs it for the pressure levels noted in
    // junction comments, which are in the file's unit.
    net.metresPerUnit = metres;
    net.coordinates = std::move(inp.coordinates);
    net.coordinateUnits = inp.coordinateUnits;
    // Pressure has its own factor: a file in feet may give it in PSI, so metresPerUnit would be
    // wrong here.
    if (inp.requiredPressure)
        net.requiredPressure = *inp.requiredPressure * pressureMetres;
    // Decides a conflict in SetLevels: with PDA the file's required pressure wins over
    // options.minPressure, otherwise the option wins where both are given.
    net.pressureDriven = inp.demandModel == "PDA";
    net.viscosity = inp.viscosity;
    net.headloss = inp.headloss;

    // Nodes: the source first, then the junctions in file order.
    net.nodes.reserve(inp.junctions.size() + 1);
    net.pipes.reserve(inp.pipes.size());
    // The source must go in first: index 0 stands for it in the lookup below, in DissolveSplits
    // and in KeepNames. It alone gets its number, 1, here; the junctions have 0 until NumberNodes
    // runs.
    net.nodes.push_back({inp.sources[0].id, 0, 0, 0, 0, "", inp.sources[0].line, 1});
    for (InpJunction& j : inp.junctions)
        net.nodes.push_back({std::move(j.id), j.elevation * metres,
                             j.demand * inp.demandMultiplier * flow.litresPerSecond, 0, 0,
                             std::move(j.comment), j.line, 0});
    // A node's index: the source's 0, a junction's its own + 1; -1: none of them.
    auto index = [&](const std::string& id) {
        // The shift by one makes room for the source: place -1 becomes index 0 and junction place
        // 4 becomes 5. This holds only while the junctions are pushed in the order of
        // inp.junctions. An unknown ID or a place below -1 gives -1, which the pipe loop refuses.
        const auto place = inp.nodePlaces.find(id);
        return place == inp.nodePlaces.end() || place->second < -1 ? -1 : place->second + 1;
    };
    for (InpPipe& p : inp.pipes) {
        // Anything but "OPEN" is refused; a status other than "CV" is reported as closed.
        if (p.status != "OPEN")
            return fail(SayFormat(IDX_PIPE_NOT_OPEN, p.line, p.id.c_str(),
                                  Say(p.status == "CV" ? IDX_A_CHECK_VALVE : IDX_CLOSED).c_str()));
        const int a = index(p.node1), b = index(p.node2);
        if (a < 0 || b < 0)
            return fail(SayFormat(IDX_PIPE_LOOSE_END, p.line, p.id.c_str(),
                                  (a < 0 ? p.node1 : p.node2).c_str()));
        if (a == b)
            return fail(SayFormat(IDX_PIPE_SAME_ENDS, p.line, p.id.c_str(), p.node1.c_str()));
        // Looked up before the next statement moves p.id away.
        const auto inner = inp.vertices.find(p.id);
        net.pipes.push_back({std::move(p.id), a, b, p.length * metres, 0, p.line,
                             inner == inp.vertices.end() ? Points{} : inner->second});
    }
    // Must be sized before DissolveSplits, which sets flags by node index.
    net.dissolved.assign(net.nodes.size(), false);
    DissolveSplits(net);
    if (net.pipes.empty())
        return fail(Say(IDX_NO_PIPES));
    return true;
}

namespace {

// A map by number made in one pass from pairs in any order (a map filled from a sorted range
// takes each at its end).
template <typename Value>
std::map<int32_t, Value> ByNumber(std::vector<std::pair<int32_t, Value>> pairs) {
    // Compares numbers only, so Value needs no ordering of its own.
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return std::map<int32_t, Value>(std::make_move_iterator(pairs.begin()),
                                    std::make_move_iterator(pairs.end()));
}

// The nodes' coordinates, own IDs and demands by their numbers, for the study's side files.
void KeepNames(const Network& net, ImportReport& report) {
    // Needs the final node numbers, so NumberNodes must have run. It walks net.order, which begins
    // with the source.
    std::vector<std::pair<int32_t, Point>> xy;
    std::vector<std::pair<int32_t, std::string>> ids;
    std::vector<std::pair<int32_t, double>> demands;
    ids.reserve(net.order.size());
    demands.reserve(net.order.size());
    for (size_t i = 0; i < net.order.size(); ++i) {
        const NetworkNode& node = net.nodes[static_cast<size_t>(net.order[i])];
        // A node without coordinates is left out here but still gets its ID entry, so the two maps
        // may differ in size.
        if (const auto at = net.coordinates.find(node.id); at != net.coordinates.end())
            xy.emplace_back(node.number, at->second);
        ids.emplace_back(node.number, node.id);
        // The source has neither a demand entry nor a share in the constraint count.
        if (i == 0)
            continue;
        demands.emplace_back(node.number, node.demand);
        // The flag is 0 or 1, so the sum is the number of constrained junctions.
        report.constrained += node.constraint;
    }
    report.coordinates = ByNumber(std::move(xy));
    report.names.title = net.title;
    report.names.nodes = ByNumber(std::move(ids));
    report.names.demands = ByNumber(std::move(demands));
}

} // namespace

// Runs the stages in a fixed order, each relying on the last: the tree gives the order and upPipe
// that levels and flows walk, and the flows sum the demands already applied. On failure net and
// report may hold partial results and only error is meaningful.
bool ReadNetwork(const std::string& bytes, const std::string& name, const DemandFile* demands,
                 const ImportOptions& options, const NetworkLimits& limits, Network& net,
                 ImportReport& report, std::string& error) {
    report = ImportReport{};
    if (!CheckImportOptions(options, error))
        return false;
    std::string text;
    bool windows1253 = false;
    InpNetwork inp;
    if (!DecodeText(bytes, options.encoding, text, windows1253, error) ||
        !ParseInp(text, inp, error)) {
        error = name + " " + error;
        return false;
    }
    if (windows1253)
        report.notes.push_back(CodePageNote(name, options.encoding));
    if (demands && demands->windows1253)
        report.notes.push_back(CodePageNote(demands->name, options.encoding));
    auto refuse = [&] {
        error = name + ": " + error;
        return false;
    };
    if (!TakeNetwork(inp, net, error))
        return refuse();
    // Counted after the splits are joined, so a pipe exported in three segments counts once.
    if (limits.maxPipes > 0 && static_cast<int>(net.pipes.size()) > limits.maxPipes) {
        error = SayFormat(IDX_TOO_MANY_PIPES, net.pipes.size(), limits.maxPipes);
        return refuse();
    }
    if (!GrowTree(net, error))
        return refuse();
    if (!ApplyDemands(net, demands, options, error))
        return false; // the demand file's fault, which names it
    // The ranges come last because they cover the levels and flows that SetLevelsAndFlows has just
    // worked out.
    if (!DrawsWater(net, error) || !SetLevelsAndFlows(net, options, report.notes, error) ||
        !CheckRanges(net, options.probabilistic, error))
        return refuse();
    // From here on the node numbers are final, and the report below is written in terms of them.
    NumberNodes(net, limits.maxNodeNumber, report.renumbered);

    KeepNames(net, report);
    // A pipe's row is its index plus 1, and its ends change from node indexes to node numbers.
    for (size_t k = 0; k < net.pipes.size(); ++k) {
        const NetworkPipe& p = net.pipes[k];
        report.names.pipes.push_back({static_cast<int32_t>(k) + 1,
                                      net.nodes[static_cast<size_t>(p.a)].number,
                                      net.nodes[static_cast<size_t>(p.b)].number, p.id});
    }
    for (size_t k = 0; k < net.pipes.size(); ++k)
        if (const NetworkPipe& pipe = net.pipes[k]; !pipe.vertices.empty()) {
            // Only pipes with inner points get an entry. The ends are stored in the same a-to-b
            // direction as the points.
            const int row = static_cast<int>(k) + 1;
            report.vertices[row] = pipe.vertices;
            report.ends[row] = {net.nodes[static_cast<size_t>(pipe.a)].number,
                                net.nodes[static_cast<size_t>(pipe.b)].number};
        }
    report.units = CoordinateUnitsNamed(net.coordinateUnits);
    report.pipes = static_cast<int>(net.pipes.size());
    report.nodes = static_cast<int>(net.order.size());
    return true;
}

// The options are checked before any file is opened, so a bad option is reported even if the path
// is wrong too. ReadNetwork checks them again for callers that bring their own bytes.
bool ReadNetworkFiles(const std::string& inpPath, const ImportOptions& options,
                      const NetworkLimits& limits, Network& net, ImportReport& report,
                      std::string& error) {
    std::string bytes;
    if (!CheckImportOptions(options, error) || !ReadWholeFile(inpPath, bytes, error))
        return false;
    DemandFile demands;
    // The demand file is read and parsed before the network is, so its faults are reported first.
    if (!options.demandsPath.empty()) {
        std::string csv;
        if (!ReadWholeFile(options.demandsPath, csv, error) ||
            !ParseDemandFile(csv, options.demandsPath, options.encoding, demands, error))
            return false;
    }
    // Without a path the pointer is null rather than an empty DemandFile, so ReadNetwork can tell
    // that no demand file was given.
    return ReadNetwork(bytes, inpPath, options.demandsPath.empty() ? nullptr : &demands, options,
                       limits, net, report, error);
}

} // namespace qx::exchange
