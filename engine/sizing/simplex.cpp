// The tree Simplex: pricing passes with pivots while a candidate profits, then the release
// of a binding end, until neither finds anything.
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::RunSimplex() {
    WriteProgress(Text(IDS_SIMPLEX), false);
    WriteProgress("", false); // the pricing's cost line takes its place
    const sizing::PathIndex& paths = sizing::Paths(*this, true);
    sizing::SimplexScratch& s = sizing::Scratch();
    constexpr double kProfitThreshold = 1e-8;
    for (;;) {
        if (sizing::AbortRequested(*this))
            return 0;
        double profit = sizing::Price(*this, s, paths);
        while (profit > kProfitThreshold) {
            if (sizing::AbortRequested(*this))
                return 0;
            sizing::Direction(*this, s, paths);
            PivotEntering();
            profit = sizing::Price(*this, s, paths);
        }
        if (!sizing::Release(*this, s, paths))
            break;
    }
    WriteProgress(Text(IDS_SIMPLEX_OK), false);
    return 1;
}

} // namespace qx
