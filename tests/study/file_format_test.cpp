/*
 * Checks the study file byte by byte. A test either saves a TestStudy and compares the result with
 * a file built independently by FileContent and Assemble, or writes such bytes to disk and opens
 * them. The table contents live in buffers shared by the whole process and reached through the Inq
 * functions, so the round-trip tests reset them before reading back, which proves that the data
 * came from the file. Later tests cover the extended layout, whose own signature announces tagged
 * blocks after the general data, and files that are damaged, cut short or impossible to save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include "support/support.h"
#include "tests/study/study_fixture.h"

namespace {

using namespace qx;
using namespace qx::test;

// Copies the value in the machine's own byte order, which gives the file's order on a
// little-endian machine: 300 becomes 2C 01 00 00.
std::string Le32(int32_t v) {
    return std::string(reinterpret_cast<const char*>(&v), 4);
}
std::string Le64(double v) {
    return std::string(reinterpret_cast<const char*>(&v), 8);
}

// The defaults describe an untouched study. Empty pipes or nodes stand for a zeroed table, which
// Assemble sizes by the flow mode, so a test fills in only the blocks it cares about.
struct FileContent {
    std::string tubes = std::string(900, '\0');
    std::string description;
    int32_t flowMode = 0;
    std::string pipes;
    std::string nodes;
    int32_t economicFlag = 0;
    // Fourteen doubles, 112 bytes in the file. The first test compares a newly made study with
    // these values as they stand, so they must match the program's own defaults.
    std::vector<double> economic = {50.0, 1.1, 2.1, 2.3, 10.0, 10.0,   6000.0,
                                    10.0, 1.0, 0.9, 0.8, 0.07, 8000.0, 800.0};
    double viscosity = 0.0131, lossIncrease = 10.0, minPipeLength = 2.0;
    // The extended layout: its signature and the tagged blocks after the general data.
    bool extended = false;
    // Assemble appends this whatever the extended flag says, so a test that changes the layout has
    // to set or clear both.
    std::string taggedBlocks;
};

// The study file laid out block by block from the format's table.
std::string Assemble(const FileContent& c) {
    // Both signatures are 17 bytes long, so the later blocks start at the same offsets in either
    // layout.
    std::string f = c.extended ? "$ZoltaQxDataExt1$" : "$ZoltaQxDataFile$";
    f += c.tubes;
    // One length byte covers descriptions of up to 254 bytes; 0xFF introduces the longer forms,
    // which the tests splice in by hand.
    f += static_cast<char>(c.description.size()) + c.description;
    f += Le32(c.flowMode);
    // There are 1500 rows in either mode, of 18 bytes without and 28 bytes with the probabilistic
    // column. The node rows below are 31 and 21 bytes.
    f += !c.pipes.empty() ? c.pipes : std::string(c.flowMode ? 42000 : 27000, '\0');
    f += !c.nodes.empty() ? c.nodes : std::string(c.flowMode ? 31500 : 46500, '\0');
    f += Le32(c.economicFlag);
    for (double v : c.economic)
        f += Le64(v);
    f += Le64(c.viscosity) + Le64(c.lossIncrease) + Le64(c.minPipeLength);
    return f + c.taggedBlocks;
}

// Copies a whole table buffer. The explicit size keeps the zero bytes between cells, and the copy
// outlives a later reset of the tables.
std::string Buffer(char* (*inquire)(int32_t*)) {
    int32_t size = 0;
    const char* data = inquire(&size);
    return std::string(data, static_cast<size_t>(size));
}

class StudyFile : public ::testing::Test {
protected:
    // The tables outlast each test's document, so without this a test would start with the rows
    // left by the one before.
    void SetUp() override { ResetAllTables(); }
    TempFolder dir;
};

// Saves an unedited study in each flow mode and expects full-size tables, even though their rows
// are blank.
TEST_F(StudyFile, NewStudiesSaveEveryBlockAtFullSize) {
    for (int32_t mode : {0, 1}) {
        TestStudy s;
        s.ui.answerFlowMode = mode;
        s.New();
        ASSERT_EQ(s.ui.basicQuestions, 1);
        const std::string path = dir / (mode ? "p.qx" : "c.qx");
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        const std::string bytes = ReadBytes(path);
        FileContent expected;
        expected.description = "abc";
        expected.flowMode = mode;
        // Both modes come to 74565 bytes, since 42000 + 31500 equals 27000 + 46500. The size alone
        // cannot tell the modes apart; the byte comparison that follows does.
        EXPECT_EQ(bytes.size(),
                  mode ? 17u + 900 + 1 + 3 + 4 + 42000 + 31500 + 4 + 112 + 24 : 74565u);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two binary strings of 74 KB
        // each.
        EXPECT_TRUE(bytes == Assemble(expected)) << "mode " << mode;
        EXPECT_FALSE(s.doc.IsModified());
        EXPECT_EQ(s.doc.GetPathName(), path);
    }
}

// Fills every block with values unlike the defaults, checks the saved bytes, then resets the
// tables and reads the file into a second document.
TEST_F(StudyFile, EveryBlockRoundTrips) {
    const std::string path = dir / "full.qx";
    FileContent written;
    {
        TestStudy s;
        s.ui.answerDescription = "Δίκτυο Α' (79)";
        s.ui.answerFlowMode = 1;
        s.New();
        TubesRow(0, {"100", "10.50", "0.3", "2", "0.007"});
        // Nine characters fill the nine-byte cell and leave no room for a terminating zero, and
        // row 19 ends the 900-byte table. A slip in cell width or row count would show here.
        TubesRow(19, {"123456789", "2", "0", "1", "0"}); // full cell, last row
        Elems1Row(0, {"1", "2", "100", "12.5"});
        Elems1Row(1499, {"2", "9999", "1000000000", "1"});
        Nodes1Row(0, {"120", "100", "1"});
        Nodes1Row(1499, {"-10000", "-10000", ""});
        s.doc.m_bEconomic = 1;
        // The values run from 1.5 to 21, each different, so two swapped entries would be noticed.
        // They are exact in binary, which allows plain equality after reading.
        for (size_t i = 0; i < 14; ++i)
            s.doc.m_economic[i] = 1.5 * static_cast<double>(i + 1);
        s.doc.m_dViscosity = 0.0101;
        s.doc.m_dLossIncrease = 12.5;
        s.doc.m_dMinPipeLength = 3;
        ASSERT_TRUE(s.doc.OnSaveDocument(path));

        written.tubes = Buffer(InqDataTubes);
        // The file and the document hold the description in code page 1253, one byte per Greek
        // letter, so the length byte counts those bytes and not the UTF-8 ones.
        written.description = Utf8ToCp1253("Δίκτυο Α' (79)");
        written.flowMode = 1;
        written.pipes = Buffer(InqDataElems1);
        written.nodes = Buffer(InqDataNodes1);
        written.economicFlag = 1;
        for (size_t i = 0; i < 14; ++i)
            written.economic[i] = 1.5 * static_cast<double>(i + 1);
        written.viscosity = 0.0101;
        written.lossIncrease = 12.5;
        written.minPipeLength = 3;
        EXPECT_TRUE(ReadBytes(path) == Assemble(written));
    }
    // Clears the shared buffers, because the rows typed above would otherwise satisfy the
    // comparisons even if opening read no tables.
    ResetAllTables();
    TestStudy s;
    // A value that opening must replace, so a description left unread cannot pass.
    s.doc.m_strDescription = "other";
    ASSERT_TRUE(s.Open(path));
    EXPECT_EQ(s.doc.m_strDescription, written.description);
    EXPECT_EQ(s.doc.m_nFlowMode, 1);
    EXPECT_TRUE(Buffer(InqDataTubes) == written.tubes);
    EXPECT_TRUE(Buffer(InqDataElems1) == written.pipes);
    EXPECT_TRUE(Buffer(InqDataNodes1) == written.nodes);
    EXPECT_EQ(s.doc.m_bEconomic, 1);
    EXPECT_EQ(std::vector<double>(s.doc.m_economic.begin(), s.doc.m_economic.end()),
              written.economic);
    EXPECT_EQ(s.doc.m_dViscosity, 0.0101);
    EXPECT_EQ(s.doc.m_dLossIncrease, 12.5);
    EXPECT_EQ(s.doc.m_dMinPipeLength, 3);
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_EQ(s.doc.GetTitle(), "full.qx");
}

TEST_F(StudyFile, SeventyNineCharacterDescriptionHasOneLengthByte) {
    TestStudy s;
    s.ui.answerDescription = std::string(79, 'x');
    s.New();
    const std::string path = dir / "d.qx";
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    const std::string bytes = ReadBytes(path);
    // The length byte follows the 17-byte signature and the 900-byte tubes table, hence offset
    // 917; the text begins at 918.
    EXPECT_EQ(static_cast<unsigned char>(bytes[917]), 0x4F);
    EXPECT_EQ(bytes.substr(918, 79), std::string(79, 'x'));
}

TEST_F(StudyFile, LongAndWideCountedStringsAreRead) {
    // A 300-character description (0xFF, 16-bit length) and a UTF-16 one (0xFF, 0xFFFE).
    FileContent c;
    std::string file = Assemble(c);
    const std::string longText(300, 'L');
    std::string longForm = file;
    // Replaces the zero length byte of the empty description. 0xFF says that a 16-bit length
    // follows, and 2C 01 is 0x012C, or 300.
    longForm.replace(917, 1, std::string("\xFF", 1) + std::string("\x2C\x01", 2) + longText);
    // After the FF FE FF mark come the length 2, counted in 16-bit units, and the units 0x0394 and
    // 0x0061. The literal is split because the letter a is a hex digit and would be taken into the
    // \x03 escape.
    const std::string wideText("\xFF\xFE\xFF\x02\x94\x03"
                               "a\x00",
                               8); // "Δa"
    std::string wideForm = file;
    wideForm.replace(917, 1, wideText);
    const std::pair<std::string, std::string> cases[] = {{longForm, longText},
                                                         {wideForm, Utf8ToCp1253("Δa")}};
    for (const auto& [bytes, description] : cases) {
        const std::string path = dir / "s.qx";
        WriteBytes(path, bytes);
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_EQ(s.doc.m_strDescription, description);
    }
}

TEST_F(StudyFile, AnyNonZeroFlowModeIsProbabilistic) {
    FileContent c;
    // Assemble picks the probabilistic table sizes for 7 as well, so a reader that tested for
    // exactly 1 would take the pipe block as 27000 bytes and misplace what follows.
    c.flowMode = 7;
    const std::string path = dir / "seven.qx";
    WriteBytes(path, Assemble(c));
    TestStudy s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.doc.IsProbabilistic());
}

TEST_F(StudyFile, WrongSignatureOrShortFileIsRefusedWithOneMessage) {
    const std::string good = Assemble(FileContent{});
    // In the first case the byte after the 13 replaced ones is 'i', where an old-layout study has
    // '#', so the file is not taken for one to convert. The last case gives its length explicitly,
    // as the string would otherwise end at the zero byte.
    const std::string cases[] = {
        "#Qx Data File" + good.substr(13),      // not the signature
        "$ZoltaQxDataFilE$" + good.substr(17),  // one letter off
        good.substr(0, 16),                     // shorter than the signature
        std::string("$ZoltaQx\0DataFile$", 17), // a zero byte inside it
    };
    for (const std::string& bytes : cases) {
        const std::string path = dir / "bad.qx";
        WriteBytes(path, bytes);
        TestStudy s;
        EXPECT_FALSE(s.Open(path));
        // Comparing the whole list also proves that the refusal is reported once.
        EXPECT_EQ(s.ui.messages, std::vector<std::string>{"Ασύμβατο αρχείο δεδομένων"});
        EXPECT_TRUE(s.ui.runs.empty()) << "no after-load step for a refused file";
    }
}

TEST_F(StudyFile, TruncatedFilesFailCleanlyAnywhere) {
    FileContent c;
    c.description = "abc";
    TubesRow(0, {"100", "10", "0.3", "2", "0.007"});
    c.tubes = Buffer(InqDataTubes);
    const std::string good = Assemble(c);
    // Every block boundary, one byte either side, and a few points inside blocks.
    std::vector<size_t> cuts = {17,    18,    100,   917,   918,   920,   921,
                                925,   20000, 27925, 50000, 74425, 74429, 74430,
                                74500, 74541, 74549, 74557, 74564};
    for (size_t cut : cuts) {
        const std::string path = dir / "cut.qx";
        WriteBytes(path, good.substr(0, cut));
        TestStudy s;
        EXPECT_FALSE(s.Open(path)) << "cut at " << cut;
        ASSERT_EQ(s.ui.messages.size(), 1u) << "cut at " << cut;
        EXPECT_NE(s.ui.messages[0].find("τέλος"), std::string::npos) << s.ui.messages[0];
        EXPECT_TRUE(s.doc.m_diameters.empty());
        // From the cut at 917 on, the file holds the complete tubes table, so zeros here mean that
        // a failed load does not leave behind the part it had read.
        EXPECT_EQ(Buffer(InqDataTubes), std::string(900, '\0')) << "the study is emptied";
    }
    // The whole file opens.
    const std::string path = dir / "whole.qx";
    WriteBytes(path, good);
    TestStudy s;
    EXPECT_TRUE(s.Open(path));
}

TEST_F(StudyFile, ImpossibleCountedStringLengthIsRefused) {
    std::string bytes = Assemble(FileContent{});
    // 0xFF, then 0xFFFF, then the 32-bit length 0x7FFFFFFF, in a file of about 74 KB. The load has
    // to end in one message and not in an attempt to hold that much text.
    bytes.replace(917, 1, std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7)); // 2 GiB text
    const std::string path = dir / "huge.qx";
    WriteBytes(path, bytes);
    TestStudy s;
    EXPECT_FALSE(s.Open(path));
    EXPECT_EQ(s.ui.messages.size(), 1u);
}

// Makes two saves fail partway, one to a new name and one over the existing study, and checks both
// the folder and the document's state afterwards.
TEST_F(StudyFile, FailedSaveKeepsThePreviousFile) {
    const std::string path = dir / "keep.qx";
    TestStudy s;
    s.New();
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    const std::string before = ReadBytes(path);
    s.doc.m_strDescription = "changed";
    s.doc.SetModifiedFlag();

    // The file system refuses files longer than 50000 bytes for the save.
    struct sigaction ignore {
    }, previous{};
    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error that the save can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Lowers the soft limit only; the hard limit stays, so the old value can be put back without
    // privileges. A study takes over 74000 bytes, so neither save fits in 50000.
    rlimit small = old;
    small.rlim_cur = 50000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool saved = s.doc.OnSaveDocument(dir / "other.qx");
    const bool savedOver = s.doc.OnSaveDocument(path);
    // Limit and signal handling are process-wide, so they are restored before any expectation,
    // which could otherwise return early or write output under the limit.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &previous, nullptr);

    EXPECT_FALSE(saved);
    EXPECT_FALSE(savedOver);
    EXPECT_TRUE(ReadBytes(path) == before) << "the old study is intact";
    EXPECT_FALSE(std::filesystem::exists(dir / "other.qx"));
    // A failed save must not count as one: the study still has unsaved changes and keeps its
    // earlier path, not that of other.qx.
    EXPECT_TRUE(s.doc.IsModified());
    EXPECT_EQ(s.doc.GetPathName(), path);
    EXPECT_EQ(s.ui.messages.size(), 2u);
    // Only the study and its result text are left in the folder: no half-written files.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        EXPECT_TRUE(entry.path().filename() == "keep.qx" || entry.path().filename() == "keep.TXT")
            << entry.path();
}

// The friction law's block and the end block, as the extended layout's table gives them.
std::string LawBlocks(int32_t law) {
    // Each block is a four-character tag, a 32-bit payload length and the payload. LAW carries one
    // 32-bit number, and END has length 0 and closes the list.
    return "LAW " + Le32(4) + Le32(law) + "END " + Le32(0);
}

// The classes' block as the extended layout's table gives it.
std::string ClassBlock(const std::vector<tagClass>& classes) {
    // The payload is a 32-bit count and four doubles per class: two classes give 4 + 64 = 68
    // bytes, plus 8 for the tag and length.
    std::string block = "CLS " + Le32(static_cast<int32_t>(4 + 32 * classes.size())) +
                        Le32(static_cast<int32_t>(classes.size()));
    for (const tagClass& c : classes)
        block += Le64(c.nominal) + Le64(c.rating) + Le64(c.diameter) + Le64(c.cost);
    return block;
}

// Nominal 110 mm in two classes, 160 mm without.
const std::vector<tagClass> kClasses = {{0.110, 60, 0.1036, 10.5}, {0.110, 100, 0.0994, 13.25}};

// One class more of a size than a study holds.
std::vector<tagClass> FiveClasses() {
    // Ratings 60, 70, 80, 90 and 100 keep the five distinct, so only their number breaks the limit
    // of four per size.
    std::vector<tagClass> five(5, kClasses[0]);
    for (size_t i = 0; i < five.size(); ++i)
        five[i].rating = 60.0 + 10.0 * static_cast<double>(i);
    return five;
}

// Follows one file through three states: saved with the extended signature, read back, then saved
// in the plain layout once the law is Colebrook again.
TEST_F(StudyFile, AHazenWilliamsStudyIsWrittenInTheExtendedLayoutAndReadBack) {
    const std::string path = dir / "hw.qx";
    FileContent written;
    {
        TestStudy s;
        s.New();
        // The last column, a roughness under Colebrook, holds the Hazen-Williams coefficient here;
        // it is read back below as 130.
        TubesRow(0, {"100", "10.50", "0.3", "2", "130"});
        s.doc.m_frictionLaw = sizing::FrictionLaw::HazenWilliams;
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        written.tubes = Buffer(InqDataTubes);
        written.description = "abc";
        written.extended = true;
        written.taggedBlocks = LawBlocks(1);
        EXPECT_TRUE(ReadBytes(path) == Assemble(written));
    }
    ResetAllTables();
    {
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        EXPECT_TRUE(s.doc.UsesHazenWilliams());
        ASSERT_EQ(s.doc.m_diameters.size(), 1u);
        EXPECT_DOUBLE_EQ(HazenWilliamsC(s.doc.m_diameters[0]), 130);
        EXPECT_TRUE(s.ui.messages.empty());
        // Back to Colebrook, the study is written as a plain one again, byte for byte.
        s.doc.m_frictionLaw = sizing::FrictionLaw::Colebrook;
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        written.extended = false;
        written.taggedBlocks.clear();
        EXPECT_TRUE(ReadBytes(path) == Assemble(written));
    }
    // A plain study read after a Hazen-Williams one is Colebrook's.
    TestStudy s;
    // The path now holds a plain file, which has no LAW block. Opening it must therefore set the
    // law itself and not keep the one already in the document.
    s.doc.m_frictionLaw = sizing::FrictionLaw::HazenWilliams;
    ASSERT_TRUE(s.Open(path));
    EXPECT_FALSE(s.doc.UsesHazenWilliams());
}

// A reader of the plain layout knows one signature: the extended one is not it, so such a
// reader refuses the study as incompatible rather than reading it without its law.
TEST_F(StudyFile, TheExtendedSignatureIsNotThePlainOne) {
    // Wrapping one side in std::string compares the characters; two bare pointers would compare
    // addresses.
    EXPECT_NE(std::string(CQxDoc::kExtendedSignature), CQxDoc::kSignature);
    EXPECT_EQ(std::string(CQxDoc::kExtendedSignature).size(), 17u);
}

TEST_F(StudyFile, DamagedTaggedBlocksAreRefusedWithTheirMessage) {
    struct Case {
        const char* name;
        std::string blocks;
        const char* message;
    };
    // Each entry spoils one thing: a missing END, a tag cut in half, an unknown tag, a wrong
    // length, or a value out of range. The message names the block concerned, so the cases also
    // check which test in the reader refused the file.
    const std::vector<Case> cases = {
        {"no blocks", "", "Το αρχείο τελειώνει πριν από το τμήμα END"},
        {"no end block", "LAW " + Le32(4) + Le32(1), "Το αρχείο τελειώνει πριν από το τμήμα END"},
        {"cut inside a block head", "LAW " + Le32(4) + Le32(1) + "EN",
         "Το αρχείο τελειώνει πριν από το τμήμα END"},
        {"unknown block", "CLSS" + Le32(0) + "END " + Le32(0),
         "Άγνωστο τμήμα \"CLSS\" (αρχείο νεότερης έκδοσης;)"},
        {"law block of 8 bytes", "LAW " + Le32(8) + Le32(1) + Le32(0) + "END " + Le32(0),
         "Το τμήμα \"LAW \" έχει λάθος μήκος"},
        {"law block cut short", "LAW " + Le32(4) + "\x01\x00",
         "Το τμήμα \"LAW \" έχει λάθος μήκος"},
        {"unknown law", LawBlocks(7), "Άγνωστος τύπος γραμμικών απωλειών 7"},
        {"end block with a length", "LAW " + Le32(4) + Le32(1) + "END " + Le32(4),
         "Το τμήμα \"END \" έχει λάθος μήκος"},
        {"no classes", "CLS " + Le32(4) + Le32(0) + "END " + Le32(0),
         "Το τμήμα \"CLS \" έχει λάθος μήκος"},
        {"classes of another length than their count's",
         "CLS " + Le32(36) + Le32(2) + "END " + Le32(0), "Το τμήμα \"CLS \" έχει λάθος μήκος"},
        {"classes cut short", ClassBlock(kClasses).substr(0, 60),
         "Το τμήμα \"CLS \" έχει λάθος μήκος"},
        {"a bore below zero", ClassBlock({{0.110, 60, -0.1, 10}}) + "END " + Le32(0),
         "Το τμήμα \"CLS \" έχει λάθος κλάσεις πίεσης"},
        {"a cost that is not a number", ClassBlock({{0.110, 60, 0.1, NAN}}) + "END " + Le32(0),
         "Το τμήμα \"CLS \" έχει λάθος κλάσεις πίεσης"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileContent content;
        content.extended = true;
        content.taggedBlocks = c.blocks;
        const std::string path = dir / "damaged.qx";
        WriteBytes(path, Assemble(content));
        TestStudy s;
        EXPECT_FALSE(s.Open(path));
        // The general line about a damaged file and the specific reason arrive as one message,
        // separated by a line break.
        EXPECT_EQ(s.ui.messages, std::vector<std::string>{
                                     std::string("Κατεστραμμένο αρχείο δεδομένων\n") + c.message});
    }
    // The same blocks whole are read.
    FileContent content;
    content.extended = true;
    content.taggedBlocks = LawBlocks(1);
    WriteBytes(dir / "whole.qx", Assemble(content));
    TestStudy s;
    EXPECT_TRUE(s.Open(dir / "whole.qx"));
    EXPECT_TRUE(s.doc.UsesHazenWilliams());
}

TEST_F(StudyFile, AStudyWithClassesIsWrittenInTheExtendedLayoutAndReadBackEqual) {
    const std::string path = dir / "classes.qx";
    FileContent written;
    {
        TestStudy s;
        s.New();
        TubesRow(0, {"110", "10.50", "0.3", "2", "0.01"});
        TubesRow(1, {"160", "20", "0.3", "2.5", "0.02"});
        s.doc.m_classes = kClasses;
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        written.tubes = Buffer(InqDataTubes);
        written.description = "abc";
        written.extended = true;
        // The LAW block is present even for Colebrook, with the number 0: classes alone are enough
        // to call for the extended layout. The order LAW, CLS, END is part of what is compared.
        written.taggedBlocks = "LAW " + Le32(4) + Le32(0) + ClassBlock(kClasses) + "END " + Le32(0);
        EXPECT_TRUE(ReadBytes(path) == Assemble(written));
    }
    ResetAllTables();
    TestStudy s;
    ASSERT_TRUE(s.Open(path));
    EXPECT_TRUE(s.ui.messages.empty());
    // The classes come back in the order they were saved, unlike the diameters below, which are
    // listed by ascending bore.
    ASSERT_EQ(s.doc.m_classes.size(), kClasses.size());
    for (size_t i = 0; i < kClasses.size(); ++i) {
        const tagClass &a = s.doc.m_classes[i], &b = kClasses[i];
        EXPECT_TRUE(a.nominal == b.nominal && a.rating == b.rating && a.diameter == b.diameter &&
                    a.cost == b.cost)
            << i;
    }
    // The size of 110 mm is bought in its two classes, with its velocity limits and roughness.
    struct Row {
        double diameter, cost, maxVelocity, roughness, nominal, rating;
    };
    // The 110 mm table row gives way to its two classes, each with its own bore and cost but the
    // row's velocity limits and its roughness of 0.01 mm, here 0.00001 m. The 160 mm size has no
    // classes, so it keeps its table values, with nominal and rating 0.
    const Row rows[] = {{0.0994, 13.25, 2, 0.00001, 0.110, 100},
                        {0.1036, 10.5, 2, 0.00001, 0.110, 60},
                        {0.160, 20, 2.5, 0.00002, 0, 0}};
    ASSERT_EQ(s.doc.m_diameters.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const tagDiam& d = s.doc.m_diameters[i];
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(d.diameter, rows[i].diameter);
        EXPECT_DOUBLE_EQ(d.cost, rows[i].cost);
        EXPECT_DOUBLE_EQ(d.minVelocity, 0.3);
        EXPECT_DOUBLE_EQ(d.maxVelocity, rows[i].maxVelocity);
        EXPECT_DOUBLE_EQ(d.roughness, rows[i].roughness);
        EXPECT_DOUBLE_EQ(d.nominal, rows[i].nominal);
        EXPECT_DOUBLE_EQ(d.rating, rows[i].rating);
    }
    // Without its classes the study is written as a plain one again, byte for byte.
    s.doc.m_classes.clear();
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    // The tubes captured earlier still apply, because splitting a size into classes changes the
    // diameter list and leaves the table buffer as typed.
    written.extended = false;
    written.taggedBlocks.clear();
    EXPECT_TRUE(ReadBytes(path) == Assemble(written));
}

// What the class grid can enter is read back as it was saved, whether or not it holds as
// classes of the study's sizes: the checks then say what is wrong, as they did before the save.
TEST_F(StudyFile, ClassesThatDoNotHoldAreReadAndReported) {
    struct Case {
        const char* name;
        std::vector<tagClass> classes;
        const char* error; // the first line of the error list
    };
    const Case cases[] = {
        {"five classes of a size", FiveClasses(),
         "115: Η ονομαστική διάμετρος 110 mm έχει περισσότερες από 4 κλάσεις"},
        {"an empty cost",
         {{0.110, 60, 0.1036, 0}},
         "113: Κλάση 1 Το κόστος 0 Euro πρέπει να είναι ίσο ή μεγαλύτερο από 1 Euro και "
         "μικρότερο ή ίσο από 10000 Euro"},
        {"a size the table does not hold",
         {{0.125, 60, 0.1136, 12}},
         "114: Κλάση 1 Η ονομαστική διάμετρος 125 mm δεν υπάρχει στον πίνακα των διαμέτρων"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its rows in the shared buffers. The row typed next gives the 110
        // mm size that the classes are checked against.
        ResetAllTables();
        TubesRow(0, {"110", "10.50", "0.3", "2", "0.01"});
        FileContent content;
        content.tubes = Buffer(InqDataTubes);
        content.extended = true;
        content.taggedBlocks =
            "LAW " + Le32(4) + Le32(0) + ClassBlock(c.classes) + "END " + Le32(0);
        const std::string path = dir / "unchecked.qx";
        WriteBytes(path, Assemble(content));
        TestStudy s;
        ASSERT_TRUE(s.Open(path));
        // Bad classes go to the error list and not to a message box, and the open still succeeds,
        // so the user can correct them.
        EXPECT_TRUE(s.ui.messages.empty());
        EXPECT_EQ(s.doc.m_classes.size(), c.classes.size());
        EXPECT_TRUE(s.doc.m_diameters.empty()); // not bought as it stands
        ASSERT_FALSE(s.errors.lines.empty());
        EXPECT_EQ(s.errors.lines.front(), c.error);
        // Saved again as it was read.
        ASSERT_TRUE(s.doc.OnSaveDocument(path));
        EXPECT_TRUE(ReadBytes(path) == Assemble(content));
    }
}

} // namespace
