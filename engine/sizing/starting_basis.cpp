// The Simplex's start: the usual starting basis (every pipe wholly of its candidate with the
// smallest unit loss, every end free), or an optimal basis composed from the subtree cost
// curves.
#include "engine/sizing/steps.h"
#include "engine/sizing/subtree_costs.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::UsualStartingBasis() {
    sizing::SolverState& s = Solver();
    s.ForgetAll(); // a new start
    const sizing::PathIndex& paths = s.paths;
    const size_t pipes = m_tubes.size();
    const size_t ends = m_ends.size();
    const int32_t slack0 = static_cast<int32_t>(m_candidates.size());
    for (size_t j = 0; j < ends; ++j) {
        if (sizing::AbortRequested(*this))
            return 0;
        m_basis[pipes + j] = slack0 + static_cast<int32_t>(j);
    }
    for (size_t l = 0; l < pipes; ++l) {
        if (sizing::AbortRequested(*this))
            return 0;
        // Among equal smallest unit losses the last in the list wins.
        int32_t best = m_candidateStart[l];
        for (int32_t v = best + 1; v < m_candidateStart[l + 1]; ++v)
            if (sizing::UnitLoss(*this, v) <= sizing::UnitLoss(*this, best))
                best = v;
        m_basis[l] = best;
    }
    for (size_t l = 0; l < pipes; ++l) {
        if (sizing::AbortRequested(*this))
            return 0;
        m_basicValues[l] = m_rhs[l];
    }
    // Each end's spare head: its available head less the loss of every pipe on its path.
    std::vector<double> loss(pipes), spare(ends);
    for (size_t l = 0; l < pipes; ++l) {
        if (sizing::AbortRequested(*this))
            return 0;
        loss[l] = -(sizing::UnitLoss(*this, m_basis[l]) * m_rhs[l]);
    }
    for (size_t j = 0; j < ends; ++j) {
        if (sizing::AbortRequested(*this))
            return 0;
        spare[j] = m_rhs[pipes + j];
    }
    paths.AddAlongPaths(loss, spare);
    std::copy(spare.begin(), spare.end(), m_basicValues.begin() + static_cast<ptrdiff_t>(pipes));
    m_nPairs = 0;
    return 1;
}

int CQxDoc7::PrepareSimplex() {
    WriteProgress(Text(IDS_PREPARE_SIMPLEX), false);
    ForgetDesign(); // the basis is about to hold another design
    if (!UsualStartingBasis())
        return 0;
    WriteProgress(Text(IDS_PREPARE_SIMPLEX_OK), true);
    return 1;
}

int CQxDoc7::PrepareOptimalStart(double z) {
    WriteProgress(Text(IDS_PREPARE_SIMPLEX), false);
    ForgetDesign(); // the basis is about to hold another design
    switch (sizing::ComposeOptimalBasis(*this, Solver(), z)) {
    case sizing::Composed::Aborted:
        return 0;
    case sizing::Composed::NoDesign:
        if (!UsualStartingBasis())
            return 0;
        break;
    case sizing::Composed::Done:
        break;
    }
    WriteProgress(Text(IDS_PREPARE_SIMPLEX_OK), true);
    return 1;
}

int CQxDoc7::OptimalSizing(double z) {
    return ComputeAvailableHeads(z) && PrepareOptimalStart(z) && RunSimplex() ? 1 : 0;
}

} // namespace qx
