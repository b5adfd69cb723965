// Moving a results file's text to where a console command sends it.
#pragma once

#include <string>

namespace qx::batch {

// The whole file; false when it cannot be read.
bool ReadBytes(const std::string& path, std::string& bytes);
// Code-page report text for the console: UTF-8 with plain line ends.
std::string ForConsole(const std::string& report);
// Writes bytes as the whole file at path (replacing the file there whole), or to standard
// output when path is "-". The exit status: 0 written, 2 the file cannot be written (the
// reason on standard error); a failed standard output throws StandardOutputFailed.
int SendBytes(const std::string& path, const std::string& bytes);
// Sends the results file to output (byte for byte, replacing the file there whole), or to
// standard output for the console when output is empty or "-". The exit status: 0 sent, 1 the
// results cannot be read, 2 output cannot be written.
int SendReport(const std::string& resultsFile, const std::string& output);

} // namespace qx::batch
