// A report that cannot be written whole: a full disk, a file-size limit, an abort. The
// report then answers 0, says why in the progress log, and writes nothing after the failure.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/report/report_fixture.h"

namespace qx::test {
namespace {

const std::vector<std::string> kDiskFull = {
    "Εκτύπωση αποτελεσμάτων ...",
    "Λάθος κατά την εγγραφή στον δίσκο. Ο δίσκος μπορεί να είναι γεμάτος"};
const std::vector<std::string> kAborted = {"Εκτύπωση αποτελεσμάτων ...", "Διακοπή υπολογισμού"};

enum class Kind { Sizing, Characteristic };

int WriteReport(CQxDoc& doc, Kind kind, std::FILE* file) {
    return kind == Kind::Sizing ? doc.WriteSizingReport(file, 150.0)
                                : doc.WriteCharacteristicReport(file);
}

class ReportFixture {
protected:
    ReportFixture() {
        FillSampleNetwork(doc);
        doc.m_strDescription = Cp("Δίκτυο");
        doc.m_strPathName = "/data/study.qx";
        doc.m_characteristic = {{140.0, 6000.0, 0}, {141.0, 5800.0, 0}};
        doc.m_pProcessDlg = &run;
    }
    CQxDoc doc;
    RecordingRun run;
};

struct FullDiskCase {
    Kind kind;
    bool buffered;
    const char* name;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
    *os << c.name;
}

class FullDisk : public ReportFixture, public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(FullDisk, ReportFailsWithTheDiskMessage) {
    std::FILE* file = std::fopen("/dev/full", "wb");
    ASSERT_NE(file, nullptr);
    if (!GetParam().buffered)
        std::setvbuf(file, nullptr, _IONBF, 0);
    EXPECT_EQ(WriteReport(doc, GetParam().kind, file), 0);
    std::fclose(file);
    EXPECT_EQ(run.lines, kDiskFull);
    // Unbuffered, the very first line fails: no section after it ran.
    if (!GetParam().buffered) {
        EXPECT_EQ(run.polls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Report, FullDisk,
    ::testing::Values(FullDiskCase{Kind::Sizing, true, "SizingBuffered"},
                      FullDiskCase{Kind::Sizing, false, "SizingUnbuffered"},
                      FullDiskCase{Kind::Characteristic, true, "CharacteristicBuffered"},
                      FullDiskCase{Kind::Characteristic, false, "CharacteristicUnbuffered"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file-size limit stops the file in the middle of the report; what did reach the file
// is the report's beginning, and the report says it failed.
class FileSizeLimit : public ReportFixture, public ::testing::TestWithParam<bool> {
protected:
    static constexpr rlim_t kLimit = 1000;

    std::string Path() {
        char path[] = "/tmp/qx-report-XXXXXX";
        const int fd = mkstemp(path);
        EXPECT_GE(fd, 0);
        close(fd);
        return path;
    }
};

TEST_P(FileSizeLimit, ReportStopsAtTheLimit) {
    const bool buffered = GetParam();
    int result = -1;
    const std::string whole =
        WriteToFile([&](std::FILE* f) { return doc.WriteSizingReport(f, 150.0); }, &result);
    ASSERT_EQ(result, 1);
    ASSERT_GT(whole.size(), kLimit);
    run.lines.clear();
    run.polls = 0;

    const std::string path = Path();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    if (!buffered)
        std::setvbuf(file, nullptr, _IONBF, 0);

    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = kLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    result = doc.WriteSizingReport(file, 150.0);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    std::fclose(file);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(run.lines, kDiskFull);
    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    std::string bytes(whole.size(), '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    std::remove(path.c_str());
    EXPECT_EQ(bytes.size(), kLimit);
    EXPECT_EQ(bytes, whole.substr(0, bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Report, FileSizeLimit, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "Buffered" : "Unbuffered");
                         });

// An abort asked for while a section runs: the poll given is the one that asks. In the
// sample the sizing report polls once per characteristic point (2), once per pipe (3), once
// per node number tried (3) and, in the bill, once per diameter and pipe (4 x 4).
struct AbortCase {
    Kind kind;
    int poll;
    const char* name;
};

void PrintTo(const AbortCase& c, std::ostream* os) {
    *os << c.name;
}

class AbortDuringReport : public ReportFixture, public ::testing::TestWithParam<AbortCase> {};

TEST_P(AbortDuringReport, ReportEndsWithTheAbortLine) {
    run.abortAfter = GetParam().poll - 1;
    int result = -1;
    WriteToFile([&](std::FILE* f) { return WriteReport(doc, GetParam().kind, f); }, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(run.lines, kAborted);
    EXPECT_EQ(run.polls, GetParam().poll); // nothing polled after the abort
}

INSTANTIATE_TEST_SUITE_P(
    Report, AbortDuringReport,
    ::testing::Values(AbortCase{Kind::Characteristic, 2, "CharacteristicSecondPoint"},
                      AbortCase{Kind::Sizing, 1, "SizingCharacteristicFirstPoint"},
                      AbortCase{Kind::Sizing, 4, "SizingPipeTable"},
                      AbortCase{Kind::Sizing, 7, "SizingNodeTable"},
                      AbortCase{Kind::Sizing, 24, "SizingBillOfQuantities"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReportPolls, SampleSizingReportPollsAsCounted) {
    CQxDoc doc;
    FillSampleNetwork(doc);
    doc.m_characteristic = {{140.0, 6000.0, 0}, {141.0, 5800.0, 0}};
    RecordingRun run;
    doc.m_pProcessDlg = &run;
    int result = -1;
    WriteToFile([&](std::FILE* f) { return doc.WriteSizingReport(f, 150.0); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(run.polls, 2 + 3 + 3 + 16);
}

} // namespace
} // namespace qx::test
