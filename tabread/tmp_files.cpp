// Temporary files "~QX..." in the user's temporary directory, and the whole-file copy.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tabread/tabread.h"

namespace {

constexpr char kPrefix[] = "~QX";
constexpr size_t kCopyBlock = 16384;

// $TMPDIR when it names a directory, else /tmp; empty when neither is usable.
std::string TempDirectory() {
    const char* env = std::getenv("TMPDIR");
    struct stat st;
    std::string dir = env && *env && stat(env, &st) == 0 && S_ISDIR(st.st_mode) ? env : "/tmp";
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return {};
    return dir;
}

int CauseOf(int error) {
    switch (error) {
    case ENOENT:
        return QX_FILE_NOT_FOUND;
    case ENOTDIR:
    case ENAMETOOLONG:
        return QX_FILE_BAD_PATH;
    case EMFILE:
    case ENFILE:
        return QX_FILE_TOO_MANY_OPEN;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return QX_FILE_ACCESS_DENIED;
    case EWOULDBLOCK:
        return QX_FILE_SHARING_VIOLATION;
    case ENOSPC:
    case EDQUOT:
        return QX_FILE_DISK_FULL;
    case EIO:
        return QX_FILE_HARD_IO;
    default:
        return QX_FILE_GENERIC;
    }
}

bool Fail(QxFileError* error, int osError, const char* fileName) {
    if (error) {
        error->cause = CauseOf(osError);
        error->osError = osError;
        std::snprintf(error->fileName, sizeof error->fileName, "%s", fileName);
    }
    return false;
}

// Opens path and takes an exclusive lock on it: no other copy may use the file meanwhile.
int OpenExclusive(const char* path, int flags, mode_t mode = 0) {
    const int fd = ::open(path, flags | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Copies the whole of in to out; false with errno set on a failure.
bool CopyContent(int in, int out, const char*& failedName, const char* source,
                 const char* temporary) {
    char block[kCopyBlock];
    for (;;) {
        const ssize_t n = ::read(in, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failedName = source;
            return false;
        }
        if (n == 0)
            return true;
        if (!WriteAll(out, block, static_cast<size_t>(n))) {
            failedName = temporary;
            return false;
        }
    }
}

} // namespace

int GetTmpFileName(char* path) {
    const std::string dir = TempDirectory();
    if (dir.empty())
        return 0;
    std::string pattern = dir + "/" + kPrefix + "XXXXXX";
    if (pattern.size() >= QX_MAX_PATH)
        return 0;
    // mkstemp makes the file new, empty and readable by its owner only.
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return 0;
    ::close(fd);
    std::memcpy(path, pattern.c_str(), pattern.size() + 1);
    return 1;
}

int CheckTmpPossibility(void) {
    char path[QX_MAX_PATH];
    if (!GetTmpFileName(path))
        return 0;
    ::unlink(path);
    return 1;
}

int UnlinkTmpFiles(void) {
    const std::string dir = TempDirectory();
    if (dir.empty())
        return 0;
    DIR* listing = opendir(dir.c_str());
    if (!listing)
        return 0;
    const uid_t me = geteuid();
    int removed = 0;
    while (const dirent* entry = readdir(listing)) {
        if (std::strncmp(entry->d_name, kPrefix, sizeof kPrefix - 1) != 0)
            continue;
        const std::string path = dir + "/" + entry->d_name;
        struct stat st;
        // Only our own leftovers: in a shared temporary directory other users' files stay.
        if (lstat(path.c_str(), &st) != 0 || st.st_uid != me || S_ISDIR(st.st_mode))
            continue;
        if (::unlink(path.c_str()) == 0)
            ++removed;
    }
    closedir(listing);
    return removed;
}

int CopyFiles(const char* destination, const char* source, QxFileError* error) {
    if (error)
        *error = QxFileError{};
    const int in = OpenExclusive(source, O_RDONLY);
    if (in < 0)
        return Fail(error, errno, source);

    // The copy goes to a new file beside the destination, which replaces the destination
    // only once it is complete: a failed copy never leaves a half-written file behind.
    std::string temporary = std::string(destination) + ".~QXcopyXXXXXX";
    struct stat existing;
    const bool replacing = stat(destination, &existing) == 0;
    const int out = mkostemp(temporary.data(), O_CLOEXEC);
    if (out < 0) {
        const int saved = errno;
        ::close(in);
        return Fail(error, saved, destination);
    }
    flock(out, LOCK_EX | LOCK_NB);
    // mkostemp makes the file owner-only; give it the mode a newly created file would have,
    // or the mode of the file it replaces.
    mode_t mode = 0666;
    if (replacing) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    fchmod(out, mode);

    const char* failedName = destination;
    int failure = 0;
    bool ok = CopyContent(in, out, failedName, source, destination);
    if (!ok)
        failure = errno;
    if (ok && ::fsync(out) != 0)
        ok = false, failure = errno;
    if (::close(out) != 0 && ok)
        ok = false, failure = errno;
    ::close(in);
    if (ok && ::rename(temporary.c_str(), destination) != 0)
        ok = false, failure = errno;
    if (ok)
        return 1;
    ::unlink(temporary.c_str());
    return Fail(error, failure, failedName);
}

int IsNT(void) {
    return 1;
}
