// EPANET network to study: the network read in its stages, then written into the tables.
#include <algorithm>
#include <array>
#include <cstring>
#include <unistd.h>

#include "exchange/catalogue.h"
#include "exchange/epanet.h"
#include "exchange/files.h"
#include "exchange/network.h"
#include "exchange/study_data.h"
#include "exchange/table_writer.h"
#include "exchange/texts.h"
#include "study/qxdoc.h"
#include "support/limits.h"
#include "support/support.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

// The size a catalogue row sells, mm: its nominal size, else its own diameter.
double SizeOf(const CatalogueRow& r) {
    return r.nominal > 0 ? r.nominal : r.diameter;
}

// A catalogue as a study holds it: a row of the diameter table per size (a size sold in
// classes with its nominal size, its cheapest class's cost and its classes' velocity limits
// and roughness), and the classes apart.
struct StudyCatalogue {
    std::vector<CatalogueRow> sizes;
    std::vector<tagClass> classes;
};

StudyCatalogue SizesAndClasses(const Catalogue& catalogue) {
    constexpr double kToMetres = 1e-3;
    StudyCatalogue out;
    for (const CatalogueRow& r : catalogue.rows) {
        if (r.nominal > 0 || r.rating > 0)
            out.classes.push_back(
                {SizeOf(r) * kToMetres, r.rating, r.diameter * kToMetres, r.cost});
        const auto size =
            std::find_if(out.sizes.begin(), out.sizes.end(),
                         [&r](const CatalogueRow& s) { return s.diameter == SizeOf(r); });
        if (size == out.sizes.end()) {
            out.sizes.push_back(r);
            out.sizes.back().diameter = SizeOf(r);
        } else {
            size->cost = std::min(size->cost, r.cost);
        }
    }
    return out;
}

// The catalogue, the pipes in file order and the nodes by ascending number into the table
// buffers of the flow mode.
void WriteTables(const Network& net, const Catalogue& catalogue, bool probabilistic) {
    StudyTableWriter tables(probabilistic);
    const std::vector<CatalogueRow> sizes = SizesAndClasses(catalogue).sizes;
    for (size_t r = 0; r < sizes.size(); ++r) {
        const CatalogueRow& row = sizes[r];
        const std::array<double, 5> values = {row.diameter, row.cost, row.minVelocity,
                                              row.maxVelocity, row.wall};
        std::array<std::string, 5> cells;
        for (size_t c = 0; c < cells.size(); ++c)
            cells[c] = CellText(values[c], tables.DiameterWidth());
        tables.Diameter(static_cast<int>(r), cells);
    }
    const int width = tables.PipeLengthWidth();
    for (size_t k = 0; k < net.pipes.size(); ++k) {
        const NetworkPipe& p = net.pipes[k];
        tables.Pipe(static_cast<int>(k), std::to_string(net.nodes[static_cast<size_t>(p.a)].number),
                    std::to_string(net.nodes[static_cast<size_t>(p.b)].number),
                    CellText(p.length, width), CellText(p.flow, width));
    }
    std::vector<int> byNumber(net.order.begin() + 1, net.order.end());
    std::sort(byNumber.begin(), byNumber.end(), [&](int a, int b) {
        return net.nodes[static_cast<size_t>(a)].number < net.nodes[static_cast<size_t>(b)].number;
    });
    const int value = tables.NodeValueWidth();
    for (size_t r = 0; r < byNumber.size(); ++r) {
        const NetworkNode& n = net.nodes[static_cast<size_t>(byNumber[r])];
        tables.Node(static_cast<int>(r), CellText(n.demand, value), CellText(n.minPressure, value),
                    CellText(n.ground, value), n.constraint ? "1" : "0");
    }
}

// The five table buffers, kept while an import fills them for another study.
class SavedTables {
public:
    SavedTables() {
        for (const Table& t : kTables) {
            int32_t size = 0;
            const char* data = t.data(&size);
            m_bytes.emplace_back(data, data + size);
        }
    }
    ~SavedTables() {
        for (size_t i = 0; i < kTables.size(); ++i)
            std::memcpy(kTables[i].data(nullptr), m_bytes[i].data(), m_bytes[i].size());
    }
    SavedTables(const SavedTables&) = delete;
    SavedTables& operator=(const SavedTables&) = delete;

private:
    struct Table {
        char* (*data)(int32_t*);
    };
    static constexpr std::array<Table, 5> kTables = {
        {{InqDataTubes}, {InqDataElems}, {InqDataElems1}, {InqDataNodes}, {InqDataNodes1}}};
    std::vector<std::vector<char>> m_bytes;
};

// What a study's diameter table cannot hold: classes of a size that differ in their velocity
// limits or roughness (a study's classes take their size's), a cost above its cell's range.
bool FitsStudyTable(const Catalogue& catalogue, const std::string& name, std::string& error) {
    for (const CatalogueRow& a : catalogue.rows)
        for (const CatalogueRow& b : catalogue.rows)
            if (SizeOf(a) == SizeOf(b) && (a.minVelocity != b.minVelocity ||
                                           a.maxVelocity != b.maxVelocity || a.wall != b.wall)) {
                error = SayFormat(IDX_CLASSES_DIFFER, name.c_str(), SizeOf(a),
                                  Say(catalogue.law == sizing::FrictionLaw::HazenWilliams
                                          ? IDX_HW_C
                                          : IDX_ROUGHNESS)
                                      .c_str());
                return false;
            }
    const limits::CellRange& cost = limits::RangeOf(limits::Cell::Cost);
    for (size_t r = 0; r < catalogue.rows.size(); ++r)
        if (!cost.Holds(catalogue.rows[r].cost)) {
            error = SayFormat(IDX_COST_ABOVE_TABLE, name.c_str(), catalogue.rows[r].cost, r + 1,
                              cost.high);
            return false;
        }
    return true;
}

} // namespace

bool ImportNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                   ImportReport& report, std::string& error) {
    Network net;
    Catalogue catalogue;
    const bool withCatalogue = !options.cataloguePath.empty();
    if (!ReadNetworkFiles(inpPath, options, kStudyLimits, net, report, error) ||
        (withCatalogue && (!ReadCatalogue(options.cataloguePath, catalogue, error) ||
                           !FitsStudyTable(catalogue, options.cataloguePath, error))))
        return false;
    // Everything checked: the study takes the network.
    WriteTables(net, catalogue, options.probabilistic);
    doc.m_classes = SizesAndClasses(catalogue).classes;
    SetStudyData(net, options, inpPath, withCatalogue ? &catalogue : nullptr, doc, report.notes);
    return true;
}

bool ImportStudy(const std::string& inpPath, const ImportOptions& options,
                 const std::string& studyPath, ImportReport& report, std::string& error) {
    // A new study: neither it nor a coordinates file of its name may be there, now or when
    // it is made (a run making it at the same time makes it first, or fails).
    const std::string coordinatesPath = CoordinatesPath(studyPath);
    if (!files::CheckWritable(studyPath, files::WriteMode::CreateNew, error) ||
        !files::CheckWritable(NamesPath(studyPath), files::WriteMode::CreateNew, error) ||
        !files::CheckWritable(coordinatesPath, files::WriteMode::CreateNew, error))
        return false;
    // The tables of a study open in this process stay as they are.
    SavedTables saved;
    CQxDoc doc;
    if (!ImportNetwork(inpPath, options, doc, report, error))
        return false;
    if (!doc.WriteFile(studyPath, files::WriteMode::CreateNew)) {
        // Made by another run meanwhile, or it cannot be written after all.
        if (files::CheckWritable(studyPath, files::WriteMode::CreateNew, error))
            error = SayFormat(IDX_STUDY_NOT_WRITTEN, studyPath.c_str());
        return false;
    }
    // All or nothing: what this run made goes again when a file beside the study cannot be
    // made (another run made it meanwhile, or it cannot be written).
    std::vector<std::pair<std::string, std::optional<files::FileId>>> made;
    made.emplace_back(studyPath, files::IdOf(studyPath));
    auto undo = [&] {
        for (const auto& [path, id] : made)
            if (id && files::IdOf(path) == id)
                ::unlink(path.c_str());
        return false;
    };
    if (!WriteNames(studyPath, report.names, files::WriteMode::CreateNew, error))
        return undo();
    made.emplace_back(NamesPath(studyPath), files::IdOf(NamesPath(studyPath)));
    if (!WriteCoordinates(studyPath, report.coordinates, report.vertices, report.ends, report.units,
                          error, files::WriteMode::CreateNew))
        return undo();
    return true;
}

std::string NamesKeptText(const ImportReport& report, const std::string& studyPath) {
    if (report.names.Empty())
        return std::string();
    return SayFormat(IDX_NAMES_KEPT, report.names.nodes.size(), report.names.pipes.size(),
                     NamesPath(studyPath).c_str()) +
           NamesText(report.names);
}

} // namespace qx::exchange
