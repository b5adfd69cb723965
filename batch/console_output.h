// What qxbatch prints. Standard output carries what a command was asked for; a write there
// that fails (a full disk, a closed pipe: SIGPIPE is ignored, so a reader that went away is
// an error like any other) ends the command with exit status 2 and the reason, never with
// a cut output and success. Notes (progress, the choices made, what a reading found) go to
// standard error unless --quiet silences them; warnings and errors always do.
#pragma once

#include <cstdio>
#include <string_view>

namespace qx::batch {

// Thrown when standard output refuses bytes; the command line ends the command with it.
struct StandardOutputFailed {
    int error; // the system's error number
};

// Writes bytes to standard output; throws StandardOutputFailed.
void WriteOut(std::string_view bytes);
// printf to standard output; throws StandardOutputFailed.
void PrintOut(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf to stream: standard output as PrintOut, any other stream as it takes it.
void PrintTo(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

// --quiet, for the rest of the process.
void SetQuiet(bool quiet);
bool Quiet();
// A note on standard error, unless --quiet.
void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The exit status of a command that returned status, once standard output has taken all
// it was given: status, else 2 with the reason on standard error (unless the command ended
// with 2 and said why already).
int FinishStandardOutput(int status);
// Says on standard error that standard output failed with error and is incomplete.
void ReportStandardOutputFailure(int error);

} // namespace qx::batch
