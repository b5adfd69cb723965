// The numeric model of a network: the records the engines compute with. Units are SI.
#pragma once

#include <cstdint>

#include "study/node_store.h"

namespace qx {

// One commercial diameter of the catalogue.
struct tagDiam {
    double diameter;    // inner diameter, m
    double cost;        // per metre of pipe
    double minVelocity; // m/s
    double maxVelocity; // m/s
    double roughness;   // absolute wall roughness, m; under Hazen-Williams C / 1000 (the
                        // catalogue's last column as the reader hands it out)
    // A catalogue that sells a size in pressure classes: the row's nominal size, m (0: the
    // row is a size of its own) and its allowable working pressure, m of water (0: any).
    double nominal = 0;
    double rating = 0;
};

// One pressure class of a size of a study's own catalogue: the size is the diameter table's
// row whose diameter is the nominal size; the class has its own rating, bore and cost and the
// row's velocity limits and roughness.
struct tagClass {
    double nominal;  // m
    double rating;   // allowable working pressure, m of water; 0: any pressure
    double diameter; // inner, m
    double cost;     // per metre
};

// Hazen-Williams' C of a catalogue row, when the study's friction law is that one.
inline double HazenWilliamsC(const tagDiam& d) {
    return d.roughness * 1000;
}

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
using MNodes = NodeStore<tagNode>;

// One usable commercial diameter of a pipe.
struct tagDiaCFloss {
    double diameter;  // m
    double cost;      // per metre
    double unitLoss;  // head loss per metre at the design flow, local losses included, m/m
    int32_t row = -1; // its row of the catalogue (m_diameters)
};

// One point of the network characteristic.
struct tagHarEpik {
    double elevation;        // tank elevation, m
    double cost;             // least network cost there
    double presentWorthCost; // network, pumping station and energy; 0 without economic data
};

} // namespace qx
