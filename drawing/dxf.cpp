/*
 * Turns a design's plan or profile into the bytes of a DXF file, in world coordinates with y
 * upwards. PlanDxf and ProfileDxf each fill a DxfDrawing with layers and entities, and its Write
 * then sends the tables and the entities through dxflib. One text height, computed from the
 * drawing's extent, sizes the texts, circles and squares alike. An entity names its layer by text
 * and nothing checks that the layer was registered, so both functions register the layers they
 * draw on.
 */
#include "drawing/dxf.h"

#include <dxflib/dl_dxf.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "drawing/texts.h"
#include "exchange/files.h"
#include "tabread/tabread.h"
#include "text/c_locale.h"

namespace qx::drawing {

namespace {

// AutoCAD colour numbers of the layers: the pipes' cycle through clear colours, the largest
// diameter first.
constexpr int kPipeColours[] = {5, 1, 3, 6, 30, 4, 140, 210, 2, 8};
constexpr int kNodeColour = 7, kLabelColour = 7, kGroundColour = 34, kGradeLineColour = 5,
              kMinimumColour = 1, kTankColour = 150, kUnsizedColour = 8;

// One record serves all three kinds. DxfDrawing fills it by position, so the order of the fields
// must match the braces in Polyline, Circle and Text.
struct Entity {
    enum Kind : uint8_t { Polyline, Circle, Text } kind = Polyline;
    std::string layer{};
    std::vector<Point> points{}; // a polyline's, or the circle's centre, the text's anchor
    bool closed = false;
    double size = 0;  // a circle's radius, a text's height
    double angle = 0; // a text's, radians
    bool centred = false;
    std::string text{};
};

// Layers and entities gathered first, since the layer table precedes the entities in a DXF
// file, then written through dxflib.
class DxfDrawing {
public:
    void Layer(const std::string& name, int colour) {
        // The first colour given for a name stays; a repeated name is ignored, so callers may
        // register a diameter as often as they meet it.
        if (std::none_of(m_layers.begin(), m_layers.end(),
                         [&](const auto& l) { return l.first == name; }))
            m_layers.emplace_back(name, colour);
    }
    void Polyline(const std::string& layer, std::vector<Point> points, bool closed = false) {
        // Fewer than two points make no line and are dropped, which lets callers pass an empty
        // grade line before a sizing.
        if (points.size() >= 2)
            m_entities.push_back({Entity::Polyline, layer, std::move(points), closed});
    }
    void Circle(const std::string& layer, Point centre, double radius) {
        m_entities.push_back({Entity::Circle, layer, {centre}, false, radius});
    }
    void Text(const std::string& layer, Point at, double height, const std::string& utf8,
              double degrees = 0, bool centred = false) {
        // The text is escaped here, so callers hand over plain UTF-8 and must not escape it
        // themselves. The angle turns from degrees into the radians dxflib takes.
        m_entities.push_back({Entity::Text,
                              layer,
                              {at},
                              false,
                              height,
                              degrees * 3.141592653589793 / 180,
                              centred,
                              DxfText(utf8)});
    }
    bool Write(std::string& bytes, std::string& error) const;

private:
    void WriteTables(DL_Dxf& dxf, DL_WriterA& dw) const;
    void WriteEntity(DL_Dxf& dxf, DL_WriterA& dw, const Entity& e) const;

    std::vector<std::pair<std::string, int>> m_layers;
    std::vector<Entity> m_entities;
};

// Writes the tables and the blocks in the sequence dxflib expects. The counts given to the table
// calls announce the entries that follow, so a line type or style added here must raise its count
// as well.
void DxfDrawing::WriteTables(DL_Dxf& dxf, DL_WriterA& dw) const {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    // One more than the gathered layers, for the standard layer 0 written first.
    dw.tableLayers(static_cast<int>(m_layers.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
    for (const auto& [name, colour] : m_layers)
        dxf.writeLayer(dw, DL_LayerData(name, 0), DL_Attributes("", colour, 0, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
    // This call opens the block record table and leaves it open; the tableEnd after it closes it.
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    for (const char* block : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(block, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, block);
    }
    dw.sectionEnd();
}

void DxfDrawing::WriteEntity(DL_Dxf& dxf, DL_WriterA& dw, const Entity& e) const {
    const DL_Attributes attributes(e.layer, 256, 0, "BYLAYER", 1.0); // colour by layer
    // Needs at least one point: Polyline stores two or more, Circle and Text exactly one.
    const Point at = e.points.front();
    switch (e.kind) {
    case Entity::Polyline:
        // The vertices must follow at once and be as many as announced here. Flag 1 closes the
        // outline, so the first point is not repeated at the end.
        dxf.writePolyline(
            dw, DL_PolylineData(static_cast<int>(e.points.size()), 0, 0, e.closed ? 1 : 0),
            attributes);
        for (const Point& p : e.points)
            dxf.writeVertex(dw, DL_VertexData(p.x, p.y, 0, 0));
        dxf.writePolylineEnd(dw);
        break;
    case Entity::Circle:
        dxf.writeCircle(dw, DL_CircleData(at.x, at.y, 0, e.size), attributes);
        break;
    case Entity::Text:
        // Centred texts at the middle of their height; the others from their left baseline.
        dxf.writeText(dw,
                      DL_TextData(at.x, at.y, 0, at.x, at.y, 0, e.size, 1.0, 0, e.centred ? 1 : 0,
                                  e.centred ? 2 : 0, e.text, "Standard", e.angle),
                      attributes);
        break;
    }
}

bool DxfDrawing::Write(std::string& bytes, std::string& error) const {
    // dxflib writes to a file: a temporary one, read back whole.
    std::array<char, QX_MAX_PATH> name{};
    // From here on each way out removes the file again.
    if (!GetTmpFileName(name.data())) {
        error = "no temporary file for the DXF writer";
        return false;
    }
    {
        // The block ends the life of the writer and of dxflib's object before the file is read
        // back.
        DL_Dxf dxf;
        const std::unique_ptr<DL_WriterA> dw(dxf.out(name.data(), DL_VERSION_2000));
        // dxflib returns null when it cannot open the file.
        if (!dw) {
            ::unlink(name.data());
            error = "the DXF writer cannot write its temporary file";
            return false;
        }
        // writeHeader leaves the header section open for further variables, hence the sectionEnd
        // after it.
        dxf.writeHeader(*dw);
        dw->sectionEnd();
        WriteTables(dxf, *dw);
        dw->sectionEntities();
        for (const Entity& e : m_entities)
            WriteEntity(dxf, *dw, e);
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        // Closing flushes what is still buffered; without it the bytes read back could lack the
        // end of the file.
        dw->close();
    }
    // A failed read leaves its reason in error, and the file is removed either way.
    const bool ok = exchange::ReadWholeFile(name.data(), bytes, error);
    ::unlink(name.data());
    return ok;
}

int PipeColour(int index, int count) {
    // index is the diameter's place in the catalogue and counts from its other end here. With 4
    // diameters, index 3 gives 0 and colour 5, index 0 gives 3 and colour 6; from the eleventh
    // diameter on the colours repeat. A negative index stands for a pipe without a size.
    const int fromLargest = count - 1 - index;
    return index < 0 ? kUnsizedColour
                     : kPipeColours[static_cast<size_t>(fromLargest) % std::size(kPipeColours)];
}

// A text height that suits a drawing of the given extent, m.
double TextHeight(double extent) {
    // A 250th of the extent, rounded down to 1, 2 or 5 times a power of ten: 1800 m gives 7.2 and
    // so 5, 10000 m gives 40 and so 20. Extents below 1 count as 1, which keeps the logarithm away
    // from zero.
    const double rough = std::max(extent, 1.0) / 250;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    return rough >= 5 * decade ? 5 * decade : rough >= 2 * decade ? 2 * decade : decade;
}

void AddLayers(DxfDrawing& dxf) {
    dxf.Layer(kLayerNode, kNodeColour);
    dxf.Layer(kLayerLabel, kLabelColour);
    dxf.Layer(kLayerTank, kTankColour);
}

// A square of half side h about a point: the tank.
std::vector<Point> Square(Point c, double h) {
    // The four corners run counter-clockwise without a repeated first one, so the polyline must be
    // added as closed.
    return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
}

} // namespace

std::string PipeLayer(double diameter) {
    return diameter > 0 ? "QX-PIPE-" + DiameterText(diameter) : std::string("QX-PIPE");
}

std::string DxfText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many continuation bytes follow, and each of them adds six bits.
        // Greek capital delta is CE 94: the lead leaves 0E, shifted it is 380, and with 14 added
        // it is 394, written as \U+0394. The inner loop also stops at the end of the text, so a
        // sequence cut short is not read past it.
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? b & 0x07u : extra == 2 ? b & 0x0Fu : extra == 1 ? b & 0x1Fu : b;
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
        // Control characters, line breaks and 7F among them, match neither branch and are dropped:
        // a DXF value ends at its line break.
        if (cp >= 0x20 && cp < 0x7F)
            out += static_cast<char>(cp);
        else if (cp >= 0x80)
            out += FormatC("\\U+%04X", static_cast<unsigned>(cp));
    }
    return out;
}

bool PlanDxf(const NetworkDesign& d, const PlanGeometry& g, std::string& bytes,
             std::string& error) {
    // Nodes and their points are matched by index below, and node 0 must exist as the tank.
    if (g.nodes.size() != d.nodes.size() || d.nodes.empty()) {
        error = "the plan has no geometry to write";
        return false;
    }
    // Metres where the coordinates are a length (feet converted), else as they are.
    PlanGeometry geometry = g;
    // Without real coordinates the factor is 1 and the drawing keeps the units of its layout.
    const double unit = g.fromCoordinates && g.metresPerUnit > 0 ? g.metresPerUnit : 1;
    for (Point& p : geometry.nodes)
        p = {p.x * unit, p.y * unit};
    // The bends need the same factor as the nodes, or the pipes would miss their ends.
    for (std::vector<Point>& bend : geometry.bends)
        for (Point& p : bend)
            p = {p.x * unit, p.y * unit};
    const Box w = GeometryExtent(geometry);
    const double h = TextHeight(std::max(w.Width(), w.Height()));
    DxfDrawing dxf;
    const int count = static_cast<int>(d.catalogue.size());
    // Runs from the last diameter to the first, so that the layer table starts with colour 5. The
    // test lowers i before the body uses it: a count of 3 gives 2, 1, 0.
    for (int i = count; i-- > 0;)
        dxf.Layer(PipeLayer(d.catalogue[static_cast<size_t>(i)]), PipeColour(i, count));
    // Registered after a sizing too, since a piece without a matching part is drawn on it.
    dxf.Layer(PipeLayer(0), kUnsizedColour);
    AddLayers(dxf);
    for (size_t k = 0; k < d.pipes.size(); ++k) {
        const DesignPipe& p = d.pipes[k];
        std::vector<std::vector<Point>> pieces = PipePieces(d, geometry, k);
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Piece i belongs to part i of the pipe; a piece past the last part, or any piece
            // before a sizing, gets 0 and so the layer without a diameter.
            const double diameter = d.sized && i < p.parts.size() ? p.parts[i].diameter : 0;
            dxf.Polyline(PipeLayer(diameter), std::move(pieces[i]));
        }
    }
    for (size_t i = 0; i < d.nodes.size(); ++i) {
        const Point at = geometry.nodes[i];
        if (i == 0) {
            dxf.Polyline(kLayerTank, Square(at, h), true);
            // The square reaches h from its centre, so the text starts half an h beside it.
            dxf.Text(kLayerTank, {at.x + 1.5 * h, at.y + 0.5 * h}, 1.2 * h, Say(IDS_LEGEND_TANK));
            continue;
        }
        dxf.Circle(kLayerNode, at, h / 2);
        dxf.Text(kLayerLabel, {at.x + h, at.y + 0.3 * h}, h, std::to_string(d.nodes[i].number));
    }
    return dxf.Write(bytes, error);
}

bool ProfileDxf(const NetworkDesign& d, const Profile& p, std::string& bytes, std::string& error) {
    // Two points are the least: the second gives the tank's level before a sizing, and the last
    // one's distance sets the text height.
    if (p.points.size() < 2) {
        error = "the profile has no points to write";
        return false;
    }
    const double h = TextHeight(p.points.back().distance);
    DxfDrawing dxf;
    const int count = static_cast<int>(d.catalogue.size());
    // Colours are chosen by place in the whole catalogue, as in the plan, so a diameter looks the
    // same in both files.
    for (const ProfileStretch& s : p.stretches)
        dxf.Layer(PipeLayer(s.diameter), PipeColour(s.diameterIndex, count));
    dxf.Layer(kLayerGround, kGroundColour);
    dxf.Layer(kLayerMinimum, kMinimumColour);
    if (p.sized)
        dxf.Layer(kLayerGradeLine, kGradeLineColour);
    AddLayers(dxf);
    std::vector<Point> ground, minimum, grade;
    for (const ProfilePoint& q : p.points) {
        // A point without levels is left out, and the ground and minimum lines run straight
        // between its neighbours. The grade line takes all points, but stays empty before a
        // sizing.
        if (q.hasLevels) {
            ground.push_back({q.distance, q.ground});
            minimum.push_back({q.distance, q.minLevel});
        }
        if (p.sized)
            grade.push_back({q.distance, q.gradeLine});
    }
    dxf.Polyline(kLayerGround, ground);
    dxf.Polyline(kLayerMinimum, minimum);
    dxf.Polyline(kLayerGradeLine, grade);
    // Each stretch of pipe along the ground, on its diameter's layer, its diameter over it.
    for (const ProfileStretch& s : p.stretches) {
        const ProfilePoint& a = p.points[s.from];
        const ProfilePoint& b = p.points[s.to];
        if (!a.hasLevels || !b.hasLevels)
            continue;
        dxf.Polyline(PipeLayer(s.diameter), {{a.distance, a.ground}, {b.distance, b.ground}});
        // y grows upwards, so subtracting h centres the text below the middle of the stretch:
        // ground levels 100 and 104 with h 2 put it at 100.
        if (s.diameter > 0)
            dxf.Text(kLayerLabel, {(a.distance + b.distance) / 2, (a.ground + b.ground) / 2 - h}, h,
                     SayF(IDS_PROFILE_DIAMETER, DiameterText(s.diameter).c_str()), 0, true);
    }
    // The tank at its level, each node a line from the ground up and its number over it.
    const ProfilePoint& tank = p.points.front();
    // Before a sizing there is no grade line to start from, so the tank stands at the ground level
    // of the next point.
    const double tankLevel = p.sized ? tank.gradeLine : p.points[1].ground;
    dxf.Polyline(kLayerTank, Square({0, tankLevel}, h), true);
    dxf.Text(kLayerTank, {1.5 * h, tankLevel + 0.5 * h}, 1.2 * h, Say(IDS_LEGEND_TANK));
    for (const ProfilePoint& q : p.points) {
        if (q.node == 0 || q.place == 0 || !q.hasLevels)
            continue;
        // The higher of the two levels, so that the line crosses both: a grade line at 115 and a
        // minimum at 120 give 120. Before a sizing the minimum alone sets the top.
        const double top = p.sized ? std::max(q.gradeLine, q.minLevel) : q.minLevel;
        dxf.Polyline(kLayerNode, {{q.distance, q.ground}, {q.distance, top}});
        dxf.Circle(kLayerNode, {q.distance, top}, h / 3);
        dxf.Text(kLayerLabel, {q.distance, top + 1.5 * h}, h, std::to_string(q.node), 0, true);
    }
    return dxf.Write(bytes, error);
}

} // namespace qx::drawing
