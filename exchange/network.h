// A branched EPANET network as Qx takes it, read in the stages a reader expects: the file
// (its form, its units, what it holds that a study cannot), the tree grown from its source,
// the demands, the minimum pressure levels and the design flows, the checks against the
// ranges of a study's cells, and the node numbers. The import into a study's tables and the
// design of a network of any size straight in the model both start from it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/catalogue.h"
#include "exchange/epanet.h"
#include "exchange/inp_file.h"
#include "study/pipes_at.h"
#include "support/limits.h"

namespace qx::exchange {

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

struct NetworkNode {
    std::string id;
    double ground = 0;      // m
    double demand = 0;      // l/s
    double minPressure = 0; // the lowest grade-line level, m
    int constraint = 0;
    std::string comment; // the text after ";" on its line, where an export leaves its notes
    int line = 0;
    int number = 0; // in the study; the source is 1
};

struct NetworkPipe {
    std::string id;
    int a = 0, b = 0;  // node indexes, first and second node as in the file
    double length = 0; // m
    double flow = 0;   // probabilistic mode: the design flow, l/s
    int line = 0;
    Points vertices; // inner points from a to b
};

struct Network {
    std::string title;              // UTF-8
    std::vector<NetworkNode> nodes; // the source first, then the junctions in file order
    std::vector<NetworkPipe> pipes; // in file order, the pipes an export split joined again
    std::vector<bool> dissolved;    // per node: a junction where an export split a pipe
    // The tree grown from the source: node indexes, each after the node it hangs from, and
    // per node the pipe towards the source (-1 for the source).
    std::vector<int> order;
    std::vector<int> upPipe;
    std::map<std::string, Point> coordinates; // node ID to X, Y
    std::string coordinateUnits;              // [BACKDROP] UNITS, upper case; empty: none given

    double metresPerUnit = 1; // the file's unit of length and elevation
    // From [OPTIONS], in the study's units.
    std::optional<double> requiredPressure; // m of water above ground
    bool pressureDriven = false;            // DEMAND MODEL PDA
    std::optional<double> viscosity;        // relative to water at 20 degrees C
    std::string headloss;                   // the HEADLOSS option as written, upper case
};

// How far the tables (or the model) reach.
struct NetworkLimits {
    int maxPipes;      // 0: any number
    int maxNodeNumber; // node numbers from 2 to this one
};
constexpr NetworkLimits kStudyLimits{limits::kPipes, limits::kHighestNode};
// The report's node columns hold six digits.
constexpr NetworkLimits kModelLimits{0, 999999};

// One line of a demand file.
struct DemandEntry {
    std::string id; // UTF-8, as in the network file
    double demand;  // l/s
    int line;
};

// A demand file, "node_id,demand_l_s" and a line per junction.
struct DemandFile {
    std::string name;
    std::vector<DemandEntry> entries;
    bool windows1253 = false; // read in the Greek Windows code page
};

// Stage 0: the options among themselves. Messages name the console's options.
bool CheckImportOptions(const ImportOptions& options, std::string& error);

// Stage 1: the file's form, units and content; what a study cannot hold is refused. The
// junctions that an export put where a pipe changes diameter join their two pipes again. The
// coordinates, IDs and comments move from inp to net.
bool TakeNetwork(InpNetwork& inp, Network& net, std::string& error);

// Stage 2: every junction reached once from the source, no pipe left over.
bool GrowTree(Network& net, std::string& error);

// The pipes at each of the network's nodes, by node index.
PipesAt PipesAtNodes(const Network& net);

// Stage 3: the demand file's demands over the file's, the default demand for the branch ends
// (or every junction) left without one. False with the demand file's fault ("NAME line N:
// ...") in error.
bool ApplyDemands(Network& net, const DemandFile* file, const ImportOptions& options,
                  std::string& error);
// A network whose junctions draw no water in all is refused, with how to give demands.
bool DrawsWater(const Network& net, std::string& error);

// Stage 4: minimum pressure levels and constraint flags; in the probabilistic mode each
// pipe's design flow (the sum of the demands below it, or Clement's first formula over the
// hydrants below it). Notes on what the file said that gave way.
bool SetLevelsAndFlows(Network& net, const ImportOptions& options, std::vector<std::string>& notes,
                       std::string& error);

// Stage 5: every value against the range of the study cell that takes it.
bool CheckRanges(const Network& net, bool probabilistic, std::string& error);

// Stage 6: node numbers. The source is 1; an ID that is a number from 2 to the limit keeps
// it, the others take the lowest free numbers in file order. The IDs that did not become
// their number, by number.
void NumberNodes(Network& net, int maxNodeNumber, std::vector<Renumbering>& renumbered);

// Clement's first formula: the design flow of a pipe below which hydrants of discharges d
// open each with the probability p, for the quality of operation u:
// p sum d + u sqrt(p (1 - p) sum d^2), at most sum d and at least max d.
double ClementFlow(double p, double u, double sumD, double sumD2, double maxD);

// The demand file's text (any encoding DecodeText takes) into file. False with
// "NAME line N: ..." in error.
bool ParseDemandFile(const std::string& bytes, const std::string& name, InpEncoding encoding,
                     DemandFile& file, std::string& error);

// All stages on an input file's bytes (and a demand file's, when given). Refusals of the
// network name it as name; the demand file's faults name that file.
bool ReadNetwork(const std::string& bytes, const std::string& name, const DemandFile* demands,
                 const ImportOptions& options, const NetworkLimits& limits, Network& net,
                 ImportReport& report, std::string& error);

// ReadNetwork on the files the options name.
bool ReadNetworkFiles(const std::string& inpPath, const ImportOptions& options,
                      const NetworkLimits& limits, Network& net, ImportReport& report,
                      std::string& error);

// The network and its catalogue straight into doc's model: the catalogue, the pipes, the
// nodes and the node list of the tree, as loading a study leaves them.
void FillDesignModel(const Network& net, const Catalogue& catalogue, bool probabilistic,
                     CQxDoc& doc);

} // namespace qx::exchange
