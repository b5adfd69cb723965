// What a study holds and what each table cell may take: the one place where a limit is
// declared. The table buffers, the field checks, the table readers, the import, the
// catalogue reader and the help topics all read them here.
#pragma once

#include <iterator>

namespace qx::limits {

// The tables' capacities.
constexpr int kDiameters = 20;     // rows of the diameter catalogue
constexpr int kPipes = 1500;       // rows of the pipe table, and of the node table: one per node
                                   // other than the tank
constexpr int kHighestNode = 9999; // node numbers run from 1, the tank, to this
constexpr int kClassesPerSize = 4; // pressure classes of one size of the catalogue
constexpr int kClasses = kDiameters * kClassesPerSize; // rows of the class table

// Two rows of the catalogue differ at least this much in their diameters (mm) and in their
// costs (per metre).
constexpr double kDiameterGap = 5;
constexpr double kCostGap = 0.02;

// The cells whose values have a range, in the units the tables take.
enum class Cell {
    Diameter,       // inner diameter, mm
    Cost,           // per metre
    Velocity,       // the least and the most velocity, m/s
    Roughness,      // mm
    Node,           // a pipe's node number
    Length,         // a pipe's length, m
    PipeFlow,       // a pipe's design flow (probabilistic flow mode), l/s
    Demand,         // a node's demand (cumulative flow mode), l/s
    MinPressure,    // a node's minimum pressure level, m
    Ground,         // a node's ground elevation, m
    Constraint,     // a node's constraint flag
    HazenWilliamsC, // the catalogue's last column under Hazen-Williams: the coefficient C
    Rating,         // a pressure class's allowable working pressure, m of water; 0: any
};

// A cell's range: from low to high, both taken, unless lowOpen (then low itself is not).
struct CellRange {
    Cell cell;
    const char* name; // as the help topics and the tests name it
    double low, high;
    bool lowOpen;

    bool Holds(double value) const { // NaN is outside every range
        return (lowOpen ? value > low : value >= low) && value <= high;
    }
};

inline constexpr CellRange kCellRanges[] = {
    {Cell::Diameter, "diameter", 50, 5000, false},
    {Cell::Cost, "cost", 1, 10000, false},
    {Cell::Velocity, "velocity", 0, 1000, false},
    {Cell::Roughness, "roughness", 0, 10, false},
    {Cell::Node, "node", 1, kHighestNode, false},
    {Cell::Length, "length", 1, 10000, false},
    {Cell::PipeFlow, "pipe_flow", 0, 10000, true},
    {Cell::Demand, "demand", 0, 10000, false},
    {Cell::MinPressure, "min_pressure", -10000, 10000, false},
    {Cell::Ground, "ground", -10000, 10000, false},
    {Cell::Constraint, "constraint", 0, 1, false},
    {Cell::HazenWilliamsC, "hazen_williams_c", 40, 160, false},
    {Cell::Rating, "rating", 0, 10000, false},
};

constexpr const CellRange& RangeOf(Cell cell) {
    return kCellRanges[static_cast<int>(cell)];
}

constexpr bool RangesInCellOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kCellRanges)); ++i)
        if (static_cast<int>(kCellRanges[i].cell) != i)
            return false;
    return true;
}
static_assert(RangesInCellOrder(), "kCellRanges lists the cells in their order");

} // namespace qx::limits
