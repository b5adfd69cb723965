// The least cost of every subtree of the network as a function of the head at its top node.
//
// For one pipe, the cheapest way to spend a head loss on it is a mix of two neighbours on the
// lower convex hull of its candidates (unit loss against cost): a convex, non-increasing,
// piecewise-linear cost of the loss. For a node, the least cost of everything below it is
// again such a function of its head: the pipe's function and the function of the node below
// combine by taking their pieces in order of slope (the cheapest metre of head first), the
// pipes leaving one node add up, and a node whose minimum pressure is a design constraint
// cuts its function off below that level. Composed from the ends up to the tank, this gives
// the least network cost for every tank elevation in one pass; read back down from the tank
// for one elevation, it gives the least-cost design, and from that an optimal basis for the
// Simplex to start from.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sizing/cost_curves.h"

namespace qx {

class CQxDoc7;

namespace sizing {

struct SolverState;

// The tank's curve: the least network cost as a function of the tank elevation, for the
// network and candidates of the last check. 1 done, 0 aborted by the user (with its line),
// -1 when the pipes and ends do not form one tree hanging from the tank as the programme's
// paths say.
int TankCostCurve(CQxDoc7& doc, CostCurve& curve);

// The least-cost design for tank elevation z, put into the document's basis with the split
// pipes paired to binding ends, as the Simplex would leave it at an optimum. 1 done, 0
// aborted, -1 with the basis as it was when there is no such design to give: not one tree,
// z below the lowest feasible elevation, or a design that is no vertex of the programme
// (ties that leave a split pipe without a binding end of its own).
int ComposeOptimalBasis(CQxDoc7& doc, SolverState& s, double z);

} // namespace sizing
} // namespace qx
