// Sizing the sizing engine's working vectors (the last step of the network check), and
// emptying them with the study.
#include "engine/check/faults.h"
#include "engine/sizing/solver_state.h"
#include "engine/sizing/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"

namespace qx {

int CQxDoc7::AllocateSimplexVectors() {
    WriteProgress(Text(IDS_SIMPLEX_VECTORS), false);
    const size_t pipes = m_tubes.size();
    const size_t rows = pipes + m_ends.size();
    const int sized = OnMemoryFault(*this, ERR_ENGINE_FAULT, [&] {
        m_rhs.assign(rows, 0.0);
        m_basis.assign(rows, 0);
        m_basicValues.assign(rows, 0.0);
        m_direction.assign(rows, 0.0);
        m_orderEnds.assign(m_ends.size(), 0);
        m_pairEnds.assign(m_ends.size(), 0);
        m_pairPipes.assign(m_ends.size(), 0);
        m_coeffs.assign(m_ends.size(), 0);
        // The solver's own state is sized now too, so that no run has to allocate.
        if (!m_solver)
            m_solver.reset(new sizing::SolverState);
        m_solver->Build(*this);
        return 1;
    });
    if (!sized)
        return 0;
    for (size_t l = 0; l < pipes; ++l)
        m_rhs[l] = m_tubes[l].length;
    WriteProgress(Text(IDS_SIMPLEX_VECTORS_OK), true);
    return 1;
}

void CQxDoc7::ClearSizingVectors() {
    ForgetDesign();
    m_rhs.clear();
    m_basis.clear();
    m_basicValues.clear();
    m_orderEnds.clear();
    m_pairEnds.clear();
    m_pairPipes.clear();
    m_coeffs.clear();
    m_direction.clear();
    m_solver.reset();
}

} // namespace qx
