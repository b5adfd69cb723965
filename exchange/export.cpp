// Sized design to EPANET network.
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "exchange/epanet.h"
#include "exchange/files.h"
#include "exchange/units.h"
#include "study/qxdoc.h"
#include "tabread/tabread.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

// The friction law's constants, as the check computes the unit losses.
constexpr double kGravity = 9.806;
constexpr double kPi = 3.141592653589793;
// Segments shorter than this (what the length correction leaves) join their neighbour.
constexpr double kShortestSegment = 1e-3; // m

struct Segment {
    double diameter;  // m
    double roughness; // m
    double length;    // m
    double unitLoss;  // m/m, local losses included
};

int AcceptAll(int, int, void*, int*, const char**, void*) {
    return 1;
}
int IgnoreError(int, const char*, void*) {
    return 0;
}

std::string Id(int node) {
    return std::to_string(node);
}

} // namespace

bool DesignElevation(const CQxDoc& doc, double& z) {
    const size_t pipes = doc.m_tubes.size();
    if (!doc.m_bDataOK || pipes == 0 || doc.m_candidateStart.size() != pipes + 1 ||
        doc.m_basis.size() < pipes || doc.m_basicValues.size() != doc.m_basis.size())
        return false;
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        if (t.firstNode != 1 && t.secondNode != 1)
            continue;
        const auto node = doc.m_nodes.find(t.firstNode == 1 ? t.secondNode : t.firstNode);
        if (node == doc.m_nodes.end())
            return false;
        // The pipe's loss as the head computation takes it: each candidate by its first row.
        double loss = 0;
        bool built = false;
        for (int32_t v = doc.m_candidateStart[k]; v < doc.m_candidateStart[k + 1]; ++v) {
            const auto row = std::find(doc.m_basis.begin(), doc.m_basis.end(), v);
            if (row == doc.m_basis.end())
                continue;
            loss += doc.m_candidates[static_cast<size_t>(v)].unitLoss *
                    doc.m_basicValues[static_cast<size_t>(row - doc.m_basis.begin())];
            built = true;
        }
        z = node->second.computedHead + loss;
        return built && std::isfinite(z);
    }
    return false;
}

bool ExportDesign(const CQxDoc& doc, double z, const std::string& inpPath, std::string& error) {
    const size_t pipes = doc.m_tubes.size();
    if (!doc.m_bDataOK || pipes == 0 || doc.m_candidateStart.size() != pipes + 1 ||
        doc.m_basis.size() < pipes || doc.m_basicValues.size() != doc.m_basis.size() ||
        doc.m_nodeList.size() != pipes + 1) {
        error = "the study has no sized design: check and size it first";
        return false;
    }

    // The rows that hold each candidate, first row first.
    std::unordered_map<int32_t, size_t> rowOf;
    for (size_t r = doc.m_basis.size(); r-- > 0;)
        rowOf[doc.m_basis[r]] = r;
    std::unordered_map<int32_t, size_t> position;
    for (size_t i = 0; i < doc.m_nodeList.size(); ++i)
        position[doc.m_nodeList[i]] = i;

    // Each pipe's segments, from its first node to its second; the larger diameter (the
    // smaller unit loss) lies upstream.
    std::vector<std::vector<Segment>> segments(pipes);
    std::vector<bool> firstUpstream(pipes);
    std::vector<int32_t> upstreamPipe(doc.m_nodeList.size(), -1);
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        const auto a = position.find(t.firstNode), b = position.find(t.secondNode);
        if (a == position.end() || b == position.end()) {
            error = "the study's pipes and node list disagree: check it again";
            return false;
        }
        firstUpstream[k] = a->second < b->second;
        upstreamPipe[std::max(a->second, b->second)] = static_cast<int32_t>(k);
        std::vector<Segment>& s = segments[k];
        for (int32_t v = doc.m_candidateStart[k]; v < doc.m_candidateStart[k + 1]; ++v) {
            const auto row = rowOf.find(v);
            if (row == rowOf.end())
                continue;
            const tagDiaCFloss& c = doc.m_candidates[static_cast<size_t>(v)];
            const auto d = std::find_if(doc.m_diameters.begin(), doc.m_diameters.end(),
                                        [&](const tagDiam& x) { return x.diameter == c.diameter; });
            if (d == doc.m_diameters.end()) {
                error = "the study's catalogue changed since its check: check and size it again";
                return false;
            }
            s.push_back({c.diameter, d->roughness, doc.m_basicValues[row->second], c.unitLoss});
        }
        std::stable_sort(s.begin(), s.end(), [](const Segment& x, const Segment& y) {
            return x.unitLoss < y.unitLoss;
        });
        if (!firstUpstream[k])
            std::reverse(s.begin(), s.end());
    }

    // The heads of the design must be those of a run at z: a study sized at another
    // elevation, or not since its last check, is not exported.
    for (size_t r = 1; r < doc.m_nodeList.size(); ++r) {
        const int32_t n = doc.m_nodeList[r];
        const int32_t k = upstreamPipe[r];
        const auto node = doc.m_nodes.find(n);
        if (k < 0 || node == doc.m_nodes.end()) {
            error = "the study's node table is incomplete: check it again";
            return false;
        }
        const tagTube& t = doc.m_tubes[static_cast<size_t>(k)];
        const int32_t u = t.firstNode == n ? t.secondNode : t.firstNode;
        double up = z;
        if (u != 1)
            up = doc.m_nodes.find(u)->second.computedHead;
        double loss = 0;
        for (const Segment& s : segments[static_cast<size_t>(k)])
            loss += s.unitLoss * s.length;
        if (!(std::fabs(up - loss - node->second.computedHead) <=
              1e-6 * std::max(1.0, std::fabs(up)))) {
            error = FormatC("the study has no design sized at a tank elevation of %.3f m: size it "
                            "there first",
                            z);
            return false;
        }
    }

    // Short segments join their neighbour; the pipe keeps its length.
    for (std::vector<Segment>& s : segments) {
        for (size_t i = 0; s.size() > 1 && i < s.size();) {
            if (s[i].length >= kShortestSegment) {
                ++i;
                continue;
            }
            const size_t into = i + 1 < s.size() ? i + 1 : i - 1;
            s[into].length += s[i].length;
            s.erase(s.begin() + static_cast<long>(i));
            i = 0;
        }
    }

    // Demands that make every pipe carry its design flow: the study's own in the cumulative
    // mode; in the probabilistic mode what enters a node less what leaves it, with the flows
    // as entered (the check's series correction is not part of the design).
    std::map<int32_t, double> demand; // l/s
    if (doc.IsProbabilistic()) {
        int *first = nullptr, *second = nullptr;
        double *length = nullptr, *flow = nullptr;
        const int n = raaaa1(&first, &second, &length, &flow, AcceptAll, IgnoreError, nullptr);
        if (n != static_cast<int>(pipes)) {
            error = "the study's pipe table changed since its check: check and size it again";
            return false;
        }
        for (size_t k = 0; k < pipes; ++k) {
            const tagTube& t = doc.m_tubes[k];
            const double q = flow[k] * 1000;
            const int32_t down = firstUpstream[k] ? t.secondNode : t.firstNode;
            const int32_t up = firstUpstream[k] ? t.firstNode : t.secondNode;
            demand[down] += q;
            if (up != 1)
                demand[up] -= q;
        }
    } else {
        for (const auto& [n, node] : doc.m_nodes)
            demand[n] = node.demand * 1000;
    }

    Coordinates xy;
    if (!ReadCoordinates(doc.m_strPathName, xy, error))
        return false;

    const double loss = doc.m_dLossIncrease / 100;
    std::string junctions, pipeLines, coordinates, splitCoordinates;
    // The study's nodes by number.
    std::vector<int32_t> numbers(doc.m_nodeList.begin() + 1, doc.m_nodeList.end());
    std::sort(numbers.begin(), numbers.end());
    for (int32_t n : numbers) {
        const tagNode& node = doc.m_nodes.find(n)->second;
        junctions += FormatC(" %-15s %-15.12g %-15.12g ;minimum pressure level %.12g m, "
                             "constraint %d, Qx grade line %.4f m\n",
                             Id(n).c_str(), node.ground, std::round(demand[n] * 1e9) / 1e9,
                             node.minPressure, node.constraint, node.computedHead);
    }
    auto ground = [&](int32_t n) {
        if (n == 1)
            return 0.0;
        return doc.m_nodes.find(n)->second.ground;
    };
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        const std::vector<Segment>& s = segments[k];
        const double q = std::fabs(t.flow);
        double along = 0;
        std::string from = Id(t.firstNode);
        for (size_t i = 0; i < s.size(); ++i) {
            std::string to = Id(t.secondNode), id = std::to_string(k + 1);
            if (s.size() > 1)
                id += static_cast<char>('a' + std::min<size_t>(i, 25));
            along += s[i].length;
            if (i + 1 < s.size()) {
                to = FormatC("QxSplit%zu", k + 1) + (i > 0 ? FormatC("_%zu", i + 1) : "");
                const double f = along / t.length;
                const double g1 = t.firstNode == 1 ? ground(t.secondNode) : ground(t.firstNode);
                const double g2 = t.secondNode == 1 ? ground(t.firstNode) : ground(t.secondNode);
                junctions += FormatC(" %-15s %-15.12g %-15d ;where pipe %zu changes diameter\n",
                                     to.c_str(), g1 + (g2 - g1) * f, 0, k + 1);
                const auto p1 = xy.find(t.firstNode), p2 = xy.find(t.secondNode);
                if (p1 != xy.end() && p2 != xy.end())
                    splitCoordinates +=
                        FormatC(" %-15s %-19.15g %.15g\n", to.c_str(),
                                p1->second.first + (p2->second.first - p1->second.first) * f,
                                p1->second.second + (p2->second.second - p1->second.second) * f);
            }
            // The local losses: the same share of the friction loss, lambda x / D.
            const double area = kPi / 4 * s[i].diameter * s[i].diameter;
            const double velocityHead = q > 0 ? (q / area) * (q / area) / (2 * kGravity) : 0;
            const double friction = q > 0 ? s[i].unitLoss / (1 + loss) * s[i].length : 0;
            const double k2 = velocityHead > 0 ? loss * friction / velocityHead : 0;
            pipeLines += FormatC(" %-15s %-15s %-15s %-15.12g %-15.12g %-15.12g %-15.12g Open\n",
                                 id.c_str(), from.c_str(), to.c_str(), s[i].length,
                                 s[i].diameter * 1000, s[i].roughness * 1000, k2);
            from = to;
        }
    }
    for (const auto& [n, p] : xy)
        if (n == 1 || doc.m_nodes.count(n))
            coordinates += FormatC(" %-15s %-19.15g %.15g\n", Id(n).c_str(), p.first, p.second);
    coordinates += splitCoordinates;

    std::string text;
    text += "[TITLE]\n" + Cp1253ToUtf8(doc.m_strDescription) + "\n";
    text += FormatC("Qx least-cost design for a tank elevation of %.3f m\n\n", z);
    text += "[JUNCTIONS]\n;ID              Elevation       Demand\n" + junctions + "\n";
    text += FormatC("[RESERVOIRS]\n;ID              Head\n %-15s %.12g\n\n", "1", z);
    text += "[PIPES]\n;ID              Node1           Node2           Length          "
            "Diameter        Roughness       MinorLoss       Status\n" +
            pipeLines + "\n";
    text += FormatC("[OPTIONS]\n UNITS           LPS\n HEADLOSS        D-W\n VISCOSITY       "
                    "%.12g\n TRIALS          200\n ACCURACY        0.000001\n UNBALANCED      "
                    "STOP\n DEMAND MODEL    DDA\n\n",
                    doc.KinematicViscosity() / kReferenceViscosity);
    text += "[TIMES]\n DURATION        0\n\n[REPORT]\n STATUS          NO\n SUMMARY         NO\n\n";
    if (!coordinates.empty())
        text +=
            "[COORDINATES]\n;Node            X-Coord             Y-Coord\n" + coordinates + "\n";
    text += "[END]\n";
    return ReplaceFile(inpPath, text, error);
}

} // namespace qx::exchange
