// qxbatch import NETWORK.inp STUDY.qx [--catalogue FILE] [--min-pressure M] [--probabilistic]
// [--description TEXT]: a branched EPANET network as a new study.
#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "batch/commands.h"
#include "exchange/epanet.h"
#include "text/c_locale.h"

namespace qx::batch {

int RunImport(const Arguments& args) {
    const std::string& network = args["NETWORK.inp"];
    const std::string& study = args["STUDY.qx"];
    exchange::ImportOptions options;
    options.cataloguePath = args.Text("catalogue");
    options.minPressure = args.Number("min-pressure");
    options.probabilistic = args.Has("probabilistic");
    options.description = args.Text("description");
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
    for (const std::string& note : report.notes)
        std::fprintf(stderr, "qxbatch: note: %s\n", note.c_str());
    std::printf("%s: %d pipes, %d nodes (the tank included), %s flow mode%s\n", study.c_str(),
                report.pipes, report.nodes, options.probabilistic ? "probabilistic" : "cumulative",
                options.cataloguePath.empty() ? "; the diameter catalogue is still to be entered"
                                              : "");
    if (!report.coordinates.empty())
        std::printf("Coordinates of %zu nodes kept in %s\n", report.coordinates.size(),
                    exchange::CoordinatesPath(study).c_str());
    if (!report.renumbered.empty()) {
        std::printf("Node numbers given to IDs:\n");
        for (const exchange::Renumbering& r : report.renumbered)
            std::printf("  %-31s %d\n", r.id.c_str(), r.node);
    }
    return kExitSuccess;
}

} // namespace qx::batch
