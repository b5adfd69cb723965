// The design a sizing leaves: each pipe's segments with their flow, velocity and loss, each
// node's grade line and pressures, the cost, and what it was made from (the tank elevation,
// the friction law, the study's change count). The report, the drawings, the export and the
// analyses read it; none of them reads the engine's working vectors.
//
// A plain value, copied out of the basis when the sizing run ends: it stays whole whatever
// the engine does next. The document keeps the one current design (CQxDoc7::CurrentDesign).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qx::sizing {

// How the unit losses were computed: Darcy-Weisbach with Colebrook's friction factor.
enum class FrictionLaw { Colebrook };

// A length of one commercial pipe along a pipe of the network. The catalogue row names the
// pipe bought (its diameter, cost and roughness); a catalogue that sells one diameter in
// several pressure classes gives each class a row of its own, so a segment stays one row.
struct DesignSegment {
    int32_t catalogueRow = -1; // in the study's catalogue (CQxDoc1::m_diameters)
    int32_t candidate = -1;    // among the check's usable diameters (CQxDoc5::m_candidates)
    double diameter = 0;       // inner diameter, m
    double cost = 0;           // per metre, Euro
    double length = 0;         // m
    double velocity = 0;       // m/s, signed as the pipe's flow
    double unitLoss = 0;       // head loss per metre at the design flow, local losses included
    double Loss() const { return unitLoss * length; } // m
};

struct DesignPipe {
    int32_t firstNode = 0, secondNode = 0;
    double length = 0;         // m
    double flow = 0;           // design flow, m3/s, positive from the first node to the second
    bool firstUpstream = true; // the first node is the one towards the tank
    // Every diameter the design builds in the pipe, in the order of its usable diameters (the
    // most expensive first): one, or two for a split pipe. The minimum-length correction may
    // leave one of the two at 0 m and the Simplex one of a few millimetres; ShownSegments
    // leaves such a remnant out.
    std::vector<DesignSegment> segments;

    // The head lost along the pipe, m: every segment's loss, in list order.
    double Loss() const {
        double loss = 0;
        for (const DesignSegment& s : segments)
            loss += s.Loss();
        return loss;
    }
    // The segments as the report shows them: of two, one of at most kNegligibleSegment is a
    // remnant of rounding or of the length correction and is left out.
    std::vector<DesignSegment> ShownSegments() const;
    // segments (some of this pipe's) in their order along the pipe from its first node to
    // its second: the larger diameter, the smaller unit loss, towards the tank.
    std::vector<DesignSegment> AlongPipe(std::vector<DesignSegment> segments) const;
};

// A segment at most this long, in metres, beside another is a remnant.
constexpr double kNegligibleSegment = 0.05;

// A node whose grade line falls more than this short of its minimum pressure, in metres,
// offends (the intermediate-node check, and the check of the outlets of an imported network).
constexpr double kPressureShortfall = 0.05;

// Whether a node of grade line head and minimum pressure level minPressure offends; a value
// that is not a number offends too.
inline bool FallsShort(double head, double minPressure) {
    return !(minPressure <= head + kPressureShortfall);
}

struct DesignNode {
    int32_t number = 0;
    double head = 0;           // grade-line level, m
    double pressure = 0;       // head above the ground, m
    double staticPressure = 0; // the tank's elevation above the ground, m
    double ground = 0;         // m
    double minLevel = 0;       // the lowest grade-line level its pressure asks for, m
    bool constrained = false;  // a network end of the check, or a node ticked as a constraint
};

struct Design {
    double elevation = 0; // the tank's, m
    double cost = 0;      // the network's, Euro
    FrictionLaw friction = FrictionLaw::Colebrook;
    // The study's change count when the design was made (CQxDoc7::ChangeCount): a design
    // kept apart from the document describes the study while the two are equal.
    uint64_t changeCount = 0;
    std::vector<DesignPipe> pipes; // in the pipe table's order
    std::vector<DesignNode> nodes; // the node table's: ascending number, the tank left out

    // The node numbered number, or none.
    const DesignNode* Node(int32_t number) const {
        const auto at =
            std::lower_bound(nodes.begin(), nodes.end(), number,
                             [](const DesignNode& n, int32_t value) { return n.number < value; });
        return at != nodes.end() && at->number == number ? &*at : nullptr;
    }
};

} // namespace qx::sizing
