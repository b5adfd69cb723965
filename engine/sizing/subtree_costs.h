// The least cost of every subtree of the network as a function of the head at its top node
// (the curve algebra is in cost_curves.h). Composed from the ends up to the tank, the curves
// give the least network cost for every tank elevation in one pass; read back down from the
// tank for one elevation, they give the least-cost design, and from that an optimal basis for
// the Simplex to start from.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/check/tank_links.h"
#include "engine/sizing/cost_curves.h"

namespace qx {

class CQxDoc7;

namespace sizing {

class PathIndex;
class SolverState;

// What a composition gives.
enum class Composed {
    Done,
    Aborted,  // the user asked to abort (the line is written)
    NoDesign, // not one tree as the programme's paths say, or the tank below the lowest
              // feasible elevation: nothing was changed
};

// The network as a tree hanging from the tank, by position in the node list (the tank at 0,
// every node after the node it hangs from), each pipe with the hull of its candidates and the
// ends with their binding levels. Positions are size_t, pipes and ends int32_t, as the
// document numbers them.
class Tree {
public:
    // The tree and the hulls, for the network of the last check; false when the pipes do
    // not form one tree hanging from the tank.
    bool Build(const CQxDoc7& doc, std::vector<HullPoint>& points);
    // The ends at their positions with their minimum pressures; false when an end is not a
    // node below the tank with the path the programme gives it.
    bool ReadEnds(const CQxDoc7& doc, const PathIndex& paths);

    size_t Nodes() const { return m_depth.size(); }
    int32_t PipeUp(size_t position) const { return m_links.PipeAt(static_cast<int>(position)); }
    size_t Parent(size_t position) const {
        return static_cast<size_t>(m_links.UpstreamAt(static_cast<int>(position)));
    }
    size_t PipeDown(int32_t pipe) const { return m_pipeDown[static_cast<size_t>(pipe)]; }
    std::span<const int32_t> PipesBelow(size_t position) const {
        return {m_childPipes.data() + m_childStart[position],
                m_childPipes.data() + m_childStart[position + 1]};
    }
    int32_t EndAt(size_t position) const { return m_endAt[position]; }
    size_t PositionOfEnd(int32_t end) const { return m_endPosition[static_cast<size_t>(end)]; }
    // The level below which the node's head may not fall, -infinity when it is no end.
    double MinHead(size_t position) const { return m_minHead[position]; }
    double Length(int32_t pipe) const { return m_length[static_cast<size_t>(pipe)]; }
    std::span<const HullPoint> Hull(int32_t pipe) const {
        return {m_hull.data() + m_hullStart[static_cast<size_t>(pipe)],
                static_cast<size_t>(m_hullSize[static_cast<size_t>(pipe)])};
    }
    const HullPoint& Vertex(int32_t pipe, int index) const {
        return m_hull[static_cast<size_t>(m_hullStart[static_cast<size_t>(pipe)] + index)];
    }
    // The pipe's hull read again from its candidates, which changed; false when it needs more
    // room than the pipe's candidates took when the tree was built (the tree then holds it no
    // longer: build it again).
    bool ReadHull(const CQxDoc7& doc, int32_t pipe, std::vector<HullPoint>& points);

private:
    TankLinks m_links;
    std::vector<size_t> m_pipeDown;    // pipe -> position of its lower node
    std::vector<size_t> m_depth;       // position -> pipes between it and the tank
    std::vector<int32_t> m_childStart; // position -> its pipes downwards in m_childPipes
    std::vector<int32_t> m_childPipes;
    // The hull of pipe l is m_hullSize[l] points from m_hullStart[l] in m_hull, in room for as
    // many points as its candidates (or its rows in pressure classes) when the tree was built.
    std::vector<int32_t> m_hullStart;
    std::vector<int32_t> m_hullSize;
    std::vector<HullPoint> m_hull, m_newHull;
    std::vector<double> m_length;
    std::vector<int32_t> m_endAt;      // position -> the end there, -1
    std::vector<double> m_minHead;     // position -> its binding level
    std::vector<size_t> m_endPosition; // end -> its position
};

// What the design gives one pipe: hull point hullIndex over its whole length, or split with
// lengthB metres of the next hull point, paired with the binding end pairedEnd.
struct PipeDesign {
    int hullIndex = 0;
    bool split = false;
    double lengthB = 0;
    int32_t pairedEnd = -1;
};

// The composition's tree and working storage, kept by the solver's state: the tree is built
// once per network check, the storage reused by every composition.
class SubtreeScratch {
public:
    // The tree of the present network, built at the first use after Forget; null when the
    // network is not one tree as the programme's paths say.
    const Tree* TreeOf(const CQxDoc7& doc, const PathIndex& paths);
    // The network changed: the tree is built again at its next use.
    void Forget() { m_built = false; }
    // The tree as last built, its ends as last read; null when there is none.
    const Tree* Built() const { return m_built && m_isTree ? &m_tree : nullptr; }
    // The candidates of pipe changed: its hull is read again. False when the tree is not
    // built or has no room for it.
    bool ReadHull(const CQxDoc7& doc, int32_t pipe);

    std::vector<CostCurve> curves; // per position
    std::vector<double> highest;   // per position: its head with every pipe above at least loss
    std::vector<CostPiece> pipe;
    CostCurve through, sum;
    std::vector<PipeDesign> design; // per pipe
    std::vector<double> head;       // per position
    std::vector<int32_t> free;      // per position: a binding end below it that no split pipe
                                    // claims, -1
    // Kept by ComposeKept for RecomposeAbove: the curve below the top of every pipe, and the
    // marks of what is to be composed again (per position, per pipe).
    std::vector<CostCurve> throughs;
    std::vector<uint8_t> dirty, stale;

private:
    Tree m_tree;
    std::vector<HullPoint> m_points;
    bool m_built = false, m_isTree = false;
};

// The tank's curve: the least network cost as a function of the tank elevation, for the
// network and candidates of the last check.
Composed TankCostCurve(CQxDoc7& doc, SolverState& s, CostCurve& curve);

// The tank's curve as TankCostCurve gives it, with every node's curve and every pipe's curve
// below its top kept (KeptTankCurve), so that RecomposeAbove can follow a change of the
// candidates of a few pipes: it reads their hulls again and composes again only the curves
// above them, each to the same bits as a whole composition.
Composed ComposeKept(CQxDoc7& doc, SolverState& s);
Composed RecomposeAbove(CQxDoc7& doc, SolverState& s, std::span<const int32_t> pipes);
const CostCurve& KeptTankCurve(const SolverState& s);

// The least-cost design for tank elevation z, put into the document's basis with the split
// pipes paired to binding ends, as the Simplex would leave it at an optimum.
Composed ComposeOptimalBasis(CQxDoc7& doc, SolverState& s, double z);

// The design at tank elevation z at or above the tank curve's last bend, where no end binds
// any more: every pipe wholly of its cheapest candidate, every end free.
void ComposeCheapestBasis(CQxDoc7& doc, SolverState& s, double z);

} // namespace sizing
} // namespace qx
