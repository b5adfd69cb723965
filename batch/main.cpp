// qxbatch: the console front end. It runs the study code of the program without a display.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <span>

#include "batch/commands.h"

namespace {

using qx::batch::Command;

const Command kCommands[] = {
    {"characteristic", "STUDY [--output FILE] [--csv FILE]",
     "the least network cost as the tank rises; report and points", qx::batch::RunCharacteristic},
    {"check", "STUDY [--candidates]", "run the network check; with its candidate diameters",
     qx::batch::RunCheck},
    {"export", "STUDY NETWORK.inp [--elevation Z]",
     "size at Z (default the proposed elevation); the design as an EPANET network",
     qx::batch::RunExport},
    {"import",
     "NETWORK.inp STUDY.qx [--catalogue FILE] [--min-pressure M] [--probabilistic] "
     "[--description TEXT]",
     "a branched EPANET network as a new study", qx::batch::RunImport},
    {"info", "STUDY", "open a study and list what it holds, with every error line",
     qx::batch::RunInfo},
    {"size", "STUDY [--elevation Z] [--output FILE] [--constrain-offending]",
     "check, then size at Z (default the proposed elevation); the report", qx::batch::RunSize},
    {"tables", "", "print the geometry of the five study tables", qx::batch::RunTables},
};

void PrintHelp(std::FILE* out) {
    std::fprintf(out, "usage: qxbatch COMMAND [ARGUMENTS]\n\ncommands:\n");
    // Each command with its arguments, then what it does on the line below.
    for (const Command& c : kCommands)
        std::fprintf(out, "  qxbatch %.*s%s%.*s\n      %.*s\n", static_cast<int>(c.name.size()),
                     c.name.data(), c.usage.empty() ? "" : " ", static_cast<int>(c.usage.size()),
                     c.usage.data(), static_cast<int>(c.summary.size()), c.summary.data());
    std::fprintf(out, "\nExit status: 0 success, 1 the study has errors or the run failed,\n"
                      "2 wrong arguments or a file that cannot be used.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintHelp(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        PrintHelp(stdout);
        return 0;
    }
    // Study messages are posted events: the console has an event loop object, no display.
    QCoreApplication app(argc, argv);
    for (const Command& c : kCommands)
        if (c.name == argv[1])
            return c.run(std::span<char*>(argv + 2, static_cast<size_t>(argc - 2)));
    std::fprintf(stderr, "qxbatch: unknown command \"%s\" (qxbatch --help lists them)\n", argv[1]);
    return 2;
}
