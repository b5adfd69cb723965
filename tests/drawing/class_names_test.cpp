// A catalogue sold in pressure classes in the drawings: the plan's legend and notes, the
// profile's band and the DXF layers name each length's nominal size and class, as the rows of
// the design's segments say (the DXF read back with ezdxf).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "exchange/epanet.h"
#include "tests/common/run_program.h"
#include "tests/drawing/drawing_fixture.h"
#include "text/c_locale.h"
#include "tools/class_catalogue.h"

namespace {

using namespace qx::drawing;

// The sample branch imported, its catalogue sold in three classes that its pipes span, sized.
struct ClassStudy {
    ClassStudy() {
        qx::exchange::ImportOptions options;
        options.cataloguePath = std::string(QX_EXAMPLES) + "/catalogue.csv";
        options.minPressure = 25;
        qx::exchange::ImportReport report;
        std::string error;
        const std::string study = folder / "b.qx";
        EXPECT_TRUE(qx::exchange::ImportStudy(std::string(QX_EXAMPLES) + "/branch.inp", options,
                                              study, report, error))
            << error;
        EXPECT_TRUE(s.Open(study) && s.doc.m_bDataOK);
        qx::CQxDoc& doc = s.doc;
        const double plain = doc.MinimumTankElevation();
        doc.m_diameters = qx::tools::PressureClasses(
            doc.m_diameters, qx::tools::ThreeClassRatings(doc, plain + 1, 8));
        doc.m_bDataOK = doc.RunNetworkCheck();
        EXPECT_TRUE(doc.m_bDataOK);
        EXPECT_EQ(doc.RunSizing(doc.MinimumTankElevation() + 1), 1);
        EXPECT_TRUE(ReadDesign(doc, design, error)) << error;
    }
    // What a segment's row sells, worked out here: "110 PN10".
    std::string Expected(size_t pipe, size_t part) const {
        const qx::sizing::DesignPipe& p = s.doc.m_design->pipes[pipe];
        const qx::sizing::DesignSegment seg = p.AlongPipe(p.ShownSegments())[part];
        const qx::tagDiam& row = s.doc.m_diameters[static_cast<size_t>(seg.catalogueRow)];
        return qx::FormatC("%g PN%g", std::round(row.nominal * 10000) / 10, row.rating / 10);
    }
    qx::test::TempFolder folder;
    qx::test::TestStudy s;
    NetworkDesign design;
};

std::vector<std::string> Texts(const std::vector<Item>& items) {
    std::vector<std::string> texts;
    for (const Item& item : items)
        if (const Label* t = std::get_if<Label>(&item))
            texts.push_back(t->text);
    return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The layers of the pipe polylines of a DXF file, read back with ezdxf.
std::set<std::string> PipeLayers(const std::string& bytes, const std::string& path) {
    std::ofstream(path, std::ios::binary) << bytes;
    const qx::test::ProgramOutput o = qx::test::RunProgram(
        "/usr/bin/python3 -c 'import ezdxf, sys\n"
        "for e in ezdxf.readfile(sys.argv[1]).modelspace().query(\"LWPOLYLINE\"):\n"
        "    print(e.dxf.layer)' " +
        path);
    EXPECT_EQ(o.status, 0) << o.out;
    std::set<std::string> layers;
    std::istringstream lines(o.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("QX-PIPE", 0) == 0)
            layers.insert(line);
    return layers;
}

std::string Layer(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '-');
    return "QX-PIPE-" + name;
}

TEST(ClassNames, ThePlanNamesEachPartsSizeAndClass) {
    ClassStudy c;
    const NetworkDesign& d = c.design;
    ASSERT_TRUE(d.sized && d.classes);
    const Notes notes = DesignNotes(d);
    std::set<std::string> used;
    std::vector<std::string> expectedNames;
    for (const CataloguePipe& p : d.catalogue)
        expectedNames.push_back(p.name);
    for (size_t k = 0; k < d.pipes.size(); ++k) {
        const DesignPipe& p = d.pipes[k];
        const int n = static_cast<int>(p.parts.size());
        for (size_t i = 0; i < p.parts.size(); ++i) {
            const DesignPart& part = p.parts[i];
            const std::string expected = c.Expected(k, i);
            ASSERT_GE(part.diameterIndex, 0);
            EXPECT_EQ(d.PipeName(part.diameterIndex, part.diameter), expected) << "pipe " << k + 1;
            used.insert(expected);
            const std::string note = notes.at(PipeId(p.row, static_cast<int>(i), n));
            EXPECT_NE(
                note.find("Φ" + expected + ", εσωτερική " + DiameterText(part.diameter) + " mm:"),
                std::string::npos)
                << note;
        }
    }
    EXPECT_GE(used.size(), 3u) << "a design of several sizes and classes";
    // The legend: its heading and a row per size and class of the catalogue.
    const std::vector<std::string> legend = Texts(PlanLegend(d, INFINITY).items);
    EXPECT_TRUE(Holds(legend, "Διάμετροι (mm) και κλάσεις"));
    for (const std::string& name : expectedNames)
        EXPECT_TRUE(Holds(legend, name)) << name;
    // The DXF: each part on the layer of its size and class.
    std::set<std::string> layers;
    for (const std::string& name : used)
        layers.insert(Layer(name));
    std::string bytes, error;
    const PlanGeometry geometry = StudyGeometry(d, c.folder / "b.qx");
    ASSERT_TRUE(PlanDxf(d, geometry, bytes, error)) << error;
    EXPECT_EQ(PipeLayers(bytes, c.folder / "plan.dxf"), layers);
}

TEST(ClassNames, TheProfilesBandAndDxfNameEachStretchsSizeAndClass) {
    ClassStudy c;
    Profile p;
    std::string error;
    ASSERT_TRUE(BuildProfile(c.design, 11, p, error)) << error;
    SheetOptions options;
    options.scale = 500;
    const Sheets sheets = ProfileSheets(c.design, p, options);
    std::vector<std::string> band;
    for (const Scene& page : sheets.pages)
        for (const std::string& text : Texts(page.items))
            band.push_back(text);
    std::set<std::string> layers;
    for (const ProfileStretch& s : p.stretches) {
        const DesignPipe& pipe = c.design.pipes[static_cast<size_t>(s.pipe)];
        // The stretch's part along the pipe from its first node.
        const std::string name =
            c.Expected(static_cast<size_t>(s.pipe), static_cast<size_t>(s.part));
        const ProfilePoint &a = p.points[s.from], &b = p.points[s.to];
        const double length = b.distance - a.distance;
        if (length >= 30) { // long enough at 1:500 for the whole text
            EXPECT_TRUE(Holds(band, qx::FormatC("Φ%s %.1f m", name.c_str(), length)))
                << "pipe " << pipe.row << ": " << name;
        }
        if (a.hasLevels && b.hasLevels)
            layers.insert(Layer(name));
    }
    std::string bytes;
    ASSERT_TRUE(ProfileDxf(c.design, p, bytes, error)) << error;
    EXPECT_EQ(PipeLayers(bytes, c.folder / "profile.dxf"), layers);
}

} // namespace
