// Reading qxbatch's command line against the command table: the command's arguments and
// options (--option VALUE or --option=VALUE, in any order), every value checked against its
// kind, per-command --help, and a message that names what is wrong.
#pragma once

#include <span>
#include <string_view>

#include "batch/commands.h"

namespace qx::batch {

// Runs the command that argv names and returns the process's exit status; --version prints
// the version line given. --language el|en before the command chooses the language of the run,
// else the locale does (LC_ALL, LC_MESSAGES, LANG; none, C or POSIX: qxbatch's own messages
// in English, the program's texts in Greek, as they have always been).
int RunCommandLine(std::span<const Command> commands, std::string_view version, int argc,
                   char** argv);

} // namespace qx::batch
