// qxbatch design with a catalogue sold in pressure classes: the report's segments and bill,
// the exported network's pipe lines and the pipes CSV name each length's nominal size and
// class, and agree with one another. The catalogue is the sample's, each size in three
// classes whose ratings spread the pipes' static heads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "exchange/catalogue.h"
#include "tests/batch/batch_fixture.h"
#include "text/c_locale.h"
#include "text/codepage.h"
#include "tools/class_catalogue.h"

namespace qx::test {
namespace {

using Row = std::vector<std::string>;

// The header row is dropped and the fields are found by position. Fields are split at plain
// commas, with no quoting, and an empty field keeps its place: "7,,b," gives "7", "", "b" and "".
std::vector<Row> CsvRows(const std::string& text) {
    std::vector<Row> rows;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        Row fields;
        std::istringstream values(line);
        for (std::string field; std::getline(values, field, ',');)
            fields.push_back(field);
        // getline yields no field after a final comma, so the empty last one is added here.
        // Without it such a row would be a column short.
        if (!line.empty() && line.back() == ',')
            fields.emplace_back();
        rows.push_back(fields);
    }
    return rows;
}

// Any run of blanks separates words, so the padding of the report's aligned columns does not
// matter.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Where the number ends is not asked for, so text after it goes unnoticed: a size shown as "110."
// reads as 110.
double Num(const std::string& text) {
    return StrtodC(text.c_str(), nullptr);
}

// "PN10" for a rating of 100 m, as the trade names the class.
std::string Class(const std::string& rating) {
    // %g leaves out needless zeros, so a rating of 125 gives "PN12.5" and one of 100 gives "PN10".
    return FormatC("PN%g", Num(rating) / 10);
}

// Two designs are run. The first, with the plain catalogue, supplies the heads from which the
// class ratings are chosen; the second, with the catalogue in classes, writes the report, network
// and CSV that the tests compare. A failed assertion in SetUp keeps the test body from running.
class DesignWithClasses : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string network = Q(std::string(QX_EXAMPLES) + "/branch.inp");
        const std::string plain = Q(std::string(QX_EXAMPLES) + "/catalogue.csv");
        ProgramOutput o = f.Run("design " + network + " --catalogue " + plain +
                                " --min-pressure 25 --output r0.txt --pipes-csv p0.csv "
                                "--nodes-csv n0.csv");
        ASSERT_EQ(o.status, 0) << o.out;
        // The static heads of the pipes 5 m above the plain design's tank.
        std::map<std::string, double> ground;
        // Node "1" is the tank, and its elevation is raised by 5 m. The heads are worked out only
        // after this loop, so the tank's row may stand anywhere in the file.
        double z = 0;
        for (const Row& r : CsvRows(ReadBytes(f / "n0.csv"))) {
            if (r[0] == "1")
                z = Num(r[4]) + 5;
            else
                ground[r[0]] = Num(r[2]);
        }
        std::vector<double> heads;
        for (const Row& r : CsvRows(ReadBytes(f / "p0.csv"))) {
            // The lower end of a pipe has the greater static head: with z at 150 and ends at 100
            // and 110, the head is 50. The tank is passed over because it has no entry in ground,
            // and looking it up would add one at 0.
            double lowest = INFINITY;
            for (const std::string& n : {r[3], r[4]})
                if (n != "1")
                    lowest = std::min(lowest, ground[n]);
            heads.push_back(z - lowest);
        }
        std::sort(heads.begin(), heads.end());
        // The product is taken before the division, so with 10 sorted heads at(1) is heads[3] and
        // at(2) is heads[6], rounded to the metre.
        const auto at = [&](size_t third) {
            return std::round(heads[(heads.size() - 1) * third / 3]);
        };
        exchange::Catalogue sizes;
        std::string error;
        ASSERT_TRUE(
            exchange::ReadCatalogue(std::string(QX_EXAMPLES) + "/catalogue.csv", sizes, error))
            << error;
        std::vector<tagDiam> rows;
        for (const exchange::CatalogueRow& r : sizes.rows)
            rows.push_back(
                {r.diameter / 1000, r.cost, r.minVelocity, r.maxVelocity, r.wall / 1000});
        // The ratings must rise. The second is at least 5 m above the first even where the heads
        // lie close together: 40 and 42 become 40 and 45. The last is 40 m above the greatest
        // head, so a class exists for every pipe at this tank level.
        ASSERT_TRUE(tools::WriteCatalogueCsv(
            f / "classes.csv",
            tools::PressureClasses(
                rows, {at(1), std::max(at(2), at(1) + 5), std::round(heads.back() + 40)}),
            sizing::FrictionLaw::Colebrook));
        // The tank is held at z, since the ratings were chosen from static heads measured from
        // that level.
        o = f.Run("design " + network + " --catalogue classes.csv --min-pressure 25 --elevation " +
                  FormatC("%.3f", z) + " --output r.txt --inp d.inp --pipes-csv p.csv");
        ASSERT_EQ(o.status, 0) << o.out;
        pipes = CsvRows(ReadBytes(f / "p.csv"));
        // The report is written in code page 1253 and is converted so that the Greek text in the
        // tests can be found in it.
        report = Cp1253ToUtf8(ReadBytes(f / "r.txt"));
    }

    BatchFolder f;
    std::vector<Row> pipes;
    std::string report;
};

TEST_F(DesignWithClasses, TheReportNamesEachSegmentsSizeAndClass) {
    // Per pipe, the CSV's segments as {nominal, class}.
    std::map<int, std::multiset<std::pair<double, std::string>>> written;
    std::set<std::string> classes;
    for (const Row& r : pipes) {
        ASSERT_EQ(r.size(), 13u);
        ASSERT_FALSE(r[6].empty()) << "every row of the catalogue has a rating";
        EXPECT_LE(Num(r[7]), Num(r[5])) << "the bore is at most the nominal size";
        // The report rounds the nominal size to the millimetre.
        written[std::stoi(r[0])].insert({std::round(Num(r[5])), Class(r[6])});
        classes.insert(r[6]);
    }
    EXPECT_GE(classes.size(), 2u) << "a design of several classes";
    std::istringstream lines(report);
    bool inPipes = false;
    size_t read = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Ονομ.  Κλάση    Μήκος Ταχύτητα") != std::string::npos)
            inPipes = true;
        if (line.find("Συνολικό κόστος") != std::string::npos)
            break;
        const std::vector<std::string> w = Words(line);
        // A pipe's line has four words of its own and then four per segment, so 8 words mean one
        // segment and 12 mean two. The point after the nominal size tells such a line from others
        // of the same length. The length is tested first, which makes w[4] valid.
        if (!inPipes || w.size() < 8 || (w.size() - 4) % 4 != 0 || w[4].back() != '.')
            continue;
        // A multiset ignores the order of the segments but still counts two alike as two.
        std::multiset<std::pair<double, std::string>> shown;
        for (size_t i = 4; i < w.size(); i += 4)
            shown.insert({Num(w[i]), w[i + 1]});
        EXPECT_EQ(shown, written[std::stoi(w[0])]) << line;
        ++read;
    }
    // Comparing only the lines that were recognised would pass if none were, so their number must
    // match the pipes in the CSV.
    EXPECT_EQ(read, written.size());
}

TEST_F(DesignWithClasses, TheBillHasARowPerSizeAndClassInUse) {
    std::map<std::pair<double, std::string>, double> lengths;
    for (const Row& r : pipes)
        lengths[{std::round(Num(r[5])), Class(r[6])}] += Num(r[8]);
    // The search for rows starts at the bill's heading, because the table of pipes above it names
    // classes too.
    const size_t start = report.find("ΠΡΟΜΕΤΡΗΣΗ ΔΙΚΤΥΟΥ");
    ASSERT_NE(start, std::string::npos);
    std::istringstream lines(report.substr(start));
    std::map<std::pair<double, std::string>, double> bill;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> w = Words(line);
        if (w.size() == 5 && w[1].rfind("PN", 0) == 0)
            bill[{Num(w[0]), w[1]}] = Num(w[2]);
    }
    // The counts are compared first, since looking up a missing kind in bill below would add it
    // with length 0.
    ASSERT_EQ(bill.size(), lengths.size());
    for (const auto& [kind, length] : lengths)
        EXPECT_NEAR(bill[kind], length, 0.6) << kind.first << " " << kind.second;
}

TEST_F(DesignWithClasses, TheExportsPipeLinesNameTheirSizeAndClass) {
    std::map<std::string, const Row*> byPiece; // "12", or "12a" of a split pipe
    std::map<std::string, int> segments;
    // The segments are counted before any piece is named, because a letter is added only where a
    // pipe has more than one: "12" alone, but "12a" when split.
    for (const Row& r : pipes)
        ++segments[r[0]];
    for (const Row& r : pipes)
        byPiece[segments[r[0]] > 1 ? r[0] + r[2] : r[0]] = &r;
    std::istringstream lines(ReadBytes(f / "d.inp"));
    std::string section;
    size_t named = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line[0] == '[')
            section = line;
        const std::vector<std::string> w = Words(line);
        // Section headings and comment lines are passed over. Blank lines go first, as they have
        // no w[0] to look at.
        if (section != "[PIPES]" || w.empty() || w[0][0] == ';' || w[0][0] == '[')
            continue;
        const auto row = byPiece.find(w[0]);
        if (row == byPiece.end())
            continue; // a remnant the CSV leaves out
        const Row& r = *row->second;
        EXPECT_NE(line.find(FormatC(";nominal %g mm, class %s (rated %g m)", Num(r[5]),
                                    Class(r[6]).c_str(), Num(r[6]))),
                  std::string::npos)
            << line;
        ++named;
    }
    // Up to two rows of the CSV may go unmatched. Without this count the test would pass even if
    // no pipe line were recognised.
    EXPECT_GE(named, pipes.size() - 2);
}

} // namespace
} // namespace qx::test
