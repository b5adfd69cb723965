// The curves that the characteristic with pressure classes keeps from one jump to the next:
// after every change of classes, the tank's curve composed again along the changed pipes'
// paths, the candidates chosen pipe by pipe and the end levels kept per end are those of a
// second document that chooses every pipe's rows and composes every curve afresh, to the bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/sizing/steps.h"
#include "engine/sizing/subtree_costs.h"
#include "tests/characteristic/characteristic_fixture.h"
#include "text/c_locale.h"
#include "tools/class_catalogue.h"
#include "tools/study_generator.h"

namespace qx::test {
namespace {

using Side = CQxDoc5::ClassSide;

struct KeptCase {
    int pipes;
    uint32_t seed;
    bool probabilistic;
    bool hard;
    // The highest class of every size left out: above its second rating a pipe then has a
    // size fewer, and the candidates of every later pipe move.
    bool twoClassesOfSome;
};

// A generated study in three classes spanning 8 m above its lowest elevation without them,
// checked, its candidates those of its lowest elevation with them, z0.
void ClassStudy(CharacteristicDoc& d, const KeptCase& c, double& z0) {
    tools::StudyOptions options;
    options.pipes = c.pipes;
    options.seed = c.seed;
    options.probabilistic = c.probabilistic;
    options.hard = c.hard;
    tools::FillStudy(d.doc, options);
    ReadAndCheck(d.doc);
    ASSERT_TRUE(d.doc.m_bDataOK);
    const std::vector<double> ratings =
        tools::ThreeClassRatings(d.doc, d.doc.MinimumTankElevation(), 8);
    std::vector<tagDiam> rows = tools::PressureClasses(d.doc.m_diameters, ratings);
    if (c.twoClassesOfSome) {
        // Every other size loses its highest class.
        size_t size = 0;
        std::erase_if(rows, [&](const tagDiam& row) {
            return row.rating == ratings.back() && size++ % 2 == 0;
        });
    }
    d.doc.m_diameters = rows;
    d.doc.m_bDataOK = d.doc.RunNetworkCheck();
    ASSERT_TRUE(d.doc.m_bDataOK);
    z0 = d.doc.MinimumTankElevation(); // the rows there chosen, the solver sized to them
}

void ExpectSameBits(const sizing::CostCurve& kept, const sizing::CostCurve& fresh) {
    EXPECT_EQ(kept.start, fresh.start);
    EXPECT_EQ(kept.base, fresh.base);
    ASSERT_EQ(kept.pieces.size(), fresh.pieces.size());
    for (size_t k = 0; k < kept.pieces.size(); ++k) {
        EXPECT_EQ(kept.pieces[k].width, fresh.pieces[k].width) << k;
        EXPECT_EQ(kept.pieces[k].slope, fresh.pieces[k].slope) << k;
    }
}

void ExpectKeptAsFresh(const KeptCase& c) {
    CharacteristicDoc kept, fresh;
    double z0 = 0;
    ClassStudy(kept, c, z0);
    ClassStudy(fresh, c, z0);
    ASSERT_EQ(sizing::ComposeKept(kept.doc, kept.doc.Solver()), sizing::Composed::Done);
    sizing::EndLevels levels;
    levels.Build(kept.doc);
    EXPECT_EQ(levels.Highest(), fresh.doc.HighestEndLevel());

    // The jumps above z0, in turn: the pipes whose rows stop bearing at each.
    const std::vector<std::pair<double, int32_t>> limits = kept.doc.ClassLimits();
    int jumps = 0, moved = 0;
    for (size_t at = 0; at < limits.size();) {
        if (limits[at].first < z0) {
            ++at;
            continue;
        }
        const double top = limits[at].first;
        std::vector<int32_t> pipes;
        for (; at < limits.size() && limits[at].first == top; ++at)
            pipes.push_back(limits[at].second);
        SCOPED_TRACE(FormatC("jump at %.6f m, %zu pipes", top, pipes.size()));
        if (fresh.doc.SelectClassCandidates(top, false, Side::JustAbove) ==
            CQxDoc5::ClassChoice::Missing)
            break; // some pipe has no class left
        fresh.doc.Solver().Build(fresh.doc);
        const size_t before = kept.doc.m_candidates.size();
        std::vector<int32_t> changed;
        for (const int32_t pipe : pipes)
            if (kept.doc.SelectPipeClassCandidates(static_cast<size_t>(pipe), top,
                                                   Side::JustAbove) ==
                CQxDoc5::ClassChoice::Changed) {
                changed.push_back(pipe);
                levels.PipeChanged(kept.doc, pipe);
            }
        moved += kept.doc.m_candidates.size() != before;
        ASSERT_EQ(kept.doc.m_candidateStart, fresh.doc.m_candidateStart);
        ASSERT_EQ(kept.doc.m_candidates.size(), fresh.doc.m_candidates.size());
        for (size_t v = 0; v < kept.doc.m_candidates.size(); ++v)
            ASSERT_EQ(kept.doc.m_candidates[v].row, fresh.doc.m_candidates[v].row) << v;
        EXPECT_EQ(levels.Highest(), fresh.doc.HighestEndLevel());

        ASSERT_EQ(sizing::RecomposeAbove(kept.doc, kept.doc.Solver(), changed),
                  sizing::Composed::Done);
        sizing::CostCurve curve;
        ASSERT_EQ(sizing::TankCostCurve(fresh.doc, fresh.doc.Solver(), curve),
                  sizing::Composed::Done);
        ExpectSameBits(sizing::KeptTankCurve(kept.doc.Solver()), curve);
        ++jumps;
    }
    EXPECT_GE(jumps, 10);
    if (c.twoClassesOfSome) {
        EXPECT_GT(moved, 0) << "some pipe lost a size";
    }
}

TEST(KeptCurves, FollowTheJumpsAsFreshCompositions) {
    const KeptCase cases[] = {{40, 3, false, false, false},
                              {60, 21, false, true, false},
                              {50, 4, true, false, true},
                              {80, 22, true, true, true}};
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(FormatC("%d pipes, seed %u%s%s%s", c.pipes, c.seed,
                             c.probabilistic ? ", probabilistic" : "", c.hard ? ", hard" : "",
                             c.twoClassesOfSome ? ", two classes of some sizes" : ""));
        ExpectKeptAsFresh(c);
    }
}

} // namespace
} // namespace qx::test
