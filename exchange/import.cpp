// EPANET network to study.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <unistd.h>

#include "exchange/catalogue.h"
#include "exchange/epanet.h"
#include "exchange/files.h"
#include "exchange/inp_file.h"
#include "exchange/table_cells.h"
#include "exchange/units.h"
#include "study/qxdoc.h"
#include "support/support.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

// A tree of as many pipes has as many nodes besides the tank, and the node table holds them all.
constexpr int kMaxPipes = 1500;
constexpr int kMaxNodeNumber = 9999;
// The junctions an export puts where a pipe changes diameter.
constexpr char kSplitPrefix[] = "QxSplit";

bool IsSplitId(const std::string& id) {
    const size_t n = std::strlen(kSplitPrefix);
    if (id.size() <= n || id.compare(0, n, kSplitPrefix) != 0)
        return false;
    for (size_t i = n; i < id.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])) && id[i] != '_')
            return false;
    return true;
}

// The number an ID keeps: a plain decimal integer from 2 to 9999, without leading zeros.
int KeptNumber(const std::string& id) {
    if (id.empty() || id.size() > 4 || id[0] == '0')
        return 0;
    for (char c : id)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return 0;
    const int n = std::stoi(id);
    return n >= 2 && n <= kMaxNodeNumber ? n : 0;
}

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

struct Node {
    std::string id;
    double ground = 0; // m
    double demand = 0; // l/s
    std::string comment;
    int line = 0;
    int number = 0;
};

struct Pipe {
    std::string id;
    int a = 0, b = 0;  // node indexes
    double length = 0; // m
    int line = 0;
};

std::string Refusal(const InpRefusedUse& r) {
    if (r.what == "[TANKS]")
        return FormatC("\"%s\" is a tank: a study is fed by one reservoir, its tank", r.id.c_str());
    if (r.what == "[PUMPS]")
        return FormatC("\"%s\" is a pump: a study holds pipes only", r.id.c_str());
    if (r.what == "[VALVES]")
        return FormatC("\"%s\" is a valve: a study holds pipes only", r.id.c_str());
    return FormatC("the junction \"%s\" has an emitter: a study's demands do not depend on "
                   "pressure",
                   r.id.c_str());
}

} // namespace

bool ImportNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                   ImportReport& report, std::string& error) {
    report = ImportReport{};
    std::string text;
    if (!ReadWholeFile(inpPath, text, error))
        return false;
    InpNetwork net;
    if (!ParseInp(text, net, error)) {
        error = inpPath + " " + error;
        return false;
    }
    auto refuse = [&](const std::string& message) {
        error = inpPath + ": " + message;
        return false;
    };
    if (!net.refused.empty()) {
        const InpRefusedUse& r = net.refused.front();
        return refuse(FormatC("line %d: ", r.line) + Refusal(r));
    }
    if (net.reservoirs.empty())
        return refuse("the network has no reservoir: a study is fed by one");
    if (net.reservoirs.size() > 1)
        return refuse(FormatC("line %d: a second reservoir (\"%s\"): a study has one source",
                              net.reservoirs[1].line, net.reservoirs[1].id.c_str()));

    FlowUnits flow{};
    const std::string flowName = net.flowUnits.empty() ? "GPM" : net.flowUnits;
    if (!FindFlowUnits(flowName, flow))
        return refuse(FormatC("unknown flow units \"%s\" (UNITS in [OPTIONS])", flowName.c_str()));
    double pressureMetres = 1;
    const std::string pressureName =
        net.pressureUnits.empty() ? (flow.us ? "PSI" : "METERS") : net.pressureUnits;
    if (!FindPressureUnits(pressureName, pressureMetres))
        return refuse(
            FormatC("unknown pressure units \"%s\" (PRESSURE in [OPTIONS])", pressureName.c_str()));
    const double metres = flow.us ? kMetresPerFoot : 1;

    // Nodes: the reservoir first, then the junctions in file order.
    std::vector<Node> nodes;
    nodes.push_back({net.reservoirs[0].id, 0, 0, "", net.reservoirs[0].line, 1});
    std::map<std::string, int> index;
    index[net.reservoirs[0].id] = 0;
    for (const InpJunction& j : net.junctions) {
        index[j.id] = static_cast<int>(nodes.size());
        nodes.push_back({j.id, j.elevation * metres,
                         j.demand * net.demandMultiplier * flow.litresPerSecond, j.comment, j.line,
                         0});
    }
    std::vector<Pipe> pipes;
    for (const InpPipe& p : net.pipes) {
        if (p.status != "OPEN")
            return refuse(FormatC("line %d: the pipe \"%s\" is %s: a study's pipes are all open "
                                  "and without check valves",
                                  p.line, p.id.c_str(),
                                  p.status == "CV" ? "a check valve" : "closed"));
        const auto a = index.find(p.node1), b = index.find(p.node2);
        if (a == index.end() || b == index.end())
            return refuse(FormatC("line %d: the pipe \"%s\" ends at \"%s\", which is not a "
                                  "junction or the reservoir",
                                  p.line, p.id.c_str(),
                                  (a == index.end() ? p.node1 : p.node2).c_str()));
        if (a->second == b->second)
            return refuse(FormatC("line %d: the pipe \"%s\" begins and ends at \"%s\"", p.line,
                                  p.id.c_str(), p.node1.c_str()));
        pipes.push_back({p.id, a->second, b->second, p.length * metres, p.line});
    }

    // Junctions that an export put where a pipe changes diameter join their two pipes again.
    std::vector<bool> dissolved(nodes.size(), false);
    for (size_t n = 1; n < nodes.size(); ++n) {
        if (!IsSplitId(nodes[n].id) || nodes[n].demand != 0)
            continue;
        std::vector<size_t> at;
        for (size_t k = 0; k < pipes.size(); ++k)
            if (pipes[k].a == static_cast<int>(n) || pipes[k].b == static_cast<int>(n))
                at.push_back(k);
        if (at.size() != 2)
            continue;
        Pipe& first = pipes[at[0]];
        const Pipe& second = pipes[at[1]];
        const int start = first.a == static_cast<int>(n) ? first.b : first.a;
        const int end = second.a == static_cast<int>(n) ? second.b : second.a;
        if (start == end)
            continue;
        first.a = start;
        first.b = end;
        first.length += second.length;
        pipes.erase(pipes.begin() + static_cast<long>(at[1]));
        dissolved[n] = true;
    }

    if (pipes.empty())
        return refuse("the network has no pipes");
    if (static_cast<int>(pipes.size()) > kMaxPipes)
        return refuse(FormatC("the network has %zu pipes: a study holds at most %d", pipes.size(),
                              kMaxPipes));

    // The tree, grown from the reservoir: every junction reached once, no pipe left over.
    std::vector<std::vector<int>> at(nodes.size());
    for (size_t k = 0; k < pipes.size(); ++k) {
        at[static_cast<size_t>(pipes[k].a)].push_back(static_cast<int>(k));
        at[static_cast<size_t>(pipes[k].b)].push_back(static_cast<int>(k));
    }
    std::vector<int> upPipe(nodes.size(), -1), order{0};
    std::vector<bool> reached(nodes.size(), false), used(pipes.size(), false);
    reached[0] = true;
    for (size_t i = 0; i < order.size(); ++i) {
        const int u = order[i];
        for (int k : at[static_cast<size_t>(u)]) {
            if (used[static_cast<size_t>(k)])
                continue;
            used[static_cast<size_t>(k)] = true;
            const Pipe& p = pipes[static_cast<size_t>(k)];
            const int v = p.a == u ? p.b : p.a;
            if (reached[static_cast<size_t>(v)])
                return refuse(FormatC("line %d: the pipe \"%s\" closes a loop: a study's network "
                                      "is branched",
                                      p.line, p.id.c_str()));
            reached[static_cast<size_t>(v)] = true;
            upPipe[static_cast<size_t>(v)] = k;
            order.push_back(v);
        }
    }
    for (size_t n = 1; n < nodes.size(); ++n)
        if (!reached[n] && !dissolved[n])
            return refuse(FormatC("line %d: the junction \"%s\" is not connected to the reservoir",
                                  nodes[n].line, nodes[n].id.c_str()));

    // Minimum pressure levels: an export's own note on the junction, else the file's required
    // pressure, else the one given.
    const bool fileRequired = net.requiredPressure.has_value() &&
                              (net.demandModel == "PDA" || !options.minPressure.has_value());
    if (net.requiredPressure && !fileRequired)
        report.notes.push_back(
            "the file's REQUIRED PRESSURE (of a demand-driven analysis) gave way to "
            "--min-pressure");
    std::vector<double> minPressure(nodes.size(), 0);
    std::vector<int> constraint(nodes.size(), 0);
    for (size_t i = 1; i < order.size(); ++i) {
        const size_t n = static_cast<size_t>(order[i]);
        double level = 0, flag = 0;
        if (CommentValue(nodes[n].comment, "minimum pressure level ", level)) {
            minPressure[n] = level * metres;
        } else if (fileRequired || options.minPressure) {
            const double above =
                fileRequired ? *net.requiredPressure * pressureMetres : *options.minPressure;
            if (above < 0)
                return refuse(FormatC("a required pressure of %g m is below ground", above));
            minPressure[n] = nodes[n].ground + above;
        } else {
            return refuse("the file gives no required pressure (REQUIRED PRESSURE in [OPTIONS]): "
                          "give the minimum pressure above ground with --min-pressure M");
        }
        if (CommentValue(nodes[n].comment, "constraint ", flag) && flag == 1)
            constraint[n] = 1;
    }

    // Values against the ranges of the study's cells.
    for (size_t k = 0; k < pipes.size(); ++k)
        if (pipes[k].length < 1 || pipes[k].length > 10000)
            return refuse(FormatC("line %d: the pipe \"%s\" is %g m long: a study's pipes are 1 "
                                  "to 10000 m",
                                  pipes[k].line, pipes[k].id.c_str(), pipes[k].length));
    for (size_t i = 1; i < order.size(); ++i) {
        const Node& n = nodes[static_cast<size_t>(order[i])];
        const double level = minPressure[static_cast<size_t>(order[i])];
        if (n.ground < -10000 || n.ground > 10000)
            return refuse(FormatC("line %d: the junction \"%s\" lies at %g m: a study's ground "
                                  "elevations are -10000 to 10000 m",
                                  n.line, n.id.c_str(), n.ground));
        if (level < n.ground || level > 10000)
            return refuse(FormatC("line %d: the junction \"%s\" would need a pressure level of "
                                  "%g m over ground at %g m: a study's levels are from the ground "
                                  "to 10000 m",
                                  n.line, n.id.c_str(), level, n.ground));
        if (!options.probabilistic && n.demand < 0)
            return refuse(FormatC("line %d: the junction \"%s\" has a negative demand (an inflow): "
                                  "a study's only source is its tank%s",
                                  n.line, n.id.c_str(),
                                  " (a probabilistic study's export: import it with "
                                  "--probabilistic)"));
        if (!options.probabilistic && n.demand > 10000)
            return refuse(FormatC("line %d: the junction \"%s\" draws %g l/s: a study's demands "
                                  "are at most 10000 l/s",
                                  n.line, n.id.c_str(), n.demand));
    }
    // Probabilistic mode: each pipe carries the demands below it.
    std::vector<double> pipeFlow(pipes.size(), 0);
    if (options.probabilistic) {
        std::vector<double> below(nodes.size(), 0);
        for (size_t i = order.size(); i-- > 1;) {
            const size_t n = static_cast<size_t>(order[i]);
            below[n] += nodes[n].demand;
            const int k = upPipe[n];
            pipeFlow[static_cast<size_t>(k)] = below[n];
            const Pipe& p = pipes[static_cast<size_t>(k)];
            below[static_cast<size_t>(p.a == static_cast<int>(n) ? p.b : p.a)] += below[n];
        }
        for (size_t k = 0; k < pipes.size(); ++k)
            if (!(pipeFlow[k] > 0) || pipeFlow[k] > 10000)
                return refuse(FormatC("line %d: the pipe \"%s\" would carry %g l/s: a "
                                      "probabilistic study's pipe flows are above 0 and at most "
                                      "10000 l/s",
                                      pipes[k].line, pipes[k].id.c_str(), pipeFlow[k]));
    }

    std::vector<CatalogueRow> catalogue;
    if (!options.cataloguePath.empty() && !ReadCatalogue(options.cataloguePath, catalogue, error))
        return false;

    // Node numbers: the reservoir is 1; an ID that is a number from 2 to 9999 keeps it, the
    // others take the lowest free numbers in file order.
    std::set<int> taken{1};
    for (size_t i = 1; i < order.size(); ++i) {
        Node& n = nodes[static_cast<size_t>(order[i])];
        const int kept = KeptNumber(n.id);
        if (kept && taken.insert(kept).second)
            n.number = kept;
    }
    int next = 2;
    std::vector<size_t> byFile(order.begin() + 1, order.end());
    std::sort(byFile.begin(), byFile.end());
    for (size_t n : byFile)
        if (nodes[n].number == 0) {
            while (taken.count(next))
                ++next;
            nodes[n].number = next;
            taken.insert(next);
        }
    for (size_t n = 0; n < nodes.size(); ++n)
        if ((reached[n]) && nodes[n].id != std::to_string(nodes[n].number))
            report.renumbered.push_back({nodes[n].id, nodes[n].number});
    std::sort(report.renumbered.begin(), report.renumbered.end(),
              [](const Renumbering& a, const Renumbering& b) { return a.node < b.node; });

    // Everything checked: the study takes the network.
    const bool probabilistic = options.probabilistic;
    ResetBufferTubes();
    ResetBufferElems();
    ResetBufferElems1();
    ResetBufferNodes();
    ResetBufferNodes1();
    for (size_t r = 0; r < catalogue.size(); ++r)
        for (int c = 0; c < 5; ++c)
            SetCell(InqDataTubes(nullptr), InqBytesTubes(), InqColumnsTubes(), static_cast<int>(r),
                    c, CellText(catalogue[r][static_cast<size_t>(c)], 9));
    char* elems = probabilistic ? InqDataElems1(nullptr) : InqDataElems(nullptr);
    const int32_t* elemWidths = probabilistic ? InqBytesElems1() : InqBytesElems();
    const int elemColumns = probabilistic ? InqColumnsElems1() : InqColumnsElems();
    for (size_t k = 0; k < pipes.size(); ++k) {
        const int row = static_cast<int>(k);
        SetCell(elems, elemWidths, elemColumns, row, 0,
                std::to_string(nodes[static_cast<size_t>(pipes[k].a)].number));
        SetCell(elems, elemWidths, elemColumns, row, 1,
                std::to_string(nodes[static_cast<size_t>(pipes[k].b)].number));
        SetCell(elems, elemWidths, elemColumns, row, 2, CellText(pipes[k].length, 10));
        if (probabilistic)
            SetCell(elems, elemWidths, elemColumns, row, 3, CellText(pipeFlow[k], 10));
    }
    std::vector<size_t> byNumber(order.begin() + 1, order.end());
    std::sort(byNumber.begin(), byNumber.end(),
              [&](size_t a, size_t b) { return nodes[a].number < nodes[b].number; });
    char* nodeData = probabilistic ? InqDataNodes1(nullptr) : InqDataNodes(nullptr);
    const int32_t* nodeWidths = probabilistic ? InqBytesNodes1() : InqBytesNodes();
    const int nodeColumns = probabilistic ? InqColumnsNodes1() : InqColumnsNodes();
    for (size_t r = 0; r < byNumber.size(); ++r) {
        const size_t n = byNumber[r];
        int c = 0;
        const int row = static_cast<int>(r);
        if (!probabilistic)
            SetCell(nodeData, nodeWidths, nodeColumns, row, c++, CellText(nodes[n].demand, 10));
        SetCell(nodeData, nodeWidths, nodeColumns, row, c++, CellText(minPressure[n], 10));
        SetCell(nodeData, nodeWidths, nodeColumns, row, c++, CellText(nodes[n].ground, 10));
        SetCell(nodeData, nodeWidths, nodeColumns, row, c, constraint[n] ? "1" : "0");
    }

    doc.m_nFlowMode = probabilistic ? 1 : 0;
    std::string description = options.description;
    if (description.empty())
        description = net.title;
    if (description.empty()) {
        const size_t slash = inpPath.find_last_of('/');
        description = inpPath.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    doc.m_strDescription = Utf8ToCp1253(description).substr(0, 79);
    if (net.viscosity) {
        if (*net.viscosity > 0)
            doc.m_dViscosity = *net.viscosity * kReferenceViscosity * 1e4;
        else
            report.notes.push_back("a VISCOSITY not above 0 was left for the default");
    }
    for (size_t n = 0; n < nodes.size(); ++n) {
        const auto xy = net.coordinates.find(nodes[n].id);
        if (reached[n] && xy != net.coordinates.end()) {
            report.coordinates[nodes[n].number] = xy->second;
        }
    }
    report.pipes = static_cast<int>(pipes.size());
    report.nodes = static_cast<int>(order.size());
    return true;
}

namespace {

// The five table buffers, kept while an import fills them for another study.
class SavedTables {
public:
    SavedTables() {
        for (const Table& t : kTables) {
            int32_t size = 0;
            const char* data = t.data(&size);
            m_bytes.emplace_back(data, data + size);
        }
    }
    ~SavedTables() {
        for (size_t i = 0; i < kTables.size(); ++i)
            std::memcpy(kTables[i].data(nullptr), m_bytes[i].data(), m_bytes[i].size());
    }

private:
    struct Table {
        char* (*data)(int32_t*);
    };
    static constexpr std::array<Table, 5> kTables = {
        {{InqDataTubes}, {InqDataElems}, {InqDataElems1}, {InqDataNodes}, {InqDataNodes1}}};
    std::vector<std::vector<char>> m_bytes;
};

} // namespace

bool ImportStudy(const std::string& inpPath, const ImportOptions& options,
                 const std::string& studyPath, ImportReport& report, std::string& error) {
    // A new study: neither it nor a coordinates file of its name may be there, now or when
    // it is made (a run making it at the same time makes it first, or fails).
    const std::string coordinatesPath = CoordinatesPath(studyPath);
    if (!files::CheckWritable(studyPath, files::WriteMode::CreateNew, error) ||
        !files::CheckWritable(coordinatesPath, files::WriteMode::CreateNew, error))
        return false;
    // The tables of a study open in this process stay as they are.
    SavedTables saved;
    CQxDoc doc;
    if (!ImportNetwork(inpPath, options, doc, report, error))
        return false;
    if (!doc.WriteFile(studyPath, files::WriteMode::CreateNew)) {
        // Made by another run meanwhile, or it cannot be written after all.
        if (files::CheckWritable(studyPath, files::WriteMode::CreateNew, error))
            error = studyPath + ": the study cannot be written";
        return false;
    }
    const std::optional<files::FileId> made = files::IdOf(studyPath);
    if (!WriteCoordinates(studyPath, report.coordinates, error, files::WriteMode::CreateNew)) {
        // All or nothing: the study made here, without the coordinates it came with, goes.
        if (made && files::IdOf(studyPath) == made)
            ::unlink(studyPath.c_str());
        return false;
    }
    return true;
}

} // namespace qx::exchange
