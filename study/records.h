// The numeric model of a network: the records the engines compute with. Units are SI.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace qx {

// One commercial diameter of the catalogue.
struct tagDiam {
    double diameter;    // inner diameter, m
    double cost;        // per metre of pipe
    double minVelocity; // m/s
    double maxVelocity; // m/s
    double roughness;   // absolute wall roughness, m
};

// One pipe. While the base tree is built a pipe taken into the tree carries its first node
// negated; outside that step the first node is positive.
struct tagTube {
    int32_t firstNode;
    int32_t secondNode;
    double length; // m
    double flow;   // design flow, m3/s, positive from the first node to the second
};

// One node other than the tank.
struct tagNode {
    double demand;       // m3/s; 0 in the probabilistic flow mode
    double minPressure;  // lowest admissible grade-line level, m
    double ground;       // ground elevation, m
    int32_t constraint;  // 1: the node's minimum pressure is a design constraint
    double computedHead; // grade-line level, m
    double staticHead;   // tank elevation minus ground elevation, m
};

// Node number to node; operator[] gives a zero record for a node that has none.
using MNodes = std::unordered_map<int32_t, tagNode>;

// One usable commercial diameter of a pipe.
struct tagDiaCFloss {
    double diameter; // m
    double cost;     // per metre
    double unitLoss; // head loss per metre at the design flow, local losses included, m/m
};

// One point of the network characteristic.
struct tagHarEpik {
    double elevation;        // tank elevation, m
    double cost;             // least network cost there
    double presentWorthCost; // network, pumping station and energy; 0 without economic data
};

} // namespace qx
