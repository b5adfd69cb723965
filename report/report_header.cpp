// The report's header: the study, its file, the program's imprint.
#include "report/report_helpers.h"
#include "report/texts.h"
#include "text/codepage.h"

namespace qx {

int CQxDoc7::WriteReportHeader(std::FILE* file) {
    // Paths are file-system text (UTF-8); the title is already in the code page.
    const std::string& path = GetPathName();
    const std::string where = path.empty() ? GetTitle() : Utf8ToCp1253(path);
    return WriteReportLine(file, IDS_REPORT_STUDY, m_strDescription.c_str()) &&
           WriteReportLine(file, IDS_REPORT_FILE, where.c_str()) &&
           WriteReportLine(file, IDS_REPORT_IMPRINT1) &&
           WriteReportLine(file, IDS_REPORT_IMPRINT2) && WriteReportLine(file, IDS_REPORT_IMPRINT3);
}

} // namespace qx
