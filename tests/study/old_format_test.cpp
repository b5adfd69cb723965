/*
 * Checks that a study in the old layout is converted when opened. MakeOld builds the old bytes
 * together with the table buffers they should turn into, and ExpectedCurrent places those buffers
 * in the current layout for comparison with the rewritten file. The remaining tests cover
 * recognising the old signature, converting a file that was cut short, and forming the names of
 * the backup and the result text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/support.h"
#include "tests/study/study_fixture.h"

namespace {

using namespace qx;
using namespace qx::test;

std::string Le16(int16_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 2);
}
std::string Le32(int32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string Le64(double v) {
    return std::string(reinterpret_cast<const char*>(&v), 8);
}

std::string Field(const std::string& text, size_t width) {
    // Pads with zero bytes, or cuts longer text, so the result has exactly the given width.
    std::string f = text;
    f.resize(width, '\0');
    return f;
}

// A table row from its cells, as the buffers lay it out.
std::string Row(const std::vector<int>& widths, const std::vector<std::string>& cells) {
    std::string row;
    // Cells left off the end of the list become blank, so a row has its full width however few are
    // given.
    for (size_t c = 0; c < widths.size(); ++c)
        row += Field(c < cells.size() ? cells[c] : "", static_cast<size_t>(widths[c]));
    return row;
}

// An old table is a run of records, each a 16-bit row number and the row itself; the number -1
// ends the table.
std::string Record(int16_t index, const std::string& row) {
    return Le16(index) + row;
}

const std::vector<int> kTubes = {9, 9, 9, 9, 9}, kElems = {4, 4, 10}, kElems1 = {4, 4, 10, 10},
                       kNodes = {10, 10, 10, 1}, kNodes1 = {10, 10, 1};

struct OldStudy {
    std::string bytes;
    std::string expectedTubes, expectedPipes, expectedNodes;
};

// An old-layout study, written from the old layout's table, and what the buffers must hold
// after the conversion.
OldStudy MakeOld(int16_t flowMode) {
    OldStudy s;
    // The old header is a 14-byte signature, an 80-byte description and a 16-bit flow mode.
    // Numbers follow as text in 10-byte fields, and " 12.5" checks that a leading space is
    // accepted.
    s.bytes = "#Qx Data File#" + Field("Old study", 80) + Le16(flowMode);
    s.bytes += Field("0.0101", 10) + Field(" 12.5", 10) + Field("3", 10);
    const char* economic[14] = {"40",     "1.2",  "2.2", "2.4", "11", "12",   "2044500",
                                "3407.5", "1.05", "0.8", "0.7", "25", "9000", "500"};
    for (const char* e : economic)
        s.bytes += Field(e, 10);

    const std::string tube0 = Row(kTubes, {"100", "1200", "0.3", "2", "0.007"});
    const std::string tube3 = Row(kTubes, {"200", "681.5", "0.3", "2", "0.007"});
    // Row 25 lies past the 20 rows of the table, so its record must be dropped. The record
    // numbered -1 carries a filled row, which must not be stored either.
    s.bytes += Record(0, tube0) + Record(3, tube3) + Record(25, tube0) + Record(-1, tube0);
    s.expectedTubes = std::string(900, '\0');
    // Costs come out as the old ones divided by 340.75 and rounded to two decimals: 1200 gives
    // 3.52 and 681.5 gives 2.00.
    s.expectedTubes.replace(0, 45, Row(kTubes, {"100", "3.52", "0.3", "2", "0.007"}));
    s.expectedTubes.replace(3 * 45, 45, Row(kTubes, {"200", "2.00", "0.3", "2", "0.007"}));

    const bool prob = flowMode != 0;
    const std::string pipe =
        prob ? Row(kElems1, {"1", "2", "100", "12"}) : Row(kElems, {"1", "2", "100"});
    // The pipe is numbered 1, so it belongs in the second row and the first stays blank:
    // conversion keeps row numbers and does not close gaps.
    s.bytes += Record(1, pipe) + Record(-1, std::string(pipe.size(), '\0'));
    s.expectedPipes = std::string(prob ? 42000 : 27000, '\0');
    s.expectedPipes.replace(pipe.size(), pipe.size(), pipe);

    const std::string node =
        prob ? Row(kNodes1, {"120", "100", "1"}) : Row(kNodes, {"5", "120", "100", "1"});
    s.bytes += Record(0, node) + Record(-1, std::string(node.size(), '\0'));
    s.expectedNodes = std::string(prob ? 31500 : 46500, '\0');
    s.expectedNodes.replace(0, node.size(), node);
    return s;
}

// The converted study in the current layout.
std::string ExpectedCurrent(const OldStudy& old, int32_t flowMode) {
    std::string f = "$ZoltaQxDataFile$" + old.expectedTubes;
    // The single byte 9 is the length of "Old study", without the padding of the old field. The
    // flow mode widens from 16 to 32 bits.
    f += std::string(1, 9) + "Old study" + Le32(flowMode) + old.expectedPipes + old.expectedNodes;
    f += Le32(0);
    // Entries 6, 7 and 11 are converted like the costs: 2044500 becomes 6000, 3407.5 becomes 10
    // and 25 becomes 0.07. The others keep their values.
    const double economic[14] = {40,    1.2,  2.2, 2.4, 11,   12,   6000.00,
                                 10.00, 1.05, 0.8, 0.7, 0.07, 9000, 500};
    for (double e : economic)
        f += Le64(e);
    f += Le64(0.0101) + Le64(12.5) + Le64(3);
    return f;
}

TEST(OldStudyFile, ConvertsInPlaceKeepingABackup) {
    for (int16_t mode : {int16_t{0}, int16_t{1}}) {
        ResetAllTables();
        TempFolder dir;
        const std::string path = dir / "study.qx";
        const OldStudy old = MakeOld(mode);
        WriteBytes(path, old.bytes);
        TestStudy s;
        ASSERT_TRUE(s.Open(path)) << "mode " << mode;
        // The backup must equal the original byte for byte, since the study's own path now holds
        // the converted file.
        EXPECT_TRUE(ReadBytes(dir / "study.BAK") == old.bytes);
        EXPECT_TRUE(ReadBytes(path) == ExpectedCurrent(old, mode)) << "mode " << mode;
        ASSERT_EQ(s.ui.messages.size(), 1u);
        EXPECT_EQ(s.ui.messages[0], "Το αρχείο μετατράπηκε στην νέα version\nΤο αρχικό αρχείο "
                                    "φυλάχτηκε σαν\n" +
                                        dir / "study.BAK");
        EXPECT_EQ(s.doc.m_strDescription, "Old study");
        EXPECT_EQ(s.doc.m_economic[6], 6000.0);
        EXPECT_EQ(s.doc.m_economic[11], 0.07);
        EXPECT_EQ(s.doc.GetPathName(), path);
    }
}

TEST(OldStudyFile, RecognisedOnlyByItsSignature) {
    TempFolder dir;
    WriteBytes(dir / "short.qx", "#Qx Data");
    WriteBytes(dir / "other.qx", "#Qx Data Filx" + std::string(100, ' '));
    EXPECT_FALSE(CQxDoc8::IsOldStudyFile(dir / "short.qx"));
    EXPECT_FALSE(CQxDoc8::IsOldStudyFile(dir / "other.qx"));
    EXPECT_FALSE(CQxDoc8::IsOldStudyFile(dir / "missing.qx"));
    WriteBytes(dir / "old.qx", "#Qx Data File#");
    EXPECT_TRUE(CQxDoc8::IsOldStudyFile(dir / "old.qx"));
    // A file that is not recognised is left without a backup, so the check comes before anything
    // is written.
    CQxDoc doc;
    EXPECT_FALSE(doc.ConvertOldStudyFile(dir / "short.qx"));
    EXPECT_FALSE(std::filesystem::exists(dir / "short.BAK"));
}

TEST(OldStudyFile, TruncatedOldFileConvertsWhatItHolds) {
    ResetAllTables();
    TempFolder dir;
    const OldStudy old = MakeOld(0);
    // Cut inside the pipe records: the catalogue is converted, the rest stays empty.
    const std::string path = dir / "cut.qx";
    // 170 bytes are the 17 number fields and 4 * 47 the tubes records, end record included. The 5
    // further bytes stop the file inside the first pipe record.
    WriteBytes(path, old.bytes.substr(0, old.bytes.find("#Qx") + 14 + 80 + 2 + 170 + 4 * 47 + 5));
    TestStudy s;
    EXPECT_TRUE(s.Open(path));
    EXPECT_TRUE(std::filesystem::exists(dir / "cut.BAK"));
    // The cost cell starts at byte 9 of the first row, after the 9-byte diameter.
    EXPECT_EQ(std::string(InqDataTubes(nullptr) + 9, 4), "3.52");
}

TEST(StudyPaths, BackupAndResultTextBesideTheStudy) {
    struct Case {
        std::string study, backup, text;
    };
    const Case cases[] = {
        {"/s/study.qx", "/s/study.BAK", "/s/study.TXT"},
        {"/s/net1", "/s/net1.BAK", "/s/net1.TXT"},
        {"/s/a.b.qx", "/s/a.b.BAK", "/s/a.b.TXT"},
        // A dot in a folder name is not the study's extension.
        {"/s/data.old/study", "/s/data.old/study.BAK", "/s/data.old/study.TXT"},
        {"/home/u/.studies/net", "/home/u/.studies/net.BAK", "/home/u/.studies/net.TXT"},
        {"net.", "net.BAK", "net.TXT"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CQxDoc8::OldBackupPath(c.study), c.backup);
        std::string text;
        EXPECT_TRUE(CQxDoc7::ResultsTextPath(c.study, text));
        EXPECT_EQ(text, c.text);
    }
    // An empty study path yields no name, and the caller's string must stay as it was.
    std::string text = "unchanged";
    EXPECT_FALSE(CQxDoc7::ResultsTextPath("", text));
    EXPECT_EQ(text, "unchanged");
}

} // namespace
