// qxbatch import NETWORK.inp STUDY.qx [options]: a branched EPANET network as a new study.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/network_options.h"
#include "exchange/epanet.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

// What was made, on standard output.
void PrintSummary(const std::string& study, const exchange::ImportOptions& options,
                  const exchange::ImportReport& report) {
    PrintOut("%s: %d pipes, %d nodes (the tank included), %s flow mode%s\n", study.c_str(),
             report.pipes, report.nodes, options.probabilistic ? "probabilistic" : "cumulative",
             options.cataloguePath.empty() ? "; the diameter catalogue is still to be entered"
                                           : "");
    PrintOut("%d junctions are design constraints (the network's ends always are)\n",
             report.constrained);
    // The names file as it was written: what every number of the study stands for.
    PrintOut("%s", exchange::NamesKeptText(report, study).c_str());
    if (!report.coordinates.empty() || !report.vertices.empty()) {
        size_t points = 0;
        for (const auto& [pipe, inner] : report.vertices)
            points += inner.size();
        PrintOut("Coordinates of %zu nodes%s kept in %s\n", report.coordinates.size(),
                 points
                     ? FormatC(" and %zu inner points of %zu pipes", points, report.vertices.size())
                           .c_str()
                     : "",
                 exchange::CoordinatesPath(study).c_str());
    }
}

} // namespace

int RunImport(const Arguments& args) {
    const std::string& network = args["NETWORK.inp"];
    const std::string& study = args["STUDY.qx"];
    exchange::ImportOptions options;
    if (!ReadNetworkOptions(args, options))
        return kExitUnusable;
    // An import makes a new study; it never takes the place of one.
    struct stat st;
    if (stat(study.c_str(), &st) == 0) {
        std::fprintf(stderr, "qxbatch: %s already exists; choose another name for the new study\n",
                     study.c_str());
        return kExitUnusable;
    }

    exchange::ImportReport report;
    std::string error;
    if (!exchange::ImportStudy(network, options, study, report, error)) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return kExitUnusable;
    }
    if (!Quiet())
        PrintSummary(study, options, report);
    PrintImportNotes(report);
    return kExitSuccess;
}

} // namespace qx::batch
