// Moving a results file's text to where a console command sends it.
#pragma once

#include <string>

namespace qx::batch {

// The whole file; false when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes);
// Creates or replaces the file with bytes; false when it cannot be written completely.
bool WriteBytes(const std::string& path, const std::string& bytes);
// Code-page report text for the console: UTF-8 with plain line ends.
std::string ForConsole(const std::string& report);

} // namespace qx::batch
