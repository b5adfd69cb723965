// The operation analysis in this process: configurations of hydrants walked through the design
// of a hard generated study, in CPU time of the thread; ns_per_pipe is the time of one
// configuration through one pipe, which stays level when the time grows linearly in
// configurations x pipes.
#include <benchmark/benchmark.h>

#include "bench/bench_studies.h"
#include "engine/operation/operation.h"
#include "engine/sizing/design.h"
#include "study/qxdoc.h"

namespace {

// Arguments: pipes, configurations, open (0: each hydrant open with probability 0.3, else
// that many hydrants open in each).
void OperationAnalysis(benchmark::State& state) {
    qx::CQxDoc& doc = qx::bench::Study(static_cast<int>(state.range(0)), false, true);
    doc.NewResultsFile();
    if (!doc.m_bDataOK || !doc.SizeNetwork(doc.MinimumTankElevation()) || !doc.CurrentDesign()) {
        state.SkipWithError("the study could not be sized");
        return;
    }
    qx::operation::Network net;
    std::string error;
    if (!qx::operation::BuildNetwork(doc, *doc.CurrentDesign(), qx::operation::StudyDemands(doc),
                                     net, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    qx::operation::ConfigurationPlan plan;
    plan.count = state.range(1);
    plan.draw =
        state.range(2) == 0 ? qx::operation::Draw::Probability : qx::operation::Draw::OpenCount;
    plan.probability = 0.3;
    plan.openCount = static_cast<int>(state.range(2));
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::operation::Analyse(net, plan));
    state.counters["hydrants"] = static_cast<double>(net.hydrants.size());
    state.counters["ns_per_pipe"] = benchmark::Counter(
        static_cast<double>(plan.count) * static_cast<double>(net.pipes.size()) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(OperationAnalysis)
    ->ArgNames({"pipes", "configurations", "open"})
    ->Args({500, 1000, 0})
    ->Args({1500, 1000, 0})
    ->Args({1500, 10000, 0})
    ->Args({1500, 10000, 20})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
