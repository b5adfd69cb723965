// Runs a program of the build, as a user would from the shell, and collects what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace qx::test {

struct ProgramOutput {
    int status;      // exit status; -1 when it did not exit normally
    std::string out; // standard output and standard error together
};

inline ProgramOutput RunProgram(const std::string& commandLine) {
    ProgramOutput o{-1, ""};
    std::FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (!pipe)
        return o;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        o.out.append(buffer, n);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

} // namespace qx::test
