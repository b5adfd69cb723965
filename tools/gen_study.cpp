// gen-study: writes a realistic random study.
//
//     gen-study OUTPUT.qx [--pipes N] [--probabilistic] [--hard] [--seed S] [--diameters D]
//               [--dead-ends N] [--ties] [--ticked] [--description TEXT]
//
// --hard: a 20-size catalogue with wide velocity limits (many usable diameters per
// pipe) and long branches with hundreds of ends.
// --dead-ends N: N dead-end branches of one to four pipes without demand.
// --ties: no lower velocity limit (a pipe without flow keeps every diameter), equal flows
// in series.
// --ticked: the intermediate nodes that a sizing at the lowest tank leaves short of
// pressure ticked as design constraints.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "support/limits.h"
#include "text/c_locale.h"
#include "tools/study_generator.h"

namespace {

std::string Usage() {
    return qx::FormatC("usage: gen-study OUTPUT.qx [--pipes N (1-%d)] [--probabilistic] [--hard] "
                       "[--seed S (0-4294967295)] [--diameters D (1-%d)] [--dead-ends N (0-500)] "
                       "[--ties] [--ticked] [--description TEXT]\n",
                       qx::limits::kPipes, qx::limits::kDiameters);
}

// The option's whole number, or a message naming the option, the range and the text.
bool ReadWholeNumber(const char* option, const char* text, int64_t min, int64_t max,
                     int64_t& value) {
    const std::optional<int64_t> number = qx::tools::WholeNumber(text, min, max);
    if (!number) {
        std::fprintf(stderr,
                     "gen-study: %s wants a whole number from %lld to %lld in decimal, not "
                     "\"%s\"\n",
                     option, static_cast<long long>(min), static_cast<long long>(max), text);
        return false;
    }
    value = *number;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qx::tools::StudyOptions options;
    std::string output;
    bool usable = true;
    for (int i = 1; i < argc && usable; ++i) {
        const bool more = i + 1 < argc;
        int64_t number = 0;
        if (std::strcmp(argv[i], "--pipes") == 0 && more) {
            usable = ReadWholeNumber(argv[i], argv[i + 1], 1, qx::limits::kPipes, number);
            options.pipes = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--seed") == 0 && more) {
            usable = ReadWholeNumber(argv[i], argv[i + 1], 0, UINT32_MAX, number);
            options.seed = static_cast<uint32_t>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--diameters") == 0 && more) {
            usable = ReadWholeNumber(argv[i], argv[i + 1], 1, qx::limits::kDiameters, number);
            options.diameters = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--dead-ends") == 0 && more) {
            usable = ReadWholeNumber(argv[i], argv[i + 1], 0, 500, number);
            options.deadEnds = static_cast<int>(number);
            ++i;
        } else if (std::strcmp(argv[i], "--ties") == 0) {
            options.ties = true;
        } else if (std::strcmp(argv[i], "--ticked") == 0) {
            options.tickShortNodes = true;
        } else if (std::strcmp(argv[i], "--description") == 0 && more) {
            options.description = argv[++i];
        } else if (std::strcmp(argv[i], "--probabilistic") == 0) {
            options.probabilistic = true;
        } else if (std::strcmp(argv[i], "--hard") == 0) {
            options.hard = true;
        } else if (argv[i][0] != '-' && output.empty()) {
            output = argv[i];
        } else {
            usable = false;
            std::fprintf(stderr, "%s", Usage().c_str());
        }
    }
    if (usable && output.empty())
        std::fprintf(stderr, "%s", Usage().c_str());
    if (!usable || output.empty())
        return 2;
    if (!qx::tools::WriteStudy(output, options)) {
        std::fprintf(stderr, "gen-study: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
