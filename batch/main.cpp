// qxbatch: the console front end. It runs the study code of the program without a display;
// its commands are the table of command_table.cpp.
#include <QCoreApplication>

#include "batch/command_line.h"
#include "version/version.h"

int main(int argc, char** argv) {
    // Study messages are posted events: the console has an event loop object, no display.
    QCoreApplication app(argc, argv);
    return qx::batch::RunCommandLine(qx::batch::CommandTable(), qx::VersionLine("qxbatch"), argc,
                                     argv);
}
