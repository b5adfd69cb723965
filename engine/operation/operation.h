// Operation on demand: how a sized design behaves when the hydrants open at random. A hydrant
// is a node with a discharge; a configuration is a set of open hydrants. In a tree each
// pipe then carries exactly the discharges of the open hydrants beyond it, and the grade line
// runs from the tank through the design's segments as sized, with the study's friction law
// and local losses (a pipe that carries nothing loses nothing). An open hydrant is satisfied
// when its grade line + 0.05 m reaches its minimum pressure level, as the sizing's check of
// the intermediate nodes has it.
//
// The network is read once from the study and its design (BuildNetwork) into a plain value;
// the configurations are drawn (each hydrant open with a probability, or a fixed number of
// them uniformly) from a seeded generator of our own, or given; Analyse walks every
// configuration through the tree twice, so its time is linear in configurations x pipes.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/operation/random.h"
#include "engine/sizing/design.h"

namespace qx {
class CQxDoc7;
namespace sizing {
struct Design;
}
} // namespace qx

namespace qx::operation {

// An open hydrant reaches its minimum pressure level within this, m.
constexpr double kSatisfiedTolerance = 0.05;
// The reliability under which the summaries name a hydrant.
constexpr double kReliableShare = 0.95;
// The generator's seed when none is given.
constexpr uint64_t kDefaultSeed = 59;
constexpr int64_t kDefaultConfigurations = 1000;

// Node number to discharge, m3/s: the hydrants. Where they come from is the caller's choice.
using Discharges = std::map<int32_t, double>;

// Where the hydrants' discharges come from.
enum class DischargeSource {
    StudyDemands,  // the node demands of a cumulative study
    DischargeFile, // a file node,discharge_l_s given with the analysis
};

// The node demands of a cumulative study, those above 0 (none in the probabilistic mode).
Discharges StudyDemands(const CQxDoc7& doc);
// A discharge file: the header node,discharge_l_s, then a node number and its discharge in
// l/s per line. False with "NAME line N: ..." in error.
bool ParseDischargeFile(const std::string& bytes, const std::string& name, Discharges& discharges,
                        std::string& error);

struct Segment {
    double diameter = 0;    // m
    double length = 0;      // m
    double roughness = 0;   // m; under Hazen-Williams the coefficient C
    double maxVelocity = 0; // m/s, the catalogue's limit
    bool shown = true;      // built (not a remnant of the length correction)
};

struct Pipe {
    int32_t row = 0; // 1-based row of the pipe table
    std::vector<Segment> segments;
};

struct Node {
    int32_t number = 0;
    int parent = -1;     // place of the node towards the tank
    int pipe = -1;       // the pipe towards the tank, index into Network::pipes
    double ground = 0;   // m
    double minLevel = 0; // minimum pressure level, m
};

struct Hydrant {
    int32_t node = 0;
    int place = 0;        // in Network::nodes
    double discharge = 0; // m3/s
};

struct Network {
    double elevation = 0;                                     // the design's tank, m
    double viscosity = 0;                                     // m2/s
    double lossIncrease = 0;                                  // per cent of the friction losses
    sizing::FrictionLaw law = sizing::FrictionLaw::Colebrook; // each segment's roughness is C
                                                              // under Hazen-Williams
    double designFlow = 0;                                    // the tank's flow in the design, m3/s
    std::vector<Node> nodes;       // from the tank (place 0), each after the node towards the tank
    std::vector<Pipe> pipes;       // table order
    std::vector<Hydrant> hydrants; // ascending node number

    // The head lost along pipe k at flow, m: its segments' losses.
    double PipeLoss(size_t k, double flow) const;
    // The index in hydrants of node, -1 for a node that is no hydrant.
    int HydrantOf(int32_t node) const;
};

// The network of the study's design with the hydrants of discharges. False with the reason in
// error for a discharge at a node the network does not have, or at the tank.
bool BuildNetwork(const CQxDoc7& doc, const sizing::Design& design, const Discharges& discharges,
                  Network& network, std::string& error);

enum class Draw {
    Probability, // each hydrant open independently with a probability
    OpenCount,   // a number of hydrants drawn uniformly
    Given,       // configurations given one by one
};

struct ConfigurationPlan {
    Draw draw = Draw::Probability;
    double probability = 0.5;
    int openCount = 0;
    int64_t count = kDefaultConfigurations;
    uint64_t seed = kDefaultSeed;
    std::vector<std::vector<int>> given; // Given: indexes into Network::hydrants
    int64_t Count() const {
        return draw == Draw::Given ? static_cast<int64_t>(given.size()) : count;
    }
};

// An --open file: one configuration per line, node numbers separated by blanks or commas, a
// blank line for one with none open (the line break that ends the last line adds none). False
// with "NAME line N: ..." in error for a node that is no hydrant or is named twice on a line.
bool ParseOpenFile(const std::string& bytes, const std::string& name, const Network& network,
                   std::vector<std::vector<int>>& configurations, std::string& error);

// The configurations of a plan, one after the other.
class Configurations {
public:
    Configurations(const ConfigurationPlan& plan, size_t hydrants);
    // The next configuration's open hydrants (indexes into Network::hydrants).
    void Next(std::vector<int>& open);

private:
    const ConfigurationPlan& m_plan;
    Random m_random;
    size_t m_hydrants = 0;
    size_t m_next = 0;        // Given: the configuration Next gives
    std::vector<int> m_order; // OpenCount: the hydrants, shuffled in part for each draw
};

// One configuration's flows and grade line, by place: flows[i] the flow of the pipe towards
// the tank of the node at place i, heads[i] its grade-line level (heads[0] the tank's).
void GradeLine(const Network& network, const std::vector<int>& open, std::vector<double>& flows,
               std::vector<double>& heads);

struct HydrantFigures {
    int64_t open = 0, satisfied = 0;
    double lowestPressure = INFINITY; // m above the ground
    double pressureSum = 0;
    double worstDeficit = INFINITY; // the least (pressure - minimum) / minimum
    double Reliability() const { return open ? static_cast<double>(satisfied) / open : NAN; }
    double MeanPressure() const { return open ? pressureSum / open : NAN; }
};

struct ConfigurationFigures {
    int32_t open = 0;
    double flow = 0; // the tank's, m3/s
    int32_t unsatisfied = 0;
    double requiredElevation = NAN; // the least tank serving every open hydrant; NaN: none open
};

struct PipeFigures {
    int64_t exceeded = 0;   // configurations with a segment above its velocity limit
    double topVelocity = 0; // the highest velocity of a built segment, m/s
    double topRatio = 0;    // the highest velocity / limit of a built segment
};

struct Analysis {
    std::vector<HydrantFigures> hydrants;             // as Network::hydrants
    std::vector<ConfigurationFigures> configurations; // in order
    std::vector<PipeFigures> pipes;                   // table order
    bool complete = false;                            // false when progress stopped it

    // Configurations whose open hydrants are all satisfied.
    int64_t Satisfied() const;
};

// Told the configurations done and their total after each; returns false to stop.
using Progress = std::function<bool(int64_t done, int64_t total)>;

Analysis Analyse(const Network& network, const ConfigurationPlan& plan,
                 const Progress& progress = {});

// An analysis kept with what it was made of, and of which design (its change count and tank).
struct Result {
    Network network;
    ConfigurationPlan plan;
    Analysis analysis;
    uint64_t changeCount = 0;
    double elevation = 0;
};

// The files an analysis reads, as bytes with the names their messages give them; none for a
// file not given.
struct InputFiles {
    const std::string* discharges = nullptr;
    std::string dischargesName;
    const std::string* configurations = nullptr; // the plan's Given configurations
    std::string configurationsName;
};

// The network and the plan of an analysis of the study's design, before any configuration is
// walked: the hydrants' discharges from the discharge file, else from a cumulative study's
// demands; the configurations from their file for a Given plan. False with the reason in error
// (a probabilistic study without discharges, a file that cannot be used, more hydrants to open
// than there are).
bool Prepare(const CQxDoc7& doc, const sizing::Design& design, const ConfigurationPlan& plan,
             const InputFiles& files, Result& result, std::string& error);

} // namespace qx::operation
