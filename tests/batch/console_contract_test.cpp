// What a script can rely on from qxbatch: an output that could not be written whole ends the
// command with status 2 and the reason, in every command (a full device, a reader that went
// away); standard output takes one output; a study that cannot be saved is status 2; a signal
// during a write leaves no temporary file, and a temporary file left by a killed writer goes
// at the next write to its target; --quiet leaves the outputs, warnings and errors alone.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/batch/batch_fixture.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

const std::string kNetwork = Q(std::string(QX_EXAMPLES) + "/branch.inp");
const std::string kDesign = "design " + kNetwork + " --catalogue " +
                            Q(std::string(QX_EXAMPLES) + "/catalogue.csv") + " --min-pressure 25";

// Every command that writes to standard output, writing there.
const std::vector<std::string> kToStandardOutput = {
    "size S.qx",
    "characteristic S.qx",
    "characteristic S.qx --output c.txt --csv -",
    kDesign,
    kDesign + " --output r.txt --inp -",
    "profile S.qx 3",
    "plan S.qx -",
    "export S.qx -",
    "export S.qx e.inp --nodes-csv -",
    "size S.qx --output r.txt --pipes-csv -",
    kDesign + " --output r.txt --nodes-csv -",
    "check S.qx",
    "info S.qx",
    "tables",
    "--help",
    "size --help",
    "import " + kNetwork + " new.qx --min-pressure 25",
};

// qxbatch run in the folder with standard output a pipe whose reader is gone, SIGPIPE at its
// default as a shell leaves it; what it printed on standard error.
ProgramOutput RunIntoClosedPipe(const BatchFolder& f, const std::string& arguments) {
    int ends[2];
    if (::pipe(ends) != 0)
        return {-1, "no pipe"};
    ::close(ends[0]);
    const std::string errors = f / "errors.txt";
    std::string command = "cd " + Q(f.Path().string()) + " && ";
    command += QXBATCH;
    command += " " + arguments + " 2>" + Q(errors);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_DFL);
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ends[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    const ProgramOutput o{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(errors)};
    fs::remove(errors);
    return o;
}

TEST(QxbatchContract, AStandardOutputThatFailsEndsEveryCommandWithStatus2) {
    BatchFolder f;
    for (const std::string& arguments : kToStandardOutput) {
        SCOPED_TRACE(arguments);
        fs::remove(f / "new.qx");
        fs::remove(f / "new.XY");
        fs::remove(f / "new.IDS");
        const ProgramOutput full = f.Run(arguments + " >/dev/full");
        EXPECT_EQ(full.status, 2) << full.out;
        EXPECT_NE(full.out.find("qxbatch: standard output: No space left on device"),
                  std::string::npos)
            << full.out;
        fs::remove(f / "new.qx");
        fs::remove(f / "new.XY");
        fs::remove(f / "new.IDS");
        const ProgramOutput closed = RunIntoClosedPipe(f, arguments);
        EXPECT_EQ(closed.status, 2) << closed.out;
        EXPECT_NE(closed.out.find("qxbatch: standard output: Broken pipe"), std::string::npos)
            << closed.out;
        EXPECT_FALSE(HasLeftovers(f));
    }
    // The same commands with standard output whole end as they did.
    for (const std::string& arguments : kToStandardOutput) {
        fs::remove(f / "new.qx");
        fs::remove(f / "new.XY");
        fs::remove(f / "new.IDS");
        EXPECT_EQ(f.Run(arguments + " >/dev/null").status, 0) << arguments;
    }
}

TEST(QxbatchContract, TwoOutputsToStandardOutputAreRefusedBeforeAnyWork) {
    BatchFolder f;
    struct Case {
        std::string arguments;
        const char* message;
    };
    const Case cases[] = {
        {"characteristic S.qx --csv -",
         "--csv -: standard output takes the report; give --output FILE for it"},
        {kDesign + " --inp -", "--inp -: standard output takes the report; give --output FILE "
                               "for it"},
        {kDesign + " --output - --inp -",
         "--output and --inp: standard output takes one of them; give the other a file"},
        {"characteristic S.qx --output - --csv -", "--output and --csv: standard output takes"},
        {"profile S.qx 3 --svg - --csv -", "--svg and --csv: standard output takes one of them"},
    };
    for (const Case& c : cases) {
        ExpectRefusedBeforeAnyWork(f, c.arguments, c.message);
        EXPECT_EQ(f.Run(c.arguments, false).out, "") << "nothing on standard output";
    }
}

// A folder no file can be made in, for root too: read-only by its mode, and for root (whom
// modes do not stop) immutable where the file system allows it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder) {
        ::chmod(folder.c_str(), 0555);
        if (::geteuid() == 0)
            SetImmutable(true);
        const int probe = ::open((folder / "probe").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        m_readOnly = probe < 0;
        if (probe >= 0) {
            ::close(probe);
            fs::remove(folder / "probe");
        }
    }
    ~ReadOnlyFolder() {
        SetImmutable(false);
        ::chmod(m_folder.c_str(), 0755);
    }
    bool ReadOnly() const { return m_readOnly; }

private:
    void SetImmutable(bool on) {
        const int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        if (fd >= 0)
            ::close(fd);
    }

    fs::path m_folder;
    bool m_readOnly = false;
};

TEST(QxbatchContract, AStudyThatCannotBeSavedEndsWithStatus2) {
    BatchFolder f; // its sizing leaves intermediate nodes short
    fs::create_directory(f / "kept");
    fs::copy_file(f / "S.qx", f / "kept/S.qx");
    const std::string study = ReadBytes(f / "kept/S.qx");
    const ReadOnlyFolder readOnly(f / "kept");
    if (!readOnly.ReadOnly())
        GTEST_SKIP() << "this file system lets root make a file in any folder";
    const ProgramOutput o = f.Run("size kept/S.qx --constrain-offending --output r.txt");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find("Intermediate nodes below their minimum pressure (all made "
                         "constraints)"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find("qxbatch: kept/S.qx: the study cannot be saved: "), std::string::npos)
        << o.out;
    EXPECT_EQ(ReadBytes(f / "kept/S.qx"), study);
    EXPECT_EQ(f.Names(), (std::vector<std::string>{"S.qx", "kept"})) << "no report";
}

TEST(QxbatchContract, AnOlderStudyThatCannotBeConvertedInPlaceEndsWithStatus2) {
    BatchFolder f;
    fs::create_directory(f / "kept");
    const std::string old = "#Qx Data File#" + std::string(300, ' ');
    WriteBytes(f / "kept/old.qx", old);
    const ReadOnlyFolder readOnly(f / "kept");
    if (!readOnly.ReadOnly())
        GTEST_SKIP() << "this file system lets root make a file in any folder";
    const ProgramOutput o = f.Run("info kept/old.qx");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find("qxbatch: kept/old.qx: a study file of the older layout that could not "
                         "be converted in place"),
              std::string::npos)
        << o.out;
    EXPECT_EQ(ReadBytes(f / "kept/old.qx"), old);
    EXPECT_FALSE(fs::exists(f / "kept/old.BAK"));
}

// qxbatch under strace, which sends it the signal as it flushes the report's temporary file
// to the disk: the moment of a write, every time. The shell's status, as it reports it.
ProgramOutput SignalledDuringTheWrite(const BatchFolder& f, const std::string& signal) {
    return f.Run("size S.qx --output r.txt; echo status $?", true,
                 "strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:signal=" + signal +
                     ":when=1 ");
}

TEST(QxbatchContract, ASignalDuringAWriteLeavesNoTemporaryFile) {
    BatchFolder f;
    if (RunProgram("strace -f -qq -o /dev/null true").status != 0)
        GTEST_SKIP() << "strace (scripts/deps installs it) cannot trace a program here";
    ASSERT_EQ(f.Run("size S.qx --output whole.txt").status, 0);
    const std::string report = ReadBytes(f / "whole.txt");
    WriteBytes(f / "r.txt", "the old report");
    struct Case {
        const char* signal;
        const char* status;
    };
    for (const Case& c : {Case{"SIGINT", "status 130"}, Case{"SIGTERM", "status 143"}}) {
        SCOPED_TRACE(c.signal);
        const ProgramOutput o = SignalledDuringTheWrite(f, c.signal);
        EXPECT_NE(o.out.find(c.status), std::string::npos) << o.out;
        EXPECT_EQ(ReadBytes(f / "r.txt"), "the old report");
        EXPECT_FALSE(HasLeftovers(f)) << ::testing::PrintToString(f.Names());
    }
    // Killed outright, a writer leaves its temporary file; the next write to the same target
    // removes it.
    const ProgramOutput killed = SignalledDuringTheWrite(f, "SIGKILL");
    EXPECT_NE(killed.out.find("status 137"), std::string::npos) << killed.out;
    EXPECT_TRUE(HasLeftovers(f));
    ASSERT_EQ(f.Run("size S.qx --output r.txt").status, 0);
    EXPECT_EQ(ReadBytes(f / "r.txt"), report);
    EXPECT_FALSE(HasLeftovers(f));
}

// The number of nodes size lists as short.
int ShortNodes(const std::string& out) {
    int nodes = 0;
    for (size_t at = out.find("\n  node "); at != std::string::npos;
         at = out.find("\n  node ", at + 1))
        ++nodes;
    return nodes;
}

TEST(QxbatchContract, QuietLeavesTheOutputsTheWarningsAndTheErrors) {
    BatchFolder f; // its sizing leaves intermediate nodes short
    const ProgramOutput loud = f.Run("size S.qx --output loud.txt");
    const ProgramOutput quiet = f.Run("size S.qx --output quiet.txt --quiet");
    ASSERT_EQ(loud.status, 0) << loud.out;
    ASSERT_EQ(quiet.status, 0) << quiet.out;
    EXPECT_EQ(ReadBytes(f / "quiet.txt"), ReadBytes(f / "loud.txt"));
    for (const char* progress : {kCheckLog, "qxbatch: tank elevation"}) {
        EXPECT_NE(loud.out.find(progress), std::string::npos) << progress;
        EXPECT_EQ(quiet.out.find(progress), std::string::npos) << quiet.out;
    }
    EXPECT_EQ(quiet.out.rfind("Intermediate nodes below their minimum pressure (left as they "
                              "are):\n",
                              0),
              0u)
        << "the warning, and nothing before it: " << quiet.out;
    EXPECT_EQ(f.Run("size S.qx -q", false).out, f.Run("size S.qx", false).out)
        << "the report on standard output";
    // Commands that have nothing to warn of say nothing; the plan warns of the short nodes.
    struct Case {
        std::string arguments;
        std::string out;
    };
    // A network with IDs of its own, which a design numbers.
    WriteBytes(f / "named.inp", "[JUNCTIONS]\n A 100 1\n B 101 1\n[RESERVOIRS]\n R 150\n"
                                "[PIPES]\n P1 R A 100 100 0.1 0 Open\n P2 A B 100 100 0.1 0 "
                                "Open\n[OPTIONS]\n Units LPS\n[END]\n");
    const Case cases[] = {
        {"characteristic S.qx --output c.txt --csv p.csv", ""},
        {kDesign + " --output d.txt", ""},
        {"design named.inp --catalogue " + Q(std::string(QX_EXAMPLES) + "/catalogue.csv") +
             " --min-pressure 20 --output n.txt",
         ""},
        {"import " + kNetwork + " new.qx --min-pressure 25", ""},
        {"plan S.qx p.svg", std::string("qxbatch: ") + std::to_string(ShortNodes(quiet.out)) +
                                " intermediate nodes fall short of their minimum pressure "
                                "(qxbatch size lists them); they are marked in the picture\n"},
    };
    for (const Case& c : cases) {
        const ProgramOutput o = f.Run(c.arguments + " --quiet");
        EXPECT_EQ(o.status, 0) << c.arguments << "\n" << o.out;
        EXPECT_EQ(o.out, c.out) << c.arguments;
    }
    // Errors still appear.
    const ProgramOutput refused = f.Run("size S.qx --elevation -5 --quiet");
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.out.find("cannot serve every network end"), std::string::npos) << refused.out;
}

} // namespace
} // namespace qx::test
