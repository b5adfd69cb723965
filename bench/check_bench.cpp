// The network check and the characteristic on generated networks; the characteristic beside
// one CLP solve of the programme at its start elevation, made right after it.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/bench_studies.h"
#include "bench/heap_peak.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"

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

qx::CQxDoc& StudyOf(const benchmark::State& state) {
    return qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0,
                            state.range(2) != 0, static_cast<qx::bench::Ties>(state.range(3)));
}

void NetworkCheck(benchmark::State& state) {
    qx::CQxDoc& doc = StudyOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.RunNetworkCheck());
    state.counters["ends"] = static_cast<double>(doc.m_ends.size());
    state.counters["candidates"] = static_cast<double>(doc.m_candidates.size());
}

void Characteristic(benchmark::State& state) {
    qx::CQxDoc& doc = StudyOf(state);
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    if (doc.m_strResultsFile.empty())
        doc.NewResultsFile();
    const double z = doc.MinimumTankElevation();
    const qx::bench::LpReference reference(doc);
    double engine = 0, clp = 0, peak = 0;
    for (auto _ : state) {
        qx::bench::ResetHeapPeak();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(doc.RunCharacteristic(z));
        const double took = Seconds(start);
        peak = std::max(peak, qx::bench::HeapPeakMiB());
        state.SetIterationTime(took);
        engine += took;
        const Clock::time_point lpStart = Clock::now();
        benchmark::DoNotOptimize(reference.Solve(z));
        clp += Seconds(lpStart);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["points"] = static_cast<double>(doc.m_characteristic.size());
    state.counters["engine_ms"] = 1000 * engine / n;
    state.counters["clp_ms"] = 1000 * clp / n;
    state.counters["ratio"] = engine / clp;
    state.counters["peak_MiB"] = peak;
}

// Arguments: pipes, probabilistic, hard, ties (as in the sizing benchmark).
void Sizes(benchmark::internal::Benchmark* b) {
    for (const int pipes : {100, 500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic, 0, 0});
    for (const int ties : {0, 1, 2})
        for (const int pipes : {500, 1500})
            for (const int probabilistic : {0, 1})
                b->Args({pipes, probabilistic, 1, ties});
    b->ArgNames({"pipes", "probabilistic", "hard", "ties"});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(NetworkCheck)->Apply(Sizes);
BENCHMARK(Characteristic)->Apply(Sizes)->UseManualTime();
