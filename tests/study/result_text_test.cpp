// The result text kept beside a study: Open shows it, and it goes only when the results were
// really emptied (a change of the data that was saved, a failed run); a study closed
// without its changes saved leaves the text as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "support/support.h"
#include "tests/common/cp.h"
#include "tests/study/study_fixture.h"

namespace qx::test {
namespace {

class ResultTextTest : public ::testing::Test {
protected:
    // A sized study saved with its result text beside it.
    void SetUp() override {
        path = folder / "net.qx";
        text = folder / "net.TXT";
        std::filesystem::copy_file(QX_EXAMPLES "/small-cumulative.qx", path);
        TestStudy first;
        ASSERT_TRUE(first.Open(path));
        ASSERT_TRUE(first.doc.m_bDataOK);
        // The elevation to the millimetre, as the tank-elevation dialog gives it.
        first.ui.tankAnswer = 1;
        first.ui.chosenElevation = std::ceil(first.doc.MinimumTankElevation() * 1000) / 1000;
        first.doc.OnCommand(cmd::ID_SIZING);
        ASSERT_TRUE(first.doc.CurrentDesign());
        designed = *first.doc.CurrentDesign();
        ASSERT_TRUE(first.doc.OnSaveDocument(path));
        report = ReadBytes(text);
        ASSERT_GT(report.size(), 1000u);
        first.doc.DeleteContents(); // closes it under its name
        ASSERT_TRUE(ReadBytes(text) == report) << "not the saved report";
    }

    TempFolder folder;
    std::string path;
    std::string text;
    std::string report;
    sizing::Design designed; // the design the report reports
};

TEST_F(ResultTextTest, OpenShowsTheTextKeptBesideTheStudy) {
    TestStudy s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.doc.m_bDataOK) << "the check after the load passed";
    EXPECT_TRUE(ReadBytes(s.doc.m_strResultsFile) == report) << "not the saved report";
    ASSERT_FALSE(s.text.shown.empty());
    EXPECT_EQ(s.text.shown.back(), s.doc.m_strResultsFile);
    CCmdUI print;
    print.m_nID = cmd::ID_FILE_PRINT;
    s.doc.OnUpdateCommand(print);
    EXPECT_TRUE(print.m_bEnabled);
}

TEST_F(ResultTextTest, TheTextBesideTheStudyGoesOnlyWhenTheResultsWereEmptied) {
    struct Case {
        const char* name;
        std::function<void(TestStudy&, const std::string&)> act;
        bool kept; // the text beside the study afterwards: the old report, or none
    };
    const Case cases[] = {
        {"opened and closed", [](TestStudy&, const std::string&) {}, true},
        {"the check run again",
         [](TestStudy& s, const std::string&) { s.doc.OnCommand(cmd::ID_CHECK_NETWORK); }, true},
        {"the check aborted",
         [](TestStudy& s, const std::string&) {
             s.ui.abortAfter = 0;
             s.doc.OnCommand(cmd::ID_CHECK_NETWORK);
         },
         true},
        {"the sizing cancelled at its elevation",
         [](TestStudy& s, const std::string&) {
             s.ui.tankAnswer = 0;
             s.doc.OnCommand(cmd::ID_SIZING);
         },
         true},
        {"saved unchanged",
         [](TestStudy& s, const std::string& p) { ASSERT_TRUE(s.doc.OnSaveDocument(p)); }, true},
        {"a change closed unsaved",
         [](TestStudy& s, const std::string&) { s.doc.OnNodesChanged(); }, true},
        {"a change saved",
         [](TestStudy& s, const std::string& p) {
             s.doc.OnNodesChanged();
             ASSERT_TRUE(s.doc.OnSaveDocument(p));
         },
         false},
        {"an aborted sizing",
         [](TestStudy& s, const std::string&) {
             s.ui.tankAnswer = 1;
             s.ui.abortAfter = 0;
             s.doc.OnCommand(cmd::ID_SIZING);
         },
         false},
        {"an aborted characteristic",
         [](TestStudy& s, const std::string&) {
             s.ui.abortAfter = 0;
             s.doc.OnCommand(cmd::ID_CHARACTERISTIC);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            TestStudy s;
            ASSERT_TRUE(s.Open(path));
            c.act(s, path);
            s.doc.DeleteContents(); // Close
        }
        if (c.kept)
            EXPECT_TRUE(ReadBytes(text) == report) << "not the saved report";
        else
            EXPECT_FALSE(std::filesystem::exists(text));
        WriteBytes(text, report);
    }
}

// A reopened study has the design its text reports, made again the first time it is asked
// for at the elevation the text gives, without a line, an error or a question, and with the
// text left as it was.
TEST_F(ResultTextTest, TheDesignTheTextReportsIsMadeAgainWhenAskedFor) {
    TestStudy s;
    ASSERT_TRUE(s.Open(path));
    ASSERT_TRUE(s.doc.m_bDataOK);
    EXPECT_FALSE(s.doc.CurrentDesign()) << "made before it was asked for";
    const size_t runs = s.ui.runs.size();
    const size_t shown = s.text.shown.size();
    const std::vector<std::string> errors = s.errors.lines;
    const sizing::Design* d = s.doc.SizedDesign();
    ASSERT_TRUE(d);
    EXPECT_EQ(d, s.doc.CurrentDesign());
    EXPECT_NEAR(d->elevation, designed.elevation, 1e-9);
    EXPECT_EQ(Commas(d->cost), Commas(designed.cost));
    EXPECT_EQ(d->changeCount, s.doc.ChangeCount());
    ASSERT_EQ(d->pipes.size(), designed.pipes.size());
    for (size_t l = 0; l < d->pipes.size(); ++l) {
        ASSERT_EQ(d->pipes[l].segments.size(), designed.pipes[l].segments.size()) << l;
        for (size_t k = 0; k < d->pipes[l].segments.size(); ++k) {
            EXPECT_EQ(d->pipes[l].segments[k].catalogueRow,
                      designed.pipes[l].segments[k].catalogueRow);
            EXPECT_NEAR(d->pipes[l].segments[k].length, designed.pipes[l].segments[k].length, 1e-6);
        }
    }
    EXPECT_EQ(s.ui.runs.size(), runs);
    EXPECT_EQ(s.text.shown.size(), shown);
    EXPECT_EQ(s.errors.lines, errors);
    EXPECT_TRUE(ReadBytes(s.doc.m_strResultsFile) == report) << "the results file was rewritten";
    EXPECT_FALSE(s.doc.IsModified());
    // Once made, it is the current design; a change of the data takes it away for good.
    EXPECT_EQ(s.doc.SizedDesign(), d);
    s.doc.OnNodesChanged();
    EXPECT_FALSE(s.doc.SizedDesign());
}

// No design is made again where the text reports none, or reports another.
TEST_F(ResultTextTest, NoDesignWhereTheTextReportsNoneOrAnother) {
    const std::string total = Cp("Συνολικό κόστος ");
    const size_t at = report.find(total);
    ASSERT_NE(at, std::string::npos);
    const size_t cut = at + total.size();
    const std::string otherCost = report.substr(0, cut) + "1" + report.substr(cut);
    const std::string texts[] = {otherCost, Cp("ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ\r\n")};
    for (const std::string& kept : texts) {
        WriteBytes(text, kept);
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        ASSERT_TRUE(s.doc.m_bDataOK);
        EXPECT_FALSE(s.doc.SizedDesign());
        EXPECT_TRUE(ReadBytes(s.doc.m_strResultsFile) == kept);
    }
}

TEST_F(ResultTextTest, ANewRunReplacesTheTextAtClose) {
    {
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        s.doc.OnCommand(cmd::ID_CHARACTERISTIC);
        ASSERT_TRUE(s.ui.runs.back().result);
        s.doc.DeleteContents();
    }
    const std::string characteristic = ReadBytes(text);
    EXPECT_FALSE(characteristic == report);
    EXPECT_GT(characteristic.size(), 500u);
}

TEST_F(ResultTextTest, SaveAsTakesTheTextAlongAndLeavesTheOriginal) {
    TestStudy s;
    ASSERT_TRUE(s.Open(path));
    ASSERT_TRUE(s.doc.OnSaveDocument(folder / "copy.qx"));
    EXPECT_TRUE(ReadBytes(folder / "copy.TXT") == report) << "not the saved report";
    s.doc.DeleteContents();
    EXPECT_TRUE(ReadBytes(text) == report) << "not the saved report";
    EXPECT_TRUE(ReadBytes(folder / "copy.TXT") == report) << "not the saved report";
}

TEST_F(ResultTextTest, AnUnreadableTextIsNeitherShownNorRemoved) {
    std::filesystem::permissions(text, std::filesystem::perms::none);
    if (std::ifstream(text).good())
        GTEST_SKIP() << "running with rights that read any file";
    {
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(CQxDoc::QueryFileLength(s.doc.m_strResultsFile), 0);
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        s.doc.DeleteContents();
    }
    EXPECT_TRUE(std::filesystem::exists(text));
    std::filesystem::permissions(text, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    EXPECT_TRUE(ReadBytes(text) == report) << "not the saved report";
}

} // namespace
} // namespace qx::test
