// The network characteristic with pressure classes. The rows a pipe may take change with the
// tank's elevation: where a pipe's static head reaches a row's rating the row still holds,
// and just above it the pipe moves to its next class. Between two such elevations the
// candidates stand and the characteristic runs as without classes; at one of them the curve
// holds the point with the old candidates and then, at the same elevation, the point of a
// fresh sizing with the new ones. Where some pipe has no class left, or the classes asked for
// leave an end short of its pressure, the curve ends and says why.
#include <cmath>

#include "engine/sizing/steps.h"

namespace qx {

namespace {

using Side = CQxDoc5::ClassSide;

enum class Jump {
    Made,      // the point with the new candidates is recorded
    CurveEnds, // the document says why
    Failed,    // aborted, or out of memory
};

// Just above z the candidates change: the new ones, and the least cost with them at z.
Jump JumpAt(CQxDoc7& doc, double z, double tankOutflow) {
    if (const int32_t pipe = doc.PipeWithoutClass(z, Side::JustAbove); pipe >= 0) {
        doc.m_characteristicEnd = {CQxDoc7::CharacteristicStop::NoClassLeft, z, pipe,
                                   doc.HighestRating(static_cast<size_t>(pipe))};
        return Jump::CurveEnds;
    }
    doc.SelectClassCandidates(z, false, Side::JustAbove);
    doc.Solver().Build(doc); // sized to the candidates, and what it kept of them forgotten
    if (doc.HighestEndLevel() > z) {
        doc.m_characteristicEnd = {CQxDoc7::CharacteristicStop::EndsShort, z};
        return Jump::CurveEnds;
    }
    const bool sized = doc.ComputeAvailableHeads(z) && doc.PrepareOptimalStart(z) &&
                       doc.RunSimplex() &&
                       sizing::RecordPoint(doc, z, doc.m_dCost, tankOutflow, true);
    return sized ? Jump::Made : Jump::Failed;
}

} // namespace

int CQxDoc7::ClassCharacteristic(double z0, double tankOutflow) {
    double z = z0;
    Side side = Side::AtElevation; // the start's candidates are those of z0 itself
    for (;;) {
        const double top = NextClassChange(z, side);
        if (!CharacteristicPoints(z, tankOutflow, top))
            return 0;
        if (std::isinf(top))
            return 1;
        switch (JumpAt(*this, top, tankOutflow)) {
        case Jump::Made:
            break;
        case Jump::CurveEnds:
            return 1;
        case Jump::Failed:
            return 0;
        }
        z = top;
        side = Side::JustAbove;
    }
}

} // namespace qx
