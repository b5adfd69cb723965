// The network check and the characteristic on generated networks; the characteristic beside
// one CLP solve of the programme at its start elevation, made right after it, and the
// characteristic with a catalogue in three pressure classes beside the one without.
#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <tuple>

#include "bench/bench_studies.h"
#include "bench/heap_peak.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"
#include "tools/class_catalogue.h"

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

// The study of the benchmark's arguments with its catalogue sold in three classes, which its
// pipes span from the lowest elevation without classes up to the top of the characteristic
// without classes; made once per kind. Its characteristic runs from the lowest elevation
// without classes (which the classes never lower) to where the highest class ends.
qx::CQxDoc& ClassStudyOf(const benchmark::State& state) {
    static std::map<std::tuple<int64_t, int64_t, int64_t, int64_t>, std::unique_ptr<qx::CQxDoc>>
        studies;
    auto& doc = studies[{state.range(0), state.range(1), state.range(2), state.range(3)}];
    if (!doc) {
        doc = std::make_unique<qx::CQxDoc>();
        const qx::tools::StudyOptions options = qx::bench::StudyOptions(
            static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0,
            static_cast<qx::bench::Ties>(state.range(3)));
        qx::tools::FillStudy(*doc, options);
        doc->OnStudyLoaded();
        doc->NewResultsFile();
        const double z = doc->MinimumTankElevation();
        doc->RunCharacteristic(z);
        const double span = doc->m_characteristic.back().elevation - z;
        doc->m_diameters = qx::tools::PressureClasses(
            doc->m_diameters, qx::tools::ThreeClassRatings(*doc, z, std::ceil(span)));
        doc->m_bDataOK = doc->RunNetworkCheck();
    }
    return *doc;
}

// Each iteration: the characteristic with classes (the benchmark's time), then the one
// without on the same study, made right after it.
void ClassCharacteristic(benchmark::State& state) {
    qx::CQxDoc& classes = ClassStudyOf(state);
    qx::CQxDoc& plain = StudyOf(state);
    if (!classes.m_bDataOK || !plain.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    if (plain.m_strResultsFile.empty())
        plain.NewResultsFile();
    const double z = plain.MinimumTankElevation(), zClasses = classes.MinimumTankElevation();
    double engine = 0, without = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(classes.RunCharacteristic(zClasses));
        const double took = Seconds(start);
        state.SetIterationTime(took);
        engine += took;
        const Clock::time_point plainStart = Clock::now();
        benchmark::DoNotOptimize(plain.RunCharacteristic(z));
        without += Seconds(plainStart);
    }
    const double n = static_cast<double>(state.iterations());
    size_t jumps = 0;
    for (size_t i = 1; i < classes.m_characteristic.size(); ++i)
        jumps += classes.m_characteristic[i].elevation == classes.m_characteristic[i - 1].elevation;
    state.counters["points"] = static_cast<double>(classes.m_characteristic.size());
    state.counters["jumps"] = static_cast<double>(jumps);
    state.counters["span_m"] =
        classes.m_characteristic.back().elevation - classes.m_characteristic.front().elevation;
    state.counters["plain_points"] = static_cast<double>(plain.m_characteristic.size());
    state.counters["engine_ms"] = 1000 * engine / n;
    state.counters["plain_ms"] = 1000 * without / n;
    state.counters["ratio"] = engine / without;
}

// The hard studies of 1,500 pipes.
void HardLarge(benchmark::internal::Benchmark* b) {
    for (const int ties : {0, 1, 2})
        for (const int probabilistic : {0, 1})
            b->Args({1500, probabilistic, 1, ties});
    b->ArgNames({"pipes", "probabilistic", "hard", "ties"});
    b->Unit(benchmark::kMillisecond);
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
BENCHMARK(ClassCharacteristic)->Apply(HardLarge)->UseManualTime();
