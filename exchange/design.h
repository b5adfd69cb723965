// The sized design of a document as the export writes it: each pipe's segments, each
// node's grade line and the demands that make every pipe carry its design flow.
#pragma once

#include <string>
#include <vector>

#include "exchange/files.h"
#include "study/node_store.h"

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

struct Segment {
    double diameter;  // m
    double roughness; // m
    double length;    // m
    double unitLoss;  // m/m, local losses included
    size_t row;       // in the study's catalogue (CQxDoc1::m_diameters)
};

struct InpDesign {
    double z = 0; // the tank elevation it was sized at, m
    // Per pipe, its segments from its first node to its second (the larger diameter, the
    // smaller unit loss, upstream).
    std::vector<std::vector<Segment>> segments;
    NodeStore<double> demand; // node number to demand, l/s
    NodeStore<double> head;   // node number to grade-line level, m
};

// The design of doc's last sizing run; false with the reason in error when there is none.
bool ReadDesign(const CQxDoc& doc, InpDesign& design, std::string& error);

// The EPANET input file of the design, with the coordinates and inner points given.
std::string DesignInpText(const CQxDoc& doc, const InpDesign& design,
                          const Coordinates& coordinates, const PipeVertices& vertices);

} // namespace qx::exchange
