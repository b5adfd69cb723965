#include "framework/file_output.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx::files {

namespace {

// The folder that holds path ("." for a bare name, "/" for a file at the root).
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder that holds path, so that a new name in it survives a power cut. 0, or
// the error of a flush that failed; a folder that cannot be opened for it, or whose file
// system does not flush folders, is left as it is.
int SyncFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EROFS)
        error = 0;
    ::close(fd);
    return error;
}

// The permissions a new file gets: those of the file it replaces, else what the umask
// leaves of rw-rw-rw-.
mode_t NewFileMode(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Puts temporary at target without replacing a file there: atomically where the file
// system can, else by a hard link (which fails when the name is taken).
int LinkNew(const std::string& temporary, const std::string& target) {
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    if (::link(temporary.c_str(), target.c_str()) != 0)
        return errno;
    ::unlink(temporary.c_str());
    return 0;
}

std::string Reason(const std::string& path, int error) {
    return (path == kStandardOutput ? "standard output" : path) + ": " + std::strerror(error);
}

// The temporary files of the writes under way, for a signal handler to remove: plain
// pointers read with atomic loads, which a handler may do.
std::atomic<const char*> g_temporaries[16];

void KeepForSignals(const char* temporary) {
    for (std::atomic<const char*>& slot : g_temporaries) {
        const char* none = nullptr;
        if (slot.compare_exchange_strong(none, temporary))
            return;
    }
    // Full: a temporary file left by a signal is removed by the next write to its target.
}

void ForgetForSignals(const char* temporary) {
    for (std::atomic<const char*>& slot : g_temporaries) {
        const char* mine = temporary;
        if (slot.compare_exchange_strong(mine, nullptr))
            return;
    }
}

extern "C" void RemoveTemporariesAndEnd(int signal) {
    for (std::atomic<const char*>& slot : g_temporaries)
        if (const char* temporary = slot.load())
            ::unlink(temporary);
    // Blocked while this handler runs, the signal takes its default action on return.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The name of a temporary file beside target: target's name and this, then six characters.
constexpr char kTemporaryMark[] = ".~QXnew";
constexpr size_t kTemporaryUnique = 6;

// Removes the temporary files beside target that no writer holds: a writer keeps an flock
// on its own until the file is in place, so one that can be locked was left by a process
// that ended before it was done.
void RemoveStaleTemporaries(const std::string& target) {
    const size_t slash = target.find_last_of('/');
    const std::string prefix =
        (slash == std::string::npos ? target : target.substr(slash + 1)) + kTemporaryMark;
    DIR* folder = ::opendir(FolderOf(target).c_str());
    if (!folder)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kTemporaryUnique || !name.starts_with(prefix))
            continue;
        const int fd = ::openat(::dirfd(folder), entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
}

} // namespace

void RemoveTemporariesOnSignals() {
    struct sigaction action {};
    action.sa_handler = RemoveTemporariesAndEnd;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    for (const int signal : {SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

std::string WriteTarget(const std::string& path) {
    std::string p = path;
    for (int depth = 0; depth < 40; ++depth) { // as many links as the system follows
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(p.c_str(), link, sizeof link - 1);
        if (n <= 0)
            return p;
        const std::string to(link, static_cast<size_t>(n));
        p = to.front() == '/' || p.find('/') == std::string::npos ? to : FolderOf(p) + "/" + to;
    }
    return p;
}

std::optional<FileId> IdOf(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

bool SameFile(const std::string& a, const std::string& b) {
    const std::optional<FileId> idA = IdOf(a), idB = IdOf(b);
    if (idA || idB)
        return idA == idB;
    // Neither exists yet: the same name in the same folder.
    const auto where = [](const std::string& path) {
        const std::string target = WriteTarget(path);
        const size_t slash = target.find_last_of('/');
        const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
        char* folder = ::realpath(FolderOf(target).c_str(), nullptr);
        const std::string placed = folder ? std::string(folder) + "/" + name : target;
        std::free(folder);
        return placed;
    };
    return where(a) == where(b);
}

bool CheckWritable(const std::string& path, WriteMode mode, std::string& error) {
    if (path == kStandardOutput)
        return true;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            error = path + ": is a folder";
            return false;
        }
        if (mode == WriteMode::CreateNew) {
            error = path + ": already exists";
            return false;
        }
        // A file made read-only stays as it is, though its folder would let it be replaced.
        if (::access(path.c_str(), W_OK) != 0) {
            error = Reason(path, errno);
            return false;
        }
        if (!S_ISREG(st.st_mode)) // a device or a pipe, written in place
            return true;
    } else if (mode == WriteMode::CreateNew && ::lstat(path.c_str(), &st) == 0) {
        error = path + ": already exists (a symbolic link to nothing)";
        return false;
    }
    const std::string folder = FolderOf(WriteTarget(path));
    std::string probe = folder + "/.~QXprobeXXXXXX";
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        error = folder + ": no file can be written in this folder (" + std::strerror(errno) + ")";
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

PendingFile::~PendingFile() {
    Discard();
}

void PendingFile::Discard() {
    if (m_stream && m_stream != stdout)
        std::fclose(m_stream);
    m_stream = nullptr;
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
    ForgetTemporary();
}

// Once the temporary file is in place or gone: no signal removes it, no lock holds it.
void PendingFile::ForgetTemporary() {
    if (!m_temporary.empty())
        ForgetForSignals(m_temporary.c_str());
    m_temporary.clear();
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}

// Makes the temporary file beside m_target, locked and known to the signal handler, and
// opens m_stream on it.
bool PendingFile::MakeTemporary() {
    RemoveStaleTemporaries(m_target);
    for (int attempt = 1;; ++attempt) {
        std::string temporary = m_target + kTemporaryMark + std::string(kTemporaryUnique, 'X');
        const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0)
            return Fail(errno);
        // Locked, the file is the writer's. Another writer's clean-up may have taken it in
        // the moment before: then it is gone, or going, and a new one is made. (A file
        // system without flock writes unlocked.)
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        struct stat made, named;
        const bool gone = ::fstat(fd, &made) != 0 || ::stat(temporary.c_str(), &named) != 0 ||
                          made.st_ino != named.st_ino || made.st_dev != named.st_dev;
        if ((taken || gone) && attempt < 100) {
            ::close(fd);
            continue;
        }
        m_temporary = temporary;
        KeepForSignals(m_temporary.c_str());
        m_lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0); // the lock outlives the stream's close
        if (m_lock < 0 || ::fchmod(fd, NewFileMode(m_target)) != 0 ||
            !(m_stream = ::fdopen(fd, "wb"))) {
            const int error = errno;
            if (!m_stream)
                ::close(fd);
            return Fail(error);
        }
        return true;
    }
}

bool PendingFile::Fail(int error) {
    m_error = error ? error : EIO;
    Discard();
    return false;
}

bool PendingFile::Open(const std::string& path, WriteMode mode) {
    Discard();
    m_path = path;
    m_mode = mode;
    m_error = 0;
    if (path == kStandardOutput) {
        m_stream = stdout;
        return true;
    }
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Fail(EISDIR);
        if (mode == WriteMode::CreateNew)
            return Fail(EEXIST);
        if (::access(path.c_str(), W_OK) != 0)
            return Fail(errno);
        if (!S_ISREG(st.st_mode)) { // a device or a pipe takes the bytes as they come
            m_target = path;
            m_stream = std::fopen(path.c_str(), "wbe");
            return m_stream ? true : Fail(errno);
        }
    }
    m_target = WriteTarget(path);
    return MakeTemporary();
}

bool PendingFile::Commit() {
    if (!m_stream)
        return Fail(m_error ? m_error : EBADF);
    if (m_stream == stdout) {
        m_stream = nullptr;
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? true : Fail(errno);
    }
    const bool written = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    if (!written || (!m_temporary.empty() && ::fsync(fileno(m_stream)) != 0))
        return Fail(errno);
    std::FILE* stream = m_stream;
    m_stream = nullptr;
    if (std::fclose(stream) != 0)
        return Fail(errno);
    if (m_temporary.empty())
        return true;
    if (m_mode == WriteMode::CreateNew) {
        if (const int error = LinkNew(m_temporary, m_target))
            return Fail(error);
    } else if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        return Fail(errno);
    }
    ForgetTemporary();
    // The new file is in place; the folder entry that names it must reach the disk too.
    if (const int error = SyncFolderOf(m_target)) {
        m_error = error;
        return false;
    }
    return true;
}

std::string PendingFile::ErrorText() const {
    if (m_path == kStandardOutput)
        return Reason(m_path, m_error);
    if (m_error == EEXIST)
        return m_path + ": already exists";
    if (m_error == EISDIR)
        return m_path + ": is a folder";
    return Reason(m_path, m_error);
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, WriteMode mode,
                    std::string& error) {
    PendingFile file;
    if (file.Open(path, mode)) {
        // A short write leaves the stream's error set, which fails the commit.
        std::fwrite(bytes.data(), 1, bytes.size(), file.Stream());
        if (file.Commit())
            return true;
    }
    error = file.ErrorText();
    return false;
}

} // namespace qx::files
