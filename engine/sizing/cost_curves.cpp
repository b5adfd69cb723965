// The algebra of least-cost curves.
#include "engine/sizing/cost_curves.h"

#include <algorithm>

namespace qx::sizing {

void AppendHull(std::vector<HullPoint>& candidates, double length, std::vector<HullPoint>& hull) {
    std::sort(candidates.begin(), candidates.end(), [](const HullPoint& a, const HullPoint& b) {
        return a.loss != b.loss ? a.loss < b.loss : a.cost < b.cost;
    });
    const double sameLoss = kLossResolution / length;
    const size_t first = hull.size();
    const auto slope = [](const HullPoint& a, const HullPoint& b) {
        return (b.cost - a.cost) / (b.loss - a.loss);
    };
    for (const HullPoint& p : candidates) {
        while (hull.size() > first && p.loss - hull.back().loss < sameLoss &&
               p.cost < hull.back().cost)
            hull.pop_back(); // as much loss and dearer
        if (hull.size() > first) {
            if (!(p.cost < hull.back().cost) || p.loss - hull.back().loss < sameLoss)
                continue; // more loss and no cheaper: never worth it
            while (hull.size() - first >= 2 &&
                   slope(hull[hull.size() - 2], hull.back()) >= slope(hull.back(), p))
                hull.pop_back();
        }
        hull.push_back(p);
    }
}

namespace {

// Walks a curve's pieces from its start, a given width of head at a time.
class PieceCursor {
public:
    explicit PieceCursor(const std::vector<CostPiece>& pieces) : m_pieces(pieces) { Load(); }
    bool Done() const { return m_index >= m_pieces.size(); }
    double Slope() const { return m_pieces[m_index].slope; }
    double Left() const { return m_left; }
    // Moves on by width (at most what is left of the piece); the cost it takes.
    double Take(double width) {
        const double cost = width * Slope();
        m_left -= width;
        if (m_left <= 0) {
            ++m_index;
            Load();
        }
        return cost;
    }
    // Moves on by width over as many pieces as it covers; the cost it takes.
    double Skip(double width) {
        double cost = 0;
        while (width > 0 && !Done()) {
            const double w = std::min(width, m_left);
            cost += Take(w);
            width -= w;
        }
        return cost;
    }
    // The rest of the pieces, the present one cut to what is left.
    void CopyRest(std::vector<CostPiece>& out) {
        if (Done())
            return;
        out.push_back({m_left, Slope()});
        out.insert(out.end(), m_pieces.begin() + static_cast<ptrdiff_t>(m_index) + 1,
                   m_pieces.end());
        m_index = m_pieces.size();
    }

private:
    void Load() { m_left = Done() ? 0 : m_pieces[m_index].width; }

    const std::vector<CostPiece>& m_pieces;
    size_t m_index = 0;
    double m_left = 0;
};

} // namespace

void PipePieces(std::span<const HullPoint> hull, double length, std::vector<CostPiece>& out) {
    out.clear();
    for (size_t k = 0; k + 1 < hull.size(); ++k)
        out.push_back({length * (hull[k + 1].loss - hull[k].loss),
                       (hull[k + 1].cost - hull[k].cost) / (hull[k + 1].loss - hull[k].loss)});
}

void ThroughPipe(const std::vector<CostPiece>& pipe, std::span<const HullPoint> hull, double length,
                 const CostCurve& below, CostCurve& out) {
    if (below.start == -kInfinity) {
        // Nothing below binds: the pipe is built with its cheapest candidate at any head.
        out.pieces.clear();
        out.start = -kInfinity;
        out.base = below.base + length * hull.back().cost;
        return;
    }
    out.start = below.start + length * hull.front().loss;
    out.base = below.base + length * hull.front().cost;
    // The pipe's few pieces, their slopes rising, go in after every piece below of a slope
    // no steeper: the stretches between them are copied whole (over what out held: a
    // vector that grows fills only what it adds).
    out.pieces.resize(pipe.size() + below.pieces.size());
    auto to = out.pieces.begin();
    auto from = below.pieces.begin();
    for (const CostPiece& piece : pipe) {
        const auto next =
            std::upper_bound(from, below.pieces.end(), piece.slope,
                             [](double slope, const CostPiece& p) { return slope < p.slope; });
        to = std::copy(from, next, to);
        *to++ = piece;
        from = next;
    }
    std::copy(from, below.pieces.end(), to);
}

void AddCurves(const CostCurve& a, const CostCurve& b, CostCurve& out) {
    out.start = std::max(a.start, b.start);
    PieceCursor ca(a.pieces), cb(b.pieces);
    out.base = a.base + b.base;
    if (out.start != -kInfinity) {
        out.base += ca.Skip(out.start - a.start);
        out.base += cb.Skip(out.start - b.start);
    }
    // Written over what out held, in room for the most pieces the sum can have.
    out.pieces.resize(a.pieces.size() + b.pieces.size());
    auto to = out.pieces.begin();
    while (!ca.Done() && !cb.Done()) {
        const double w = std::min(ca.Left(), cb.Left());
        *to++ = {w, ca.Slope() + cb.Slope()};
        ca.Take(w);
        cb.Take(w);
    }
    out.pieces.erase(to, out.pieces.end());
    ca.CopyRest(out.pieces);
    cb.CopyRest(out.pieces);
}

void CutBelow(CostCurve& c, double at) {
    if (at <= c.start)
        return;
    std::vector<CostPiece> rest;
    PieceCursor cursor(c.pieces);
    if (c.start != -kInfinity)
        c.base += cursor.Skip(at - c.start);
    cursor.CopyRest(rest);
    c.pieces.swap(rest);
    c.start = at;
}

void CutAbove(CostCurve& c, double top) {
    if (c.start == -kInfinity)
        return;
    double position = c.start;
    size_t k = 0;
    for (; k < c.pieces.size() && position < top; ++k) {
        if (position + c.pieces[k].width > top)
            c.pieces[k].width = top - position;
        position += c.pieces[k].width;
    }
    c.pieces.resize(k);
}

double CostOnCurve(const CostCurve& c, double h) {
    double z = c.start, cost = c.base;
    for (const CostPiece& piece : c.pieces) {
        if (!(z < h))
            break;
        if (z + piece.width > h)
            return cost + (h - z) * piece.slope;
        z += piece.width;
        cost += piece.width * piece.slope;
    }
    return cost;
}

} // namespace qx::sizing
