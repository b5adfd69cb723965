/*
 * Takes a document through New, Open and Save and turns a file failure into one message. Opening
 * and saving both run the virtual Serialize over a CArchive, loading from a stdio stream and
 * storing into a PendingFile. On either route the new path and title are taken only after the file
 * work has succeeded.
 */
#include "framework/document.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "framework/file_output.h"
#include "framework/strings.h"
#include "text/codepage.h"

namespace qx {

namespace {

// The file name of a path, for titles and messages.
std::string FileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Fills the first %1 only; a text without one comes back unchanged. The path is converted because
// ShowMessage takes the single-byte code page.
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
    // The archive lives inside the try block, so it is destroyed before the stream it reads is
    // closed.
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

bool CDocument::WriteFile(const std::string& path, files::WriteMode mode) {
    files::PendingFile file;
    if (!file.Open(path, mode)) {
        ReportFileError(CArchiveException(CArchiveException::generic, file.Error()), path, true);
        return false;
    }
    try {
        CArchive ar(file.Stream(), CArchive::store);
        Serialize(ar);
    } catch (const CArchiveException& e) {
        ReportFileError(e, path, true); // the file is left as it was
        // Returning without Commit leaves the temporary file to PendingFile's destructor, which
        // removes it.
        return false;
    }
    if (!file.Commit()) {
        ReportFileError(CArchiveException(CArchiveException::generic, file.Error()), path, true);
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
    // Kept before the m_pUi check, so LastFileError answers even when there is no user interface.
    m_nLastFileError = e.GetOsError();
    if (!m_pUi)
        return;
    // The archive's cause is tested before the error number, and the general text stays when
    // neither matches: a generic ENOSPC gives IDS_DISK_FULL, while EIO during a save keeps
    // IDS_SAVE_FAILED.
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
