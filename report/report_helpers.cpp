// What the report's sections share.
#include <algorithm>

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
    if (std::fflush(file) != 0 || std::ferror(file))
        return WriteFailed(doc);
    return 1;
}

std::vector<int32_t> FirstRowOfCandidates(const CQxDoc7& doc) {
    std::vector<int32_t> rows;
    doc.FirstRowOfCandidates(rows);
    return rows;
}

CandidateRange CandidatesOf(const CQxDoc7& doc, size_t pipe) {
    if (doc.m_candidateStart.size() <= pipe + 1)
        return {0, 0};
    const int32_t first = doc.m_candidateStart[pipe];
    const int32_t last = std::min<int32_t>(doc.m_candidateStart[pipe + 1],
                                           static_cast<int32_t>(doc.m_candidates.size()));
    return {first, std::max(first, last)};
}

std::vector<BuiltSegment> BuiltSegments(const CQxDoc7& doc, const std::vector<int32_t>& rowOf,
                                        size_t pipe) {
    // A segment shorter than this, beside another, is a rounding remnant.
    constexpr double kNegligibleSegment = 0.05; // m
    std::vector<BuiltSegment> segments;
    const CandidateRange range = CandidatesOf(doc, pipe);
    for (int32_t v = range.first; v < range.last; ++v) {
        const int32_t row =
            static_cast<size_t>(v) < rowOf.size() ? rowOf[static_cast<size_t>(v)] : -1;
        if (row >= 0 && static_cast<size_t>(row) < doc.m_basicValues.size())
            segments.push_back({v, doc.m_basicValues[static_cast<size_t>(row)]});
    }
    if (segments.size() == 2) {
        if (segments[0].length <= kNegligibleSegment)
            segments.erase(segments.begin());
        else if (segments[1].length <= kNegligibleSegment)
            segments.pop_back();
    }
    return segments;
}

const tagNode& NodeRecord(const CQxDoc7& doc, int32_t node) {
    static const tagNode kNone{};
    const auto it = doc.m_nodes.find(node);
    return it != doc.m_nodes.end() ? it->second : kNone;
}

} // namespace report

} // namespace qx
