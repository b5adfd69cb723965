// The network characteristic: the least network cost as the tank rises.
//
// The programme is solved once, at the start elevation; then the optimal basis is followed
// upwards. While the basis stands, raising the tank moves length, in every split pipe whose
// end is bound by that pipe alone (a leaf position), from the segment with the smaller unit
// loss to the other one, and the cost falls linearly. A breakpoint is where the first such
// segment is used up: there either another candidate takes its place (the end stays
// binding) or the end is released. Every breakpoint is one point of the characteristic.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/sizing/steps.h"
#include "engine/sizing/subtree_costs.h"
#include "engine/sizing/texts.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx {

namespace {

using sizing::Cost;
using sizing::PairEndRow;
using sizing::PairPipe;
using sizing::UnitLoss;

constexpr double kLargest = std::numeric_limits<double>::max();

// Position i is a leaf position when the path of the end ordered there holds no pair pipe
// but its own. Needs s.pipePosition for the present pairs.
bool IsLeafPosition(const CQxDoc7& doc, const sizing::SolverState& s, int i) {
    const int32_t own = PairPipe(doc, i);
    return !s.paths.AnyOnPath(doc.m_orderEnds[static_cast<size_t>(i)], [&](int32_t l) {
        return l != own && s.pipePosition[static_cast<size_t>(l)] >= 0;
    });
}

// The coefficient solves of the public operations, on the present pairs and order.
void StartSolves(CQxDoc7& doc, sizing::SolverState& s) {
    sizing::IndexPairs(doc, s);
    sizing::PricePairs(doc, s);
    sizing::PrepareSolves(doc, s);
}

// The last point of a segment that ends at top, where the candidates change, at its cost
// there: none when top is infinite or the last point already stands there.
int CloseSegment(CQxDoc7& doc, double prev, double top, double cost, double tankOutflow) {
    if (std::isinf(top) || !(top > prev))
        return 1;
    return sizing::RecordPoint(doc, top, cost, tankOutflow, true);
}

} // namespace

namespace sizing {

int RecordPoint(CQxDoc7& doc, double z, double cost, double tankOutflow, bool replaceLine) {
    // Long enough for any elevation a run reaches and the widest money text.
    char line[256];
    FormatCInto(line, sizeof line, Text(IDS_CHARACTERISTIC_POINT), z, Commas(cost));
    doc.WriteProgress(line, replaceLine);
    doc.m_dCost = cost;
    return OnMemoryFault(doc, ERR_ENGINE_FAULT, [&] {
        doc.m_characteristic.push_back(
            {z, cost, doc.m_bEconomic ? doc.PresentWorthCost(tankOutflow, z) : 0});
        return 1;
    });
}

} // namespace sizing

void CQxDoc7::NextElevationStep() {
    sizing::SolverState& s = Solver();
    sizing::IndexPairs(*this, s);
    m_dElevationStep = kLargest;
    for (int i = 0; i < m_nPairs; ++i) {
        if (!IsLeafPosition(*this, s, i))
            continue;
        const size_t q = static_cast<size_t>(PairPipe(*this, i)), r = PairEndRow(*this, i);
        // The pipe row keeps the candidate with the smaller unit loss: its segment is the
        // one that the rising tank uses up.
        if (UnitLoss(*this, m_basis[r]) < UnitLoss(*this, m_basis[q])) {
            sizing::SwapRows(*this, s, q, r, false);
            s.ForgetPrices(); // another candidate in the pipe's row
        }
        const double t =
            (UnitLoss(*this, m_basis[r]) - UnitLoss(*this, m_basis[q])) * m_basicValues[q];
        if (t < m_dElevationStep) {
            m_dElevationStep = t;
            m_nBreakRow = static_cast<int32_t>(q);
            m_nBreakPair = i;
        }
    }
}

void CQxDoc7::ApplyElevationStep() {
    sizing::SolverState& s = Solver();
    sizing::IndexPairs(*this, s);
    const double delta = m_dElevationStep;
    // The extra head goes into the split pipes of the leaf positions.
    for (int i = 0; i < m_nPairs; ++i) {
        if (!IsLeafPosition(*this, s, i))
            continue;
        const size_t q = static_cast<size_t>(PairPipe(*this, i)), r = PairEndRow(*this, i);
        const double x = delta / (UnitLoss(*this, m_basis[r]) - UnitLoss(*this, m_basis[q]));
        m_basicValues[q] -= x;
        if (m_basicValues[q] <= sizing::kUsedUpLength)
            m_basicValues[q] = 0;
        m_basicValues[r] += x;
    }
    // Free ends below no split pipe keep it as spare head.
    const size_t pipes = m_tubes.size();
    for (size_t j = 0; j < m_ends.size(); ++j) {
        if (s.endPosition[j] >= 0)
            continue;
        const bool belowPair = s.paths.AnyOnPath(static_cast<int>(j), [&](int32_t l) {
            return s.pipePosition[static_cast<size_t>(l)] >= 0;
        });
        if (!belowPair)
            m_basicValues[pipes + j] += delta;
    }
}

namespace {

// The candidate that would take the used-up segment's place at a breakpoint, with the cost
// per metre of head it asks for (the largest double when none qualifies).
struct Entering {
    double ratio = kLargest;
    int32_t pipe = -1, var = -1;
};

// The cheapest candidate to take the place of the used-up segment of candidate p (paired
// with b at position i, on pipe q) on the path of end e. Only candidates that lose more head
// per metre qualify: one with the same unit loss (all the candidates of a pipe without flow)
// spends no head, so it has no ratio to measure.
Entering CheapestEntering(CQxDoc7& doc, sizing::SolverState& s, int32_t q, int32_t e, int32_t p,
                          int32_t b) {
    const double D = UnitLoss(doc, p) - UnitLoss(doc, b);
    Entering best;
    // Offers the candidates of pipe l against the one priced with head price lambda, the
    // head spent measured from base.
    const auto offer = [&](int32_t l, int32_t priced, int32_t base, double lambda) {
        for (int32_t v = doc.m_candidateStart[static_cast<size_t>(l)];
             v < doc.m_candidateStart[static_cast<size_t>(l) + 1]; ++v) {
            if (v == priced || v == base || UnitLoss(doc, v) <= UnitLoss(doc, base))
                continue;
            const double ratio = ((UnitLoss(doc, priced) - UnitLoss(doc, v)) * lambda +
                                  Cost(doc, priced) - Cost(doc, v)) /
                                 ((UnitLoss(doc, v) - UnitLoss(doc, base)) / D);
            if (ratio < best.ratio)
                best = {ratio, l, v};
        }
    };
    // In ascending pipe order: the first of equal ratios wins.
    for (int32_t l : s.paths.SortedPath(e, s.sortedPath)) {
        if (l == q) {
            offer(l, p, b, (Cost(doc, p) - Cost(doc, b)) / (UnitLoss(doc, b) - UnitLoss(doc, p)));
        } else {
            sizing::SolveForPipe(doc, s, l);
            const int32_t a = doc.m_basis[static_cast<size_t>(l)];
            offer(l, a, a, sizing::HeadPrice(doc, s));
        }
    }
    return best;
}

// The end of position i stays binding: pipe q is built wholly with the end row's candidate,
// the entering candidate takes the end row.
void KeepEndBinding(CQxDoc7& doc, int i, int32_t q, const Entering& entering) {
    const size_t qRow = static_cast<size_t>(q), r = PairEndRow(doc, i);
    doc.m_basicValues[qRow] = doc.m_tubes[qRow].length;
    doc.m_basicValues[r] = 0;
    doc.m_basis[qRow] = doc.m_basis[r];
    doc.m_basis[r] = entering.var;
    doc.m_pairPipes[static_cast<size_t>(i)] = entering.pipe;
}

// End e, ordered at position i with pipe q, is released: its slack enters its own row, pipe q
// is built wholly with the candidate that row held, and the pair goes.
void ReleaseEnd(CQxDoc7& doc, sizing::SolverState& s, int i, int32_t q, int32_t e) {
    const size_t P = doc.m_tubes.size();
    const int32_t a = doc.m_pairEnds[static_cast<size_t>(i)];
    sizing::SwapRows(doc, s, P + static_cast<size_t>(a), P + static_cast<size_t>(e), false);
    const int pairs = doc.m_nPairs;
    const int k = sizing::FirstPosition(doc.m_pairEnds, pairs, e);
    doc.m_pairEnds[static_cast<size_t>(k)] = a;
    doc.m_pairEnds[static_cast<size_t>(i)] = e;
    const size_t qRow = static_cast<size_t>(q), eRow = P + static_cast<size_t>(e);
    doc.m_basis[qRow] = doc.m_basis[eRow];
    doc.m_basicValues[qRow] = doc.m_tubes[qRow].length;
    doc.m_basis[eRow] = static_cast<int32_t>(doc.m_candidates.size()) + e;
    doc.m_basicValues[eRow] = 0;
    --doc.m_nPairs;
    if (doc.m_nPairs > 0)
        sizing::RemovePairOfPipe(doc, pairs, q);
}

} // namespace

void CQxDoc7::BreakpointPivot() {
    sizing::SolverState& s = Solver();
    StartSolves(*this, s);
    const int i = m_nBreakPair;
    const int32_t q = m_nBreakRow;
    const int32_t e = m_orderEnds[static_cast<size_t>(i)];
    const int32_t p = m_basis[static_cast<size_t>(q)];
    const int32_t b = m_basis[PairEndRow(*this, i)];

    // What keeping end e binding is worth per metre of head.
    sizing::SolveForPosition(*this, s, i);
    const double T = -sizing::HeadPrice(*this, s) * (UnitLoss(*this, p) - UnitLoss(*this, b));
    const Entering entering = CheapestEntering(*this, s, q, e, p, b);
    s.ForgetPrices(); // the pairs or their candidates change
    if (entering.ratio < T)
        KeepEndBinding(*this, i, q, entering);
    else
        ReleaseEnd(*this, s, i, q, e);
}

double CQxDoc7::TankOutflow() const {
    double flow = 0;
    for (const tagTube& t : m_tubes)
        if (t.firstNode == 1 || t.secondNode == 1)
            flow += std::fabs(t.flow);
    return 1000 * flow;
}

double CQxDoc7::PresentWorthCost(double tankOutflow, double z) const {
    // Items of the economic data, numbered from 1.
    const auto item = [this](int n) { return m_economic[static_cast<size_t>(n - 1)]; };
    const double head = z - item(5) + item(6);
    const double power = head * tankOutflow * 1.15 / 75 / item(10);
    return item(8) * std::pow(power, item(9)) * item(3) + (m_dCost + item(7)) * item(2) +
           item(14) * item(13) * item(12) * head / 367 / item(11) * item(4);
}

int CQxDoc7::CharacteristicSweep(double z0, double tankOutflow, double top) {
    double z = z0, prev = z0;
    for (;;) {
        if (sizing::AbortRequested(*this))
            return 0;
        // No end is binding: a higher tank lowers the cost no further.
        if (m_nPairs == 0)
            return CloseSegment(*this, prev, top, m_dCost, tankOutflow);
        NextElevationStep();
        if (z + m_dElevationStep > top) {
            // The cost falls linearly up to the next breakpoint, which lies above top.
            const double before = m_dCost;
            ApplyElevationStep();
            const double slope = (NetworkCost() - before) / m_dElevationStep;
            return CloseSegment(*this, prev, top, before + (top - z) * slope, tankOutflow);
        }
        z += m_dElevationStep;
        ApplyElevationStep();
        BreakpointPivot();
        if (std::fabs(z - prev) >= 0.001) {
            prev = z;
            if (!sizing::RecordPoint(*this, z, NetworkCost(), tankOutflow, true))
                return 0;
        } else {
            m_dCost = NetworkCost();
        }
        TriangularizePairs();
    }
}

namespace sizing {

int TankCurvePoints(CQxDoc7& doc, const CostCurve& curve, double z0, double tankOutflow, double top,
                    double& last) {
    // Every bend of the tank's curve above the start is a point; one less than a millimetre
    // above the last point is passed over.
    double z = curve.start, cost = curve.base, prev = z0;
    for (size_t k = 0; k < curve.pieces.size(); ++k) {
        const CostPiece& piece = curve.pieces[k];
        if (z + piece.width > top)
            return CloseSegment(doc, prev, top, cost + (top - z) * piece.slope, tankOutflow);
        z += piece.width;
        cost += piece.width * piece.slope;
        if (k + 1 < curve.pieces.size() && curve.pieces[k + 1].slope == piece.slope)
            continue;
        if (z - prev < 0.001)
            continue;
        if (AbortRequested(doc))
            return 0;
        prev = last = z;
        if (!RecordPoint(doc, z, cost, tankOutflow, true))
            return 0;
    }
    return CloseSegment(doc, prev, top, cost, tankOutflow);
}

} // namespace sizing

int CQxDoc7::CharacteristicPoints(double z0, double tankOutflow, double top) {
    sizing::CostCurve curve;
    switch (sizing::TankCostCurve(*this, Solver(), curve)) {
    case sizing::Composed::Aborted:
        return 0;
    case sizing::Composed::NoDesign:
        return CharacteristicSweep(z0, tankOutflow, top);
    case sizing::Composed::Done:
        break;
    }
    double last = z0;
    if (!sizing::TankCurvePoints(*this, curve, z0, tankOutflow, top, last))
        return 0;
    // The document is left with the design of the last point, where no end binds any more:
    // every pipe wholly of its cheapest candidate.
    if (std::isinf(top) && last > z0)
        sizing::ComposeCheapestBasis(*this, Solver(), last);
    return 1;
}

int CQxDoc7::RunCharacteristic(double startElevation) {
    ClearErrorList();
    const int computed = UnderFaultGuard(*this, ERR_ENGINE_FAULT, [&] {
        return OnMemoryFault(*this, ERR_ENGINE_FAULT, [&] {
            // The start elevation to the millimetre.
            const double z = StrtodC(FormatC("%.3f", startElevation).c_str(), nullptr);
            WriteProgress(Text(IDS_CHARACTERISTIC), false);
            ClearCharacteristic();
            const double tankOutflow = TankOutflow();
            return OptimalSizing(z) && sizing::RecordPoint(*this, z, m_dCost, tankOutflow, false) &&
                           (HasPressureClasses() ? ClassCharacteristic(z, tankOutflow)
                                                 : CharacteristicPoints(z, tankOutflow)) &&
                           sizing::WriteResultsFile(
                               *this,
                               [this](std::FILE* file) { return WriteCharacteristicReport(file); })
                       ? 1
                       : 0;
        });
    });
    if (!computed) {
        ClearCharacteristic();
        return 0;
    }
    // The graphs are drawn outside the guard: painting may raise faults of its own.
    BuildGraphs(m_bEconomic != 0, m_characteristic);
    WriteProgress(Text(IDS_CHARACTERISTIC_OK), false);
    return 1;
}

} // namespace qx
