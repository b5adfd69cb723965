// The sizing problem of a checked study as a general linear programme, solved by COIN-OR
// CLP: the independent answer the tree Simplex is measured against.
//
// Columns: one length per candidate diameter of every pipe, one spare head per network end,
// all at least 0. Rows: the lengths of each pipe add up to the pipe's length; along the path
// of each end the head losses plus the spare head equal the tank elevation less the end's
// minimum pressure. Objective: the network cost.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ClpSimplex;

namespace qx {
class CQxDoc;
}

namespace qx::bench {

struct LpSolution {
    bool optimal = false;
    double cost = 0;
    std::vector<double> lengths; // per candidate
    std::vector<double> spare;   // per end
};

// Builds the programme from the document's check products (pipes, ends, path codes,
// candidates, node minimum pressures) for the tank elevation z.
class LpReference {
public:
    explicit LpReference(CQxDoc& doc);
    // The same programme over other candidates: per pipe, its candidates' costs and unit
    // losses (the document's own are not read).
    LpReference(CQxDoc& doc, const std::vector<std::vector<std::pair<double, double>>>& candidates);
    LpSolution Solve(double z) const;
    // The programme for z as an MPS file; false when it cannot be written.
    bool WriteMps(const std::string& path, double z) const;
    // Reads an MPS file and solves it as CLP's own command line does by default (presolve,
    // the method of CLP's choice); the least cost, or -1 when there is none.
    static double SolveMps(const std::string& path);

private:
    void Load(ClpSimplex& model, double z) const;
    CQxDoc& m_doc;
    std::vector<int> m_columnStarts, m_rowIndex;
    std::vector<double> m_elements, m_cost;
    std::vector<double> m_minPressure;
};

} // namespace qx::bench
