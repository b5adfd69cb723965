// The tree Simplex: pricing passes with pivots while a candidate profits, then the release
// of a binding end, until neither finds anything.
#include "engine/sizing/steps.h"
#include "engine/sizing/texts.h"

namespace qx {

int CQxDoc7::RunSimplex() {
    WriteProgress(Text(IDS_SIMPLEX), false);
    WriteProgress("", false); // the pricing's cost line takes its place
    sizing::SolverState& s = Solver();
    s.ForgetAll(); // a new start
    for (;;) {
        if (sizing::AbortRequested(*this))
            return 0;
        double profit = sizing::Price(*this, s);
        while (profit > sizing::kProfitThreshold) {
            if (sizing::AbortRequested(*this))
                return 0;
            sizing::Direction(*this, s);
            PivotEntering();
            profit = sizing::Price(*this, s);
        }
        if (!sizing::Release(*this, s))
            break;
    }
    WriteProgress(Text(IDS_SIMPLEX_OK), false);
    return 1;
}

} // namespace qx
