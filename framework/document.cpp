#include "framework/document.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/strings.h"
#include "text/codepage.h"

namespace qx {

namespace {

// The file name of a path, for titles and messages.
std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Flushes the folder that holds path, so that a rename into it survives a power cut. 0, or
// the error of a flush that failed; a folder that cannot be opened for it, or whose file
// system does not flush folders, is left as it is.
int SyncFolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (error == EINVAL || error == EROFS)
        error = 0;
    ::close(fd);
    return error;
}

std::string WithFile(int id, const std::string& path) {
    std::string text = framework::Strings().Get(id);
    const size_t at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, Utf8ToCp1253(path));
    return text;
}

} // namespace

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    m_strTitle = framework::Strings().Get(framework::IDS_UNTITLED);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        // The study in memory stays as it was.
        ReportFileError(CArchiveException(CArchiveException::generic, errno), path, false);
        return false;
    }
    DeleteContents();
    SetModifiedFlag(true); // until the whole file was read
    bool ok = true;
    try {
        CArchive ar(file, CArchive::load);
        Serialize(ar);
    } catch (const CArchiveException& e) {
        ok = false;
        if (e.GetCause() != CArchiveException::abandoned)
            ReportFileError(e, path, false);
    }
    std::fclose(file);
    if (!ok) {
        DeleteContents();
        SetModifiedFlag(false);
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDocument::WriteFile(const std::string& path) {
    // A new file beside the study, renamed over it once complete.
    std::string temporary = path + ".~QXsaveXXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        ReportFileError(CArchiveException(CArchiveException::generic, errno), path, true);
        return false;
    }
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0) {
        fchmod(fd, existing.st_mode & 07777);
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        ::unlink(temporary.c_str());
        ReportFileError(CArchiveException(CArchiveException::generic, errno), path, true);
        return false;
    }
    try {
        CArchive ar(file, CArchive::store);
        Serialize(ar);
        if (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0)
            throw CArchiveException(CArchiveException::generic, errno);
    } catch (const CArchiveException& e) {
        std::fclose(file);
        ::unlink(temporary.c_str());
        ReportFileError(e, path, true);
        return false;
    }
    if (std::fclose(file) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ReportFileError(CArchiveException(CArchiveException::generic, error), path, true);
        return false;
    }
    // The new file is in place; the folder entry that names it must reach the disk too.
    if (const int error = SyncFolderOf(path)) {
        ReportFileError(CArchiveException(CArchiveException::generic, error), path, true);
        return false;
    }
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path) {
    if (!WriteFile(path))
        return false;
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    m_strTitle = Utf8ToCp1253(FileName(path));
}

void CDocument::ReportFileError(const CArchiveException& e, const std::string& path, bool saving) {
    if (!m_pUi)
        return;
    int id = saving ? framework::IDS_SAVE_FAILED : framework::IDS_OPEN_FAILED;
    if (e.GetCause() == CArchiveException::endOfFile)
        id = framework::IDS_END_OF_FILE;
    else if (e.GetCause() == CArchiveException::badFormat)
        id = framework::IDS_BAD_FORMAT;
    else if (e.GetOsError() == ENOSPC || e.GetOsError() == EDQUOT)
        id = framework::IDS_DISK_FULL;
    else if (e.GetOsError() == EACCES || e.GetOsError() == EPERM || e.GetOsError() == EROFS)
        id = framework::IDS_ACCESS_DENIED;
    m_pUi->ShowMessage(WithFile(id, path));
}

} // namespace qx
