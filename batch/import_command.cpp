// qxbatch import NETWORK.inp STUDY.qx [--catalogue FILE] [--min-pressure M] [--probabilistic]
// [--description TEXT]: a branched EPANET network as a new study.
#include <cstdio>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "batch/commands.h"
#include "exchange/epanet.h"
#include "text/c_locale.h"

namespace qx::batch {

namespace {

constexpr char kUsage[] = "usage: qxbatch import NETWORK.inp STUDY.qx [--catalogue FILE] "
                          "[--min-pressure M] [--probabilistic] [--description TEXT]\n";

} // namespace

int RunImport(std::span<char*> args) {
    std::string network, study;
    exchange::ImportOptions options;
    bool wrong = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view a(args[i]);
        if (a == "--catalogue" && i + 1 < args.size()) {
            options.cataloguePath = args[++i];
        } else if (a == "--min-pressure" && i + 1 < args.size()) {
            char* end = nullptr;
            options.minPressure = StrtodC(args[++i], &end);
            wrong = wrong || end == args[i] || *end != '\0';
        } else if (a == "--probabilistic") {
            options.probabilistic = true;
        } else if (a == "--description" && i + 1 < args.size()) {
            options.description = args[++i];
        } else if (!a.starts_with("-") && network.empty()) {
            network = a;
        } else if (!a.starts_with("-") && study.empty()) {
            study = a;
        } else {
            wrong = true;
        }
    }
    if (network.empty() || study.empty() || wrong) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    // An import makes a new study; it never takes the place of one.
    struct stat st;
    if (stat(study.c_str(), &st) == 0) {
        std::fprintf(stderr, "qxbatch: %s already exists; choose another name for the new study\n",
                     study.c_str());
        return 2;
    }

    exchange::ImportReport report;
    std::string error;
    if (!exchange::ImportStudy(network, options, study, report, error)) {
        std::fprintf(stderr, "qxbatch: %s\n", error.c_str());
        return 2;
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
    return 0;
}

} // namespace qx::batch
