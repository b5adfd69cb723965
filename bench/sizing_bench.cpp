// Sizing time on generated networks, with the general LP solver CLP on the same programme as
// the baseline. Built with the project, run by hand:
//
//     build/bin/qx_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/bench_studies.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"
#include "tools/study_generator.h"

qx::CQxDoc& qx::bench::Study(int pipes, bool probabilistic) {
    static std::map<std::pair<int, bool>, std::unique_ptr<qx::CQxDoc>> studies;
    auto& doc = studies[{pipes, probabilistic}];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        qx::tools::StudyOptions options;
        options.pipes = pipes;
        options.probabilistic = probabilistic;
        options.seed = 2024;
        qx::tools::FillStudy(*doc, options);
        doc->OnStudyLoaded();
    }
    return *doc;
}

namespace {

void TreeSimplex(benchmark::State& state) {
    qx::CQxDoc& doc = qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    const double z = doc.MinimumTankElevation() + static_cast<double>(state.range(2));
    for (auto _ : state) {
        doc.ComputeAvailableHeads(z);
        doc.PrepareSimplex();
        doc.RunSimplex();
        benchmark::DoNotOptimize(doc.m_dCost);
    }
    state.counters["ends"] = static_cast<double>(doc.m_ends.size());
    state.counters["pairs"] = doc.m_nPairs;
    state.counters["cost"] = doc.m_dCost;
}

void ClpBaseline(benchmark::State& state) {
    qx::CQxDoc& doc = qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    const double z = doc.MinimumTankElevation() + static_cast<double>(state.range(2));
    const qx::bench::LpReference reference(doc);
    qx::bench::LpSolution solution;
    for (auto _ : state)
        benchmark::DoNotOptimize(solution = reference.Solve(z));
    if (!solution.optimal)
        state.SkipWithError("CLP found no optimum");
    state.counters["cost"] = solution.cost;
}

// Arguments: pipes, probabilistic, metres above the minimum tank elevation.
void Sizes(benchmark::internal::Benchmark* b) {
    for (const int pipes : {100, 500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic, 0});
    b->Args({500, 0, 10});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(TreeSimplex)->Apply(Sizes);
BENCHMARK(ClpBaseline)->Apply(Sizes);

BENCHMARK_MAIN();
