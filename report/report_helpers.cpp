// What the report's sections share.
#include "report/report_helpers.h"
#include "report/texts.h"
#include "study/strings.h"

namespace qx {

namespace report {

bool Aborted(CQxDoc7& doc) {
    if (!doc.PumpMessages())
        return false;
    doc.WriteProgress(Text(IDS_ABORT), false);
    return true;
}

int WriteFailed(CQxDoc7& doc) {
    doc.WriteProgress(Text(IDS_REPORT_DISK_FULL), false);
    return 0;
}

int FlushReport(CQxDoc7& doc, std::FILE* file) {
    // The ferror test also catches an error left by an earlier write, which a successful flush
    // would not show.
    if (std::fflush(file) != 0 || std::ferror(file))
        return WriteFailed(doc);
    return 1;
}

const tagNode& NodeRecord(const CQxDoc7& doc, int32_t node) {
    // Static, so that the returned reference stays valid after the call; every node without a
    // record shares this one.
    static const tagNode kNone{};
    const auto it = doc.m_nodes.find(node);
    return it != doc.m_nodes.end() ? it->second : kNone;
}

} // namespace report

} // namespace qx
