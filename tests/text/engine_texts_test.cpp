// The English of the engines', the report's and the drawings' texts: every entry has it, in
// the code page and with no Greek letter; it takes the same values in the same order as the
// Greek (the same printf conversions); a text with no Greek in it is the same in both; and the
// report's lines keep their columns: each conversion of a line begins at the Greek's column,
// and a line of headings is as long as the Greek's, so that every number stands under its
// heading in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "drawing/texts.h"
#include "engine/check/texts.h"
#include "engine/sizing/texts.h"
#include "report/texts.h"
#include "study/strings.h"
#include "text/codepage.h"
#include "text/errors.h"
#include "text/language.h"

namespace {

using qx::StringEntry;

struct Part {
    const char* name;
    std::span<const StringEntry> entries;
};

const Part kParts[] = {
    {"check", qx::kCheckTexts},
    {"sizing", qx::kSizingTexts},
    {"report", qx::kReportTexts},
    {"drawing", qx::kDrawingTexts},
};

// The lines written into the result text beside the report's own: the operation's table.
const int kOperationReportLines[] = {qx::IDS_OPERATION_TITLE, qx::IDS_OPERATION_SUMMARY,
                                     qx::IDS_OPERATION_HEADING, qx::IDS_OPERATION_UNITS};

// The lines of column headings, right-aligned over their numbers.
const int kHeadings[] = {qx::IDS_REPORT_CATALOGUE_HEADINGS,
                         qx::IDS_REPORT_CATALOGUE_HEADINGS_HW,
                         qx::IDS_REPORT_CATALOGUE_CLASS_HEADINGS,
                         qx::IDS_REPORT_CHARACTERISTIC_HEADINGS_PW,
                         qx::IDS_REPORT_CHARACTERISTIC_HEADINGS,
                         qx::IDS_REPORT_PIPE_HEADINGS,
                         qx::IDS_REPORT_PIPE_HEADINGS_CLASSES,
                         qx::IDS_REPORT_NODE_HEADINGS,
                         qx::IDS_REPORT_BILL_HEADINGS,
                         qx::IDS_REPORT_BILL_HEADINGS_CLASSES,
                         qx::IDS_OPERATION_HEADING};

bool Listed(std::span<const int> ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A printf conversion.
const char kConversionPattern[] = R"(%[-+ #0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diouxXeEfgGcs])";
// A conversion, or "%%" (which prints one '%').
const std::regex kConversion(std::string("%%|") + kConversionPattern);

std::vector<std::string> Conversions(const std::string& text) {
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), kConversion);
         m != std::sregex_iterator(); ++m)
        if (m->str() != "%%")
            found.push_back(m->str());
    return found;
}

// A line as printed: "%%" one column, each conversion one column marked '\x01'.
std::string Printed(const std::string& line) {
    return std::regex_replace(std::regex_replace(line, std::regex("%%"), "%"),
                              std::regex(kConversionPattern), "\x01");
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}

// The columns of the conversions of a code-page line.
std::vector<size_t> ConversionColumns(const std::string& line) {
    std::vector<size_t> columns;
    const std::string printed = Printed(line);
    for (size_t at = printed.find('\x01'); at != std::string::npos;
         at = printed.find('\x01', at + 1))
        columns.push_back(at);
    return columns;
}

bool HasGreekLetter(const std::string& cp1253) {
    for (const unsigned char c : cp1253) {
        const char32_t point = qx::Cp1253ToCodePoint(c);
        if (point >= 0x0370 && point <= 0x03FF)
            return true;
    }
    return false;
}

bool IsReportLine(const Part& part, int id) {
    return std::string(part.name) == "report" || Listed(kOperationReportLines, id);
}

TEST(EngineTexts, EveryEntryHasItsEnglishInTheCodePageWithNoGreekLetter) {
    for (const Part& part : kParts) {
        for (const StringEntry& e : part.entries) {
            SCOPED_TRACE(std::string(part.name) + " " + std::to_string(e.id) + ": " + e.utf8);
            ASSERT_TRUE(e.english && *e.english);
            const std::string english = qx::Utf8ToCp1253(e.english);
            EXPECT_EQ(qx::Cp1253ToUtf8(english), e.english) << "not in the code page";
            EXPECT_FALSE(HasGreekLetter(english)) << e.english;
        }
    }
}

TEST(EngineTexts, TheEnglishTakesTheSameValuesInTheSameOrder) {
    for (const Part& part : kParts)
        for (const StringEntry& e : part.entries) {
            SCOPED_TRACE(std::string(part.name) + " " + std::to_string(e.id) + ": " + e.utf8);
            ASSERT_TRUE(e.english);
            EXPECT_EQ(Conversions(e.english), Conversions(e.utf8)) << e.english;
            // Texts of no language (formats of numbers, units) read the same in both.
            if (!HasGreekLetter(qx::Utf8ToCp1253(e.utf8))) {
                EXPECT_STREQ(e.english, e.utf8);
            }
        }
}

TEST(EngineTexts, TheReportsLinesKeepTheirColumns) {
    size_t lines = 0;
    for (const Part& part : kParts)
        for (const StringEntry& e : part.entries) {
            if (!IsReportLine(part, e.id))
                continue;
            SCOPED_TRACE(std::string(part.name) + " " + std::to_string(e.id) + ": " + e.utf8);
            ASSERT_TRUE(e.english);
            const std::vector<std::string> greek = LinesOf(qx::Utf8ToCp1253(e.utf8)),
                                           english = LinesOf(qx::Utf8ToCp1253(e.english));
            ASSERT_EQ(english.size(), greek.size()) << e.english;
            const bool headings = Listed(kHeadings, e.id);
            for (size_t i = 0; i < greek.size(); ++i) {
                EXPECT_EQ(ConversionColumns(english[i]), ConversionColumns(greek[i]))
                    << "line " << i << ": " << e.english;
                if (headings) {
                    EXPECT_EQ(Printed(english[i]).size(), Printed(greek[i]).size())
                        << "line " << i << ": " << e.english;
                }
                ++lines;
            }
        }
    EXPECT_GT(lines, 80u);
}

// The table hands out each text in the language of the run, the Greek where none was told.
TEST(EngineTexts, TheProgramsTableGivesTheTextOfTheLanguage) {
    for (const Part& part : kParts)
        for (const StringEntry& e : part.entries) {
            SCOPED_TRACE(std::string(part.name) + " " + std::to_string(e.id));
            ASSERT_TRUE(e.english);
            for (const qx::Language language :
                 {qx::Language::English, qx::Language::Greek, qx::Language::Untold}) {
                qx::SetLanguage(language);
                EXPECT_EQ(qx::Text(e.id),
                          qx::Utf8ToCp1253(language == qx::Language::English ? e.english : e.utf8));
            }
        }
    qx::SetLanguage(qx::Language::Untold);
}

// The errors the engines report have their English among these texts.
TEST(EngineTexts, TheEnginesErrorsHaveTheirEnglish) {
    size_t found = 0;
    for (const qx::ErrorRecord& error : qx::kErrors)
        for (const Part& part : kParts)
            for (const StringEntry& e : part.entries)
                if (error.table == qx::ErrorTextTable::Program && e.id == error.textId) {
                    EXPECT_TRUE(e.english && *e.english) << error.code;
                    ++found;
                }
    // 301, 302, 501, 502, 503, 601, 701 and 702.
    EXPECT_EQ(found, 8u);
}

} // namespace
