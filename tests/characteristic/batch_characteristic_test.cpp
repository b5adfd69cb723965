// qxbatch characteristic on study files, against the same run inside this process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "support/support.h"
#include "tests/characteristic/characteristic_fixture.h"
#include "tests/common/run_program.h"
#include "text/c_locale.h"
#include "tools/study_generator.h"

namespace {

using namespace qx;
using namespace qx::test;

// Runs qxbatch's characteristic command as a separate program and holds it to the same computation
// made by CharacteristicDoc inside the test process. One set of StudyOptions feeds both sides:
// WriteStudy puts the study in a temporary Folder for the program, FillStudy builds it in memory,
// and the report and the CSV points must then agree byte for byte. The exit statuses are checked
// apart: 2 for arguments or files the command cannot use, 1 for a study whose check does not pass.
ProgramOutput Qxbatch(const std::string& arguments) {
    return RunProgram(std::string(QXBATCH) + " " + arguments);
}

class Folder {
public:
    Folder() {
        // mkdtemp writes the folder's name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/qxchar-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        m_path = made ? made : "/tmp";
    }
    ~Folder() { std::system(("rm -rf '" + m_path + "'").c_str()); }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

TEST(QxbatchCharacteristic, WritesTheReportAndThePointsAsTheRunDoes) {
    for (bool probabilistic : {false, true}) {
        Folder dir;
        tools::StudyOptions options;
        options.pipes = 30;
        options.probabilistic = probabilistic;
        options.seed = 7;
        const std::string study = dir / "net.qx";
        ASSERT_TRUE(tools::WriteStudy(study, options));

        // The same study, checked and run in this process.
        CharacteristicDoc d;
        tools::FillStudy(d.doc, options);
        d.doc.m_strPathName = study;
        ReadAndCheck(d.doc);
        ASSERT_TRUE(d.doc.m_bDataOK);
        // The command line below names no elevation, so the reports can agree only if the program
        // also starts at the lowest feasible one.
        ASSERT_EQ(d.RunCharacteristic(d.doc.MinimumTankElevation()), 1);
        const std::string expected = ReadBytes(d.doc.m_strResultsFile);
        ASSERT_FALSE(expected.empty());

        // The / of Folder binds tighter than +, so each path is joined before it is appended to
        // the arguments.
        const ProgramOutput run = Qxbatch("characteristic " + study + " --output " +
                                          dir / "out.txt" + " --csv " + dir / "points.csv");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(ReadBytes(dir / "out.txt"), expected);
        EXPECT_NE(run.out.find("Υπολογισμός χαρακτηριστικής δικτύου OK"), std::string::npos)
            << run.out;

        // A point at 0.4 m costing 3000 with no present worth gives the row "0.400,3000.00,0.00".
        std::string csv = "elevation_m,network_cost_eur,present_worth_cost_eur\n";
        for (const tagHarEpik& p : d.doc.m_characteristic)
            csv += FormatC("%.3f,%.2f,%.2f\n", p.elevation, p.cost, p.presentWorthCost);
        EXPECT_EQ(ReadBytes(dir / "points.csv"), csv);

        // Without --output the report goes to standard output in UTF-8.
        const ProgramOutput shown = Qxbatch("characteristic " + study);
        ASSERT_EQ(shown.status, 0) << shown.out;
        EXPECT_NE(shown.out.find("     ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ\n"), std::string::npos) << shown.out;
        // The results file ends its lines with CR LF; the console text must have plain line feeds.
        EXPECT_EQ(shown.out.find('\r'), std::string::npos);
    }
}

TEST(QxbatchCharacteristic, ExitStatus) {
    Folder dir;
    tools::StudyOptions options;
    options.pipes = 5;
    ASSERT_TRUE(tools::WriteStudy(dir / "net.qx", options));
    EXPECT_EQ(Qxbatch("characteristic " + dir / "missing.qx").status, 2);
    EXPECT_EQ(Qxbatch("characteristic").status, 2);
    // An option that needs a value is last on the line.
    EXPECT_EQ(Qxbatch("characteristic " + dir / "net.qx" + " --csv").status, 2);
    EXPECT_EQ(Qxbatch("characteristic " + dir / "net.qx" + " --bogus").status, 2);
    EXPECT_EQ(
        Qxbatch("characteristic " + dir / "net.qx" + " --output /nonexistent-folder/x").status, 2);
    {
        std::FILE* f = std::fopen((dir / "junk.qx").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a study", f);
        // Closing flushes the text to disk before the program opens the file.
        std::fclose(f);
    }
    EXPECT_EQ(Qxbatch("characteristic " + dir / "junk.qx").status, 2);
    // Without a catalogue the check does not pass: no run.
    {
        CQxDoc doc;
        tools::FillStudy(doc, options);
        // Must come after FillStudy and before the save, so that the file is written without the
        // catalogue.
        ResetBufferTubes();
        ASSERT_TRUE(doc.OnSaveDocument(dir / "nocatalogue.qx"));
    }
    const ProgramOutput failed = Qxbatch("characteristic " + dir / "nocatalogue.qx");
    EXPECT_EQ(failed.status, 1) << failed.out;
    // The capitals match the report's heading and not the lower-case progress line, so this shows
    // that no report was printed.
    EXPECT_EQ(failed.out.find("ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ"), std::string::npos);
}

} // namespace
