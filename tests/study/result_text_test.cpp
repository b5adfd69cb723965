// The result text kept beside a study: Open shows it, and it goes only when the results were
// really emptied (a change of the data that was saved, a failed run); a study closed
// without its changes saved leaves the text as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
        first.ui.tankAnswer = 1;
        first.doc.OnCommand(cmd::ID_SIZING);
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
