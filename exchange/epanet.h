// Exchange with EPANET input files (.inp): a branched network read into a new study, or
// straight into the model for a design of any size, and a sized design written out for
// simulation.
//
// Import: one reservoir or tank becomes the tank (node 1), the junctions become nodes, the
// pipes the pipe table. Node numbers are kept where the IDs are integers from 2 to 9999, else
// new numbers are given and reported. The coordinates of the file and the inner points of its
// pipes, when it has any, are kept in a file beside the study (CoordinatesPath) for drawings
// and a later export.
//
// Export: the tank as a reservoir at the sizing elevation, every pipe split where the design
// changes diameter, Darcy-Weisbach with each diameter's roughness, the local-loss surcharge
// as each segment's minor-loss coefficient and node demands that make every pipe carry its
// design flow.
//
// Nothing here creates a widget; messages are UTF-8 for the console and the desktop alike.
// A refused import or export writes nothing, and an output file is only ever replaced whole.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/files.h"
#include "exchange/inp_file.h"
#include "study/file_paths.h"
#include "study/names.h"

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

// Which junctions an import makes design constraints, so that the tank elevation and the
// design serve their minimum pressure levels, besides the network's ends (always served).
// A junction whose comment holds an export's constraint flag keeps that flag.
enum class ConstrainedJunctions {
    Outlets, // every junction that draws water (its demand above 0)
    All,     // every junction
    Ends,    // none: the network's ends alone
};

// The junctions without a demand that the default demand goes to.
enum class DefaultDemandAt {
    Ends, // the branch ends: the junctions of one pipe
    All,  // every junction
};

struct ImportOptions {
    // A CSV file with the header
    // diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm; empty: the
    // study's catalogue stays empty for the user to enter.
    std::string cataloguePath;
    // Metres above ground for every node's minimum pressure level when the file has no
    // required pressure of its own.
    std::optional<double> minPressure;
    // Pipe design flows (from the demands downstream) instead of node demands.
    bool probabilistic = false;
    // UTF-8, at most 79 characters in the study; empty: the file's title, else its name.
    std::string description;
    // A CSV file "node_id,demand_l_s" whose demands (l/s) replace the file's; empty: none.
    std::string demandsPath;
    // l/s for the junctions of defaultDemandAt that have no demand of their own (nor one in
    // the demand file).
    std::optional<double> defaultDemand;
    DefaultDemandAt defaultDemandAt = DefaultDemandAt::Ends;
    ConstrainedJunctions constrain = ConstrainedJunctions::Outlets;
    // Probabilistic mode: each junction with a demand is a hydrant of that discharge, open
    // with this probability (0 < P <= 1); each pipe's flow is then Clement's first formula
    // over the hydrants below it, with the quality of operation U (1.645 when not given).
    std::optional<double> operatingProbability;
    std::optional<double> quality;
    // How the bytes of the network and demand files are read.
    InpEncoding encoding = InpEncoding::Detect;
    // The general data a study keeps; none: the study's defaults.
    std::optional<double> lossIncrease;  // percent of the friction losses for local losses
    std::optional<double> minPipeLength; // m: shorter segments join the rest of their pipe
};

// Clement's quality of operation for 95 % of the time.
constexpr double kDefaultQuality = 1.645;

// A node whose ID did not become its number.
struct Renumbering {
    std::string id; // as in the file
    int32_t node;   // in the study
};

struct ImportReport {
    int pipes = 0;
    int nodes = 0;           // the tank included
    Coordinates coordinates; // node number to X, Y
    PipeVertices vertices;   // pipe row to its inner points
    PipeEnds ends;           // pipe row to its end nodes, for those with points
    CoordinateUnits units = CoordinateUnits::Metres; // of the coordinates and inner points
    std::vector<Renumbering> renumbered;             // in node-number order
    int constrained = 0;                             // junctions made design constraints
    // The title, every node's and pipe's own ID and every junction's demand, as the names
    // file beside the study keeps them.
    StudyNames names;
    std::vector<std::string> notes; // what was read but has no place in a study
};

// Reads an EPANET network into doc's tables (the support library's buffers), description,
// flow mode and general data. On refusal returns false with the reason in error and leaves
// doc and the tables as they were.
bool ImportNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                   ImportReport& report, std::string& error);

// ImportNetwork into a new study made at studyPath, with the names file beside it and the
// coordinates file when the network has coordinates. Refused when a study, a names or a
// coordinates file of that name is there, also one made meanwhile by another run. Nothing is
// written on refusal.
bool ImportStudy(const std::string& inpPath, const ImportOptions& options,
                 const std::string& studyPath, ImportReport& report, std::string& error);

// What an import tells of the names it kept beside the study at studyPath: where, then the
// names file's content line by line; empty when it kept none.
std::string NamesKeptText(const ImportReport& report, const std::string& studyPath);

// Reads an EPANET network of any size, with its catalogue (required), straight into doc's
// model, past the tables and their 1500 rows: the catalogue, the pipes, the nodes and the
// node list of the tree, as loading a study leaves them, ready for the network check, and
// the network's names, which move from report into doc. The document's title becomes the
// file's path. False with the reason in error.
bool LoadDesignNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                       ImportReport& report, std::string& error);

// The file beside a study that keeps the coordinates of its nodes and the inner points of
// its pipes: the study path with its extension replaced by "XY".
using qx::CoordinatesPath;

// Writes doc's current design (CQxDoc7::CurrentDesign); without one, or when the file cannot
// be written, returns false with the reason in error. Coordinates and inner points come from the
// coordinates file beside doc's study when there is one.
bool ExportDesign(const CQxDoc& doc, const std::string& inpPath, std::string& error);

// The same with the coordinates and inner points given (a design made without a study).
bool ExportDesign(const CQxDoc& doc, const Coordinates& coordinates, const PipeVertices& vertices,
                  const std::string& inpPath, std::string& error);
// The text ExportDesign writes.
bool DesignText(const CQxDoc& doc, const Coordinates& coordinates, const PipeVertices& vertices,
                std::string& text, std::string& error);

} // namespace qx::exchange
