/*
 * Exercises the temporary-file and copy functions against a real directory on disk. The fixture
 * points TMPDIR at a fresh directory before a test and puts the old value back afterwards, so the
 * functions under test work inside it. Tests plant files there, call the function, then look at
 * return values, contents, permissions and the number of entries left, which is how a stray
 * temporary file shows itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tabread/tabread.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Every test runs with its own temporary directory as $TMPDIR.
class TmpFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/qxtest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        const char* old = std::getenv("TMPDIR");
        // An unset TMPDIR differs from an empty one, so TearDown needs this flag to choose between
        // setenv and unsetenv.
        hadTmpdir = old != nullptr;
        // The value is copied before setenv below, which may invalidate the pointer getenv
        // returned.
        if (old)
            oldTmpdir = old;
        setenv("TMPDIR", dir.c_str(), 1);
    }
    void TearDown() override {
        if (hadTmpdir)
            setenv("TMPDIR", oldTmpdir.c_str(), 1);
        else
            unsetenv("TMPDIR");
        fs::remove_all(dir);
    }
    // Counts the top level only; a subdirectory is one entry whatever it holds.
    size_t Entries() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {}));
    }

    fs::path dir;
    bool hadTmpdir = false;
    std::string oldTmpdir;
};

TEST_F(TmpFiles, EachCallMakesANewEmptyOwnerOnlyFile) {
    char a[QX_MAX_PATH], b[QX_MAX_PATH];
    ASSERT_EQ(GetTmpFileName(a), 1);
    ASSERT_EQ(GetTmpFileName(b), 1);
    EXPECT_STRNE(a, b);
    for (const char* p : {a, b}) {
        const fs::path path(p);
        EXPECT_EQ(path.parent_path(), dir);
        EXPECT_EQ(path.filename().string().substr(0, 3), "~QX");
        ASSERT_TRUE(fs::is_regular_file(path));
        EXPECT_EQ(fs::file_size(path), 0u);
        struct stat st;
        ASSERT_EQ(stat(p, &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST_F(TmpFiles, CheckTmpPossibilityLeavesNothingBehind) {
    EXPECT_EQ(CheckTmpPossibility(), 1);
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(TmpFiles, UnlinkRemovesOnlyOurLeftovers) {
    EXPECT_EQ(UnlinkTmpFiles(), 0);
    char a[QX_MAX_PATH];
    ASSERT_EQ(GetTmpFileName(a), 1);
    WriteFile(dir / "~QXold.tmp", "x");
    fs::create_directory(dir / "~QXcannot"); // cannot be deleted as a file
    WriteFile(dir / "other.txt", "keep");
    WriteFile(dir / "x~QX", "keep");
    // Two are counted: the file from GetTmpFileName and "~QXold.tmp". The directory is neither
    // removed nor counted, and "x~QX" has the prefix in the wrong place.
    EXPECT_EQ(UnlinkTmpFiles(), 2);
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(dir / "~QXold.tmp"));
    EXPECT_TRUE(fs::is_directory(dir / "~QXcannot"));
    EXPECT_EQ(ReadAll(dir / "other.txt"), "keep");
    EXPECT_TRUE(fs::exists(dir / "x~QX"));
    EXPECT_EQ(UnlinkTmpFiles(), 0);
}

TEST_F(TmpFiles, TooLongATemporaryDirectoryIsRefused) {
    fs::path deep = dir;
    // Adds 61 characters a turn until the directory alone fills QX_MAX_PATH, leaving no room for a
    // file name.
    while (deep.string().size() < QX_MAX_PATH)
        deep /= std::string(60, 'd');
    fs::create_directories(deep);
    setenv("TMPDIR", deep.c_str(), 1);
    char path[QX_MAX_PATH];
    EXPECT_EQ(GetTmpFileName(path), 0);
    EXPECT_EQ(CheckTmpPossibility(), 0);
}

TEST_F(TmpFiles, CopyReplacesTheWholeDestination) {
    // The bytes repeat every 251, a prime, so blocks of a power-of-two size that were swapped or
    // repeated would not match. Zeros and values above 127 occur too.
    std::string big(100000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7 % 251);
    WriteFile(dir / "src", big);
    // Longer than the source, so an old tail left in place would be noticed.
    WriteFile(dir / "dst", std::string(200000, 'o'));
    chmod((dir / "dst").c_str(), 0640);
    EXPECT_EQ(CopyFiles((dir / "dst").c_str(), (dir / "src").c_str(), nullptr), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print 100000 bytes.
    EXPECT_TRUE(ReadAll(dir / "dst") == big);
    EXPECT_EQ(fs::status(dir / "dst").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 2u) << "no temporary copy left beside it";

    WriteFile(dir / "empty", "");
    EXPECT_EQ(CopyFiles((dir / "new").c_str(), (dir / "empty").c_str(), nullptr), 1);
    EXPECT_TRUE(fs::exists(dir / "new"));
    EXPECT_EQ(fs::file_size(dir / "new"), 0u);
}

TEST_F(TmpFiles, MissingSourceFailsAndCreatesNothing) {
    QxFileError error;
    EXPECT_EQ(CopyFiles((dir / "dst").c_str(), (dir / "none").c_str(), &error), 0);
    EXPECT_FALSE(fs::exists(dir / "dst"));
    EXPECT_EQ(error.cause, QX_FILE_NOT_FOUND);
    EXPECT_EQ(error.osError, ENOENT);
    // The error names the source, the file that was missing, not the destination.
    EXPECT_EQ(std::string(error.fileName), (dir / "none").string());
}

TEST_F(TmpFiles, FailedCopyKeepsThePreviousDestination) {
    // A directory opens for reading but fails on the first read.
    fs::create_directory(dir / "folder");
    WriteFile(dir / "dst", "previous");
    QxFileError error;
    EXPECT_EQ(CopyFiles((dir / "dst").c_str(), (dir / "folder").c_str(), &error), 0);
    EXPECT_EQ(ReadAll(dir / "dst"), "previous");
    EXPECT_EQ(error.osError, EISDIR);
    // The folder and "dst"; a temporary copy left by the failure would make three.
    EXPECT_EQ(Entries(), 2u);
    // A destination in a folder that does not exist.
    WriteFile(dir / "src", "abc");
    EXPECT_EQ(CopyFiles((dir / "no" / "dst").c_str(), (dir / "src").c_str(), &error), 0);
    EXPECT_EQ(error.cause, QX_FILE_NOT_FOUND);
}

TEST_F(TmpFiles, SourceInUseByAnotherCopyIsRefused) {
    WriteFile(dir / "src", "abc");
    // An flock lock belongs to the open file description, so a separate open of the same file
    // conflicts with it even within one process.
    const int holder = open((dir / "src").c_str(), O_RDONLY);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    QxFileError error;
    EXPECT_EQ(CopyFiles((dir / "dst").c_str(), (dir / "src").c_str(), &error), 0);
    EXPECT_EQ(error.cause, QX_FILE_SHARING_VIOLATION);
    EXPECT_FALSE(fs::exists(dir / "dst"));
    // Closing the only descriptor drops the lock, and the same copy then succeeds.
    close(holder);
    EXPECT_EQ(CopyFiles((dir / "dst").c_str(), (dir / "src").c_str(), nullptr), 1);
}

TEST(IsNT, AnswersOne) {
    EXPECT_EQ(IsNT(), 1);
}

} // namespace
