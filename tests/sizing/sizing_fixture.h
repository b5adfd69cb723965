// Networks for the sizing tests: small ones given by hand (the candidate diameters as the
// test says, the rest through the check's own topology, ends and path codes), and generated
// studies loaded and checked as the program does after opening them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/study/study_fixture.h"
#include "tools/study_generator.h"

namespace qx::test {

struct HandPipe {
    int first, second;
    double length;
    std::vector<std::pair<double, double>> candidates; // {cost, unit loss}, in list order
};

struct HandNode {
    int node;
    double minPressure;
    double ground = 0;
    int constraint = 0;
};

// Installs the network into the document as a passed check leaves it.
inline bool InstallNetwork(CQxDoc& doc, const std::vector<HandPipe>& pipes,
                           const std::vector<HandNode>& nodes) {
    doc.m_tubes.clear();
    for (const HandPipe& p : pipes)
        doc.m_tubes.push_back({p.first, p.second, p.length, 0.0});
    doc.m_nodes.clear();
    for (const HandNode& n : nodes)
        doc.m_nodes[n.node] = {0, n.minPressure, n.ground, n.constraint, 0, 0};
    if (doc.CheckTopology() != 0 || !doc.FindAccountingEnds() || !doc.CodePaths())
        return false;
    doc.m_candidates.clear();
    doc.m_candidateStart.assign(1, 0);
    for (const HandPipe& p : pipes) {
        for (const auto& [cost, loss] : p.candidates)
            doc.m_candidates.push_back({0.1, cost, loss});
        doc.m_candidateStart.push_back(static_cast<int32_t>(doc.m_candidates.size()));
    }
    doc.m_bDataOK = doc.AllocateSimplexVectors();
    return doc.m_bDataOK != 0;
}

// The set-up, the composed optimal start and the Simplex for one tank elevation, as a sizing
// run does them.
inline bool Solve(CQxDoc& doc, double z) {
    return doc.OptimalSizing(z) != 0;
}

// The Simplex's own way from the starting basis, without the composed start.
inline bool SolveFromStart(CQxDoc& doc, double z) {
    return doc.ComputeAvailableHeads(z) && doc.PrepareSimplex() && doc.RunSimplex();
}

// The length of candidate v in the solution: the first row that holds it.
inline double LengthOf(const CQxDoc& doc, int32_t v) {
    for (size_t r = 0; r < doc.m_basis.size(); ++r)
        if (doc.m_basis[r] == v)
            return doc.m_basicValues[r];
    return 0;
}

// A generated study, loaded and checked.
struct GeneratedStudy : TestStudy {
    explicit GeneratedStudy(const tools::StudyOptions& options) {
        tools::FillStudy(doc, options);
        doc.OnStudyLoaded();
    }
};

} // namespace qx::test
