// The commands of the console front end. Each takes its own arguments (after the command
// name) and returns the process's exit status.
#pragma once

#include <span>
#include <string_view>

namespace qx::batch {

struct Command {
    std::string_view name;
    std::string_view usage;   // arguments, for --help
    std::string_view summary; // one line, for --help
    int (*run)(std::span<char*> args);
};

int RunTables(std::span<char*> args);
int RunInfo(std::span<char*> args);
int RunCheck(std::span<char*> args);
int RunSize(std::span<char*> args);
int RunCharacteristic(std::span<char*> args);
int RunImport(std::span<char*> args);
int RunExport(std::span<char*> args);

} // namespace qx::batch
