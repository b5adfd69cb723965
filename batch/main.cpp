// qxbatch: the console front end. It runs the study code of the program without a display;
// its commands are the table of command_table.cpp.
#include <csignal>

#include "batch/command_line.h"
#include "framework/file_output.h"
#include "version/version.h"

int main(int argc, char** argv) {
    // A reader that went away is a failed write like any other, told and ended with status 2;
    // an interrupted run leaves no temporary file behind.
    std::signal(SIGPIPE, SIG_IGN);
    qx::files::RemoveTemporariesOnSignals();
    return qx::batch::RunCommandLine(qx::batch::CommandTable(), qx::VersionLine("qxbatch"), argc,
                                     argv);
}
