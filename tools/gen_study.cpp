// gen-study: writes a realistic random study.
//
//     gen-study OUTPUT.qx [--pipes N] [--probabilistic] [--hard] [--seed S] [--diameters D]
//               [--description TEXT]
//
// --hard: a 20-size catalogue with wide velocity limits (many usable diameters per
// pipe) and long branches with hundreds of ends.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/study_generator.h"

int main(int argc, char** argv) {
    qx::tools::StudyOptions options;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (std::strcmp(argv[i], "--pipes") == 0 && more)
            options.pipes = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && more)
            options.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--diameters") == 0 && more)
            options.diameters = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--description") == 0 && more)
            options.description = argv[++i];
        else if (std::strcmp(argv[i], "--probabilistic") == 0)
            options.probabilistic = true;
        else if (std::strcmp(argv[i], "--hard") == 0)
            options.hard = true;
        else if (argv[i][0] != '-' && output.empty())
            output = argv[i];
        else {
            output.clear();
            break;
        }
    }
    if (output.empty() || options.pipes < 1 || options.pipes > 1500) {
        std::fprintf(stderr, "usage: gen-study OUTPUT.qx [--pipes N (1-1500)] [--probabilistic] "
                             "[--hard] [--seed S] [--diameters D (1-20)] [--description TEXT]\n");
        return 2;
    }
    if (!qx::tools::WriteStudy(output, options)) {
        std::fprintf(stderr, "gen-study: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
