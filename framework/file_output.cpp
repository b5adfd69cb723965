#include "framework/file_output.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
    return path + ": " + std::strerror(error);
}

} // namespace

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
    m_temporary.clear();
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
    std::string temporary = m_target + ".~QXnewXXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(errno);
    m_temporary = temporary;
    if (::fchmod(fd, NewFileMode(m_target)) != 0 || !(m_stream = ::fdopen(fd, "wb"))) {
        const int error = errno;
        if (!m_stream)
            ::close(fd);
        return Fail(error);
    }
    return true;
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
    m_temporary.clear();
    // The new file is in place; the folder entry that names it must reach the disk too.
    if (const int error = SyncFolderOf(m_target)) {
        m_error = error;
        return false;
    }
    return true;
}

std::string PendingFile::ErrorText() const {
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
