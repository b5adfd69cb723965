// The tree Simplex written down step by step as the method states it: dense, with linear
// searches and a path test per question. Slow, and the measure of the engine's own solver,
// which must take exactly the same pivots and reach exactly the same numbers.
#pragma once

#include <algorithm>
#include <limits>
#include <utility>

#include "study/qxdoc.h"

namespace qx::test::literal {

// Works on the document's own basis, pairs and row values in place, so a starting basis must
// already be there. Rows 0 to P-1 belong to the pipes and the next E to the ends; a pair ties a
// pipe split between two candidates to the end whose row holds the second one. Run prices, finds a
// direction and pivots until no candidate pays, then releases an end and prices again. Price also
// puts the pairs in the triangular order that Direction and Release solve with, so neither may run
// on pairs changed since the last Price.
struct Solver {
    CQxDoc& d;
    // With no other end qualifying, release an end whose path holds another pair's pipe (as
    // the engine does); false: stop there, as the method was first stated.
    bool nestedRelease = true;
    int P() const { return static_cast<int>(d.m_tubes.size()); }
    int E() const { return static_cast<int>(d.m_ends.size()); }
    int S() const { return d.m_candidateStart[static_cast<size_t>(P())]; }
    double c(int v) const { return d.m_candidates[static_cast<size_t>(v)].cost; }
    double J(int v) const { return d.m_candidates[static_cast<size_t>(v)].unitLoss; }
    // Takes the end's position in m_ends, not its node number; the path test itself wants the node
    // number.
    bool on(int end, int pipe) const {
        return d.IsOnPath(d.m_ends[static_cast<size_t>(end)], pipe);
    }
    int& q(int k) { return d.m_pairPipes[static_cast<size_t>(k)]; }
    int& e(int k) { return d.m_pairEnds[static_cast<size_t>(k)]; }
    // A pair's first candidate sits in its pipe's row and the second, b, in its end's row. Their
    // unit losses must differ, since prices and directions divide by the difference.
    int a(int k) { return d.m_basis[static_cast<size_t>(q(k))]; }
    int b(int k) { return d.m_basis[static_cast<size_t>(P() + e(k))]; }
    int& basis(int r) { return d.m_basis[static_cast<size_t>(r)]; }
    double& x(int r) { return d.m_basicValues[static_cast<size_t>(r)]; }
    double& dir(int r) { return d.m_direction[static_cast<size_t>(r)]; }
    int& y(int i) { return d.m_coeffs[static_cast<size_t>(i)]; }
    int& order(int i) { return d.m_orderEnds[static_cast<size_t>(i)]; }
    int K() const { return d.m_nPairs; }
    int firstPipe(int l) {
        for (int k = 0; k < K(); ++k)
            if (q(k) == l)
                return k;
        return -1;
    }
    int firstEnd(int j) {
        for (int k = 0; k < K(); ++k)
            if (e(k) == j)
                return k;
        return -1;
    }
    // Moves a candidate together with its value. The direction has to go along only while a pivot
    // still to come will read it.
    void swapRows(int r1, int r2, bool withDirection) {
        std::swap(basis(r1), basis(r2));
        std::swap(x(r1), x(r2));
        if (withDirection)
            std::swap(dir(r1), dir(r2));
    }

    // Orders ends and pairs so that order(i) has q(i) on its path and no later pair's pipe. Each
    // sweep looks for an end with exactly one pipe left among the unplaced pairs and moves both to
    // position fill. Ends and pairs are swapped separately, so order(i) need not equal e(i)
    // afterwards. A sweep that places nothing ends the search.
    void Triangularize() {
        for (int i = 0; i < K(); ++i)
            order(i) = e(i);
        int fill = 0;
        while (fill < K()) {
            const int start = fill;
            for (int i = start; i < K(); ++i) {
                int count = 0, last = -1;
                for (int m = fill; m < K(); ++m)
                    if (on(order(i), q(m))) {
                        ++count;
                        last = m;
                    }
                if (count == 1) {
                    if (i != fill)
                        std::swap(order(i), order(fill));
                    if (last != fill) {
                        std::swap(q(last), q(fill));
                        std::swap(e(last), e(fill));
                    }
                    ++fill;
                }
            }
            if (fill == start)
                break;
        }
    }
    // Forward substitution in place: the diagonal is 1, so the coefficients stay whole numbers.
    // With order(0) holding q(0) and order(1) holding both pipes, a right side of {1, 0} becomes
    // {1, -1}.
    void Forward() {
        for (int i = 0; i < K(); ++i)
            for (int m = 0; m < i; ++m)
                if (on(order(i), q(m)))
                    y(i) -= y(m);
    }
    void SolvePipe(int pipe) {
        for (int i = 0; i < K(); ++i)
            y(i) = on(order(i), pipe) ? 1 : 0;
        Forward();
    }
    void SolveUnit(int i0) {
        for (int i = 0; i < K(); ++i)
            y(i) = 0;
        y(i0) = 1;
        Forward();
    }
    void PricePipe(int l, int av, double lambda, double& best) {
        for (int v = d.m_candidateStart[static_cast<size_t>(l)];
             v < d.m_candidateStart[static_cast<size_t>(l) + 1]; ++v) {
            if (v == av)
                continue;
            // Saving per metre when v replaces av, with head priced at lambda. From loss 0.001 at
            // cost 45 to 0.004 at 30, with lambda 2000, it is -6 + 15 = 9. The strict comparison
            // below leaves a tie with the candidate found first.
            const double profit = (J(av) - J(v)) * lambda + c(av) - c(v);
            if (profit > best) {
                best = profit;
                d.m_nEnterPipe = l;
                d.m_nEnterVar = v;
            }
        }
    }
    double Price() {
        d.m_dCost = d.NetworkCost();
        Triangularize();
        double best = 0;
        for (int l = 0; l < P(); ++l) {
            const int p = basis(l);
            const int k = firstPipe(l);
            if (k >= 0) {
                const int r = P() + e(k);
                // Keeps the smaller loss in the pipe's row. The direction can stay behind, because
                // Direction rebuilds it before the next pivot.
                if (J(basis(r)) < J(p))
                    swapRows(r, l, false);
                const int av = basis(l), bv = basis(r);
                PricePipe(l, av, (c(av) - c(bv)) / (J(bv) - J(av)), best);
                continue;
            }
            // Head has a price on this pipe only if a paired end lies beyond it; otherwise the
            // next candidate is judged by cost alone.
            bool binding = false;
            for (int m = 0; m < K(); ++m)
                binding = binding || on(e(m), l);
            if (binding) {
                SolvePipe(l);
                double lambda = 0;
                for (int m = 0; m < K(); ++m)
                    if (y(m) != 0)
                        lambda += y(m) * (c(a(m)) - c(b(m))) / (J(b(m)) - J(a(m)));
                PricePipe(l, p, lambda, best);
            } else if (p != d.m_candidateStart[static_cast<size_t>(l) + 1] - 1) {
                const double profit = c(p) - c(p + 1);
                if (profit > best) {
                    best = profit;
                    d.m_nEnterPipe = l;
                    d.m_nEnterVar = p + 1;
                }
            }
        }
        return best;
    }
    // The row that reaches zero first limits the step; on a tie the lowest row wins. If no row has
    // a positive direction, the caller's value comes back unchanged.
    int Ratio(int leave) {
        double theta = std::numeric_limits<double>::max();
        for (int r = 0; r < P() + E(); ++r)
            if (dir(r) > 0 && x(r) / dir(r) < theta) {
                theta = x(r) / dir(r);
                leave = r;
            }
        return leave;
    }
    void Direction() {
        const int l = d.m_nEnterPipe, p = basis(l);
        const double delta = J(d.m_nEnterVar) - J(p);
        for (int r = 0; r < P() + E(); ++r)
            dir(r) = 0;
        const int k = firstPipe(l);
        if (k >= 0) {
            const int r = P() + e(k);
            // Length and head loss must both balance within the pipe. With losses 0.001 and 0.004
            // in the basis and 0.010 entering, each metre takes 3 from the second candidate and
            // gives 2 to the first.
            dir(r) = delta / (J(basis(r)) - J(p));
            dir(l) = 1 - dir(r);
        } else {
            dir(l) = 1;
            SolvePipe(l);
            for (int j = 0; j < E(); ++j) {
                const int kj = firstEnd(j);
                if (kj >= 0) {
                    if (y(kj) != 0) {
                        dir(P() + j) = y(kj) * delta / (J(basis(P() + j)) - J(basis(q(kj))));
                        dir(q(kj)) = -dir(P() + j);
                    }
                } else {
                    // An end without a pair absorbs the change in its slack: the entering pipe's
                    // share less what the paired pipes on its path already make up.
                    int t = on(j, l) ? 1 : 0;
                    for (int m = 0; m < K(); ++m)
                        if (on(j, q(m)))
                            t -= y(m);
                    dir(P() + j) = t * delta;
                }
            }
        }
        d.m_nLeaveRow = Ratio(d.m_nLeaveRow);
    }
    // Overwrites the direction with the pivot column's multipliers, then updates the values. The
    // pivot row goes last in both steps, as the other rows need its old numbers: at value 30 and
    // direction 3 it becomes 10, and a row at 5 with direction -2 becomes 25.
    void PivotOn(int o) {
        for (int k = 0; k < P() + E(); ++k)
            if (k != o)
                dir(k) = -dir(k) / dir(o);
        dir(o) = 1 / dir(o);
        for (int k = 0; k < P() + E(); ++k)
            if (k != o)
                x(k) = x(o) * dir(k) + x(k);
        x(o) = dir(o) * x(o);
    }
    void Pivot() {
        const int h = d.m_nEnterPipe, g = d.m_nLeaveRow;
        // Pairs change only when an unpaired pipe enters and the leaving row is not its own. It
        // then takes over the pair that lost a candidate, or forms a new one with an end whose
        // slack leaves.
        if (firstPipe(h) < 0 && g != h) {
            if (g >= P()) {
                const int u = g - P();
                const int k = firstEnd(u);
                if (k >= 0) {
                    q(k) = h;
                } else {
                    e(K()) = u;
                    q(K()) = h;
                    ++d.m_nPairs;
                }
            } else {
                const int k = firstPipe(g);
                q(k) = h;
                const int r = P() + e(k);
                // The pipe losing its first candidate keeps the other, which must move to the
                // pipe's own row. The direction moves too, since PivotOn has yet to use it.
                swapRows(g, r, true);
                d.m_nLeaveRow = r;
            }
        }
        basis(d.m_nLeaveRow) = d.m_nEnterVar;
        PivotOn(d.m_nLeaveRow);
    }
    int Release() {
        if (K() == 0)
            return 0;
        double best = 0, bestNested = 0;
        int chosen = 0, chosenNested = 0;
        for (int i = 0; i < K(); ++i) {
            // An end whose path holds another pair's pipe is nested; it is considered only if no
            // other end gives a gain.
            bool other = false;
            for (int j = 0; j < K(); ++j)
                other = other || (q(j) != q(i) && on(order(i), q(j)));
            if (other && !nestedRelease)
                continue;
            SolveUnit(i);
            // The gain per metre of slack given to this end. If its own pair prices head at 2000
            // and a coefficient of -1 brings in another at 5000, mu is -2000 + 5000 = 3000.
            double mu = 0;
            for (int k = 0; k < K(); ++k)
                if (y(k) != 0)
                    mu += y(k) * (c(a(k)) - c(b(k))) / (J(a(k)) - J(b(k)));
            if (!other && mu > best) {
                best = mu;
                chosen = i;
            } else if (other && mu > bestNested) {
                bestNested = mu;
                chosenNested = i;
            }
        }
        if (best == 0) {
            best = bestNested;
            chosen = chosenNested;
        }
        if (best == 0)
            return 0;
        for (int r = 0; r < P() + E(); ++r)
            dir(r) = 0;
        SolveUnit(chosen);
        for (int k = 0; k < K(); ++k)
            if (y(k) != 0) {
                dir(q(k)) = y(k) / (J(a(k)) - J(b(k)));
                dir(P() + e(k)) = -dir(q(k));
            }
        int o = Ratio(0), t;
        // The leaver must be in an end row, so that the pipe t, which stops being split, keeps its
        // remaining candidate in its own row.
        if (o < P()) {
            const int k = firstPipe(o);
            const int r = P() + e(k);
            swapRows(o, r, true);
            t = o;
            o = r;
        } else {
            t = q(firstEnd(o - P()));
        }
        const int u = order(chosen);
        // Slacks are numbered after all the candidates, by end position.
        basis(o) = S() + u;
        PivotOn(o);
        const int k = firstPipe(t), k2 = firstEnd(u);
        // The slack now sits in the row of t's end and has to move to the row of u. The pair that
        // had u takes t's former end instead, leaving the pair of t to be dropped.
        swapRows(P() + e(k), P() + e(k2), false);
        std::swap(e(k2), e(k));
        const int old = K();
        --d.m_nPairs;
        if (K() > 0) {
            int gone = -1;
            for (int m = 0; m < old && gone < 0; ++m)
                if (q(m) == t)
                    gone = m;
            for (int m = gone; m >= 0 && m + 1 < old; ++m) {
                q(m) = q(m + 1);
                e(m) = e(m + 1);
            }
        }
        return 1;
    }
    // The whole method; counts the pivots and releases.
    void Run(int& pivots, int& releases) {
        // Both counters are only added to, so the caller sets their starting values. Each release
        // is followed by a fresh Price, because it changes the pairs and may make candidates pay
        // again.
        for (;;) {
            double profit = Price();
            while (profit > 1e-8) {
                Direction();
                Pivot();
                ++pivots;
                profit = Price();
            }
            if (!Release())
                break;
            ++releases;
        }
    }
};

} // namespace qx::test::literal
