// The temporary results file of a study and the result text kept beside the study file.
#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/operation/tables.h"
#include "study/file_paths.h"
#include "study/qxdoc.h"
#include "tabread/tabread.h"

namespace qx {

namespace {

// Opens path exclusively; -1 when it cannot be opened (errno tells why).
int OpenExclusive(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        errno = EWOULDBLOCK;
        return -1;
    }
    return fd;
}

// The whole of a file, or nothing when it cannot be read.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

int32_t CQxDoc0::QueryFileLength(const std::string& path) {
    if (path.empty())
        return 0;
    const int fd = OpenExclusive(path, O_RDONLY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
    struct stat st;
    // Only a plain file has a length to speak of; a folder cannot be read as one.
    const int32_t length =
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<int32_t>(st.st_size) : -1;
    ::close(fd);
    return length;
}

void CQxDoc7::TruncateFile(const std::string& path) {
    if (path.empty())
        return;
    const int fd = OpenExclusive(path, O_WRONLY);
    if (fd < 0)
        return;
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_size != 0)
        (void)!ftruncate(fd, 0);
    ::close(fd);
}

bool CQxDoc7::ResultsTextPath(const std::string& path, std::string& out) {
    if (path.empty())
        return false;
    out = SidePath(path, "TXT");
    return true;
}

CQxDoc7::~CQxDoc7() {
    for (const std::string* path : {&m_strResultsFile, &m_strOperationFile})
        if (!path->empty())
            ::unlink(path->c_str());
}

void CQxDoc7::NewResultsFile() {
    char path[QX_MAX_PATH];
    m_strResultsFile = GetTmpFileName(path) ? path : "";
    m_bResultsEmptied = false;
    ShowResults();
}

void CQxDoc7::LoadResultsText(const std::string& path) {
    std::string text;
    if (m_strResultsFile.empty() || !ResultsTextPath(path, text) || QueryFileLength(text) <= 0)
        return;
    // A text that cannot be read leaves the results empty, and is left where it is.
    if (!CopyFiles(m_strResultsFile.c_str(), text.c_str(), nullptr))
        return;
    // The design it reports is made again when it is first asked for, once checked.
    double z = 0;
    std::string cost;
    if (ReadReportedSizing(ReadBytes(m_strResultsFile), z, cost)) {
        m_dReportedElevation = z;
        m_strReportedCost = cost;
    }
    ShowResults();
}

void CQxDoc7::PutResultsText(const std::string& path, bool otherStudy) {
    std::string text;
    if (m_strResultsFile.empty() || !ResultsTextPath(path, text))
        return;
    if (QueryFileLength(m_strResultsFile) != 0)
        CopyFiles(text.c_str(), m_strResultsFile.c_str(), nullptr);
    else if (m_bResultsEmptied || otherStudy)
        ::unlink(text.c_str()); // no stale result text beside a study without results
}

void CQxDoc7::SaveResultsText(const std::string& path, bool deleteTemporary) {
    // Without a results file there is nothing to say about the text beside the study.
    if (m_strResultsFile.empty())
        return;
    PutResultsText(path, path != m_strPathName);
    if (deleteTemporary) {
        ::unlink(m_strResultsFile.c_str());
        m_strResultsFile.clear();
    }
}

void CQxDoc7::ShowResults() {
    if (m_pTextView)
        m_pTextView->ShowFile(m_strResultsFile);
    // The plan and the profile show the design with the text that reports it.
    AnnounceDesign();
}

void CQxDoc7::ShowOperationText() {
    const operation::Result* result = CurrentOperation();
    if (!m_pTextView || !result)
        return;
    if (m_strOperationFile.empty()) {
        char path[QX_MAX_PATH];
        if (!GetTmpFileName(path))
            return;
        m_strOperationFile = path;
    }
    std::ofstream out(m_strOperationFile, std::ios::binary | std::ios::trunc);
    out << ReadBytes(m_strResultsFile) << operation::HydrantsReport(*result);
    out.close();
    if (out)
        m_pTextView->ShowFile(m_strOperationFile);
}

void CQxDoc7::AnnounceDesign() {
    for (CDesignViewLink* view : {m_pPlanView, m_pProfileView, m_pOperationView})
        if (view)
            view->DesignChanged();
}

void CQxDoc7::ClearCharacteristic() {
    m_characteristic.clear();
    m_characteristicEnd.reset();
    if (m_pGraphView)
        m_pGraphView->ClearCurves();
}

void CQxDoc7::BuildGraphs(bool withPresentWorth, const std::vector<tagHarEpik>& points) {
    if (m_pGraphView)
        m_pGraphView->SetCurves(withPresentWorth, points);
}

void CQxDoc7::InvalidateResults() {
    ForgetDesign();
    ClearCharacteristic();
    TruncateFile(m_strResultsFile);
    m_bResultsEmptied = true;
    ShowResults();
}

} // namespace qx
