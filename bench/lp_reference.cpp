/*
 * States a checked study's pipe sizing as a linear programme for CLP. The constructor walks each
 * end's path once and keeps the matrix by columns with its costs; the tank elevation z enters only
 * in Load, on the right-hand side, so one object serves many elevations. Solve and WriteMps both
 * go through Load and so pose the same programme, while SolveMps needs only a file. Load reads the
 * pipe lengths from the document again, so the document must outlive the object and keep its pipes
 * unchanged.
 */
#include "bench/lp_reference.h"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <algorithm>

#include "engine/check/tank_links.h"
#include "study/qxdoc.h"

namespace qx::bench {

LpReference::LpReference(CQxDoc& doc) : m_doc(doc) {
    const size_t pipes = doc.m_tubes.size();
    const int ends = static_cast<int>(doc.m_ends.size());
    // The ends below every pipe, ascending: each end's path walked up the base tree to the
    // tank, pipe by pipe, as the check's path coding walks it.
    std::vector<std::vector<int>> endsBelow(pipes);
    const TankLinks links(doc.m_tubes, doc.m_nodeList);
    for (int j = 0; j < ends; ++j)
        for (int p = links.Position(doc.m_ends[static_cast<size_t>(j)]); p > 0;
             p = links.UpstreamAt(p)) {
            const int l = links.PipeAt(p);
            if (l < 0)
                break;
            endsBelow[static_cast<size_t>(l)].push_back(j);
        }
    // Column-wise: candidate v of pipe l is 1 in row l and J(v) in the row of every end
    // whose path holds l; the slack of end j is 1 in row pipes + j.
    for (size_t l = 0; l < pipes; ++l) {
        for (int v = doc.m_candidateStart[l]; v < doc.m_candidateStart[l + 1]; ++v) {
            // Noted before the column's entries go in: if the first pipe has two ends below it,
            // each of its candidates takes three entries and its columns start at 0, 3, 6.
            m_columnStarts.push_back(static_cast<int>(m_rowIndex.size()));
            m_rowIndex.push_back(static_cast<int>(l));
            m_elements.push_back(1);
            for (int j : endsBelow[l]) {
                m_rowIndex.push_back(static_cast<int>(pipes) + j);
                m_elements.push_back(doc.m_candidates[static_cast<size_t>(v)].unitLoss);
            }
            m_cost.push_back(doc.m_candidates[static_cast<size_t>(v)].cost);
        }
    }
    for (int j = 0; j < ends; ++j) {
        m_columnStarts.push_back(static_cast<int>(m_rowIndex.size()));
        m_rowIndex.push_back(static_cast<int>(pipes) + j);
        m_elements.push_back(1);
        // Spare head is free, so it takes up what an end has beyond its minimum pressure without
        // changing the cost.
        m_cost.push_back(0);
        m_minPressure.push_back(doc.m_nodes[doc.m_ends[static_cast<size_t>(j)]].minPressure);
    }
    // One start past the last column, so that Load can take each length as the next start less its
    // own.
    m_columnStarts.push_back(static_cast<int>(m_rowIndex.size()));
}

void LpReference::Load(ClpSimplex& model, double z) const {
    const int pipes = static_cast<int>(m_doc.m_tubes.size());
    const int ends = static_cast<int>(m_minPressure.size());
    const int rows = pipes + ends;
    const int columns = static_cast<int>(m_cost.size());
    std::vector<double> rhs(static_cast<size_t>(rows));
    for (int l = 0; l < pipes; ++l)
        rhs[static_cast<size_t>(l)] = m_doc.m_tubes[static_cast<size_t>(l)].length;
    // With z = 50 and a minimum pressure of 20, the losses and spare head of that path must add up
    // to 30.
    for (int j = 0; j < ends; ++j)
        rhs[static_cast<size_t>(pipes + j)] = z - m_minPressure[static_cast<size_t>(j)];
    std::vector<int> lengths(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        lengths[static_cast<size_t>(c)] =
            m_columnStarts[static_cast<size_t>(c) + 1] - m_columnStarts[static_cast<size_t>(c)];
    const CoinPackedMatrix matrix(true, rows, columns, static_cast<int>(m_elements.size()),
                                  m_elements.data(), m_rowIndex.data(), m_columnStarts.data(),
                                  lengths.data());
    const std::vector<double> lower(static_cast<size_t>(columns), 0.0);
    const std::vector<double> upper(static_cast<size_t>(columns), COIN_DBL_MAX);
    model.setLogLevel(0);
    // Passing rhs as both the lower and the upper row bound makes each row an equality.
    model.loadProblem(matrix, lower.data(), upper.data(), m_cost.data(), rhs.data(), rhs.data());
    // Tighter than CLP's default of 1e-7, as the sizing benchmark compares the two costs to a
    // relative 1e-9.
    model.setPrimalTolerance(1e-10);
    model.setDualTolerance(1e-10);
}

bool LpReference::WriteMps(const std::string& path, double z) const {
    ClpSimplex model;
    Load(model, z);
    return model.writeMps(path.c_str()) == 0;
}

double LpReference::SolveMps(const std::string& path) {
    ClpSimplex model;
    model.setLogLevel(0);
    if (model.readMps(path.c_str()) != 0)
        return -1;
    model.initialSolve(); // presolve and the method CLP picks, as its command line does
    return model.isProvenOptimal() ? model.objectiveValue() : -1;
}

LpSolution LpReference::Solve(double z) const {
    ClpSimplex model;
    Load(model, z);
    model.dual();

    const int ends = static_cast<int>(m_minPressure.size());
    const int columns = static_cast<int>(m_cost.size());
    LpSolution solution;
    solution.optimal = model.isProvenOptimal();
    solution.cost = model.objectiveValue();
    const double* x = model.primalColumnSolution();
    const int candidates = columns - ends;
    // Candidate columns come first and the ends' last: of 10 columns with 3 ends, 0 to 6 are
    // lengths and 7 to 9 spare heads. Both are copied because x belongs to the local model.
    solution.lengths.assign(x, x + candidates);
    solution.spare.assign(x + candidates, x + columns);
    return solution;
}

} // namespace qx::bench
