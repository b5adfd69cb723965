// The report of one study in Greek and in English: the same lines, and on every line the same
// numbers in the same columns, the headings and labels in the language of the run. The studies
// are the shipped examples, sized at their least tank elevation after their characteristic,
// with and without economic data, and with a catalogue sold in pressure classes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "study/commands.h"
#include "tests/report/report_fixture.h"
#include "tests/study/study_fixture.h"
#include "text/codepage.h"
#include "text/language.h"
#include "tools/class_catalogue.h"

namespace qx::test {
namespace {

struct Case {
    const char* name;
    const char* study; // in examples/
    bool economic;     // the economic data taken into account
    bool classes;      // the catalogue sold in three pressure classes
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A whole number, a decimal one ("50." too), with thousands' commas or an exponent.
const std::regex kNumber(R"(-?[0-9][0-9,]*\.?[0-9]*(e[-+][0-9]+)?)");

// The numbers of a line, each with the column it begins at.
using Numbers = std::vector<std::pair<size_t, std::string>>;

Numbers NumbersOf(const std::string& line) {
    Numbers numbers;
    for (size_t at = line.find_first_not_of(' '); at != std::string::npos;) {
        const size_t end = line.find(' ', at);
        const std::string token = line.substr(at, end == std::string::npos ? end : end - at);
        if (std::regex_match(token, kNumber))
            numbers.emplace_back(at, token);
        at = line.find_first_not_of(' ', end);
    }
    return numbers;
}

std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end = report.find("\r\n"); end != std::string::npos;
         end = report.find("\r\n", from)) {
        lines.push_back(report.substr(from, end - from));
        from = end + 2;
    }
    lines.push_back(report.substr(from));
    return lines;
}

bool HasGreekLetter(const std::string& cp1253) {
    for (const unsigned char c : cp1253) {
        const char32_t point = Cp1253ToCodePoint(c);
        if (point >= 0x0370 && point <= 0x03FF)
            return true;
    }
    return false;
}

class ReportLanguages : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        const Case& c = GetParam();
        const std::string path = folder / c.study;
        std::filesystem::copy_file(std::string(QX_EXAMPLES) + "/" + c.study, path);
        ASSERT_TRUE(s.Open(path));
        ASSERT_TRUE(s.doc.m_bDataOK);
        z = std::ceil(s.doc.MinimumTankElevation() * 1000) / 1000;
        if (c.classes) {
            s.doc.m_diameters =
                tools::PressureClasses(s.doc.m_diameters, tools::ThreeClassRatings(s.doc, z, 5));
            s.doc.m_bDataOK = s.doc.RunNetworkCheck();
            ASSERT_TRUE(s.doc.m_bDataOK);
            z = std::ceil(s.doc.MinimumTankElevation() * 1000) / 1000;
        }
        s.doc.m_bEconomic = c.economic;
        s.doc.OnCommand(cmd::ID_CHARACTERISTIC);
        ASSERT_FALSE(s.doc.m_characteristic.empty());
        s.ui.tankAnswer = 1;
        s.ui.chosenElevation = z;
        s.doc.OnCommand(cmd::ID_SIZING);
        ASSERT_TRUE(s.doc.CurrentDesign());
    }
    void TearDown() override { SetLanguage(Language::Untold); }

    std::string ReportIn(Language language) {
        SetLanguage(language);
        int result = -1;
        const std::string bytes =
            WriteToFile([&](std::FILE* f) { return s.doc.WriteSizingReport(f, z); }, &result);
        EXPECT_EQ(result, 1);
        return bytes;
    }

    TempFolder folder;
    TestStudy s;
    double z = 0;
};

TEST_P(ReportLanguages, SameNumbersInTheSameColumns) {
    const std::string greek = ReportIn(Language::Greek), english = ReportIn(Language::English);
    EXPECT_EQ(ReportIn(Language::Untold), greek) << "the report as it has always read";
    const std::vector<std::string> g = Lines(greek), e = Lines(english);
    ASSERT_EQ(e.size(), g.size());
    size_t numbers = 0;
    for (size_t i = 0; i < g.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + "\n" + Utf8(g[i]) + "\n" + e[i]);
        const Numbers inGreek = NumbersOf(g[i]);
        EXPECT_EQ(NumbersOf(e[i]), inGreek);
        numbers += inGreek.size();
    }
    EXPECT_GT(numbers, 100u); // enough to mean something: every table of the report was there
    const std::string& description = s.doc.m_strDescription;
    std::string own = english;
    if (!description.empty())
        own.erase(own.find(description), description.size()); // the user's text
    EXPECT_FALSE(HasGreekLetter(own)) << Utf8(english);
}

TEST_P(ReportLanguages, EveryTableOfTheReportIsThere) {
    const std::string english = ReportIn(Language::English);
    std::vector<const char*> headings = {"PIPE CATALOGUE AND PRICES", "NETWORK CHARACTERISTIC",
                                         "OPTIMAL SIZING OF THE NETWORK", "BILL OF QUANTITIES"};
    if (GetParam().economic)
        headings.push_back("ECONOMIC DATA");
    if (GetParam().classes)
        headings.push_back("Nominal(mm)  Class");
    for (const char* heading : headings)
        EXPECT_NE(english.find(heading), std::string::npos) << heading << "\n" << english;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ReportLanguages,
    ::testing::Values(Case{"SmallCumulative", "small-cumulative.qx", false, false},
                      Case{"SmallProbabilisticEconomic", "small-probabilistic.qx", true, false},
                      Case{"Network100Economic", "network-100.qx", true, false},
                      Case{"SmallCumulativeClasses", "small-cumulative.qx", true, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
} // namespace qx::test
