// The subtree cost curves, composed from the ends up, and the design read back down from the
// tank.
#include "engine/sizing/subtree_costs.h"

#include <algorithm>
#include <utility>

#include "engine/sizing/steps.h"

namespace qx::sizing {

namespace {

// A node whose head lies within this of its minimum pressure level is binding, in metres.
constexpr double kBindingHead = 1e-7;
// A part of a pipe shorter than this share of its length counts as absent.
constexpr double kSegmentShare = 1e-9;
// A design may miss a binding level by this much, in metres, before it counts as infeasible.
constexpr double kFeasibleHead = 1e-6;
// The design reads a share of a piece within this many metres of head from either end of
// the piece as that end: the heads it reckons carry rounding of about 1e-12 m.
constexpr double kHeadRounding = kLossResolution / 4;

} // namespace

bool Tree::Build(const CQxDoc7& doc, std::vector<HullPoint>& points) {
    const size_t pipes = doc.m_tubes.size();
    const size_t n = doc.m_nodeList.size();
    if (n != pipes + 1 || doc.m_candidateStart.size() != pipes + 1)
        return false;
    m_links = TankLinks(doc.m_tubes, doc.m_nodeList);
    m_pipeDown.assign(pipes, 0);
    std::vector<uint8_t> placed(pipes, 0);
    m_depth.assign(n, 0);
    m_childStart.assign(n + 1, 0);
    for (size_t p = 1; p < n; ++p) {
        const int32_t l = PipeUp(p);
        if (l < 0 || placed[static_cast<size_t>(l)])
            return false;
        placed[static_cast<size_t>(l)] = 1;
        m_pipeDown[static_cast<size_t>(l)] = p;
        m_depth[p] = m_depth[Parent(p)] + 1;
        ++m_childStart[Parent(p) + 1];
    }
    for (size_t p = 0; p < n; ++p)
        m_childStart[p + 1] += m_childStart[p];
    m_childPipes.resize(pipes);
    std::vector<int32_t> fill(m_childStart.begin(), m_childStart.end() - 1);
    for (size_t p = 1; p < n; ++p)
        m_childPipes[static_cast<size_t>(fill[Parent(p)]++)] = PipeUp(p);

    m_hullStart.assign(pipes + 1, 0);
    m_hullSize.assign(pipes, 0);
    m_length.resize(pipes);
    const bool classes = doc.m_classRowStart.size() == pipes + 1;
    for (size_t l = 0; l < pipes; ++l) {
        int32_t room = doc.m_candidateStart[l + 1] - doc.m_candidateStart[l];
        if (classes)
            room = std::max(room, doc.m_classRowStart[l + 1] - doc.m_classRowStart[l]);
        m_hullStart[l + 1] = m_hullStart[l] + room;
    }
    m_hull.resize(static_cast<size_t>(m_hullStart[pipes]));
    for (size_t l = 0; l < pipes; ++l) {
        m_length[l] = doc.m_tubes[l].length;
        if (!ReadHull(doc, static_cast<int32_t>(l), points))
            return false;
    }
    return true;
}

bool Tree::ReadHull(const CQxDoc7& doc, int32_t pipe, std::vector<HullPoint>& points) {
    const size_t l = static_cast<size_t>(pipe);
    if (doc.m_candidateStart[l] >= doc.m_candidateStart[l + 1])
        return false;
    points.clear();
    for (int32_t v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v)
        points.push_back({v, UnitLoss(doc, v), Cost(doc, v)});
    m_newHull.clear();
    AppendHull(points, m_length[l], m_newHull);
    if (static_cast<int32_t>(m_newHull.size()) > m_hullStart[l + 1] - m_hullStart[l])
        return false;
    std::copy(m_newHull.begin(), m_newHull.end(),
              m_hull.begin() + static_cast<ptrdiff_t>(m_hullStart[l]));
    m_hullSize[l] = static_cast<int32_t>(m_newHull.size());
    return true;
}

bool Tree::ReadEnds(const CQxDoc7& doc, const PathIndex& paths) {
    const size_t n = Nodes();
    m_endAt.assign(n, -1);
    m_minHead.assign(n, -kInfinity);
    m_endPosition.assign(doc.m_ends.size(), 0);
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        const int position = m_links.Position(doc.m_ends[j]);
        const int32_t end = static_cast<int32_t>(j);
        // Every end below the tank, with the path the programme gives it.
        if (position <= 0)
            return false;
        const size_t p = static_cast<size_t>(position);
        if (m_endAt[p] >= 0 || paths.PathLength(end) != m_depth[p])
            return false;
        const auto node = doc.m_nodes.find(doc.m_ends[j]);
        m_endAt[p] = end;
        m_minHead[p] = node == doc.m_nodes.end() ? 0 : node->second.minPressure;
        m_endPosition[j] = p;
    }
    return true;
}

bool SubtreeScratch::ReadHull(const CQxDoc7& doc, int32_t pipe) {
    return m_built && m_isTree && m_tree.ReadHull(doc, pipe, m_points);
}

const Tree* SubtreeScratch::TreeOf(const CQxDoc7& doc, const PathIndex& paths) {
    if (!m_built) {
        m_isTree = m_tree.Build(doc, m_points);
        m_built = true;
    }
    // The ends are read every time: they are few, and cost nothing to keep in step.
    return m_isTree && m_tree.ReadEnds(doc, paths) ? &m_tree : nullptr;
}

namespace {

// The curve below the top of pipe l, from the curve of its lower node, into out.
void ThroughOf(const Tree& tree, SubtreeScratch& w, int32_t l, CostCurve& out) {
    PipePieces(tree.Hull(l), tree.Length(l), w.pipe);
    ThroughPipe(w.pipe, tree.Hull(l), tree.Length(l), w.curves[tree.PipeDown(l)], out);
}

// Node p's curve starts anew: nothing below it yet.
CostCurve& StartNode(const Tree& tree, SubtreeScratch& w, size_t p) {
    CostCurve& c = w.curves[p];
    c.start = tree.MinHead(p);
    c.base = 0;
    c.pieces.clear();
    return c;
}

// Adds the curve below the top of one of its pipes to node p's.
void AddBelow(SubtreeScratch& w, size_t p, const CostCurve& through) {
    AddCurves(w.curves[p], through, w.sum);
    std::swap(w.curves[p], w.sum);
}

// Composes the curve of every node from the ends up. With a tank elevation, every curve is
// cut at the highest head its node can have at that elevation and all are kept in curves;
// without, each node's curve goes once its parent has it, and curves[0] is the tank's.
Composed Compose(CQxDoc7& doc, const Tree& tree, SubtreeScratch& w, const double* z) {
    std::vector<CostCurve>& curves = w.curves;
    const size_t n = tree.Nodes();
    // The curves keep their storage from the last run; what ComposeKept kept goes.
    curves.resize(n);
    w.throughs.clear();
    if (z) {
        w.highest.assign(n, *z);
        for (size_t p = 1; p < n; ++p) {
            const int32_t l = tree.PipeUp(p);
            w.highest[p] = w.highest[tree.Parent(p)] - tree.Length(l) * tree.Vertex(l, 0).loss;
        }
    }
    for (size_t p = n; p-- > 0;) {
        if (AbortRequested(doc))
            return Composed::Aborted;
        CostCurve& c = StartNode(tree, w, p);
        for (const int32_t l : tree.PipesBelow(p)) {
            ThroughOf(tree, w, l, w.through);
            if (z)
                CutAbove(w.through, w.highest[p]);
            else
                std::vector<CostPiece>().swap(curves[tree.PipeDown(l)].pieces);
            AddBelow(w, p, w.through);
        }
        CutBelow(c, tree.MinHead(p));
        if (z)
            CutAbove(c, w.highest[p]);
    }
    return Composed::Done;
}

// The kept curves of the nodes marked in w.dirty composed again from the ends up, with the
// kept curve below the top of each pipe marked in w.stale: every node's curve and every
// pipe's as a whole composition leaves them (a pipe that is a node's only one and binds
// nothing there keeps its curve as the node's). The marks are cleared.
void Recompose(const Tree& tree, SubtreeScratch& w) {
    for (size_t p = tree.Nodes(); p-- > 0;) {
        if (!w.dirty[p])
            continue;
        w.dirty[p] = 0;
        const std::span<const int32_t> pipes = tree.PipesBelow(p);
        if (pipes.size() == 1 && tree.MinHead(p) == -kInfinity) {
            // A node on one pipe that no pressure binds: its curve is the pipe's, and the sum
            // that starts from nothing would only copy it.
            w.stale[static_cast<size_t>(pipes[0])] = 0;
            ThroughOf(tree, w, pipes[0], w.curves[p]);
            continue;
        }
        StartNode(tree, w, p);
        for (const int32_t l : pipes) {
            CostCurve& through = w.throughs[static_cast<size_t>(l)];
            if (w.stale[static_cast<size_t>(l)]) {
                w.stale[static_cast<size_t>(l)] = 0;
                ThroughOf(tree, w, l, through);
            }
            AddBelow(w, p, through);
        }
        CutBelow(w.curves[p], tree.MinHead(p));
    }
}

// Down from the tank at z: each pipe takes its share of the head, the cheapest metre first,
// given the curve below it; the heads as that reading gives them. False when the tank is too
// low.
bool ReadDesign(const Tree& tree, SubtreeScratch& w, double z) {
    if (w.curves[0].start > z + kFeasibleHead)
        return false;
    w.design.assign(tree.Nodes() - 1, PipeDesign{});
    w.head.assign(tree.Nodes(), z);
    for (size_t v = 1; v < tree.Nodes(); ++v) {
        const int32_t l = tree.PipeUp(v);
        const double length = tree.Length(l);
        const CostCurve& below = w.curves[v];
        const double top = w.head[tree.Parent(v)];
        PipeDesign& d = w.design[static_cast<size_t>(l)];
        double part = 0; // of the piece after hull point d.hullIndex
        if (below.start == -kInfinity) {
            d.hullIndex = static_cast<int>(tree.Hull(l).size()) - 1;
        } else {
            double left = top - (below.start + length * tree.Vertex(l, 0).loss);
            if (left < -kFeasibleHead)
                return false;
            PipePieces(tree.Hull(l), length, w.pipe);
            size_t i = 0, k = 0;
            while (left > 0 && i < w.pipe.size()) {
                if (k < below.pieces.size() && below.pieces[k].slope <= w.pipe[i].slope) {
                    left -= below.pieces[k++].width;
                    continue;
                }
                if (w.pipe[i].width <= left) {
                    ++d.hullIndex;
                    left -= w.pipe[i++].width;
                } else {
                    part = left;
                    left = 0;
                }
            }
            if (part > 0) {
                const double width = w.pipe[i].width;
                const double near = std::max(width * kSegmentShare, kHeadRounding);
                if (part >= width - near)
                    ++d.hullIndex;
                else if (part > near)
                    d.split = true;
            }
        }
        w.head[v] = top - (length * tree.Vertex(l, d.hullIndex).loss + (d.split ? part : 0.0));
    }
    return true;
}

// From the ends up, each split pipe is paired with a binding end below it that no other split
// pipe stands above within its subtree, so that the basis is a vertex and its pairs order
// triangularly. Ties can leave a split pipe without one (a design among equal optima that is
// no vertex): that pipe is built wholly with its candidate of the smaller loss, which leaves
// the ends below it more head and the Simplex, starting there, a few pivots to finish.
void PairSplitPipes(const Tree& tree, SubtreeScratch& w) {
    w.free.assign(tree.Nodes(), -1);
    for (size_t p = tree.Nodes(); p-- > 0;) {
        const int32_t end = tree.EndAt(p);
        if (end >= 0 && w.head[p] - tree.MinHead(p) <= kBindingHead)
            w.free[p] = end;
        for (const int32_t l : tree.PipesBelow(p)) {
            const int32_t below = w.free[tree.PipeDown(l)];
            PipeDesign& d = w.design[static_cast<size_t>(l)];
            if (d.split && below >= 0)
                d.pairedEnd = below;
            else if (d.split)
                d.split = false;
            else if (w.free[p] < 0)
                w.free[p] = below;
        }
    }
}

// The loss of a whole pipe in the design.
double WholeLoss(const Tree& tree, const SubtreeScratch& w, int32_t pipe) {
    return tree.Length(pipe) *
           tree.Vertex(pipe, w.design[static_cast<size_t>(pipe)].hullIndex).loss;
}

// From the tank down, the length of the second candidate of every split pipe that makes its
// paired end bind exactly (the pipes from there down to the end are whole), and the heads
// that follow. A split that the head would carry past the pipe's second candidate leaves the
// pipe wholly of it and its end free. False when an end is left short of its level.
bool SettleLengths(const Tree& tree, SubtreeScratch& w) {
    for (size_t v = 1; v < tree.Nodes(); ++v) {
        const int32_t l = tree.PipeUp(v);
        PipeDesign& d = w.design[static_cast<size_t>(l)];
        const double top = w.head[tree.Parent(v)];
        if (d.split) {
            const double length = tree.Length(l);
            const HullPoint& a = tree.Vertex(l, d.hullIndex);
            const HullPoint& b = tree.Vertex(l, d.hullIndex + 1);
            const size_t e = tree.PositionOfEnd(d.pairedEnd);
            double whole = 0;
            for (size_t p = e; p != v; p = tree.Parent(p))
                whole += WholeLoss(tree, w, tree.PipeUp(p));
            const double x = (top - tree.MinHead(e) - whole - length * a.loss) / (b.loss - a.loss);
            if (x < -kSegmentShare * length)
                return false;
            if (x > length * (1 + kSegmentShare)) {
                d = PipeDesign{d.hullIndex + 1};
            } else {
                d.lengthB = std::clamp(x, 0.0, length);
                w.head[v] = top - ((length - d.lengthB) * a.loss + d.lengthB * b.loss);
                continue;
            }
        }
        w.head[v] = top - WholeLoss(tree, w, l);
    }
    for (size_t p = 1; p < tree.Nodes(); ++p)
        if (tree.EndAt(p) >= 0 && w.head[p] - tree.MinHead(p) < -kFeasibleHead)
            return false;
    return true;
}

// Into the basis: split pipes with their ends as pairs, every other end with its slack.
void PutIntoBasis(CQxDoc7& doc, SolverState& s, const Tree& tree, const SubtreeScratch& w) {
    const size_t pipes = doc.m_tubes.size();
    const int32_t slack0 = static_cast<int32_t>(doc.m_candidates.size());
    doc.m_nPairs = 0;
    for (size_t j = 0; j < doc.m_ends.size(); ++j) {
        const int32_t end = static_cast<int32_t>(j);
        const size_t p = tree.PositionOfEnd(end);
        doc.m_basis[pipes + j] = slack0 + end;
        doc.m_basicValues[pipes + j] = std::max(w.head[p] - tree.MinHead(p), 0.0);
    }
    for (size_t l = 0; l < pipes; ++l) {
        const int32_t pipe = static_cast<int32_t>(l);
        const PipeDesign& d = w.design[l];
        doc.m_basis[l] = tree.Vertex(pipe, d.hullIndex).candidate;
        doc.m_basicValues[l] = tree.Length(pipe) - d.lengthB;
        if (!d.split)
            continue;
        const size_t k = static_cast<size_t>(doc.m_nPairs++);
        const size_t row = pipes + static_cast<size_t>(d.pairedEnd);
        doc.m_pairPipes[k] = pipe;
        doc.m_pairEnds[k] = d.pairedEnd;
        doc.m_basis[row] = tree.Vertex(pipe, d.hullIndex + 1).candidate;
        doc.m_basicValues[row] = d.lengthB;
    }
    s.ForgetAll();
}

} // namespace

Composed TankCostCurve(CQxDoc7& doc, SolverState& s, CostCurve& curve) {
    SubtreeScratch& w = s.subtrees;
    const Tree* tree = w.TreeOf(doc, s.paths);
    if (!tree)
        return Composed::NoDesign;
    const Composed composed = Compose(doc, *tree, w, nullptr);
    if (composed == Composed::Done)
        curve = std::move(w.curves[0]);
    return composed;
}

Composed ComposeKept(CQxDoc7& doc, SolverState& s) {
    SubtreeScratch& w = s.subtrees;
    const Tree* tree = w.TreeOf(doc, s.paths);
    if (!tree)
        return Composed::NoDesign;
    if (AbortRequested(doc))
        return Composed::Aborted;
    w.curves.resize(tree->Nodes());
    w.throughs.resize(tree->Nodes() - 1);
    w.dirty.assign(tree->Nodes(), 1);
    w.stale.assign(tree->Nodes() - 1, 1);
    Recompose(*tree, w);
    return Composed::Done;
}

Composed RecomposeAbove(CQxDoc7& doc, SolverState& s, std::span<const int32_t> pipes) {
    SubtreeScratch& w = s.subtrees;
    // The ends stay as ComposeKept read them.
    const Tree* tree = w.Built();
    if (!tree || w.throughs.size() + 1 != tree->Nodes())
        return ComposeKept(doc, s);
    for (const int32_t l : pipes) {
        if (!w.ReadHull(doc, l)) {
            w.Forget(); // the tree is built again, with room for the new hulls
            return ComposeKept(doc, s);
        }
        w.stale[static_cast<size_t>(l)] = 1;
        // Every node from the pipe's top up to the tank, with the pipe above it, as far as
        // none is marked yet.
        for (size_t p = tree->Parent(tree->PipeDown(l)); !w.dirty[p]; p = tree->Parent(p)) {
            w.dirty[p] = 1;
            if (p == 0)
                break;
            w.stale[static_cast<size_t>(tree->PipeUp(p))] = 1;
        }
    }
    Recompose(*tree, w);
    return Composed::Done;
}

const CostCurve& KeptTankCurve(const SolverState& s) {
    return s.subtrees.curves[0];
}

Composed ComposeOptimalBasis(CQxDoc7& doc, SolverState& s, double z) {
    SubtreeScratch& w = s.subtrees;
    const Tree* tree = w.TreeOf(doc, s.paths);
    if (!tree)
        return Composed::NoDesign;
    if (const Composed composed = Compose(doc, *tree, w, &z); composed != Composed::Done)
        return composed;
    if (!ReadDesign(*tree, w, z))
        return Composed::NoDesign;
    PairSplitPipes(*tree, w);
    if (!SettleLengths(*tree, w))
        return Composed::NoDesign;
    PutIntoBasis(doc, s, *tree, w);
    return Composed::Done;
}

void ComposeCheapestBasis(CQxDoc7& doc, SolverState& s, double z) {
    SubtreeScratch& w = s.subtrees;
    const Tree* tree = w.TreeOf(doc, s.paths);
    if (!tree)
        return;
    w.design.resize(tree->Nodes() - 1);
    for (size_t l = 0; l < w.design.size(); ++l)
        w.design[l] = PipeDesign{static_cast<int>(tree->Hull(static_cast<int32_t>(l)).size()) - 1};
    w.head.assign(tree->Nodes(), z);
    SettleLengths(*tree, w);
    PutIntoBasis(doc, s, *tree, w);
}

} // namespace qx::sizing
