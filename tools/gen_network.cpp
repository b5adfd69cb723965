// gen-network: writes a large branched network as an EPANET input file with its catalogue,
// for qxbatch design.
//
//     gen-network NETWORK.inp CATALOGUE.csv [--pipes N] [--path P] [--seed S]
//
// --path P: a main line with short laterals, the ends' paths about P pipes long; without it,
// long random branches.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "tools/network_file.h"
#include "tools/study_generator.h"

namespace {

constexpr char kUsage[] = "usage: gen-network NETWORK.inp CATALOGUE.csv [--pipes N (1-10000000)] "
                          "[--path P (1-10000000)] [--seed S (0-4294967295)]\n";

} // namespace

int main(int argc, char** argv) {
    qx::tools::LargeTreeOptions options;
    std::string files[2];
    int named = 0;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        std::optional<int64_t> number;
        if (std::strcmp(argv[i], "--pipes") == 0 && more) {
            number = qx::tools::WholeNumber(argv[++i], 1, 10000000);
            options.pipes = static_cast<int>(number.value_or(0));
        } else if (std::strcmp(argv[i], "--path") == 0 && more) {
            number = qx::tools::WholeNumber(argv[++i], 1, 10000000);
            options.path = static_cast<int>(number.value_or(0));
        } else if (std::strcmp(argv[i], "--seed") == 0 && more) {
            number = qx::tools::WholeNumber(argv[++i], 0, UINT32_MAX);
            options.seed = static_cast<uint32_t>(number.value_or(0));
        } else if (argv[i][0] != '-' && named < 2) {
            files[named++] = argv[i];
            continue;
        }
        if (!number) {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (named < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!qx::tools::WriteLargeNetwork(options, files[0], files[1])) {
        std::fprintf(stderr, "gen-network: cannot write %s or %s\n", files[0].c_str(),
                     files[1].c_str());
        return 1;
    }
    return 0;
}
