// qxbatch import NETWORK.inp STUDY.qx [options]: a branched EPANET network as a new study.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/network_options.h"
#include "batch/texts.h"
#include "exchange/epanet.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

// What was made, on standard output.
void PrintSummary(const std::string& study, const exchange::ImportOptions& options,
                  const exchange::ImportReport& report) {
    WriteOut(SayFormat(
        IDS_QB_IMPORTED, study.c_str(), report.pipes, report.nodes,
        Say(options.probabilistic ? IDS_QB_IMPORTED_PROBABILISTIC : IDS_QB_IMPORTED_CUMULATIVE)
            .c_str(),
        options.cataloguePath.empty() ? Say(IDS_QB_CATALOGUE_TO_ENTER).c_str() : ""));
    WriteOut(SayFormat(IDS_QB_CONSTRAINED_JUNCTIONS, report.constrained));
    // The names file as it was written: what every number of the study stands for.
    PrintOut("%s", exchange::NamesKeptText(report, study).c_str());
    if (!report.coordinates.empty() || !report.vertices.empty()) {
        size_t points = 0;
        for (const auto& [pipe, inner] : report.vertices)
            points += inner.size();
        const std::string inner =
            points ? SayFormat(IDS_QB_INNER_POINTS, points, report.vertices.size()) : "";
        WriteOut(SayFormat(IDS_QB_COORDINATES_KEPT, report.coordinates.size(), inner.c_str(),
                           exchange::CoordinatesPath(study).c_str()));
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
        std::fputs(SayFormat(IDS_QB_STUDY_EXISTS, study.c_str()).c_str(), stderr);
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
