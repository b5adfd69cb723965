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
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <unistd.h>

#include "bench/bench_studies.h"
#include "bench/heap_peak.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"
#include "tools/large_tree.h"
#include "tools/study_generator.h"

qx::CQxDoc& qx::bench::Study(int pipes, bool probabilistic, bool hard) {
    static std::map<std::tuple<int, bool, bool>, std::unique_ptr<qx::CQxDoc>> studies;
    auto& doc = studies[{pipes, probabilistic, hard}];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        qx::tools::StudyOptions options;
        options.pipes = pipes;
        options.probabilistic = probabilistic;
        options.hard = hard;
        options.seed = 2024;
        qx::tools::FillStudy(*doc, options);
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
    const size_t bytes = (doc.m_tubes.size() + 7) / 8;
    double total = 0;
    for (int32_t end : doc.m_ends) {
        const auto code = doc.m_endPaths.find(end);
        if (code != doc.m_endPaths.end())
            for (size_t b = 0; b < bytes; ++b)
                total += std::popcount(code->second[b]);
    }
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
        doc.ComputeAvailableHeads(z);
        doc.PrepareSimplex();
        doc.ComposeOptimalBasis(z);
        doc.RunSimplex();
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

// Arguments: pipes, probabilistic, metres above the minimum tank elevation, hard.
void Sizing(benchmark::State& state) {
    SizeBeside(state,
               qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0,
                                state.range(3) != 0),
               static_cast<double>(state.range(2)));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int pipes : {100, 500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic, 0, 0});
    b->Args({500, 0, 10, 0});
    for (const int pipes : {500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic, 0, 1});
    b->ArgNames({"pipes", "probabilistic", "metres", "hard"});
    b->UseManualTime();
    b->Unit(benchmark::kMillisecond);
}

// The whole `qxbatch size` process (start, open, check, size, report), in CPU time of the
// child process, beside CLP reading the same programme from an MPS file and solving it as
// its command line does (in this process, so without CLP's own start-up).
void WholeSizingProcess(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const bool probabilistic = state.range(1) != 0, hard = state.range(2) != 0;
    qx::CQxDoc& doc = qx::bench::Study(pipes, probabilistic, hard);
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("cannot find qxbatch");
        return;
    }
    std::string dir(self);
    dir.erase(dir.rfind('/') + 1);
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_bench_" +
                             std::to_string(pipes) + (probabilistic ? "p" : "c") +
                             (hard ? "h" : "e");
    qx::tools::StudyOptions options;
    options.pipes = pipes;
    options.probabilistic = probabilistic;
    options.hard = hard;
    options.seed = 2024;
    const double z = doc.MinimumTankElevation();
    if (!qx::tools::WriteStudy(base + ".qx", options) ||
        !qx::bench::LpReference(doc).WriteMps(base + ".mps", z)) {
        state.SkipWithError("cannot write the study or the MPS file");
        return;
    }
    const std::string command =
        "'" + dir + "qxbatch' size '" + base + ".qx' --output '" + base + ".txt' > /dev/null 2>&1";
    double engine = 0, clp = 0;
    for (auto _ : state) {
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const int status = std::system(command.c_str());
        getrusage(RUSAGE_CHILDREN, &after);
        const auto cpu = [](const rusage& u) {
            return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                   1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
        };
        const double took = cpu(after) - cpu(before);
        state.SetIterationTime(took);
        engine += took;
        if (status != 0)
            state.SkipWithError("qxbatch size failed");
        const Clock::time_point lpStart = Clock::now();
        benchmark::DoNotOptimize(qx::bench::LpReference::SolveMps(base + ".mps"));
        clp += Seconds(lpStart);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["qxbatch_ms"] = 1000 * engine / n;
    state.counters["clp_mps_ms"] = 1000 * clp / n;
    state.counters["ratio"] = engine / clp;
    for (const char* extension : {".qx", ".mps", ".txt", ".TXT"})
        std::remove((base + extension).c_str());
}

// Trees beyond the study tables, made through the engine's model.
void LargeTreeSizing(benchmark::State& state) {
    SizeBeside(state, qx::bench::LargeTree(static_cast<int>(state.range(0))), 0);
}

} // namespace

BENCHMARK(Sizing)->Apply(Sizes);
BENCHMARK(WholeSizingProcess)
    ->ArgNames({"pipes", "probabilistic", "hard"})
    ->Args({1500, 0, 1})
    ->Args({1500, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LargeTreeSizing)
    ->ArgName("pipes")
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
