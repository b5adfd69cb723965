// qxbatch design on large networks read from EPANET files: the whole process (start, read,
// check, size, report and the design file) with its CPU time, wall time and peak memory,
// and the same steps in this process one by one, with the heap each adds, to show how they
// grow with the network.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/heap_peak.h"
#include "exchange/epanet.h"
#include "study/qxdoc.h"
#include "tools/network_file.h"

extern char** environ;

namespace {

struct Files {
    std::string inp, catalogue, report, design;
};

// The network of that many pipes with its catalogue, written once per size and shape and
// removed with what the runs wrote when the benchmarks end. path: 0 for long random branches,
// else a main line with short laterals whose ends' paths are about that long.
const Files& NetworkFiles(int pipes, int path = 0) {
    static std::map<std::pair<int, int>, Files> made;
    static const struct Remover {
        ~Remover() {
            for (const auto& [size, f] : made)
                for (const std::string* path : {&f.inp, &f.catalogue, &f.report, &f.design})
                    std::remove(path->c_str());
        }
    } remover;
    Files& f = made[{pipes, path}];
    if (f.inp.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        const std::string base = std::string(tmp && *tmp ? tmp : "/tmp") + "/qx_design_bench_" +
                                 std::to_string(getpid()) + "_" + std::to_string(pipes) + "_" +
                                 std::to_string(path);
        f = {base + ".inp", base + ".csv", base + ".txt", base + "-design.inp"};
        qx::tools::LargeTreeOptions options;
        options.pipes = pipes;
        options.path = path;
        options.seed = 2024;
        if (!qx::tools::WriteLargeNetwork(options, f.inp, f.catalogue))
            f.inp.clear();
    }
    return f;
}

double Cpu(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           1e-6 * static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

double WallNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The whole `qxbatch design` process: CPU time (the benchmark's time), wall time and the
// process's peak resident memory. Arguments: pipes, and the path of the shape (0: long
// branches).
void WholeDesignProcess(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const Files& f = NetworkFiles(pipes, static_cast<int>(state.range(1)));
    char self[4096] = {};
    if (f.inp.empty() || readlink("/proc/self/exe", self, sizeof self - 1) <= 0) {
        state.SkipWithError("cannot write the network or find qxbatch");
        return;
    }
    std::string qxbatch(self);
    qxbatch.erase(qxbatch.rfind('/') + 1);
    qxbatch += "qxbatch";
    std::vector<std::string> words = {qxbatch,     "design",      f.inp,    "--catalogue",
                                      f.catalogue, "--output",    f.report, "--inp",
                                      f.design,    "--constrain", "ends"};
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    double cpu = 0, wall = 0, rss = 0;
    for (auto _ : state) {
        const double start = WallNow();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&pid, qxbatch.c_str(), &quiet, nullptr, argv.data(), environ) != 0 ||
            wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("qxbatch design failed");
            break;
        }
        const double took = Cpu(usage);
        wall += WallNow() - start;
        cpu += took;
        rss = std::max(rss, static_cast<double>(usage.ru_maxrss) / 1024);
        state.SetIterationTime(took);
    }
    posix_spawn_file_actions_destroy(&quiet);
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1000 * cpu / n;
    state.counters["wall_ms"] = 1000 * wall / n;
    state.counters["peak_rss_MiB"] = rss;
}

void WholeDesignProcessShapes(benchmark::State& state) {
    WholeDesignProcess(state);
}

// The steps of a design in this process, each timed in CPU time of the thread with the heap
// it adds: reading the network into the model, the network check, the sizing with its
// report, the design file. Arguments: pipes, and the path of the shape (0: long branches).
void DesignSteps(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const Files& f = NetworkFiles(pipes, state.range(1) > 0 ? static_cast<int>(state.range(1)) : 0);
    if (f.inp.empty()) {
        state.SkipWithError("cannot write the network");
        return;
    }
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
    };
    double read = 0, check = 0, size = 0, write = 0;
    double readHeap = 0, checkHeap = 0, sizeHeap = 0;
    for (auto _ : state) {
        qx::CQxDoc doc;
        qx::exchange::ImportOptions options;
        options.cataloguePath = f.catalogue;
        qx::exchange::ImportReport report;
        std::string error;
        double t = cpuNow();
        const double start = t;
        qx::bench::ResetHeapPeak();
        if (!qx::exchange::LoadDesignNetwork(f.inp, options, doc, report, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        readHeap = qx::bench::HeapPeakMiB();
        read += cpuNow() - t;
        t = cpuNow();
        qx::bench::ResetHeapPeak();
        doc.NewResultsFile();
        doc.m_bDataOK = doc.RunNetworkCheck();
        checkHeap = qx::bench::HeapPeakMiB();
        check += cpuNow() - t;
        t = cpuNow();
        qx::bench::ResetHeapPeak();
        const double z = doc.MinimumTankElevation();
        if (!doc.m_bDataOK || doc.RunSizing(z) != 1) {
            state.SkipWithError("the check or the sizing failed");
            break;
        }
        sizeHeap = qx::bench::HeapPeakMiB();
        size += cpuNow() - t;
        t = cpuNow();
        if (!qx::exchange::ExportDesign(doc, report.coordinates, report.vertices, f.design,
                                        error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        write += cpuNow() - t;
        state.SetIterationTime(cpuNow() - start);
        state.counters["ends"] = static_cast<double>(doc.m_ends.size());
        state.counters["candidates"] = static_cast<double>(doc.m_candidates.size());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_ms"] = 1000 * read / n;
    state.counters["check_ms"] = 1000 * check / n;
    state.counters["size_report_ms"] = 1000 * size / n;
    state.counters["design_file_ms"] = 1000 * write / n;
    state.counters["read_MiB"] = readHeap;
    state.counters["check_MiB"] = checkHeap;
    state.counters["size_MiB"] = sizeHeap;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pipes", "path"})->Args({5000, 0})->Args({10000, 0})->Args({20000, 0});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

void BranchSizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pipes", "path"})->Args({5000, 0})->Args({10000, 0})->Args({20000, 0});
    b->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Networks of every shape: a main line with short laterals whose ends' paths are about 10,
// 250 or 5,000 pipes long, at 20,000 and 100,000 pipes. Each repetition is one process;
// the medians of three are reported.
void Shapes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pipes", "path"})
        ->Args({20000, 10})
        ->Args({100000, 10})
        ->Args({100000, 250})
        ->Args({100000, 5000});
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
    b->ReportAggregatesOnly(true);
}

} // namespace

BENCHMARK(WholeDesignProcess)->Apply(BranchSizes);
BENCHMARK(WholeDesignProcessShapes)->Apply(Shapes);
BENCHMARK(DesignSteps)->Apply(Sizes);
BENCHMARK(DesignSteps)->Name("DesignStepsShapes")->Apply(Shapes);
