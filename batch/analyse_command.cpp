// qxbatch analyse STUDY [--elevation Z] (--operating-probability P | --open-count K | --open
// FILE) [--configurations N] [--seed S] [--discharges FILE] [--hydrants FILE]
// [--configurations-csv FILE] [--plan-svg FILE] [--scatter-svg FILE]: the design at Z run
// with hydrants opened at random (or as a file gives them), and what each hydrant gets.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "batch/report_output.h"
#include "batch/texts.h"
#include "drawing/operation.h"
#include "drawing/plan.h"
#include "drawing/svg.h"
#include "engine/check/faults.h"
#include "engine/operation/operation.h"
#include "engine/operation/tables.h"
#include "engine/sizing/design.h"
#include "exchange/files.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

constexpr char kCommand[] = "qxbatch analyse";

// Returns the status as well as printing the reason, so a caller can refuse in one return
// statement.
int Refuse(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", kCommand, message.c_str());
    return kExitUnusable;
}

// The plan from the options; 0, else the exit status with the reason.
int ReadPlan(const Arguments& args, operation::ConfigurationPlan& plan) {
    // Counts the ways of drawing that were given, and exactly one is required: --open-count with
    // --open makes 2 and is refused, as is 0 when none is given.
    const int given = args.Has("operating-probability") + args.Has("open-count") + args.Has("open");
    if (given != 1)
        return Refuse(Say(IDS_QB_ONE_DRAW));
    // A file lists its configurations itself, so a number of them or a seed would contradict it.
    if (args.Has("open") && (args.Has("configurations") || args.Has("seed")))
        return Refuse(Say(IDS_QB_DRAW_OR_OPEN));
    if (args.Has("operating-probability")) {
        plan.draw = operation::Draw::Probability;
        // The dereference relies on Number holding a value for an option that Has reports.
        plan.probability = *args.Number("operating-probability");
    } else if (args.Has("open-count")) {
        plan.draw = operation::Draw::OpenCount;
        plan.openCount = static_cast<int>(*args.Number("open-count"));
    } else {
        plan.draw = operation::Draw::Given;
    }
    // Without these options the plan keeps the count and seed it was constructed with.
    if (const auto n = args.Number("configurations"))
        plan.count = static_cast<int64_t>(*n);
    if (const auto s = args.Number("seed"))
        plan.seed = static_cast<uint64_t>(*s);
    return kExitSuccess;
}

// The whole of an input file; 0, else the exit status with the reason.
int ReadInput(const Arguments& args, const char* option, std::string& bytes) {
    std::string error;
    // An option not given is a success that leaves bytes untouched. The caller therefore cannot
    // tell it from an empty file by the bytes and must ask Has again.
    if (!args.Has(option) || exchange::ReadWholeFile(args.Text(option), bytes, error))
        return kExitSuccess;
    return Refuse(error);
}

// The random draws name their seed, which is needed to repeat them. It is cast because the type
// behind uint64_t differs between platforms, while a format argument must match exactly.
std::string DrawText(const operation::ConfigurationPlan& plan) {
    switch (plan.draw) {
    case operation::Draw::Probability:
        return SayFormat(IDS_QB_DRAW_PROBABILITY, plan.probability,
                         static_cast<unsigned long long>(plan.seed));
    case operation::Draw::OpenCount:
        return SayFormat(IDS_QB_DRAW_COUNT, plan.openCount,
                         static_cast<unsigned long long>(plan.seed));
    case operation::Draw::Given:
        break;
    }
    return Say(IDS_QB_DRAW_GIVEN);
}

// The summary: the share of configurations that satisfy every open hydrant, the hydrants
// under 95 % reliability (the worst three), the least and greatest required elevation and
// the pipes whose velocity exceeded their limit.
void PrintSummary(std::FILE* out, const operation::Network& net,
                  const operation::ConfigurationPlan& plan, const operation::Analysis& a,
                  operation::DischargeSource source, const std::string& dischargeFile) {
    const int64_t n = static_cast<int64_t>(a.configurations.size());
    PrintTo(out, "%s",
            SayFormat(IDS_QB_ANALYSIS_HEAD, static_cast<long long>(n), DrawText(plan).c_str(),
                      net.hydrants.size(), net.elevation, net.designFlow * 1000)
                .c_str());
    const std::string discharges = source == operation::DischargeSource::DischargeFile
                                       ? dischargeFile
                                       : Say(IDS_QB_NODE_DEMANDS);
    PrintTo(out, "%s", SayFormat(IDS_QB_DISCHARGES_FROM, discharges.c_str()).c_str());
    const int64_t satisfied = a.Satisfied();
    // With no configurations the share is given as 100 % instead of dividing by zero; otherwise
    // 188 satisfied out of 200 gives 94.
    PrintTo(out, "%s",
            SayFormat(IDS_QB_ALL_SATISFIED,
                      n ? 100.0 * static_cast<double>(satisfied) / static_cast<double>(n) : 100.0,
                      static_cast<long long>(satisfied), static_cast<long long>(n))
                .c_str());
    // Hydrants that were open in no configuration are left out: nothing was observed by which to
    // judge them.
    std::vector<size_t> weak;
    for (size_t h = 0; h < a.hydrants.size(); ++h)
        if (a.hydrants[h].open > 0 && a.hydrants[h].Reliability() < operation::kReliableShare)
            weak.push_back(h);
    // Sorts the least reliable first; being stable, it keeps equally reliable hydrants in network
    // order, so the same analysis names the same three.
    std::stable_sort(weak.begin(), weak.end(), [&](size_t x, size_t y) {
        return a.hydrants[x].Reliability() < a.hydrants[y].Reliability();
    });
    std::string worst;
    // Stays empty when no hydrant is weak. The string made by Say lives until the end of the whole
    // statement, so its c_str() is still valid while SayFormat reads it.
    for (size_t i = 0; i < std::min<size_t>(3, weak.size()); ++i)
        worst += SayFormat(IDS_QB_WEAK_NODE, i ? ", " : Say(IDS_QB_THE_WORST).c_str(),
                           net.hydrants[weak[i]].node, 100 * a.hydrants[weak[i]].Reliability());
    PrintTo(out, "%s", SayFormat(IDS_QB_WEAK_HYDRANTS, weak.size(), worst.c_str()).c_str());
    // Starting from the infinities, the first finite figure replaces both bounds. Elevations of
    // 41.5, infinity and 38 give the range 38 to 41.5, the infinite one being skipped.
    double least = INFINITY, greatest = -INFINITY;
    for (const operation::ConfigurationFigures& c : a.configurations)
        if (std::isfinite(c.requiredElevation)) {
            least = std::min(least, c.requiredElevation);
            greatest = std::max(greatest, c.requiredElevation);
        }
    // Testing one bound is enough, as both are set together; still infinite means that no
    // configuration had a finite elevation.
    if (std::isfinite(least))
        PrintTo(out, "%s", SayFormat(IDS_QB_REQUIRED_RANGE, least, greatest).c_str());
    else
        PrintTo(out, "%s", Say(IDS_QB_REQUIRED_NONE).c_str());
    std::string pipes;
    size_t over = 0;
    // The increment runs for each pipe over its limit, but only the first three, in pipe order and
    // not by severity, are named. With five such pipes the text lists three, over is 5 and ", ..."
    // follows. Pipes are numbered from 1, hence k + 1.
    for (size_t k = 0; k < a.pipes.size(); ++k)
        if (a.pipes[k].exceeded > 0 && ++over <= 3)
            pipes += SayFormat(IDS_QB_FAST_PIPE, over > 1 ? ", " : "; ", k + 1,
                               static_cast<long long>(a.pipes[k].exceeded), a.pipes[k].topVelocity,
                               100 * a.pipes[k].topRatio);
    PrintTo(out, "%s",
            SayFormat(IDS_QB_FAST_PIPES, over, pipes.c_str(), over > 3 ? ", ..." : "").c_str());
}

// The outputs asked for, made before any is written.
std::vector<std::pair<std::string, std::string>>
Outputs(const Arguments& args, const std::string& studyPath, const CQxDoc& doc,
        const operation::Network& net, const operation::Analysis& a, std::string& error) {
    std::vector<std::pair<std::string, std::string>> outputs;
    if (args.Has("hydrants"))
        outputs.emplace_back(args.Text("hydrants"), operation::HydrantsCsv(net, a));
    if (args.Has("configurations-csv"))
        outputs.emplace_back(args.Text("configurations-csv"), operation::ConfigurationsCsv(a));
    if (args.Has("plan-svg")) {
        drawing::NetworkDesign design;
        // An empty list is also the normal result when no output was asked for, so the caller must
        // recognise this failure by error.
        if (!drawing::ReadDesign(doc, design, error))
            return {};
        outputs.emplace_back(args.Text("plan-svg"),
                             drawing::ReliabilityPlanSvg(design, studyPath, net, a));
    }
    if (args.Has("scatter-svg"))
        outputs.emplace_back(args.Text("scatter-svg"), drawing::ScatterSvg(net, a));
    return outputs;
}

} // namespace

// Options and input files are checked first, so that a mistake there is refused before the study
// is opened and sized. The design is then prepared as a network, analysed, turned into outputs,
// and summarised last; each step returns its own exit status when it fails.
int RunAnalyse(const Arguments& args) {
    const std::string& path = args["STUDY"];
    operation::ConfigurationPlan plan;
    std::string dischargeBytes, openBytes;
    if (const int status = ReadPlan(args, plan))
        return status;
    if (const int status = ReadInput(args, "discharges", dischargeBytes))
        return status;
    if (const int status = ReadInput(args, "open", openBytes))
        return status;

    StudySession session;
    double z = 0;
    // Passes on the elevation option, if given, and receives in z the elevation to size at.
    if (const int status = session.OpenForSizing(path, args.Number("elevation"), z))
        return status;
    CQxDoc& doc = session.doc;
    const int sized = doc.SizeNetwork(z);
    // Printed before the result is tested, so that the log of a failed sizing is shown too.
    session.PrintLog();
    const sizing::Design* design = doc.CurrentDesign();
    if (!sized || !design)
        return kExitFailed;
    session.NoteOffendingNodes();

    // The structure holds pointers to the bytes read above, which must outlive its use in Prepare.
    // A pointer is set only when its option was given, which keeps an empty file distinct from
    // none.
    operation::InputFiles files;
    if (args.Has("discharges")) {
        files.discharges = &dischargeBytes;
        files.dischargesName = args.Text("discharges");
    }
    if (args.Has("open")) {
        files.configurations = &openBytes;
        files.configurationsName = args.Text("open");
    }
    operation::Result result;
    std::string error;
    if (!operation::Prepare(doc, *design, plan, files, result, error))
        return Refuse(error);
    // A reference into result, which must therefore stay alive and unchanged up to the summary.
    const operation::Network& net = result.network;
    // From here on the plan is the one Prepare returned, so the analysis and the summary describe
    // the same draw.
    plan = result.plan;

    operation::Analysis analysis;
    // The analysis is handed out through the captured variable; the returned 1 only marks that the
    // function reached its end, and a 0 in ran is treated as failure.
    const int ran = UnderFaultGuard(doc, 0, [&] {
        analysis = operation::Analyse(net, plan);
        return 1;
    });
    session.PrintLog();
    if (!ran)
        return kExitFailed;

    // Building everything first means that a plan which cannot be drawn leaves no file written.
    // The test below needs error to be still empty at this point.
    const auto outputs = Outputs(args, path, doc, net, analysis, error);
    if (!error.empty())
        return Refuse(path + ": " + error);
    if (const int status = WriteOutputs(outputs))
        return status;
    // Standard output carries an output asked for there; the summary then goes to standard
    // error.
    const bool taken =
        std::any_of(outputs.begin(), outputs.end(), [](const auto& o) { return o.first == "-"; });
    // The file name is passed in either case, but PrintSummary uses it only when the source is
    // DischargeFile.
    PrintSummary(taken ? stderr : stdout, net, plan, analysis,
                 args.Has("discharges") ? operation::DischargeSource::DischargeFile
                                        : operation::DischargeSource::StudyDemands,
                 args.Text("discharges"));
    return kExitSuccess;
}

} // namespace qx::batch
