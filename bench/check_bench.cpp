// The network check and the characteristic on generated networks.
#include <benchmark/benchmark.h>

#include "bench/bench_studies.h"
#include "study/qxdoc.h"

namespace {

void NetworkCheck(benchmark::State& state) {
    qx::CQxDoc& doc = qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.RunNetworkCheck());
    state.counters["ends"] = static_cast<double>(doc.m_ends.size());
    state.counters["candidates"] = static_cast<double>(doc.m_candidates.size());
}

void Characteristic(benchmark::State& state) {
    qx::CQxDoc& doc = qx::bench::Study(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!doc.m_bDataOK) {
        state.SkipWithError("the generated study did not pass the check");
        return;
    }
    if (doc.m_strResultsFile.empty())
        doc.NewResultsFile();
    const double z = doc.MinimumTankElevation();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.RunCharacteristic(z));
    state.counters["points"] = static_cast<double>(doc.m_characteristic.size());
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int pipes : {100, 500, 1500})
        for (const int probabilistic : {0, 1})
            b->Args({pipes, probabilistic});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(NetworkCheck)->Apply(Sizes);
BENCHMARK(Characteristic)->Apply(Sizes);
