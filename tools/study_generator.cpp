#include "tools/study_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "exchange/table_writer.h"
#include "study/qxdoc.h"
#include "support/limits.h"
#include "text/c_locale.h"
#include "text/codepage.h"
#include "tools/rng.h"

namespace qx::tools {

namespace {

// The generator's own stream of random numbers.
constexpr uint64_t kStudyStream = 0x2545F4914F6CDD1Dull;

double Round(double value, double unit) {
    return std::round(value / unit) * unit;
}

// Outer diameters of a pressure-pipe range, mm; the inner diameter is a fixed share of them.
constexpr std::array<double, 21> kOuter = {63,  75,  90,  110, 125, 140, 160, 180, 200, 225, 250,
                                           280, 315, 355, 400, 450, 500, 560, 630, 710, 800};
constexpr double kInnerShare = 0.915;
constexpr double kPi = 3.141592653589793;

// The lengths of the dead-end branches: one to four pipes each, together at most a third of
// the pipes.
std::vector<int> DeadEndLengths(Rng& rng, const StudyOptions& options, int pipes) {
    std::vector<int> lengths;
    int total = 0;
    for (int k = 0; k < options.deadEnds; ++k) {
        const int length = rng.Int(1, 4);
        if (total + length > pipes / 3)
            break;
        lengths.push_back(length);
        total += length;
    }
    return lengths;
}

// The user of a generated study: ticks every intermediate node the check offers, and sets
// its constraint cell, as the node dialog does on OK.
class TickingUi : public CStudyUi {
public:
    int RunProcess(ProcessKind, const std::string&, CProcessRun*&,
                   const std::function<int()>& work) override {
        return work();
    }
    void AskBasicParameters(std::string&, int32_t&) override {}
    void ShowMessage(const std::string&) override {}
    int UserCheckNodes(int32_t probabilistic, tagCheckNode* nodes, int32_t count,
                       const StudyNames&) override {
        for (int32_t k = 0; k < count; ++k) {
            nodes[k].ticked = 1;
            exchange::StudyTableWriter::TickConstraint(probabilistic != 0, nodes[k].row - 1);
        }
        ticked += count;
        return 1;
    }
    int ticked = 0;
};

// Sizes the study in the tables at its lowest tank elevation and ticks the intermediate nodes
// that fall short; again while a sizing leaves some short, at most three times.
void TickShortNodes(const CQxDoc& study) {
    for (int round = 0; round < 3; ++round) {
        TickingUi ui;
        CQxDoc doc;
        doc.SetStudyUi(&ui);
        doc.m_nFlowMode = study.m_nFlowMode;
        doc.m_dViscosity = study.m_dViscosity;
        doc.m_dLossIncrease = study.m_dLossIncrease;
        doc.m_frictionLaw = study.m_frictionLaw;
        doc.OnStudyLoaded();
        if (!doc.m_bDataOK)
            return;
        const double z = doc.MinimumTankElevation();
        if (!doc.OptimalSizing(z) || !doc.ComputeNodeHeads(z, -1, -1) ||
            doc.CheckIntermediateNodes() || ui.ticked == 0)
            return;
    }
}

} // namespace

void FillStudy(CQxDoc& doc, const StudyOptions& options) {
    Rng rng(options.seed * 7919u + static_cast<uint32_t>(options.pipes) * 31u +
                (options.probabilistic ? 1u : 0u),
            kStudyStream);
    const int pipes = std::clamp(options.pipes, 1, limits::kPipes);
    const int nodes = pipes + 1; // tree index 0 is the tank

    // The tree: each node hangs from a recent node (long branches) or any node (forks). A
    // hard study mostly continues a branch, and forks from the newest nodes. The dead-end
    // branches come last, each a run of pipes hanging from a node grown before them.
    const std::vector<int> deadEnds = DeadEndLengths(rng, options, pipes);
    int grown = nodes;
    for (int length : deadEnds)
        grown -= length;
    std::vector<int> parent(static_cast<size_t>(nodes), -1);
    std::vector<int> children(static_cast<size_t>(nodes), 0);
    for (int i = 1; i < grown; ++i) {
        if (options.hard)
            parent[static_cast<size_t>(i)] =
                rng.Chance(0.9) ? rng.Int(std::max(0, i - 3), i - 1) : rng.Int(0, i - 1);
        else
            parent[static_cast<size_t>(i)] =
                rng.Chance(0.6) ? rng.Int(std::max(0, i - 4), i - 1) : rng.Int(0, i - 1);
        ++children[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    }
    std::vector<char> dry(static_cast<size_t>(nodes), 0); // on a dead-end branch
    for (int i = grown; const int length : deadEnds)
        for (int k = 0; k < length; ++k, ++i) {
            parent[static_cast<size_t>(i)] =
                k > 0 ? i - 1 : rng.Int(std::min(1, grown - 1), grown - 1);
            ++children[static_cast<size_t>(parent[static_cast<size_t>(i)])];
            dry[static_cast<size_t>(i)] = 1;
        }
    // Node numbers: the tank is 1; the others distinct, with gaps, in no particular order.
    std::vector<int> number(static_cast<size_t>(nodes), 1);
    {
        const int range = std::min(9998, 3 * pipes + 10);
        std::vector<int> pool(static_cast<size_t>(range));
        for (int k = 0; k < range; ++k)
            pool[static_cast<size_t>(k)] = k + 2;
        for (int i = 1; i < nodes; ++i) {
            const int pick = rng.Int(i - 1, range - 1);
            std::swap(pool[static_cast<size_t>(i - 1)], pool[static_cast<size_t>(pick)]);
            number[static_cast<size_t>(i)] = pool[static_cast<size_t>(i - 1)];
        }
    }

    std::vector<double> length(static_cast<size_t>(nodes), 0), ground(static_cast<size_t>(nodes));
    std::vector<double> pressure(static_cast<size_t>(nodes)), demand(static_cast<size_t>(nodes), 0);
    std::vector<int> constraint(static_cast<size_t>(nodes), 0);
    ground[0] = Round(rng.Uniform(80, 250), 0.01);
    for (int i = 1; i < nodes; ++i) {
        const size_t n = static_cast<size_t>(i);
        length[n] = Round(rng.Uniform(20, 400), 0.1);
        ground[n] = Round(
            ground[static_cast<size_t>(parent[n])] + rng.Uniform(-0.03, 0.01) * length[n], 0.01);
        pressure[n] = Round(ground[n] + rng.Uniform(15, 35), 0.01);
        demand[n] =
            children[n] == 0 ? rng.Uniform(0.5, 4) : (rng.Chance(0.5) ? rng.Uniform(0, 2) : 0);
        if (children[n] > 0 && rng.Chance(options.constrained))
            constraint[n] = 1;
    }
    // Demands in l/s, at most about 200 l/s in all, every branch end drawing some.
    double total = 0;
    for (double d : demand)
        total += d;
    const double scale = std::min(1.0, 200.0 / total);
    for (int i = 1; i < nodes; ++i) {
        const size_t n = static_cast<size_t>(i);
        demand[n] = Round(demand[n] * scale, 0.001);
        if (children[n] == 0)
            demand[n] = std::max(demand[n], 0.01);
        if (dry[n])
            demand[n] = 0;
    }
    // Each pipe (tree index i: from parent[i] to i) carries the demand below it.
    std::vector<double> flow(demand);
    for (int i = nodes - 1; i > 0; --i)
        flow[static_cast<size_t>(parent[static_cast<size_t>(i)])] += flow[static_cast<size_t>(i)];
    if (options.probabilistic) {
        for (int i = 1; i < nodes; ++i)
            flow[static_cast<size_t>(i)] =
                std::max(0.01, Round(flow[static_cast<size_t>(i)] * rng.Uniform(0.6, 1.0), 0.001));
        for (int i = nodes - 1; i > 0; --i) {
            const size_t n = static_cast<size_t>(i), up = static_cast<size_t>(parent[n]);
            if (dry[n])
                flow[n] = 0.001;
            else if (options.ties && up > 0 && !dry[up] && rng.Chance(0.25))
                flow[up] = flow[n]; // the pipe above carries what this one carries
        }
    }
    double largest = 0;
    for (int i = 1; i < nodes; ++i)
        largest = std::max(largest, flow[static_cast<size_t>(i)] / 1000);

    // The catalogue: a run of consecutive sizes whose largest carries the largest flow at
    // 1.5 m/s; the smallest has no lower velocity limit, so every smaller flow finds a size.
    int top = 0;
    while (top + 1 < static_cast<int>(kOuter.size()) &&
           1.5 * kPi / 4 * std::pow(kOuter[static_cast<size_t>(top)] * kInnerShare / 1000, 2) <
               largest * 1.05)
        ++top;
    top = std::min(static_cast<int>(kOuter.size()) - 1, top + rng.Int(0, 2));
    if (options.hard)
        top = std::max(top, 19); // the whole range, small sizes included
    const int count =
        options.hard
            ? 20
            : std::clamp(options.diameters > 0 ? options.diameters : rng.Int(6, 20), 1, 20);
    const int bottom = std::max(0, top - count + 1);

    exchange::StudyTableWriter tables(options.probabilistic);
    double cost = 0;
    for (int d = bottom, row = 0; d <= top; ++d, ++row) {
        const double outer = kOuter[static_cast<size_t>(d)];
        cost = std::max(Round(0.0012 * std::pow(outer, 1.9) * rng.Uniform(0.95, 1.05), 0.01),
                        Round(cost * 1.05 + 0.01, 0.01));
        cost = std::max(cost, 1.0);
        // Hard: wide limits, from a slow trickle to a fast stream.
        double minVelocity = d == bottom    ? 0
                             : options.hard ? Round(rng.Uniform(0.02, 0.08), 0.01)
                                            : Round(rng.Uniform(0, 0.3), 0.01);
        if (options.ties)
            minVelocity = 0;
        const double maxVelocity =
            options.hard ? Round(rng.Uniform(3, 4), 0.01) : Round(rng.Uniform(1.5, 2.5), 0.01);
        const double roughness = Round(rng.Uniform(0.005, 0.02), 0.0001);
        const std::string wall = options.hazenWilliams
                                     ? FormatC("%.0f", 150 - (roughness - 0.005) / 0.015 * 10)
                                     : FormatC("%.4f", roughness);
        tables.Diameter(row,
                        {FormatC("%.1f", Round(outer * kInnerShare, 0.1)), FormatC("%.2f", cost),
                         FormatC("%.2f", minVelocity), FormatC("%.2f", maxVelocity), wall});
    }

    // The pipes in a shuffled order, some entered from their downstream node.
    std::vector<int> order(static_cast<size_t>(pipes));
    for (int k = 0; k < pipes; ++k)
        order[static_cast<size_t>(k)] = k + 1;
    for (int k = pipes - 1; k > 0; --k)
        std::swap(order[static_cast<size_t>(k)], order[static_cast<size_t>(rng.Int(0, k))]);
    for (int row = 0; row < pipes; ++row) {
        const size_t i = static_cast<size_t>(order[static_cast<size_t>(row)]);
        int first = number[static_cast<size_t>(parent[i])], second = number[i];
        if (rng.Chance(0.2))
            std::swap(first, second);
        tables.Pipe(row, FormatC("%d", first), FormatC("%d", second), FormatC("%.1f", length[i]),
                    FormatC("%.3f", flow[i]));
    }

    // The node table lists the nodes other than the tank by ascending number.
    std::vector<int> byNumber(static_cast<size_t>(pipes));
    for (int k = 0; k < pipes; ++k)
        byNumber[static_cast<size_t>(k)] = k + 1;
    std::sort(byNumber.begin(), byNumber.end(), [&](int a, int b) {
        return number[static_cast<size_t>(a)] < number[static_cast<size_t>(b)];
    });
    for (int row = 0; row < pipes; ++row) {
        const size_t i = static_cast<size_t>(byNumber[static_cast<size_t>(row)]);
        tables.Node(row, FormatC("%.3f", demand[i]), FormatC("%.2f", pressure[i]),
                    FormatC("%.2f", ground[i]), constraint[i] ? "1" : "0");
    }

    doc.m_nFlowMode = options.probabilistic ? 1 : 0;
    doc.m_frictionLaw =
        options.hazenWilliams ? sizing::FrictionLaw::HazenWilliams : sizing::FrictionLaw::Colebrook;
    doc.m_strDescription =
        Utf8ToCp1253(!options.description.empty()
                         ? options.description
                         : FormatC("Τυχαίο%s δίκτυο %d αγωγών (%s), σπόρος %u",
                                   options.hard ? " δύσκολο" : "", pipes,
                                   options.probabilistic ? "πιθανοτική" : "αθροιστική",
                                   options.seed))
            .substr(0, 79);
    if (options.tickShortNodes)
        TickShortNodes(doc);
}

bool WriteStudy(const std::string& path, const StudyOptions& options) {
    CQxDoc doc;
    FillStudy(doc, options);
    return doc.OnSaveDocument(path);
}

std::optional<int64_t> WholeNumber(const char* text, int64_t min, int64_t max) {
    const size_t length = DecimalPrefixLength(text);
    if (length == 0 || text[length] != '\0')
        return std::nullopt;
    const double value = StrtodC(text, nullptr);
    if (!(value >= static_cast<double>(min) && value <= static_cast<double>(max)) ||
        value != std::floor(value))
        return std::nullopt;
    return static_cast<int64_t>(value);
}

} // namespace qx::tools
