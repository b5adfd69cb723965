// The one module through which files are written: the same-file test, the check before a
// run, exclusive creation, replacement through links, and a file given up half-written.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/file_output.h"
#include "tests/study/study_fixture.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;
using files::WriteMode;

// Runs files::SameFile, CheckWritable, WriteWholeFile and PendingFile on real files, in a
// TempFolder of each test's own. A replacement is first written to a temporary file beside its
// target and takes the target's name at the end, so many tests count the folder's entries as well
// as reading the bytes: a forgotten temporary shows as one entry too many. Cases that depend on
// permissions, signals or locks set these up with direct system calls.
size_t Entries(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileOutput, SameFileSeesThroughPathsAndLinks) {
    TempFolder t;
    fs::create_directory(t / "sub");
    WriteBytes(t / "a", "a");
    WriteBytes(t / "b", "a"); // the same bytes, another file
    ASSERT_EQ(::link((t / "a").c_str(), (t / "hard").c_str()), 0);
    fs::create_symlink("a", t / "sym");
    // A relative link target is resolved from the folder that holds the link, so "../a" in sub
    // leads to t/a.
    fs::create_symlink("../a", t / "sub/up");
    struct Case {
        std::string first, second;
        bool same;
    };
    const Case cases[] = {
        {t / "a", t / "a", true},
        {t / "a", t / "sub/../a", true},
        {t / "a", t / "hard", true},
        {t / "sym", t / "a", true},
        {t / "sub/up", t / "hard", true},
        {t / "a", t / "b", false},
        {t / "a", t / "none", false},
        {t / "none", t / "sub/../none", true}, // neither there: one place
        {t / "none", t / "sub/none", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::SameFile(c.first, c.second), c.same) << c.first << " " << c.second;
}

TEST(FileOutput, CheckWritableNamesWhatStandsInTheWay) {
    TempFolder t;
    fs::create_directory(t / "sub");
    WriteBytes(t / "file", "x");
    fs::create_symlink("nowhere", t / "dangling");
    struct Case {
        std::string path;
        WriteMode mode;
        std::string error; // empty: writable
    };
    // The expected errors are only beginnings of the message. For a missing parent the message
    // names the folder and not the file: "none/x" is reported as "none".
    const Case cases[] = {
        {t / "new", WriteMode::CreateNew, ""},
        {t / "file", WriteMode::Replace, ""},
        {t / "dangling", WriteMode::Replace, ""}, // makes the file the link names
        {"/dev/null", WriteMode::Replace, ""},
        {"-", WriteMode::Replace, ""},
        {t / "file", WriteMode::CreateNew, t / "file: already exists"},
        {t / "dangling", WriteMode::CreateNew, t / "dangling: already exists"},
        {t / "sub", WriteMode::Replace, t / "sub: is a folder"},
        {t / "none/x", WriteMode::Replace, t / "none: no file can be written in this folder"},
        {t / "file/x", WriteMode::Replace, t / "file: no file can be written in this folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(files::CheckWritable(c.path, c.mode, error), c.error.empty()) << c.path;
        // With an empty c.error this compares two empty strings, so a writable case is judged by
        // the return value alone.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.path;
    }
    // The three are sub, file and dangling: neither "new" nor the link's missing target "nowhere"
    // may come into being through a mere check.
    EXPECT_EQ(Entries(t.path), 3u) << "the folder test leaves nothing behind";
}

TEST(FileOutput, ANewFileIsMadeOnceAndNeverReplaced) {
    TempFolder t;
    std::string error;
    ASSERT_TRUE(files::WriteWholeFile(t / "new", "first", WriteMode::CreateNew, error)) << error;
    EXPECT_FALSE(files::WriteWholeFile(t / "new", "second", WriteMode::CreateNew, error));
    EXPECT_EQ(error, t / "new: already exists");
    EXPECT_EQ(ReadBytes(t / "new"), "first");
    EXPECT_EQ(Entries(t.path), 1u);
    struct stat st {};
    ASSERT_EQ(::stat((t / "new").c_str(), &st), 0);
    // umask can be read only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this expects 0666 & ~022 = 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << "a new file's permissions follow the umask";
}

TEST(FileOutput, AReplacementThroughLinksKeepsTheLinksAndThePermissions) {
    TempFolder t;
    fs::create_directory(t / "real");
    // The old content is far longer than "new", so a write over it that did not shorten the file
    // would leave a tail of 'o'. The mode 0604 is an unusual one, to tell kept permissions from
    // those a new file gets.
    WriteBytes(t / "real/file", std::string(1000, 'o'));
    ::chmod((t / "real/file").c_str(), 0604);
    fs::create_symlink("real/file", t / "one");
    fs::create_symlink("one", t / "two");
    std::string error;
    ASSERT_TRUE(files::WriteWholeFile(t / "two", "new", WriteMode::Replace, error)) << error;
    EXPECT_TRUE(fs::is_symlink(t / "one"));
    EXPECT_TRUE(fs::is_symlink(t / "two"));
    EXPECT_EQ(ReadBytes(t / "real/file"), "new");
    struct stat st {};
    ASSERT_EQ(::stat((t / "real/file").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
    // Counted in "real", the folder of the file at the end of the chain two, one, real/file.
    EXPECT_EQ(Entries(t / "real"), 1u);
    EXPECT_TRUE(files::WriteWholeFile("/dev/null", "into a device", WriteMode::Replace, error));
}

TEST(FileOutput, AReadOnlyFileIsNotReplaced) {
    // Permission bits do not stop root, so the refusals below could not be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempFolder t;
    WriteBytes(t / "kept", "keep me");
    ::chmod((t / "kept").c_str(), 0444);
    std::string error;
    // Renaming over a file needs write permission on the folder only, so the file's own read-only
    // mode has to be looked at separately for this refusal to happen.
    EXPECT_FALSE(files::CheckWritable(t / "kept", WriteMode::Replace, error));
    EXPECT_EQ(error, t / "kept: Permission denied");
    EXPECT_FALSE(files::WriteWholeFile(t / "kept", "new", WriteMode::Replace, error));
    EXPECT_EQ(ReadBytes(t / "kept"), "keep me");
    EXPECT_EQ(Entries(t.path), 1u);
}

TEST(FileOutput, AFileGivenUpHalfWrittenLeavesTheOldOneWhole) {
    TempFolder t;
    WriteBytes(t / "old", "the old study");
    {
        // The block ends without Commit, so the destructor has to drop the temporary file and
        // leave the target alone.
        files::PendingFile file;
        ASSERT_TRUE(file.Open(t / "old", WriteMode::Replace));
        std::fputs("half of a new", file.Stream());
        EXPECT_EQ(Entries(t.path), 2u) << "written beside it";
    } // a run that stops here
    EXPECT_EQ(ReadBytes(t / "old"), "the old study");
    EXPECT_EQ(Entries(t.path), 1u);

    files::PendingFile folder;
    EXPECT_FALSE(folder.Open(t.path.string(), WriteMode::Replace));
    EXPECT_EQ(folder.ErrorText(), t.path.string() + ": is a folder");
    // Commit after a failed Open reports failure too.
    EXPECT_FALSE(folder.Commit());
}

TEST(FileOutput, ASignalDuringAWriteRemovesTheTemporaryFile) {
    TempFolder t;
    WriteBytes(t / "old", "the old file");
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        // The signal ends the process that raises it, so each one is raised in a child. The child
        // leaves through _exit on its other paths, so that it never returns into the test runner.
        const pid_t child = ::fork();
        if (child == 0) {
            files::RemoveTemporariesOnSignals();
            files::PendingFile file;
            if (!file.Open(t / "old", WriteMode::Replace))
                ::_exit(1);
            std::fputs("half of a new", file.Stream());
            // Moves the text from the stream's buffer into the temporary file, so that the signal
            // meets a file with content.
            std::fflush(file.Stream());
            std::raise(signal);
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must die of the signal itself, not exit with a code after the cleanup, so that
        // its parent can see what ended it.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(ReadBytes(t / "old"), "the old file");
        EXPECT_EQ(Entries(t.path), 1u) << "no temporary file left";
    }
}

TEST(FileOutput, AWriteRemovesTheTemporaryFilesBesideItsTargetThatNoWriterHolds) {
    TempFolder t;
    // Only STALE0 is to go. HELD00 gets a lock below, OTHER0 belongs to the target o.txt, and
    // LONGER0 has seven characters after "~QXnew" where the others have six.
    for (const char* name : {"r.txt.~QXnewSTALE0", "r.txt.~QXnewHELD00", "o.txt.~QXnewOTHER0",
                             "r.txt.~QXnewLONGER0", "r.txt"})
        WriteBytes(t / name, name);
    // A flock lock belongs to this opening of the file, so it also holds against another opening
    // in the same process, and the write below meets it as it would another program's.
    const int held = ::open((t / "r.txt.~QXnewHELD00").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0) << "as a writer under way holds its own";
    std::string error;
    ASSERT_TRUE(files::WriteWholeFile(t / "r.txt", "new", WriteMode::Replace, error)) << error;
    ::close(held);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(t.path))
        names.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"o.txt.~QXnewOTHER0", "r.txt", "r.txt.~QXnewHELD00",
                                               "r.txt.~QXnewLONGER0"}));
    EXPECT_EQ(ReadBytes(t / "r.txt"), "new");
}

} // namespace
} // namespace qx::test
