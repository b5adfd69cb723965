// The design as CSV text: fields quoted as RFC 4180 has it, a hand-made design's lines worked
// out by hand (segments from the pipe's first node, the flow's sign, the tank's line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sizing/design.h"
#include "exchange/design_csv.h"
#include "study/qxdoc.h"

namespace qx::test {
namespace {

struct QuoteCase {
    const char* text;
    const char* field;
};

TEST(DesignCsvTest, FieldsAreQuotedWhereRfc4180AsksIt) {
    const std::vector<QuoteCase> cases = {
        {"", ""},
        {"P12", "P12"},
        {"pipe 12", "pipe 12"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"Κόμβος", "Κόμβος"},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(exchange::CsvField(c.text), c.field) << c.text;
}

sizing::DesignSegment Part(double diameter, double cost, double length, double velocity,
                           double unitLoss) {
    sizing::DesignSegment s;
    s.diameter = diameter;
    s.cost = cost;
    s.length = length;
    s.velocity = velocity;
    s.unitLoss = unitLoss;
    return s;
}

// Two pipes: 1-2 split 60/40 m between 150 and 100 mm; 3-2 entered from its downstream node
// (flow -2 l/s), wholly 80 mm; the IDs hold a comma and a quote.
TEST(DesignCsvTest, AHandMadeDesignGivesItsLines) {
    CQxDoc doc;
    sizing::Design design;
    design.elevation = 120.25;
    sizing::DesignPipe a;
    a.firstNode = 1;
    a.secondNode = 2;
    a.length = 100;
    a.flow = 0.012;
    // In list order, the more expensive first.
    a.segments = {Part(0.150, 30, 60, 0.679, 0.004), Part(0.100, 20, 40, 1.528, 0.0125)};
    sizing::DesignPipe b;
    b.firstNode = 3;
    b.secondNode = 2;
    b.length = 50;
    b.flow = -0.002;
    b.firstUpstream = false;
    b.segments = {Part(0.080, 12.345, 50, -0.3979, 0.0061)};
    design.pipes = {a, b};
    sizing::DesignNode n2;
    n2.number = 2;
    n2.ground = 90.5;
    n2.minLevel = 110;
    n2.head = 119.51;
    n2.pressure = 29.01;
    sizing::DesignNode n3 = n2;
    n3.number = 3;
    n3.constrained = true;
    n3.head = 119.205;
    n3.pressure = 28.705;
    design.nodes = {n2, n3};
    const exchange::DesignIds ids = {
        [](size_t pipe) { return pipe == 0 ? std::string("main, north") : std::string(); },
        [](int32_t node) { return node == 3 ? std::string("H\"3") : std::string(); }};

    EXPECT_EQ(exchange::PipesCsv(doc, design, ids),
              "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,"
              "flow_l_s,velocity_m_s,head_loss_m,cost\n"
              "1,\"main, north\",a,1,2,150.000,,150.000,60.000,12.000,0.679,0.240,1800.00\n"
              "1,\"main, north\",b,1,2,100.000,,100.000,40.000,12.000,1.528,0.500,800.00\n"
              "2,,a,3,2,80.000,,80.000,50.000,-2.000,-0.398,0.305,617.25\n");
    EXPECT_EQ(exchange::NodesCsv(design, ids),
              "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained\n"
              "1,,,,120.250,,0\n"
              "2,,90.500,110.000,119.510,29.010,0\n"
              "3,\"H\"\"3\",90.500,110.000,119.205,28.705,1\n");
}

// Pipe 1 of the design above, entered from its downstream node: the smaller diameter is then
// at its first node, so it is segment a.
TEST(DesignCsvTest, SegmentAIsAtThePipesFirstNode) {
    CQxDoc doc;
    sizing::Design design;
    sizing::DesignPipe p;
    p.firstNode = 2;
    p.secondNode = 1;
    p.flow = -0.012;
    p.firstUpstream = false;
    p.segments = {Part(0.150, 30, 60, -0.679, 0.004), Part(0.100, 20, 40, -1.528, 0.0125)};
    design.pipes = {p};
    const std::string text = exchange::PipesCsv(doc, design, exchange::StudyIds(doc));
    EXPECT_NE(text.find("\n1,,a,2,1,100.000,,100.000,40.000,-12.000,-1.528,0.500,800.00\n"
                        "1,,b,2,1,150.000,,150.000,60.000,-12.000,-0.679,0.240,1800.00\n"),
              std::string::npos)
        << text;
}

// The IDs of the network a study was imported from are the id column's.
TEST(DesignCsvTest, TheStudysOwnIdsFillTheIdColumn) {
    CQxDoc doc;
    doc.m_tubes = {{1, 2, 100, 0.01}, {3, 2, 50, -0.002}};
    doc.m_names.nodes[3] = "H,3";
    doc.m_names.pipes.push_back({2, 2, 3, "lateral \"east\""});
    const exchange::DesignIds ids = exchange::StudyIds(doc);
    EXPECT_EQ(ids.pipe(0), "");
    EXPECT_EQ(ids.pipe(1), "lateral \"east\"");
    EXPECT_EQ(ids.node(2), "");
    EXPECT_EQ(ids.node(3), "H,3");
}

} // namespace
} // namespace qx::test
