// The EPANET input file of a sized design, section by section.
#include <algorithm>
#include <cmath>
#include <optional>

#include "exchange/design.h"
#include "exchange/export_ids.h"
#include "exchange/units.h"
#include "study/pipe_kinds.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

// The friction law's constants, as the check computes the unit losses.
constexpr double kGravity = 9.806;
constexpr double kPi = 3.141592653589793;
// Room for the sections' heads and ends and the lines of the tank and the options.
constexpr size_t kSectionHeads = 4096;

using Point = std::pair<double, double>;
using Points = std::vector<Point>;

// A pipe's course cut at shares of its length: the inner points of each part and the points
// where the parts meet. The course runs from the first node's point (when known) through the
// inner points to the second node's point (when known).
struct CutCourse {
    std::vector<Points> inner;              // one per part
    std::vector<std::optional<Point>> cuts; // one per cut; none without the two end points
};

CutCourse Cut(const Points& inner, const Point* first, const Point* second,
              const std::vector<double>& shares) {
    Points course;
    if (first)
        course.push_back(*first);
    course.insert(course.end(), inner.begin(), inner.end());
    if (second)
        course.push_back(*second);
    std::vector<double> along(course.size(), 0);
    for (size_t i = 1; i < course.size(); ++i)
        along[i] = along[i - 1] + std::hypot(course[i].first - course[i - 1].first,
                                             course[i].second - course[i - 1].second);
    const double total = course.empty() ? 0 : along.back();
    CutCourse cut;
    cut.inner.resize(shares.size() + 1);
    const size_t firstInner = first ? 1 : 0;
    for (size_t i = 0; i < inner.size(); ++i) {
        const double at = along[firstInner + i];
        const auto part =
            std::count_if(shares.begin(), shares.end(), [&](double f) { return f * total < at; });
        cut.inner[static_cast<size_t>(part)].push_back(inner[i]);
    }
    for (double f : shares) {
        if (!first || !second) {
            cut.cuts.emplace_back();
            continue;
        }
        const double at = f * total;
        size_t i = 1;
        while (i + 1 < course.size() && along[i] < at)
            ++i;
        const double piece = along[i] - along[i - 1];
        const double t = piece > 0 ? std::clamp((at - along[i - 1]) / piece, 0.0, 1.0) : 0;
        cut.cuts.push_back(
            Point{course[i - 1].first + (course[i].first - course[i - 1].first) * t,
                  course[i - 1].second + (course[i].second - course[i - 1].second) * t});
    }
    return cut;
}

// What a segment's line says after it with a catalogue sold in pressure classes: the size and
// the class of its pipe.
std::string ClassComment(const CQxDoc& doc, const Segment& s) {
    if (!HasClasses(doc.m_diameters))
        return {};
    const tagDiam& d = doc.m_diameters[s.row];
    std::string comment = " ;nominal " + MillimetreText(NominalSize(d)) + " mm";
    if (d.rating > 0)
        comment += FormatC(", class %s (rated %.12g m)", ClassText(d).c_str(), d.rating);
    return comment;
}

// The sections the pipes fill: their segments, the junctions between them with their points,
// and the inner points of every segment.
struct PipeSections {
    std::string pipes, splitJunctions, splitCoordinates, vertices;
};

void WritePipe(const CQxDoc& doc, const ExportIds& ids, size_t k, const std::vector<Segment>& s,
               const Coordinates& coordinates, const PipeVertices& vertices, PipeSections& out) {
    const tagTube& t = doc.m_tubes[k];
    const double q = std::fabs(t.flow);
    const double loss = doc.m_dLossIncrease / 100;
    std::vector<double> shares; // where each segment but the last ends
    double along = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        along += s[i].length;
        shares.push_back(along / t.length);
    }
    const auto p1 = coordinates.find(t.firstNode), p2 = coordinates.find(t.secondNode);
    const auto inner = vertices.find(static_cast<int>(k) + 1);
    const CutCourse course = Cut(inner == vertices.end() ? Points{} : inner->second,
                                 p1 == coordinates.end() ? nullptr : &p1->second,
                                 p2 == coordinates.end() ? nullptr : &p2->second, shares);
    // A split junction lies at the ground between the pipe's two nodes (the tank has none).
    auto ground = [&](int32_t n, int32_t other) {
        return doc.m_nodes.find(n == 1 ? other : n)->second.ground;
    };
    const double g1 = ground(t.firstNode, t.secondNode), g2 = ground(t.secondNode, t.firstNode);
    std::string from = QuotedId(ids.Node(t.firstNode));
    for (size_t i = 0; i < s.size(); ++i) {
        std::string to = QuotedId(ids.Node(t.secondNode));
        const std::string id = QuotedId(ids.Segment(k, i));
        if (i + 1 < s.size()) {
            to = QuotedId(ids.SplitJunction(k, i));
            out.splitJunctions +=
                FormatC(" %-15s %-15.12g %-15d ;where pipe %s changes diameter\n", to.c_str(),
                        g1 + (g2 - g1) * shares[i], 0, ids.Pipe(k).c_str());
            if (const std::optional<Point>& at = course.cuts[i])
                out.splitCoordinates +=
                    FormatC(" %-15s %-19.15g %.15g\n", to.c_str(), at->first, at->second);
        }
        for (const auto& [x, y] : course.inner[i])
            out.vertices += FormatC(" %-15s %-19.15g %.15g\n", id.c_str(), x, y);
        // The local losses: the same share of the friction loss, lambda x / D.
        const double area = kPi / 4 * s[i].diameter * s[i].diameter;
        const double velocityHead = q > 0 ? (q / area) * (q / area) / (2 * kGravity) : 0;
        const double friction = q > 0 ? s[i].unitLoss / (1 + loss) * s[i].length : 0;
        const double minorLoss = velocityHead > 0 ? loss * friction / velocityHead : 0;
        out.pipes +=
            FormatC(" %-15s %-15s %-15s %-15.12g %-15.12g %-15.12g %-15.12g Open%s\n", id.c_str(),
                    from.c_str(), to.c_str(), s[i].length, s[i].diameter * 1000,
                    s[i].roughness * 1000, minorLoss, ClassComment(doc, s[i]).c_str());
        from = to;
    }
}

// The study's nodes by number, each with its minimum pressure level, constraint flag and
// grade line in the comment that an import reads back.
std::string JunctionLines(const CQxDoc& doc, const ExportIds& ids, const InpDesign& design) {
    std::string lines;
    for (const int32_t n : doc.NodesByNumber()) {
        const tagNode& node = doc.m_nodes.find(n)->second;
        const auto demand = design.demand.find(n);
        const double q = demand == design.demand.end() ? 0 : demand->second;
        const auto head = design.head.find(n);
        lines += FormatC(" %-15s %-15.12g %-15.12g ;minimum pressure level %.12g m, "
                         "constraint %d, Qx grade line %.4f m\n",
                         QuotedId(ids.Node(n)).c_str(), node.ground, std::round(q * 1e9) / 1e9,
                         node.minPressure, node.constraint,
                         head == design.head.end() ? 0.0 : head->second);
    }
    return lines;
}

// The imported file's title (UTF-8, any script) while the study's description is still the
// one it gave, else the description.
std::string Title(const CQxDoc& doc) {
    const std::string& title = doc.m_names.title;
    if (!title.empty() && Utf8ToCp1253(title).substr(0, 79) == doc.m_strDescription)
        return title;
    return Cp1253ToUtf8(doc.m_strDescription);
}

} // namespace

std::string DesignInpText(const CQxDoc& doc, const InpDesign& design,
                          const Coordinates& coordinates, const PipeVertices& vertices) {
    std::vector<size_t> segments;
    for (const std::vector<Segment>& s : design.segments)
        segments.push_back(s.size());
    const ExportIds ids(doc, segments);
    PipeSections pipes;
    for (size_t k = 0; k < doc.m_tubes.size(); ++k)
        WritePipe(doc, ids, k, design.segments[k], coordinates, vertices, pipes);
    std::string nodePoints;
    for (const auto& [n, p] : coordinates)
        if (n == 1 || doc.m_nodes.count(n))
            nodePoints += FormatC(" %-15s %-19.15g %.15g\n", QuotedId(ids.Node(n)).c_str(), p.first,
                                  p.second);
    nodePoints += pipes.splitCoordinates;

    // The sections' lines go into the text one after the other, each let go once it is in.
    const std::string title = Title(doc);
    std::string junctions = JunctionLines(doc, ids, design);
    std::string text;
    text.reserve(title.size() + junctions.size() + pipes.splitJunctions.size() +
                 pipes.pipes.size() + nodePoints.size() + pipes.vertices.size() + kSectionHeads);
    const auto take = [&text](std::string& lines) {
        text += lines;
        std::string().swap(lines);
    };
    text += "[TITLE]\n" + title + "\n";
    text += FormatC("Qx least-cost design for a tank elevation of %.3f m\n\n", design.z);
    text += "[JUNCTIONS]\n;ID              Elevation       Demand\n";
    take(junctions);
    take(pipes.splitJunctions);
    text += "\n";
    text += FormatC("[RESERVOIRS]\n;ID              Head\n %-15s %.12g\n\n",
                    QuotedId(ids.Node(1)).c_str(), design.z);
    text += "[PIPES]\n;ID              Node1           Node2           Length          "
            "Diameter        Roughness       MinorLoss       Status\n";
    take(pipes.pipes);
    text += "\n";
    // The roughness column holds what the catalogue's last column holds: under Hazen-Williams
    // each segment's C.
    text += FormatC("[OPTIONS]\n UNITS           LPS\n HEADLOSS        %s\n VISCOSITY       "
                    "%.12g\n TRIALS          200\n ACCURACY        0.000001\n UNBALANCED      "
                    "STOP\n DEMAND MODEL    DDA\n\n",
                    doc.UsesHazenWilliams() ? "H-W" : "D-W",
                    doc.KinematicViscosity() / kReferenceViscosity);
    text += "[TIMES]\n DURATION        0\n\n[REPORT]\n STATUS          NO\n SUMMARY         NO\n\n";
    if (!nodePoints.empty()) {
        text += "[COORDINATES]\n;Node            X-Coord             Y-Coord\n";
        take(nodePoints);
        text += "\n";
    }
    if (!pipes.vertices.empty()) {
        text += "[VERTICES]\n;Link            X-Coord             Y-Coord\n";
        take(pipes.vertices);
        text += "\n";
    }
    text += "[END]\n";
    return ids.Named() ? WithQuotedIdsPadded(std::move(text)) : text;
}

} // namespace qx::exchange
