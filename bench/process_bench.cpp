// The whole `qxbatch size` process (start, open, check, size, report), and the whole `qxbatch
// analyse` process of 10,000 configurations (the same, then the analysis), beside the whole
// `clp` command-line process (start, read the MPS file, presolve, solve) on the same programme:
// what a user waits for in either case. Both are timed in the CPU time of the finished child (user
// and system), so a busy machine moves neither; each iteration runs one of each, one right
// after the other. Counters: qxbatch_ms and clp_ms per process, ratio = qxbatch / clp, and
// clp_in_process_ms, CLP reading and solving the same file inside this process (its
// solver's share of its command line's time).
//
// The CLP command line is Debian's coinor-clp (/usr/bin/clp, or QX_CLP).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/bench_studies.h"
#include "bench/lp_reference.h"
#include "study/qxdoc.h"
#include "tools/study_generator.h"

namespace {

double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
}

double ChildrenCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Runs a shell command; its CPU time in seconds, or -1 when it did not end with status 0.
double TimedRun(const std::string& command) {
    const double before = ChildrenCpuSeconds();
    const int status = std::system(command.c_str());
    const double took = ChildrenCpuSeconds() - before;
    return status == 0 ? took : -1;
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string BuildDirectory() {
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return std::string();
    std::string dir(self);
    return dir.erase(dir.rfind('/') + 1);
}

// The whole process of a qxbatch command on a generated study (its arguments after the study's
// path) beside the whole clp process on the study's sizing programme at its lowest feasible
// tank elevation, as the counters above say. Arguments: pipes, probabilistic, hard, ties (as in
// the sizing benchmark).
void CompareWithClp(benchmark::State& state, const std::string& command,
                    const std::string& arguments) {
    const int pipes = static_cast<int>(state.range(0));
    const bool probabilistic = state.range(1) != 0, hard = state.range(2) != 0;
    const auto ties = static_cast<qx::bench::Ties>(state.range(3));
    qx::CQxDoc& doc = qx::bench::Study(pipes, probabilistic, hard, ties);
    const std::string dir = BuildDirectory();
    const char* clpProgram = std::getenv("QX_CLP");
    const std::string clp = clpProgram && *clpProgram ? clpProgram : "/usr/bin/clp";
    if (!doc.m_bDataOK || dir.empty() || access(clp.c_str(), X_OK) != 0) {
        state.SkipWithError("no checked study, no qxbatch or no clp command (coinor-clp)");
        return;
    }
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_bench_" +
                             std::to_string(getpid()) + "_" + std::to_string(pipes) +
                             (probabilistic ? "p" : "c") + (hard ? "h" : "e") +
                             std::to_string(state.range(3));
    const qx::tools::StudyOptions options =
        qx::bench::StudyOptions(pipes, probabilistic, hard, ties);
    // qxbatch sizes at the lowest feasible tank elevation, as the programme is written.
    const double z = doc.MinimumTankElevation();
    if (!qx::tools::WriteStudy(base + ".qx", options) ||
        !qx::bench::LpReference(doc).WriteMps(base + ".mps", z)) {
        state.SkipWithError("cannot write the study or the MPS file");
        return;
    }
    std::string run = arguments;
    for (size_t at; (at = run.find("BASE")) != std::string::npos;)
        run.replace(at, 4, base);
    const std::string qxCommand = Quoted(dir + "qxbatch") + " " + command + " " +
                                  Quoted(base + ".qx") + " " + run + " > /dev/null 2>&1";
    const std::string clpCommand = Quoted(clp) + " " + Quoted(base + ".mps") + " > /dev/null 2>&1";
    double qxbatch = 0, clpProcess = 0, clpInProcess = 0;
    for (auto _ : state) {
        const double ran = TimedRun(qxCommand), solved = TimedRun(clpCommand);
        if (ran < 0 || solved < 0) {
            state.SkipWithError(ran < 0 ? "qxbatch failed" : "clp failed");
            break;
        }
        state.SetIterationTime(ran);
        qxbatch += ran;
        clpProcess += solved;
        const double start = ThreadCpuSeconds();
        benchmark::DoNotOptimize(qx::bench::LpReference::SolveMps(base + ".mps"));
        clpInProcess += ThreadCpuSeconds() - start;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["qxbatch_ms"] = 1000 * qxbatch / n;
    state.counters["clp_ms"] = 1000 * clpProcess / n;
    state.counters["clp_in_process_ms"] = 1000 * clpInProcess / n;
    state.counters["ratio"] = qxbatch / clpProcess;
    for (const char* extension : {".qx", ".mps", ".txt", ".TXT", ".csv"})
        std::remove((base + extension).c_str());
}

void WholeSizingProcess(benchmark::State& state) {
    CompareWithClp(state, "size", "--output " + Quoted("BASE.txt"));
}

// qxbatch analyse, 10,000 configurations (the fifth argument, open: 0 each hydrant open with
// probability 0.3, else that many hydrants open in each), the hydrants' figures written.
void WholeAnalyseProcess(benchmark::State& state) {
    const int64_t open = state.range(4);
    const std::string draw =
        open == 0 ? "--operating-probability 0.3" : "--open-count " + std::to_string(open);
    CompareWithClp(state, "analyse",
                   draw + " --configurations 10000 --hydrants " + Quoted("BASE.csv"));
}

} // namespace

BENCHMARK(WholeSizingProcess)
    ->ArgNames({"pipes", "probabilistic", "hard", "ties"})
    ->Args({1500, 0, 1, 0})
    ->Args({1500, 1, 1, 0})
    ->Args({1500, 0, 1, 1})
    ->Args({1500, 1, 1, 1})
    ->Args({1500, 0, 1, 2})
    ->Args({1500, 1, 1, 2})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(WholeAnalyseProcess)
    ->ArgNames({"pipes", "probabilistic", "hard", "ties", "open"})
    ->Args({1500, 0, 1, 0, 0})
    ->Args({1500, 0, 1, 0, 20})
    ->Args({1500, 0, 1, 1, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
