// The subtree cost curves, composed from the ends up, and the design read back down from the
// tank.
#include "engine/sizing/subtree_costs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <utility>

#include "engine/sizing/steps.h"

namespace qx::sizing {

namespace subtree {

// A node whose head lies within this of its minimum pressure level is binding, in metres.
constexpr double kBindingHead = 1e-7;
// A part of a pipe shorter than this share of its length counts as absent.
constexpr double kSegmentShare = 1e-9;
// A design may miss a binding level by this much, in metres, before it counts as infeasible.
constexpr double kFeasibleHead = 1e-6;
// The design reads a share of a piece within this many metres of head from either end of
// the piece as that end: the heads it reckons carry rounding of about 1e-12 m.
constexpr double kHeadRounding = kLossResolution / 4;

// The network as a tree hanging from the tank, by position in the node list (the tank at 0,
// every node after the node it hangs from).
struct Tree {
    std::vector<int32_t> pipeDown;   // pipe -> position of its lower node
    std::vector<int32_t> pipeUp;     // position -> its pipe towards the tank (-1 for the tank)
    std::vector<int32_t> parent;     // position -> position of the node above (-1 for the tank)
    std::vector<int32_t> childStart; // position -> its pipes downwards in childPipes
    std::vector<int32_t> childPipes;
    std::vector<int32_t> endAt;     // position -> the end there, -1
    std::vector<double> minHead;    // position -> its binding level, -infinity for none
    std::vector<int32_t> hullStart; // pipe -> its hull points in hull
    std::vector<HullPoint> hull;
    std::vector<double> length; // pipe -> length

    bool Build(const CQxDoc7& doc, const PathIndex& paths, std::vector<HullPoint>& points);

    std::span<const HullPoint> HullOf(int32_t pipe) const {
        return {hull.data() + hullStart[static_cast<size_t>(pipe)],
                hull.data() + hullStart[static_cast<size_t>(pipe) + 1]};
    }
    std::span<const int32_t> PipesBelow(size_t position) const {
        return {childPipes.data() + childStart[position],
                childPipes.data() + childStart[position + 1]};
    }
};

// What the design gives one pipe: hull point hullIndex over its length, or that one and the
// next split.
struct PipeDesign {
    int hullIndex = 0;
    bool split = false;
};

} // namespace subtree

// The composition's working storage, kept by the solver's state from one sizing to the next.
struct SubtreeScratch {
    subtree::Tree tree;
    std::vector<HullPoint> points;
    std::vector<CostCurve> curves;
    std::vector<double> highest;
    std::vector<CostPiece> pipe;
    CostCurve through, sum;
    std::vector<subtree::PipeDesign> design;
    std::vector<double> head, lengthB, spare;
    std::vector<int32_t> pairedEnd, free, endPosition;
};

using namespace subtree;

namespace {

// The hull of a pipe's candidates.
void AppendPipeHull(const CQxDoc7& doc, int32_t pipe, std::vector<HullPoint>& points,
                    std::vector<HullPoint>& hull) {
    const size_t l = static_cast<size_t>(pipe);
    points.clear();
    for (int32_t v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v)
        points.push_back({v, UnitLoss(doc, v), Cost(doc, v)});
    AppendHull(points, doc.m_tubes[l].length, hull);
}

} // namespace

bool subtree::Tree::Build(const CQxDoc7& doc, const PathIndex& paths,
                          std::vector<HullPoint>& points) {
    const size_t pipes = doc.m_tubes.size();
    const size_t n = doc.m_nodeList.size();
    if (n != pipes + 1 || doc.m_candidateStart.size() != pipes + 1)
        return false;
    // Each node's place in the node list (its first place), found by binary search: the
    // node numbers need not be dense.
    std::vector<std::pair<int32_t, int32_t>> places(n);
    for (size_t p = 0; p < n; ++p)
        places[p] = {doc.m_nodeList[p], static_cast<int32_t>(p)};
    std::sort(places.begin(), places.end());
    const auto position = [&](int32_t node) {
        const auto it = std::lower_bound(places.begin(), places.end(),
                                         std::pair<int32_t, int32_t>{node, INT32_MIN});
        return it != places.end() && it->first == node ? it->second : -1;
    };
    pipeDown.assign(pipes, -1);
    pipeUp.assign(n, -1);
    parent.assign(n, -1);
    childStart.assign(n + 1, 0);
    // A node hangs from the tank by the first pipe in table order that joins it to a node
    // earlier in the list.
    for (size_t k = 0; k < pipes; ++k) {
        const int32_t a = position(doc.m_tubes[k].firstNode);
        const int32_t b = position(doc.m_tubes[k].secondNode);
        if (a < 0 || b < 0 || a == b)
            continue;
        const size_t lower = static_cast<size_t>(std::max(a, b));
        if (pipeUp[lower] < 0) {
            pipeUp[lower] = static_cast<int32_t>(k);
            parent[lower] = std::min(a, b);
        }
    }
    std::vector<int32_t> depth(n, 0);
    for (size_t p = 1; p < n; ++p) {
        const int32_t l = pipeUp[p];
        if (l < 0 || pipeDown[static_cast<size_t>(l)] >= 0)
            return false;
        pipeDown[static_cast<size_t>(l)] = static_cast<int32_t>(p);
        depth[p] = depth[static_cast<size_t>(parent[p])] + 1;
        ++childStart[static_cast<size_t>(parent[p]) + 1];
    }
    for (size_t p = 0; p < n; ++p)
        childStart[p + 1] += childStart[p];
    childPipes.resize(pipes);
    std::vector<int32_t> fill(childStart.begin(), childStart.end() - 1);
    for (size_t p = 1; p < n; ++p)
        childPipes[static_cast<size_t>(fill[static_cast<size_t>(parent[p])]++)] = pipeUp[p];

    endAt.assign(n, -1);
    minHead.assign(n, -kInfinity);
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        const int p = position(doc.m_ends[j]);
        // Every end below the tank, with the path the programme gives it.
        if (p <= 0 || endAt[static_cast<size_t>(p)] >= 0 ||
            paths.PathOf(static_cast<int>(j)).size() !=
                static_cast<size_t>(depth[static_cast<size_t>(p)]))
            return false;
        const auto node = doc.m_nodes.find(doc.m_ends[j]);
        endAt[static_cast<size_t>(p)] = static_cast<int32_t>(j);
        minHead[static_cast<size_t>(p)] = node == doc.m_nodes.end() ? 0 : node->second.minPressure;
    }

    hullStart.assign(pipes + 1, 0);
    hull.clear();
    length.resize(pipes);
    for (size_t l = 0; l < pipes; ++l) {
        if (doc.m_candidateStart[l] >= doc.m_candidateStart[l + 1])
            return false;
        AppendPipeHull(doc, static_cast<int32_t>(l), points, hull);
        hullStart[l + 1] = static_cast<int32_t>(hull.size());
        length[l] = doc.m_tubes[l].length;
    }
    return true;
}

namespace {

// Composes the curve of every node from the ends up. With a tank elevation, every curve is
// cut at the highest head its node can have at that elevation and all are kept in curves;
// without, each node's curve goes once its parent has it, and curves[0] is the tank's.
// 1 done, 0 aborted.
int Compose(CQxDoc7& doc, SubtreeScratch& w, const double* z) {
    const Tree& tree = w.tree;
    std::vector<CostCurve>& curves = w.curves;
    const size_t n = tree.parent.size();
    // The curves keep their storage from the last run.
    curves.resize(n);
    for (CostCurve& c : curves) {
        c.base = 0;
        c.pieces.clear();
    }
    std::vector<double>& highest = w.highest;
    if (z) {
        highest.assign(n, *z);
        for (size_t p = 1; p < n; ++p) {
            const int32_t l = tree.pipeUp[p];
            highest[p] = highest[static_cast<size_t>(tree.parent[p])] -
                         tree.length[static_cast<size_t>(l)] * tree.HullOf(l).front().loss;
        }
    }
    std::vector<CostPiece>& pipe = w.pipe;
    CostCurve &through = w.through, &sum = w.sum;
    for (size_t p = n; p-- > 0;) {
        if (AbortRequested(doc))
            return 0;
        CostCurve& c = curves[p];
        c.start = tree.minHead[p];
        for (const int32_t l : tree.PipesBelow(p)) {
            const size_t below = static_cast<size_t>(tree.pipeDown[static_cast<size_t>(l)]);
            PipePieces(tree.HullOf(l), tree.length[static_cast<size_t>(l)], pipe);
            ThroughPipe(pipe, tree.HullOf(l), tree.length[static_cast<size_t>(l)], curves[below],
                        through);
            if (z)
                CutAbove(through, highest[p]);
            else
                std::vector<CostPiece>().swap(curves[below].pieces);
            AddCurves(c, through, sum);
            std::swap(c, sum);
        }
        CutBelow(c, tree.minHead[p]);
        if (z)
            CutAbove(c, highest[p]);
    }
    return 1;
}

} // namespace

int TankCostCurve(CQxDoc7& doc, CostCurve& curve) {
    SubtreeScratch w;
    if (!w.tree.Build(doc, doc.Solver().paths, w.points))
        return -1;
    if (!Compose(doc, w, nullptr))
        return 0;
    curve = std::move(w.curves[0]);
    return 1;
}

int ComposeOptimalBasis(CQxDoc7& doc, SolverState& s, double z) {
    if (!s.subtrees)
        s.subtrees = std::make_shared<SubtreeScratch>();
    SubtreeScratch& w = *s.subtrees;
    const Tree& tree = w.tree;
    const std::vector<CostCurve>& curves = w.curves;
    if (!w.tree.Build(doc, s.paths, w.points))
        return -1;
    if (!Compose(doc, w, &z))
        return 0;
    const size_t n = tree.parent.size();
    const size_t pipes = doc.m_tubes.size();
    if (curves[0].start > z + kFeasibleHead)
        return -1; // the tank is too low

    // Down from the tank: each pipe takes its share of the head, the cheapest metre first.
    std::vector<PipeDesign>& design = w.design;
    design.assign(pipes, PipeDesign{});
    std::vector<double>& head = w.head;
    head.assign(n, z);
    std::vector<CostPiece>& pipe = w.pipe;
    for (size_t v = 1; v < n; ++v) {
        const int32_t l = tree.pipeUp[v];
        const auto hull = tree.HullOf(l);
        const double length = tree.length[static_cast<size_t>(l)];
        const CostCurve& below = curves[v];
        const double top = head[static_cast<size_t>(tree.parent[v])];
        PipeDesign& d = design[static_cast<size_t>(l)];
        double part = 0; // of the piece after hull point d.hullIndex
        if (below.start == -kInfinity) {
            d.hullIndex = static_cast<int>(hull.size()) - 1;
        } else {
            double left = top - (below.start + length * hull.front().loss);
            if (left < -kFeasibleHead)
                return -1;
            PipePieces(hull, length, pipe);
            size_t i = 0, k = 0;
            while (left > 0 && i < pipe.size()) {
                if (k < below.pieces.size() && below.pieces[k].slope <= pipe[i].slope) {
                    left -= below.pieces[k++].width;
                    continue;
                }
                const double w = pipe[i].width;
                if (w <= left) {
                    ++d.hullIndex;
                    ++i;
                    left -= w;
                } else {
                    part = left;
                    left = 0;
                }
            }
            if (part > 0) {
                const double w = pipe[i].width;
                const double near = std::max(w * kSegmentShare, kHeadRounding);
                if (part >= w - near)
                    ++d.hullIndex;
                else if (part > near)
                    d.split = true;
            }
        }
        const HullPoint& a = hull[static_cast<size_t>(d.hullIndex)];
        double loss = length * a.loss;
        if (d.split)
            loss += part;
        head[v] = top - loss;
    }

    // Each split pipe is paired with a binding end that no other split pipe stands above
    // within its subtree; without one the design is no vertex of the programme.
    std::vector<int32_t>& pairedEnd = w.pairedEnd;
    std::vector<int32_t>& free = w.free;
    pairedEnd.assign(pipes, -1);
    free.assign(n, -1);
    for (size_t p = n; p-- > 0;) {
        const int32_t end = tree.endAt[p];
        if (end >= 0 && head[p] - tree.minHead[p] <= kBindingHead)
            free[p] = end;
        for (const int32_t l : tree.PipesBelow(p)) {
            const int32_t below = free[static_cast<size_t>(tree.pipeDown[static_cast<size_t>(l)])];
            if (design[static_cast<size_t>(l)].split) {
                if (below < 0)
                    return -1;
                pairedEnd[static_cast<size_t>(l)] = below;
            } else if (free[p] < 0) {
                free[p] = below;
            }
        }
    }

    // The basic values that make every paired end bind exactly, from the tank down.
    std::vector<int32_t>& endPosition = w.endPosition;
    endPosition.assign(doc.m_ends.size(), -1);
    for (size_t p = 0; p < n; ++p)
        if (tree.endAt[p] >= 0)
            endPosition[static_cast<size_t>(tree.endAt[p])] = static_cast<int32_t>(p);
    std::vector<double>& lengthB = w.lengthB;
    lengthB.assign(pipes, 0);
    for (size_t v = 1; v < n; ++v) {
        const int32_t l = tree.pipeUp[v];
        const PipeDesign& d = design[static_cast<size_t>(l)];
        const auto hull = tree.HullOf(l);
        const double length = tree.length[static_cast<size_t>(l)];
        const HullPoint& a = hull[static_cast<size_t>(d.hullIndex)];
        const double top = head[static_cast<size_t>(tree.parent[v])];
        double loss = length * a.loss;
        if (d.split) {
            const HullPoint& b = hull[static_cast<size_t>(d.hullIndex) + 1];
            // The pipes from this one down to its end are whole: their losses are known.
            const size_t e = static_cast<size_t>(
                endPosition[static_cast<size_t>(pairedEnd[static_cast<size_t>(l)])]);
            double whole = 0;
            for (size_t p = e; p != v; p = static_cast<size_t>(tree.parent[p])) {
                const int32_t m = tree.pipeUp[p];
                whole +=
                    tree.length[static_cast<size_t>(m)] *
                    tree.HullOf(m)[static_cast<size_t>(design[static_cast<size_t>(m)].hullIndex)]
                        .loss;
            }
            loss = top - tree.minHead[e] - whole;
            double x = (loss - length * a.loss) / (b.loss - a.loss);
            if (x < -kSegmentShare * length || x > length * (1 + kSegmentShare))
                return -1;
            x = std::clamp(x, 0.0, length);
            lengthB[static_cast<size_t>(l)] = x;
            loss = (length - x) * a.loss + x * b.loss;
        }
        head[v] = top - loss;
    }

    // Into the basis: split pipes with their ends as pairs, every other end with its slack.
    const int32_t slack0 = static_cast<int32_t>(doc.m_candidates.size());
    std::vector<double>& spare = w.spare;
    spare.assign(doc.m_ends.size(), 0);
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        const size_t p = static_cast<size_t>(endPosition[j]);
        spare[j] = head[p] - tree.minHead[p];
        if (spare[j] < -kFeasibleHead)
            return -1;
    }
    doc.m_nPairs = 0;
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        doc.m_basis[pipes + j] = slack0 + static_cast<int32_t>(j);
        doc.m_basicValues[pipes + j] = std::max(spare[j], 0.0);
    }
    for (size_t v = 1; v < n; ++v) {
        const size_t l = static_cast<size_t>(tree.pipeUp[v]);
        const PipeDesign& d = design[l];
        const auto hull = tree.HullOf(static_cast<int32_t>(l));
        doc.m_basis[l] = hull[static_cast<size_t>(d.hullIndex)].candidate;
        doc.m_basicValues[l] = tree.length[l] - lengthB[l];
        if (!d.split)
            continue;
        const size_t k = static_cast<size_t>(doc.m_nPairs++);
        const size_t row = pipes + static_cast<size_t>(pairedEnd[l]);
        doc.m_pairPipes[k] = static_cast<int32_t>(l);
        doc.m_pairEnds[k] = pairedEnd[l];
        doc.m_basis[row] = hull[static_cast<size_t>(d.hullIndex) + 1].candidate;
        doc.m_basicValues[row] = lengthB[l];
    }
    s.pricesKnown = false;
    s.rowsKnown = false;
    return 1;
}

} // namespace qx::sizing

namespace qx {

int CQxDoc7::ComposeOptimalBasis(double z) {
    return sizing::ComposeOptimalBasis(*this, Solver(), z) != 0 ? 1 : 0;
}

} // namespace qx
