// The network characteristic with pressure classes. The rows a pipe may take change with the
// tank's elevation: where a pipe's static head reaches a row's rating the row still holds,
// and just above it the pipe moves to its next class. Between two such elevations the
// candidates stand and the characteristic runs as without classes; at one of them the curve
// holds the point with the old candidates and then, at the same elevation, the point with the
// new ones. Where some pipe has no class left, or the classes asked for leave an end short of
// its pressure, the curve ends and says why.
//
// Only the pipes whose classes change at an elevation get new candidates there, so only the
// subtree curves above them change: the tank's curve is kept with every curve below it and
// composed again along those pipes' paths alone, to the same bits as composed afresh. A
// network that is not one tree as the programme's paths say is sized afresh at every jump.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/sizing/steps.h"
#include "engine/sizing/subtree_costs.h"

namespace qx {

namespace {

using Side = CQxDoc5::ClassSide;

enum class Jump {
    Made,      // the point with the new candidates is recorded
    CurveEnds, // the document says why
    Failed,    // aborted, or out of memory
    Afresh,    // the kept curves cannot follow: size the network afresh
};

// The elevations where the rows of some pipe change, read once.
class ClassJumps {
public:
    explicit ClassJumps(const CQxDoc5& doc) : m_limits(doc.ClassLimits()) {}

    // The lowest elevation, at z or above as side allows, up to which the rows allowed for
    // side at z hold: just above it a row stops bearing some pipe; infinity when none does.
    double Next(double z, Side side) const {
        const auto below = [](const std::pair<double, int32_t>& a, double b) {
            return a.first < b;
        };
        const auto above = [](double a, const std::pair<double, int32_t>& b) {
            return a < b.first;
        };
        const auto next = side == Side::AtElevation
                              ? std::lower_bound(m_limits.begin(), m_limits.end(), z, below)
                              : std::upper_bound(m_limits.begin(), m_limits.end(), z, above);
        return next == m_limits.end() ? std::numeric_limits<double>::infinity() : next->first;
    }
    // The pipes, ascending, one of whose rows stops bearing just above top.
    std::span<const int32_t> PipesAt(double top) {
        m_pipes.clear();
        const auto from = std::lower_bound(m_limits.begin(), m_limits.end(),
                                           std::pair{top, std::numeric_limits<int32_t>::min()});
        for (auto at = from; at != m_limits.end() && at->first == top; ++at)
            m_pipes.push_back(at->second);
        return m_pipes;
    }

private:
    std::vector<std::pair<double, int32_t>> m_limits;
    std::vector<int32_t> m_pipes;
};

// The curve ends at z: just above it pipe has no class left.
Jump NoClassLeft(CQxDoc7& doc, double z, int32_t pipe) {
    doc.m_characteristicEnd = {CQxDoc7::CharacteristicStop::NoClassLeft, z, pipe,
                               doc.HighestRating(static_cast<size_t>(pipe))};
    return Jump::CurveEnds;
}

// The curve ends at z: just above it the classes asked for leave an end short.
Jump EndsShort(CQxDoc7& doc, double z) {
    doc.m_characteristicEnd = {CQxDoc7::CharacteristicStop::EndsShort, z};
    return Jump::CurveEnds;
}

// Just above z the candidates change: the new ones, and the least cost with them at z, from
// a fresh sizing.
Jump JumpAt(CQxDoc7& doc, double z, double tankOutflow) {
    if (const int32_t pipe = doc.PipeWithoutClass(z, Side::JustAbove); pipe >= 0)
        return NoClassLeft(doc, z, pipe);
    doc.SelectClassCandidates(z, false, Side::JustAbove);
    doc.Solver().Build(doc); // sized to the candidates, and what it kept of them forgotten
    if (doc.HighestEndLevel() > z)
        return EndsShort(doc, z);
    const bool sized = doc.ComputeAvailableHeads(z) && doc.PrepareOptimalStart(z) &&
                       doc.RunSimplex() &&
                       sizing::RecordPoint(doc, z, doc.m_dCost, tankOutflow, true);
    return sized ? Jump::Made : Jump::Failed;
}

// The characteristic along the kept curves: the end levels and the tank's curve follow the
// pipes whose candidates change.
class KeptCurves {
public:
    explicit KeptCurves(CQxDoc7& doc) : m_doc(doc) {}

    // The curves composed: Done, or Aborted, or NoDesign when the network is not one tree.
    sizing::Composed Start() {
        const sizing::Composed composed = sizing::ComposeKept(m_doc, m_doc.Solver());
        if (composed == sizing::Composed::Done)
            m_levels.Build(m_doc);
        return composed;
    }

    // The points of the segment from z up to top.
    int Segment(double z, double tankOutflow, double top) {
        double last = z;
        if (!sizing::TankCurvePoints(m_doc, sizing::KeptTankCurve(m_doc.Solver()), z, tankOutflow,
                                     top, last))
            return 0;
        if (std::isinf(top) && last > z) {
            // The document is left with the design of the last point, as without classes.
            m_doc.Solver().Build(m_doc);
            sizing::ComposeCheapestBasis(m_doc, m_doc.Solver(), last);
        }
        return 1;
    }

    // Just above top the candidates of pipes change.
    Jump JumpAt(double top, std::span<const int32_t> pipes, double tankOutflow) {
        for (const int32_t pipe : pipes) {
            m_rows.clear();
            m_doc.AppendClassRows(static_cast<size_t>(pipe), top, Side::JustAbove, m_rows);
            if (m_rows.empty())
                return NoClassLeft(m_doc, top, pipe);
        }
        m_changed.clear();
        for (const int32_t pipe : pipes) {
            if (m_doc.SelectPipeClassCandidates(static_cast<size_t>(pipe), top, Side::JustAbove) ==
                CQxDoc5::ClassChoice::Changed) {
                m_changed.push_back(pipe);
                m_levels.PipeChanged(m_doc, pipe);
            }
        }
        if (m_levels.Highest() > top)
            return EndsShort(m_doc, top);
        if (sizing::AbortRequested(m_doc))
            return Jump::Failed;
        switch (sizing::RecomposeAbove(m_doc, m_doc.Solver(), m_changed)) {
        case sizing::Composed::Aborted:
            return Jump::Failed;
        case sizing::Composed::NoDesign:
            return Jump::Afresh;
        case sizing::Composed::Done:
            break;
        }
        const double cost = sizing::CostOnCurve(sizing::KeptTankCurve(m_doc.Solver()), top);
        return sizing::RecordPoint(m_doc, top, cost, tankOutflow, true) ? Jump::Made : Jump::Failed;
    }

private:
    CQxDoc7& m_doc;
    sizing::EndLevels m_levels;
    std::vector<tagDiaCFloss> m_rows;
    std::vector<int32_t> m_changed;
};

} // namespace

int CQxDoc7::ClassCharacteristic(double z0, double tankOutflow) {
    ClassJumps jumps(*this);
    KeptCurves kept(*this);
    bool keeping = true;
    switch (kept.Start()) {
    case sizing::Composed::Aborted:
        return 0;
    case sizing::Composed::NoDesign:
        keeping = false;
        break;
    case sizing::Composed::Done:
        break;
    }
    // The solver forgets what it kept of the candidates before the jumps.
    const auto leave = [&](int result) {
        if (keeping)
            Solver().Build(*this);
        return result;
    };
    double z = z0;
    Side side = Side::AtElevation; // the start's candidates are those of z0 itself
    for (;;) {
        const double top = jumps.Next(z, side);
        if (!(keeping ? kept.Segment(z, tankOutflow, top)
                      : CharacteristicPoints(z, tankOutflow, top)))
            return leave(0);
        if (std::isinf(top))
            return leave(1);
        Jump jump = keeping ? kept.JumpAt(top, jumps.PipesAt(top), tankOutflow) : Jump::Afresh;
        if (jump == Jump::Afresh) {
            keeping = false;
            jump = JumpAt(*this, top, tankOutflow);
        }
        switch (jump) {
        case Jump::Made:
            break;
        case Jump::CurveEnds:
            return leave(1);
        case Jump::Failed:
        case Jump::Afresh:
            return leave(0);
        }
        z = top;
        side = Side::JustAbove;
    }
}

} // namespace qx
