// The network and its design as the plan and the profile show them, read from the study
// document: the pipes with the diameters and lengths the last sizing chose, the nodes with
// their levels and grade line, the tree from the tank. Plain data, so that the drawings can
// be made and tested without a document.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace qx {
class CQxDoc7;
}

namespace qx::drawing {

// One commercial diameter built along a pipe.
struct DesignPart {
    int diameterIndex = -1; // in the catalogue, -1 when it is not there
    double diameter = 0;    // m
    double length = 0;      // m
    double velocity = 0;    // m/s, signed as the pipe's flow
    double unitLoss = 0;    // m/m, local losses included
};

struct DesignPipe {
    int row = 0; // 1-based row of the pipe table
    int32_t firstNode = 0, secondNode = 0;
    double length = 0;           // m
    double flow = 0;             // m3/s, positive from the first node to the second
    int first = -1, second = -1; // the two nodes' places in NetworkDesign::nodes
    bool firstUpstream = true;   // the first node is the one towards the tank
    // The diameters from the first node to the second: one, or two for a split pipe (the
    // larger diameter towards the tank). Empty before a sizing.
    std::vector<DesignPart> parts;
    double loss = 0; // head loss along the pipe, m
    std::string id;  // the network's own ID (UTF-8) where the study has names, else empty
};

struct DesignNode {
    int32_t number = 0;
    bool known = false;  // the node table has its row (the tank has none)
    double ground = 0;   // m
    double minLevel = 0; // minimum pressure level, m
    double head = 0;     // grade-line level after a sizing, m (the tank: its elevation)
    double demand = 0;   // m3/s (cumulative flow mode)
    bool constraint = false;
    bool end = false;          // a network end of the check (its pressure is a constraint)
    bool binding = false;      // an end whose grade line lies on its minimum pressure level
    bool belowMinimum = false; // an intermediate node more than 0.05 m below its minimum
    int parent = -1;           // the place of the node towards the tank
    int upstreamPipe = -1;     // the pipe towards the tank, an index into pipes
    double distance = 0;       // along the pipes from the tank, m
    std::string id;            // the network's own ID (UTF-8) where the study has names
    double Margin() const { return head - minLevel; }
    // The number, with the own ID beside it when that is not the number: "7 (Hydrant_A)".
    std::string Label() const;
};

// What follows a number to name it: " (ID)", or nothing when there is no own ID or the ID is
// the number.
std::string IdBeside(int number, const std::string& id);

struct NetworkDesign {
    bool sized = false;   // the pipes have their parts and the nodes their grade line
    double elevation = 0; // the tank's, m, when sized
    double cost = 0;
    bool probabilistic = false;
    std::vector<double> catalogue; // inner diameters, m, ascending
    std::vector<DesignPipe> pipes; // table order
    std::vector<DesignNode> nodes; // from the tank, each node after the one towards the tank
    std::unordered_map<int32_t, int> place; // node number to its place in nodes

    int Place(int32_t node) const {
        const auto it = place.find(node);
        return it == place.end() ? -1 : it->second;
    }
    // The places of the nodes from the tank to node, the tank first; empty for an unknown node.
    std::vector<int> PathTo(int32_t node) const;
};

// An intermediate node counts as below its minimum beyond this shortfall, in metres, as the
// sizing's check of the intermediate nodes has it.
constexpr double kShortfall = 0.05;
// An end binds when its grade line lies within this of its minimum pressure level, m.
constexpr double kBindingTolerance = 1e-3;

// The study's network as the document holds it: the pipes and the tree after the pipe table
// was read, the node records when the node table was. With the document's current design
// when it has one (CQxDoc7::CurrentDesign). False with the reason in error when the document
// has no network to draw.
bool ReadDesign(const CQxDoc7& doc, NetworkDesign& design, std::string& error);

} // namespace qx::drawing
