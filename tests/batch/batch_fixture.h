// A folder with a generated study in it, where qxbatch runs as a user runs it from a shell.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/run_program.h"
#include "tests/study/study_fixture.h"
#include "tools/study_generator.h"

namespace qx::test {

inline std::string Q(const std::string& text) {
    return "'" + text + "'";
}

// A generated cumulative study.
inline tools::StudyOptions StudyOf(int pipes, uint32_t seed = 11) {
    tools::StudyOptions options;
    options.pipes = pipes;
    options.seed = seed;
    return options;
}

// The folder, with S.qx in it (20 pipes unless told otherwise).
class BatchFolder {
public:
    explicit BatchFolder(const tools::StudyOptions& options = StudyOf(20)) {
        EXPECT_TRUE(tools::WriteStudy(m_folder / "S.qx", options));
    }

    std::string operator/(const std::string& name) const { return m_folder / name; }
    const std::filesystem::path& Path() const { return m_folder.path; }

    // qxbatch with arguments, run in the folder (in a subshell of its own), after a command
    // that runs it (before); standard error is kept with the output unless withErrors is
    // false.
    ProgramOutput Run(const std::string& arguments, bool withErrors = true,
                      const std::string& before = "") const {
        std::string command = "(cd ";
        command += Q(m_folder.path.string());
        command += " && ";
        command += before;
        command += QXBATCH;
        command += " ";
        command += arguments;
        command += withErrors ? ")" : " 2>/dev/null)";
        return RunProgram(command);
    }

    // Two qxbatch runs started at once in the folder; their outputs when both have ended.
    std::pair<ProgramOutput, ProgramOutput> RunTogether(const std::string& first,
                                                        const std::string& second) const {
        const auto one = [&](const std::string& arguments, const char* name) {
            std::string run = "(";
            run += QXBATCH;
            run += " " + arguments + " >" + Q(m_scratch / name) + " 2>&1; echo $? >" +
                   Q(m_scratch / name) + ".status) & ";
            return run;
        };
        std::string command = "cd ";
        command += Q(m_folder.path.string());
        command += " && { " + one(first, "1") + one(second, "2") + "wait; }";
        RunProgram(command);
        const auto result = [&](const char* name) {
            const std::string status = ReadBytes(m_scratch / (std::string(name) + ".status"));
            return ProgramOutput{status.empty() ? -1 : std::stoi(status),
                                 ReadBytes(m_scratch / name)};
        };
        return {result("1"), result("2")};
    }

    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempFolder m_folder;
    TempFolder m_scratch; // what the runs started together print
};

// What a run prints once it has opened the study: any of it means work was done.
inline constexpr char kCheckLog[] = "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ";

// Whether a temporary file (~QX...) is left in the folder.
inline bool HasLeftovers(const BatchFolder& f) {
    for (const std::string& name : f.Names())
        if (name.find("~QX") != std::string::npos)
            return true;
    return false;
}

// qxbatch with arguments ends with status 2 and message before it opens the study.
inline void ExpectRefusedBeforeAnyWork(const BatchFolder& f, const std::string& arguments,
                                       const std::string& message) {
    SCOPED_TRACE(arguments);
    const ProgramOutput o = f.Run(arguments);
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find(message), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find(kCheckLog), std::string::npos) << "refused before any work";
}

} // namespace qx::test
