// Sizing time on generated networks, with the general LP solver CLP on the same programme as
// the baseline. Each iteration sizes with the engine (the benchmark's time) and solves the
// same programme with CLP right after it, so that the ratio compares runs made under the
// same load. Built with the project, run by hand:
//
//     build/bin/qx_bench [--benchmark_filter=...]
//
// Times are CPU times. Counters: engine_ms and clp_ms per solve, ratio = engine / CLP, peak_MiB the
// most heap one engine solve added (the study itself excluded), cost, and the size of the
// programme.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <tuple>

#include "bench/bench_studies.h"
#include "bench/heap_peak.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"
#include "tools/large_tree.h"
#include "tools/study_generator.h"

qx::tools::StudyOptions qx::bench::StudyOptions(int pipes, bool probabilistic, bool hard,
                                                Ties ties) {
    qx::tools::StudyOptions options;
    options.pipes = pipes;
    options.probabilistic = probabilistic;
    options.hard = hard;
    options.seed = 2024;
    if (ties != qx::bench::Ties::None) {
        options.deadEnds = 40;
        options.ties = true;
        options.tickShortNodes = ties == Ties::DeadEndsTicked;
    }
    return options;
}

qx::CQxDoc& qx::bench::Study(int pipes, bool probabilistic, bool hard, Ties ties) {
    static std::map<std::tuple<int, bool, bool, Ties>, std::unique_ptr<qx::CQxDoc>> studies;
    auto& doc = studies[{pipes, probabilistic, hard, ties}];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        qx::tools::FillStudy(*doc, StudyOptions(pipes, probabilistic, hard, ties));
        doc->OnStudyLoaded();
    }
    return *doc;
}

qx::CQxDoc& qx::bench::LargeTree(int pipes) {
    static std::map<int, std::unique_ptr<qx::CQxDoc>> trees;
    auto& doc = trees[pipes];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        qx::tools::LargeTreeOptions options;
        options.pipes = pipes;
        options.seed = 2024;
        qx::tools::FillLargeTree(*doc, options);
    }
    return *doc;
}

namespace {

// Times are the CPU time of this thread: on a busy machine they still compare the engine
// with CLP fairly.
struct Clock {
    using time_point = double;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    }
};

double Seconds(Clock::time_point from) {
    return Clock::now() - from;
}

// The mean path length of the ends, in pipes.
double MeanDepth(const qx::CQxDoc& doc) {
    double total = 0;
    for (int32_t end : doc.m_ends)
        if (const int p = doc.m_pathTree.Links().Position(end); p > 0)
            total += doc.m_pathTree.Depth(p);
    return doc.m_ends.empty() ? 0 : total / static_cast<double>(doc.m_ends.size());
}

void SizeBeside(benchmark::State& state, qx::CQxDoc& doc, double metres) {
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    const double z = doc.MinimumTankElevation() + metres;
    const qx::bench::LpReference reference(doc);
    qx::bench::LpSolution solution;
    double engine = 0, clp = 0, peak = 0;
    for (auto _ : state) {
        qx::bench::ResetHeapPeak();
        const Clock::time_point start = Clock::now();
        doc.OptimalSizing(z);
        const double took = Seconds(start);
        peak = std::max(peak, qx::bench::HeapPeakMiB());
        state.SetIterationTime(took);
        engine += took;
        benchmark::DoNotOptimize(doc.m_dCost);
        const Clock::time_point lpStart = Clock::now();
        solution = reference.Solve(z);
        clp += Seconds(lpStart);
    }
    const double n = static_cast<double>(state.iterations());
    if (!solution.optimal)
        state.SkipWithError("CLP found no optimum");
    else if (std::fabs(doc.m_dCost - solution.cost) > 1e-9 * solution.cost)
        state.SkipWithError("the engine's least cost differs from CLP's");
    state.counters["engine_ms"] = 1000 * engine / n;
    state.counters["clp_ms"] = 1000 * clp / n;
    state.counters["ratio"] = engine / clp;
    state.counters["peak_MiB"] = peak;
    state.counters["cost"] = doc.m_dCost;
    state.counters["ends"] = static_cast<double>(doc.m_ends.size());
    state.counters["candidates"] = static_cast<double>(doc.m_candidates.size());
    state.counters["depth"] = MeanDepth(doc);
}

// Arguments: pipes, probabilistic, metres above the minimum tank elevation, hard, ties (0
// none, 1 dead ends without demand and no lower velocity limit, 2 those and ticked nodes).
void Sizing(benchmark::State& state) {
    SizeBeside(state,
               qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0,
                                state.range(3) != 0, static_cast<qx::bench::Ties>(state.range(4))),
               static_cast<double>(state.range(2)));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int pipes : {100, 500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic, 0, 0, 0});
    b->Args({500, 0, 10, 0, 0});
    for (const int ties : {0, 1, 2})
        for (const int pipes : {500, 1500})
            for (const int probabilistic : {0, 1})
                b->Args({pipes, probabilistic, 0, 1, ties});
    b->ArgNames({"pipes", "probabilistic", "metres", "hard", "ties"});
    b->UseManualTime();
    b->Unit(benchmark::kMillisecond);
}

// Trees beyond the study tables, made through the engine's model.
void LargeTreeSizing(benchmark::State& state) {
    SizeBeside(state, qx::bench::LargeTree(static_cast<int>(state.range(0))), 0);
}

} // namespace

BENCHMARK(Sizing)->Apply(Sizes);
BENCHMARK(LargeTreeSizing)
    ->ArgName("pipes")
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
