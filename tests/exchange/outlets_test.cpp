// The junctions an import makes design constraints (--constrain outlets, all or ends) on
// generated hilly networks where many junctions draw nothing: qxbatch design's least cost
// against CLP on the programme of the constraints each choice means, every junction it must
// serve served, and a design that leaves an outlet short refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "bench/lp_reference.h"
#include "exchange/epanet.h"
#include "tests/exchange/exchange_fixture.h"

namespace qx::test {
namespace {

constexpr double kAboveGround = 20; // --min-pressure

// A branched network on hills: the reservoir "1", junctions "2" … numbered in the order they
// hang from an earlier node; the branch ends, low, draw water, a third of the inner
// junctions, higher, too, the others nothing.
struct HillNetwork {
    std::string inp;
    std::map<int, double> demand; // junction to l/s
    std::map<int, double> ground; // junction to m
};

HillNetwork MakeHillNetwork(uint32_t seed, int junctions) {
    std::mt19937 random(seed);
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    HillNetwork net;
    std::map<int, int> parent;
    std::map<int, int> children;
    for (int n = 2; n <= junctions + 1; ++n) {
        // Mostly from the last few nodes: long branches with inner junctions.
        const int lowest = std::max(1, n - 4);
        parent[n] = std::uniform_int_distribution<int>(lowest, n - 1)(random);
        ++children[parent[n]];
    }
    // The branch ends in the valleys, the inner junctions on the hills between.
    for (int n = 2; n <= junctions + 1; ++n) {
        const bool end = children[n] == 0;
        net.ground[n] = end ? uniform(95, 115) : uniform(110, 135);
        net.demand[n] = end || uniform(0, 1) < 1.0 / 3 ? uniform(0.5, 1.5) : 0.0;
    }
    std::string text = FormatC("[TITLE]\nHills %u\n\n[JUNCTIONS]\n", seed);
    for (const auto& [n, q] : net.demand)
        text += FormatC(" %d %.3f %.3f\n", n, net.ground[n], q);
    text += "\n[RESERVOIRS]\n 1 150\n\n[PIPES]\n";
    for (const auto& [n, up] : parent)
        text += FormatC(" P%d %d %d %.1f 100 0.01\n", n, up, n, uniform(100, 400));
    text += "\n[OPTIONS]\n UNITS LPS\n HEADLOSS D-W\n\n[END]\n";
    net.inp = text;
    return net;
}

enum class Which { Outlets, All, Ends };

// The junctions each choice must serve, decided here from the network as generated.
bool MustServe(Which which, double demand) {
    return which == Which::All || (which == Which::Outlets && demand > 0);
}

// The grade line qxbatch's design file gives each junction (the comment an export writes).
std::map<int, double> GradeLines(const std::string& design) {
    std::map<int, double> heads;
    std::istringstream lines(Section(design, "[JUNCTIONS]"));
    std::string line;
    while (std::getline(lines, line)) {
        int n = 0;
        const size_t at = line.find("Qx grade line ");
        if (at != std::string::npos && std::sscanf(line.c_str(), " %d", &n) == 1)
            heads[n] = std::atof(line.c_str() + at + 14);
    }
    return heads;
}

// CLP's least cost at the lowest tank elevation when the given junctions (besides the ends)
// are constraints: the network read with none, the flags set here, checked.
struct LpAnswer {
    double z = 0, cost = 0;
};
LpAnswer ClpAnswer(const std::string& inp, const std::string& catalogue, const HillNetwork& net,
                   Which which) {
    TestStudy s;
    exchange::ImportOptions options;
    options.cataloguePath = catalogue;
    options.minPressure = kAboveGround;
    options.constrain = exchange::ConstrainedJunctions::Ends;
    exchange::ImportReport read;
    std::string error;
    EXPECT_TRUE(exchange::LoadDesignNetwork(inp, options, s.doc, read, error)) << error;
    for (auto& [n, node] : s.doc.m_nodes) {
        EXPECT_EQ(node.constraint, 0);
        node.constraint = MustServe(which, net.demand.at(n)) ? 1 : 0;
    }
    s.doc.m_bDataOK = s.doc.RunNetworkCheck();
    EXPECT_TRUE(s.doc.m_bDataOK);
    LpAnswer answer;
    answer.z = s.doc.MinimumTankElevation();
    const bench::LpSolution clp = bench::LpReference(s.doc).Solve(answer.z);
    EXPECT_TRUE(clp.optimal);
    answer.cost = clp.cost;
    return answer;
}

TEST(OutletsTest, EachChoiceIsClpsLeastCostAndServesItsJunctions) {
    TempFolder folder;
    const std::string catalogue = std::string(QX_EXAMPLES) + "/catalogue.csv";
    std::vector<tagDiam> diameters;
    {
        TestStudy s;
        exchange::ImportOptions options;
        options.cataloguePath = catalogue;
        options.minPressure = kAboveGround;
        exchange::ImportReport read;
        std::string error;
        WriteBytes(folder / "probe.inp", MakeHillNetwork(1, 5).inp);
        ASSERT_TRUE(exchange::LoadDesignNetwork(folder / "probe.inp", options, s.doc, read, error));
        diameters = s.doc.m_diameters;
    }
    const std::vector<std::pair<const char*, Which>> choices = {
        {"outlets", Which::Outlets}, {"all", Which::All}, {"ends", Which::Ends}};
    for (const uint32_t seed : {3u, 11u, 29u}) {
        const HillNetwork net = MakeHillNetwork(seed, 40);
        const std::string inp = folder / FormatC("hills%u.inp", seed);
        WriteBytes(inp, net.inp);
        int endsShort = 0;
        for (const auto& [name, which] : choices) {
            SCOPED_TRACE(FormatC("seed %u, --constrain %s", seed, name));
            const std::string design = folder / FormatC("d%u-%s.inp", seed, name);
            // The default is outlets.
            const std::string choice =
                which == Which::Outlets ? std::string() : std::string(" --constrain ") + name;
            const ProgramOutput o =
                Qxbatch("design " + Q(inp) + " --catalogue " + Q(catalogue) +
                        FormatC(" --min-pressure %g --min-length 0", kAboveGround) + choice +
                        " --output " + Q(folder / "r.txt") + " --inp " + Q(design));
            ASSERT_EQ(o.status, 0) << o.out;

            const LpAnswer clp = ClpAnswer(inp, catalogue, net, which);
            const std::string text = ReadBytes(design);
            double head = 0;
            ASSERT_EQ(std::sscanf(Section(text, "[RESERVOIRS]").c_str(),
                                  "[RESERVOIRS]\n;%*[^\n]\n %*s %lf", &head),
                      1);
            EXPECT_NEAR(head, clp.z, 1e-9 * clp.z);
            std::string failure;
            const double cost = DesignCost(text, diameters, failure);
            ASSERT_TRUE(failure.empty()) << failure;
            EXPECT_NEAR(cost, clp.cost, 1e-7 * clp.cost);

            const std::map<int, double> grade = GradeLines(text);
            ASSERT_EQ(grade.size(), net.demand.size());
            int outletsShort = 0;
            for (const auto& [n, q] : net.demand) {
                const double level = net.ground.at(n) + kAboveGround;
                const bool falls = grade.at(n) < level - 0.05;
                if (MustServe(which, q)) {
                    EXPECT_FALSE(falls) << "junction " << n;
                }
                outletsShort += falls && q > 0;
            }
            if (which == Which::Ends) {
                endsShort = outletsShort;
                if (outletsShort > 0) {
                    EXPECT_NE(o.out.find("left as they are"), std::string::npos) << o.out;
                }
            }
        }
        // The hills leave outlets short when the ends alone are served: the other choices
        // were tested where they matter.
        EXPECT_GT(endsShort, 0);
    }
}

// An export keeps the constraint flags it was made with: imported again, its comments win
// over --constrain; designed again with the ends' flags, its short outlets are a failure
// that writes nothing, unless the ends alone are asked for.
TEST(OutletsTest, AnExportKeepsItsConstraintsAndAShortOutletFails) {
    TempFolder folder;
    const std::string catalogue = std::string(QX_EXAMPLES) + "/catalogue.csv";
    const HillNetwork net = MakeHillNetwork(3, 40);
    WriteBytes(folder / "hills.inp", net.inp);
    const std::string common = " --catalogue " + Q(catalogue) + " --min-pressure 20";
    for (const char* which : {"ends", "outlets"}) {
        ProgramOutput o = Qxbatch("design " + Q(folder / "hills.inp") + common + " --constrain " +
                                  which + " --output " + Q(folder / "r.txt") + " --inp " +
                                  Q(folder / (std::string(which) + ".inp")));
        ASSERT_EQ(o.status, 0) << o.out;
    }
    // Imported again with the opposite choice, each keeps its flags.
    struct Case {
        const char* exported;
        const char* option;
        bool outletsConstrained;
    };
    for (const Case& c :
         {Case{"ends.inp", "", false}, Case{"outlets.inp", " --constrain ends", true},
          Case{"outlets.inp", " --constrain all", true}}) {
        SCOPED_TRACE(std::string(c.exported) + c.option);
        const std::string study = folder / "again.qx";
        for (const std::string& made : {study, NamesPath(study), exchange::CoordinatesPath(study)})
            std::filesystem::remove(made);
        ProgramOutput o =
            Qxbatch("import " + Q(folder / c.exported) + " " + Q(study) + common + c.option);
        ASSERT_EQ(o.status, 0) << o.out;
        TestStudy s;
        ASSERT_TRUE(s.doc.OnOpenDocument(study));
        const Table nodes = CurrentTables(false).nodes;
        ASSERT_EQ(nodes.size(), net.demand.size());
        size_t row = 0;
        for (const auto& [n, q] : net.demand) {
            SCOPED_TRACE(n);
            EXPECT_EQ(nodes[row][3], c.outletsConstrained && q > 0 ? 1 : 0);
            ++row;
        }
    }
    // The ends' export designed again: its flags leave outlets short.
    const std::string outputs =
        " --output " + Q(folder / "r2.txt") + " --inp " + Q(folder / "d2.inp");
    ProgramOutput o = Qxbatch("design " + Q(folder / "ends.inp") + common + outputs);
    EXPECT_EQ(o.status, 1) << o.out;
    EXPECT_NE(o.out.find("junctions that draw water fall short of their minimum pressure level"),
              std::string::npos)
        << o.out;
    EXPECT_NE(o.out.find(" short\n"), std::string::npos) << o.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "r2.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "d2.inp"));
    o = Qxbatch("design " + Q(folder / "ends.inp") + common + " --constrain ends" + outputs);
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_TRUE(std::filesystem::exists(folder / "d2.inp"));
}

TEST(OutletsTest, AnUnknownChoiceIsRefused) {
    TempFolder folder;
    const ProgramOutput o = Qxbatch("import " + Q(std::string(QX_EXAMPLES) + "/branch.inp") + " " +
                                    Q(folder / "b.qx") + " --min-pressure 25 --constrain some");
    EXPECT_EQ(o.status, 2) << o.out;
    EXPECT_NE(o.out.find("--constrain: \"some\" is not outlets, all or ends"), std::string::npos)
        << o.out;
    EXPECT_FALSE(std::filesystem::exists(folder / "b.qx"));
}

} // namespace
} // namespace qx::test
