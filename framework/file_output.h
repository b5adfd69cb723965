// Writing files so that no reader ever sees half of one and no failure destroys the old one.
//
// Every file the program and qxbatch write (a study, a report, points, an exported network,
// node coordinates) goes through here. The new file is written to a temporary file beside
// its final place, flushed to the disk, and only then put in place: renamed over the old
// file (Replace) or linked in only when no file is there (CreateNew, so that of two runs
// making one new file the second fails and writes nothing). The folder is flushed after,
// so a power cut keeps the old file or the new one whole. The writer holds an flock on its
// temporary file while it writes; a write that starts removes the temporary files beside
// its target that no writer holds any more (left by a process that was killed). A symbolic link is
// followed: the file it points to is replaced, the link stays. A file that may not be written
// (read-only) is not replaced either. A path that names a device or a pipe
// (/dev/null, a FIFO) is written in place, and "-" is standard output.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <sys/types.h>

namespace qx::files {

// The path that stands for standard output.
inline constexpr char kStandardOutput[] = "-";

enum class WriteMode {
    Replace,   // creates the file or replaces the one there
    CreateNew, // creates the file; fails with EEXIST when one is there
};

// A file's identity: its device and inode.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};
// The identity of the file path names (through symbolic links); none when there is none.
std::optional<FileId> IdOf(const std::string& path);

// The file a write to path changes: the end of path's chain of symbolic links (a relative
// link read from the link's folder), else path itself.
std::string WriteTarget(const std::string& path);

// True when a and b name one file: the same device and inode where both exist (through
// another path, a hard link or a symbolic link alike), else the same write target.
bool SameFile(const std::string& a, const std::string& b);

// Whether a file can be written at path now, before any work is done for it: the path is
// no folder, the folder of its write target lets a file be made there (tried with a
// temporary file, removed at once), and with CreateNew no file is there yet. False with
// the reason, "PATH: why" in UTF-8, in error.
bool CheckWritable(const std::string& path, WriteMode mode, std::string& error);

// From now on SIGINT and SIGTERM remove the temporary files of the writes under way, then
// end the process by the signal as its default action would (a shell reports 130 or 143).
// For a program whose files are written by one thread.
void RemoveTemporariesOnSignals();

// A file under construction: Open makes the temporary file, the caller writes Stream(),
// Commit puts it in place. A file never committed is removed when the object goes.
class PendingFile {
public:
    PendingFile() = default;
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // False when no file can be started for path (Error() tells why).
    bool Open(const std::string& path, WriteMode mode);
    std::FILE* Stream() const { return m_stream; }
    // Flushes the file to the disk, puts it in place and flushes the folder. False when a
    // step failed; the old file is then intact and the temporary file gone.
    bool Commit();

    // The system's error number of the failed step, and "PATH: reason" in UTF-8.
    int Error() const { return m_error; }
    std::string ErrorText() const;

private:
    bool Fail(int error);
    void Discard();
    void ForgetTemporary();
    bool MakeTemporary();

    std::string m_path;      // as given
    std::string m_target;    // the file that takes the new content
    std::string m_temporary; // beside m_target; empty when writing in place
    WriteMode m_mode = WriteMode::Replace;
    std::FILE* m_stream = nullptr;
    int m_lock = -1; // holds the flock on the temporary file until it is in place or gone
    int m_error = 0;
};

// Writes bytes as the whole file at path; false with "PATH: reason" in error.
bool WriteWholeFile(const std::string& path, const std::string& bytes, WriteMode mode,
                    std::string& error);

} // namespace qx::files
