#include "drawing/tree_layout.h"

#include <algorithm>
#include <cmath>

namespace qx::drawing {

namespace {

constexpr double kSeparation = 1.0;

// Walker's tree drawing in linear time. The first walk runs from the leaves up: every
// node's children are placed side by side (apportion pushes each subtree right until its
// left outline clears the outlines of the subtrees before it), then the node is centred
// over them. Parents come before their children in the node order, so going through the
// nodes backwards finishes every subtree before its parent, as the recursive form does.
class Walker {
public:
    explicit Walker(const std::vector<int>& parent) : m_parent(parent) {
        const size_t n = parent.size();
        m_children.assign(n, {});
        m_index.assign(n, 0);
        for (size_t v = 1; v < n; ++v) {
            auto& siblings = m_children[static_cast<size_t>(parent[v])];
            m_index[v] = static_cast<int>(siblings.size());
            siblings.push_back(static_cast<int>(v));
        }
        m_prelim.assign(n, 0);
        m_mod.assign(n, 0);
        m_shift.assign(n, 0);
        m_change.assign(n, 0);
        m_midpoint.assign(n, 0);
        m_thread.assign(n, -1);
        m_ancestor.resize(n);
        for (size_t v = 0; v < n; ++v)
            m_ancestor[v] = static_cast<int>(v);
    }

    std::vector<Point> Run() {
        const size_t n = m_parent.size();
        for (size_t v = n; v-- > 0;)
            FirstWalk(static_cast<int>(v));
        std::vector<Point> at(n);
        std::vector<double> modSum(n, 0);
        std::vector<double> depth(n, 0);
        for (size_t v = 0; v < n; ++v) {
            const int p = m_parent[v];
            if (p >= 0) {
                modSum[v] = modSum[static_cast<size_t>(p)] + m_mod[static_cast<size_t>(p)];
                depth[v] = depth[static_cast<size_t>(p)] + 1;
            }
            at[v] = {m_prelim[v] + modSum[v], -depth[v]};
        }
        return at;
    }

private:
    size_t U(int v) const { return static_cast<size_t>(v); }
    const std::vector<int>& Children(int v) const { return m_children[U(v)]; }
    int LeftSibling(int v) const {
        const int p = m_parent[U(v)];
        return p < 0 || m_index[U(v)] == 0 ? -1 : Children(p)[U(m_index[U(v)] - 1)];
    }
    int LeftmostSibling(int v) const {
        const int p = m_parent[U(v)];
        return p < 0 ? v : Children(p).front();
    }
    int NextLeft(int v) const { return Children(v).empty() ? m_thread[U(v)] : Children(v).front(); }
    int NextRight(int v) const { return Children(v).empty() ? m_thread[U(v)] : Children(v).back(); }

    // The node's own first walk, its children's subtrees done: they are put side by side
    // (each one's place beside its left sibling, then apportion), and it stands at their
    // middle for now; its place beside its own left sibling comes at its parent's turn.
    void FirstWalk(int v) {
        const std::vector<int>& children = Children(v);
        if (children.empty())
            return;
        int defaultAncestor = children.front();
        for (const int w : children) {
            PlaceBesideLeftSibling(w);
            defaultAncestor = Apportion(w, defaultAncestor);
        }
        ExecuteShifts(v);
        m_midpoint[U(v)] = (m_prelim[U(children.front())] + m_prelim[U(children.back())]) / 2;
        m_prelim[U(v)] = m_midpoint[U(v)];
    }

    void PlaceBesideLeftSibling(int v) {
        const int w = LeftSibling(v);
        if (w < 0)
            return;
        m_prelim[U(v)] = m_prelim[U(w)] + kSeparation;
        if (!Children(v).empty())
            m_mod[U(v)] = m_prelim[U(v)] - m_midpoint[U(v)];
    }

    int Apportion(int v, int defaultAncestor) {
        const int w = LeftSibling(v);
        if (w < 0)
            return defaultAncestor;
        int vir = v, vor = v, vil = w, vol = LeftmostSibling(v);
        double sir = m_mod[U(vir)], sor = m_mod[U(vor)], sil = m_mod[U(vil)], sol = m_mod[U(vol)];
        while (NextRight(vil) >= 0 && NextLeft(vir) >= 0) {
            vil = NextRight(vil);
            vir = NextLeft(vir);
            vol = NextLeft(vol);
            vor = NextRight(vor);
            m_ancestor[U(vor)] = v;
            const double shift = (m_prelim[U(vil)] + sil) - (m_prelim[U(vir)] + sir) + kSeparation;
            if (shift > 0) {
                MoveSubtree(Ancestor(vil, v, defaultAncestor), v, shift);
                sir += shift;
                sor += shift;
            }
            sil += m_mod[U(vil)];
            sir += m_mod[U(vir)];
            sol += m_mod[U(vol)];
            sor += m_mod[U(vor)];
        }
        if (NextRight(vil) >= 0 && NextRight(vor) < 0) {
            m_thread[U(vor)] = NextRight(vil);
            m_mod[U(vor)] += sil - sor;
        }
        if (NextLeft(vir) >= 0 && NextLeft(vol) < 0) {
            m_thread[U(vol)] = NextLeft(vir);
            m_mod[U(vol)] += sir - sol;
            defaultAncestor = v;
        }
        return defaultAncestor;
    }

    void MoveSubtree(int wl, int wr, double shift) {
        const double subtrees = m_index[U(wr)] - m_index[U(wl)];
        m_change[U(wr)] -= shift / subtrees;
        m_shift[U(wr)] += shift;
        m_change[U(wl)] += shift / subtrees;
        m_prelim[U(wr)] += shift;
        m_mod[U(wr)] += shift;
    }

    void ExecuteShifts(int v) {
        double shift = 0, change = 0;
        const std::vector<int>& children = Children(v);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            m_prelim[U(*it)] += shift;
            m_mod[U(*it)] += shift;
            change += m_change[U(*it)];
            shift += m_shift[U(*it)] + change;
        }
    }

    int Ancestor(int vil, int v, int defaultAncestor) const {
        const int a = m_ancestor[U(vil)];
        return m_parent[U(a)] == m_parent[U(v)] ? a : defaultAncestor;
    }

    const std::vector<int>& m_parent;
    std::vector<std::vector<int>> m_children;
    std::vector<int> m_index; // place among its siblings
    std::vector<double> m_prelim, m_mod, m_shift, m_change, m_midpoint;
    std::vector<int> m_thread, m_ancestor;
};

// The layered drawing's extent: across the layers and the number of layers below the root.
struct Extent {
    double across = 0;
    double depth = 0;
};

Extent ExtentOf(const std::vector<Point>& at) {
    double left = 0, right = 0, depth = 0;
    for (const Point& p : at) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        depth = std::max(depth, -p.y);
    }
    // A single column is as wide as a layer's neighbours stand apart, as a page shows it.
    return {std::max(right - left, 1.0), depth};
}

// For one way of standing (across and along the page's width), the gap that gives the
// drawing the page's shape within bounds, the room neighbours then have on a page of height 1
// and how well the drawing's shape matches the page's (1 the same).
struct Fit {
    double gap = 1;
    double room = 0;
    double shape = 1;
};

Fit FitLayers(Extent e, double aspect, bool turned) {
    Fit f;
    if (e.depth <= 0) {
        f.room = std::min(aspect, 1.0) / e.across;
        return f;
    }
    // The drawing is across x depth * gap (upright) or depth * gap x across (turned).
    const double ideal = turned ? aspect * e.across / e.depth : e.across / (aspect * e.depth);
    f.gap = std::clamp(ideal, kMinLayerGap, kMaxLayerGap);
    const double width = turned ? e.depth * f.gap : e.across;
    const double height = turned ? e.across : e.depth * f.gap;
    const double scale = std::min(aspect / width, 1 / height);
    f.room = scale * std::min(1.0, f.gap);
    f.shape = std::min(width / height, aspect) / std::max(width / height, aspect);
    return f;
}

// A tree with its root on top reads more readily: it is turned only when that gives the
// nodes clearly more room, or takes the page's shape better for a little less room.
constexpr double kTurnGain = 1.15, kTurnLoss = 0.8;

bool TurnPays(const Fit& upright, const Fit& turned) {
    return turned.room > kTurnGain * upright.room ||
           (turned.room >= kTurnLoss * upright.room && turned.shape > upright.shape);
}

} // namespace

ShapedTree ShapedTreeLayout(const std::vector<int>& parent, double aspect) {
    ShapedTree shaped;
    const std::vector<Point> at = LayeredTreeLayout(parent);
    if (at.empty())
        return shaped;
    if (!(aspect > 0) || !std::isfinite(aspect))
        aspect = 1;
    const Extent e = ExtentOf(at);
    const Fit upright = FitLayers(e, aspect, false), turned = FitLayers(e, aspect, true);
    shaped.turned = TurnPays(upright, turned);
    const double g = shaped.turned ? turned.gap : upright.gap;
    shaped.gap = g;
    shaped.nodes.reserve(at.size());
    for (const Point& p : at)
        shaped.nodes.push_back(shaped.turned ? Point{-p.y * g, -p.x} : Point{p.x, p.y * g});
    // Square to the layers at both ends: a quarter of the gap down from the parent (where the
    // links to its children part), a quarter up from the child (across for a turned tree).
    const double stub = g / 4;
    shaped.bends.assign(at.size(), {});
    for (size_t v = 1; v < at.size(); ++v) {
        const Point from = shaped.nodes[static_cast<size_t>(parent[v])], to = shaped.nodes[v];
        shaped.bends[v] = shaped.turned
                              ? std::vector<Point>{{from.x + stub, from.y}, {to.x - stub, to.y}}
                              : std::vector<Point>{{from.x, from.y - stub}, {to.x, to.y + stub}};
    }
    return shaped;
}

std::vector<Point> LayeredTreeLayout(const std::vector<int>& parent) {
    if (parent.empty() || parent[0] != -1)
        return {};
    for (size_t v = 1; v < parent.size(); ++v)
        if (parent[v] < 0 || static_cast<size_t>(parent[v]) >= v)
            return {};
    return Walker(parent).Run();
}

} // namespace qx::drawing
