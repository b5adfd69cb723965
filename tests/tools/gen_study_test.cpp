// gen-study's command line: its whole numbers are decimal number text, checked and in range.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>

#include "tests/common/run_program.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

using tools::WholeNumber;

TEST(GenStudy, WholeNumbersAreDecimalTextInTheirRange) {
    struct Case {
        const char* text;
        std::optional<int64_t> value; // in 1 .. 1500
    };
    const Case cases[] = {
        {"1", 1},
        {"1500", 1500},
        {"+15e2", 1500},
        {"0150", 150},
        {"15.0", 15},
        {"2E1", 20},
        {"0", std::nullopt},
        {"1501", std::nullopt},
        {"-3", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"12k", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0x10", std::nullopt},
        {"1e400", std::nullopt},
        {"e3", std::nullopt},
        {".", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumber(c.text, 1, 1500), c.value) << '"' << c.text << '"';
    // The seed's range is exact at its ends.
    EXPECT_EQ(WholeNumber("4294967295", 0, UINT32_MAX), int64_t{4294967295});
    EXPECT_EQ(WholeNumber("4294967296", 0, UINT32_MAX), std::nullopt);
    EXPECT_EQ(WholeNumber("-0", 0, UINT32_MAX), 0);
}

TEST(GenStudy, BadNumberTextIsRefusedWithExitStatus2AndNothingWritten) {
    const std::string out = testing::TempDir() + "gen-study-" + std::to_string(getpid()) + ".qx";
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {"--pipes nan", "--pipes wants a whole number from 1 to 1500 in decimal, not \"nan\""},
        {"--pipes 0x10", "--pipes wants a whole number from 1 to 1500 in decimal, not \"0x10\""},
        {"--pipes 12abc", "not \"12abc\""},
        {"--pipes 1501", "not \"1501\""},
        {"--seed -1", "--seed wants a whole number from 0 to 4294967295 in decimal, not \"-1\""},
        {"--seed 2.5", "not \"2.5\""},
        {"--diameters inf", "--diameters wants a whole number from 1 to 20 in decimal"},
        {"--diameters 21", "not \"21\""},
        {"--wrong", "usage: gen-study"},
    };
    for (const Case& c : cases) {
        std::remove(out.c_str());
        const ProgramOutput o = RunProgram(std::string(GEN_STUDY) + " " + out + " " + c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << c.arguments << ": " << o.out;
        EXPECT_NE(access(out.c_str(), F_OK), 0) << c.arguments << ": a file was written";
    }
    // Good text writes the study.
    const ProgramOutput o =
        RunProgram(std::string(GEN_STUDY) + " " + out + " --pipes +2e1 --seed 7 --diameters 6");
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_EQ(access(out.c_str(), F_OK), 0);
    std::remove(out.c_str());
}

} // namespace
} // namespace qx::test
