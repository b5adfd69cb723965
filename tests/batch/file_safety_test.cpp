// What qxbatch promises about files: an output never takes the place of an input, an output
// is checked before the run and replaced whole, two runs at once never mix their files, a new
// study is made once, and a save through a symbolic link keeps the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/batch/batch_fixture.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

// Runs the commands of qxbatch in a BatchFolder and judges them by exit status, printed text and
// the files left behind; the relative paths in the arguments are meant from that folder. Refusals
// must come with status 2 and leave the existing files as they were. The tests of simultaneous
// runs repeat their race many times, since a single round may miss the overlap. The last test
// saves through the document class instead of the program.
const std::string kNetwork = std::string(QX_EXCHANGE_DATA) + "/si-lps.inp";

TEST(QxbatchFiles, AnOutputThatIsAnInputIsRefusedBeforeAnyWork) {
    BatchFolder f;
    // Gives the study a second name that no comparison of paths could reveal, as a hard link has
    // no target to follow.
    ASSERT_EQ(::link((f / "S.qx").c_str(), (f / "hard.qx").c_str()), 0);
    fs::create_symlink("S.qx", f / "sym.qx");
    fs::create_directory(f / "sub");
    // The study gets both its companion files, so that the export cases have something to collide
    // with.
    WriteBytes(f / "S.XY", "# Qx node coordinates: node X Y\n2 0 0\n");
    WriteBytes(f / "S.IDS", "# Qx names\nnode\t2\t1\tH2\n");
    const std::string study = ReadBytes(f / "S.qx");
    struct Case {
        std::string arguments;
        const char* message;
    };
    // Each message begins with the argument at fault. Where two outputs collide, the later one is
    // blamed: --csv is said to be the file --output names.
    const Case cases[] = {
        {"size S.qx --output S.qx", "--output: \"S.qx\" is the file STUDY names"},
        {"size S.qx --output ./sub/../S.qx", "--output: \"./sub/../S.qx\" is the file STUDY names"},
        {"size S.qx --output hard.qx", "--output: \"hard.qx\" is the file STUDY names"},
        {"size sym.qx --output S.qx", "--output: \"S.qx\" is the file STUDY names"},
        {"size S.qx --output sym.qx", "--output: \"sym.qx\" is the file STUDY names"},
        {"characteristic S.qx --csv S.qx", "--csv: \"S.qx\" is the file STUDY names"},
        {"characteristic S.qx --output hard.qx", "--output: \"hard.qx\" is the file STUDY names"},
        {"characteristic S.qx --output r.txt --csv ./r.txt",
         "--csv: \"./r.txt\" is the file --output names"},
        {"export S.qx S.qx", "NETWORK.inp: \"S.qx\" is the file STUDY names"},
        {"export S.qx ./S.XY", "NETWORK.inp: \"./S.XY\" is the coordinates file of STUDY"},
        {"export S.qx ./S.IDS", "NETWORK.inp: \"./S.IDS\" is the names file of STUDY"},
        {"import " + Q(kNetwork) + " S.qx --min-pressure 20", "STUDY.qx: S.qx: already exists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramOutput o = f.Run(c.arguments);
        EXPECT_EQ(o.status, 2) << o.out;
        EXPECT_NE(o.out.find(c.message), std::string::npos) << o.out;
        // The check's log line is missing from the output only if the run stopped before that
        // stage.
        EXPECT_EQ(o.out.find(kCheckLog), std::string::npos) << "refused before any work";
        EXPECT_EQ(ReadBytes(f / "S.qx"), study);
        // The case that gives r.txt to two outputs must not create it for either.
        EXPECT_FALSE(fs::exists(f / "r.txt"));
    }
    EXPECT_TRUE(fs::is_symlink(f / "sym.qx"));
}

TEST(QxbatchFiles, AnOutputThatCannotBeWrittenIsRefusedBeforeTheRun) {
    BatchFolder f;
    fs::create_directory(f / "sub");
    struct Case {
        const char* arguments;
        const char* message;
    };
    // "S.qx/p.csv" has a file where its folder should be, and is refused in the same words as a
    // folder that does not exist.
    const Case cases[] = {
        {"size S.qx --output none/r.txt", "--output: none: no file can be written in this folder"},
        {"characteristic S.qx --csv none/p.csv", "--csv: none: no file can be written"},
        {"characteristic S.qx --csv S.qx/p.csv", "--csv: S.qx: no file can be written"},
        {"size S.qx --output sub", "--output: sub: is a folder"},
        {"export S.qx none/n.inp", "NETWORK.inp: none: no file can be written"},
    };
    for (const Case& c : cases)
        ExpectRefusedBeforeAnyWork(f, c.arguments, c.message);
}

TEST(QxbatchFiles, AnOutputIsReplacedWholeAndALinkToItStays) {
    BatchFolder f;
    // A run to a plain new file gives the bytes to expect; the same study must give the same
    // report when written through the link.
    const ProgramOutput alone = f.Run("size S.qx --output alone.txt");
    ASSERT_EQ(alone.status, 0) << alone.out;
    const std::string report = ReadBytes(f / "alone.txt");
    WriteBytes(f / "real.txt", std::string(200000, 'x')); // longer than the report
    ::chmod((f / "real.txt").c_str(), 0640);
    fs::create_symlink("real.txt", f / "link.txt");
    ASSERT_EQ(f.Run("size S.qx --output link.txt").status, 0);
    EXPECT_TRUE(fs::is_symlink(f / "link.txt"));
    EXPECT_EQ(ReadBytes(f / "real.txt"), report);
    struct stat st {};
    ASSERT_EQ(::stat((f / "real.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";
    EXPECT_FALSE(HasLeftovers(f));
}

TEST(QxbatchFiles, TwoRunsWritingOneReportLeaveOneWholeReport) {
    BatchFolder f(StudyOf(60, 1));
    ASSERT_TRUE(tools::WriteStudy(f / "B.qx", StudyOf(15, 2)));
    ASSERT_EQ(f.Run("size S.qx --output a.txt").status, 0);
    ASSERT_EQ(f.Run("size B.qx --output b.txt").status, 0);
    const std::string a = ReadBytes(f / "a.txt"), b = ReadBytes(f / "b.txt");
    // The two reports must differ, or the comparison in the loop could not tell whose report was
    // left.
    ASSERT_GT(a.size(), b.size());
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        const auto [first, second] =
            f.RunTogether("size S.qx --output r.txt", "size B.qx --output r.txt");
        EXPECT_EQ(first.status, 0) << first.out;
        EXPECT_EQ(second.status, 0) << second.out;
        const std::string r = ReadBytes(f / "r.txt");
        // Either run may finish last, so both whole reports are right; a mixture equals neither.
        EXPECT_TRUE(r == a || r == b) << "a mixed report of " << r.size() << " bytes";
        EXPECT_FALSE(HasLeftovers(f));
    }
}

TEST(QxbatchFiles, AReaderNeverSeesHalfAReport) {
    BatchFolder f(StudyOf(60, 1));
    ASSERT_EQ(f.Run("size S.qx --output r.txt").status, 0);
    const std::string whole = ReadBytes(f / "r.txt");
    // Twenty runs rewrite the report while this process reads it as fast as it can.
    std::string loop = "cd " + Q(f.Path().string()) + " && for i in $(seq 20); do ";
    // The file "done" is made after the last run, whatever the runs' exit statuses, and ends the
    // reading loop below.
    loop += QXBATCH;
    loop += " size S.qx --output r.txt 2>/dev/null; done; touch done";
    // popen returns while the shell is still working, which lets the reads overlap the runs.
    std::FILE* runs = popen(loop.c_str(), "r");
    ASSERT_NE(runs, nullptr);
    int reads = 0, partial = 0;
    while (!fs::exists(f / "done")) {
        ++reads;
        // Each run sizes the same study, so every complete version has the bytes of "whole"; a
        // missing, empty or shortened file counts as partial.
        partial += ReadBytes(f / "r.txt") != whole;
    }
    pclose(runs);
    EXPECT_EQ(partial, 0) << "of " << reads << " reads";
    // More reads than runs, as "no partial read" would mean little after a handful of them.
    EXPECT_GT(reads, 20);
}

TEST(QxbatchImport, TwoImportsToOneNewStudyMakeItOnce) {
    BatchFolder f;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        // A fresh name for each round, since the study made in the round before would get both
        // imports refused.
        const std::string study = "new" + std::to_string(round) + ".qx";
        // The two commands differ only in the description, which marks the study with the run that
        // made it.
        const auto [first, second] = f.RunTogether("import " + Q(kNetwork) + " " + study +
                                                       " --min-pressure 20 "
                                                       "--description first",
                                                   "import " + Q(kNetwork) + " " + study +
                                                       " --min-pressure 20 "
                                                       "--description second");
        // One success and one refusal give 0 + 2 in either order. Two failures with status 1 would
        // also add up to 2, but then the check of the refused run's own status fails.
        ASSERT_EQ(first.status + second.status, 2) << first.out << "\n" << second.out;
        const ProgramOutput& refused = first.status ? first : second;
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.out.find("already exists"), std::string::npos) << refused.out;
        // The study is the one the run that made it reports.
        const std::string bytes = ReadBytes(f / study);
        // A nonzero first.status means that the second run made the study, so its word must be
        // there and the other's must not.
        EXPECT_NE(bytes.find(first.status ? "second" : "first"), std::string::npos);
        EXPECT_EQ(bytes.find(first.status ? "first" : "second"), std::string::npos);
        // The winner's companion files must survive the loser's refusal.
        EXPECT_TRUE(fs::exists(f / ("new" + std::to_string(round) + ".XY")));
        EXPECT_TRUE(fs::exists(f / ("new" + std::to_string(round) + ".IDS")));
        EXPECT_FALSE(HasLeftovers(f));
    }
}

TEST(QxbatchImport, AnExistingCoordinatesOrNamesFileIsRefusedAsAnExistingStudyIs) {
    BatchFolder f;
    std::string plain = ReadBytes(kNetwork);
    // Cuts from the [COORDINATES] heading up to [END], which leaves a network without coordinates.
    // An existing new.XY must stop this import as well.
    plain.erase(plain.find("[COORDINATES]"), plain.find("[END]") - plain.find("[COORDINATES]"));
    WriteBytes(f / "plain.inp", plain);
    const std::string mine = "# my own file\n2 1 1\n";
    for (const char* beside : {"new.XY", "new.IDS"})
        for (const std::string& network : {kNetwork, f / "plain.inp"}) {
            SCOPED_TRACE(network + ", " + beside);
            WriteBytes(f / beside, mine);
            const ProgramOutput o = f.Run("import " + Q(network) + " new.qx --min-pressure 20");
            EXPECT_EQ(o.status, 2) << o.out;
            EXPECT_NE(o.out.find(std::string(beside) + ": already exists"), std::string::npos)
                << o.out;
            EXPECT_EQ(ReadBytes(f / beside), mine);
            EXPECT_FALSE(fs::exists(f / "new.qx"));
            // The companion that was not in the way must not appear either, so a refused import
            // leaves nothing of its own.
            EXPECT_FALSE(fs::exists(f / (std::string(beside) == "new.XY" ? "new.IDS" : "new.XY")));
            // Clears the way, so that the next case meets only the file it puts there itself.
            fs::remove(f / beside);
        }
}

TEST(DocumentSave, ThroughASymbolicLinkReplacesTheFileItPointsTo) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    // The target does not exist yet: the first save creates it through the link, and the second
    // replaces it through both links.
    fs::create_symlink("real/net.qx", folder / "net.qx");
    fs::create_symlink("net.qx", folder / "again.qx"); // a chain of two links
    for (const char* name : {"net.qx", "again.qx"}) {
        SCOPED_TRACE(name);
        TestStudy s;
        s.New();
        // The name serves as a mark in the saved bytes, so the second pass cannot be satisfied by
        // what the first one saved.
        s.doc.m_strDescription = name;
        ASSERT_TRUE(s.doc.OnSaveDocument(folder / name));
        EXPECT_TRUE(fs::is_symlink(folder / "net.qx"));
        EXPECT_TRUE(fs::is_symlink(folder / "again.qx"));
        EXPECT_NE(ReadBytes(folder / "real/net.qx").find(name), std::string::npos);
    }
    // One entry: the saves left no temporary file beside the real study.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "real"), fs::directory_iterator()), 1);
}

} // namespace
} // namespace qx::test
