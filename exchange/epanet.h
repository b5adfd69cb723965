// Exchange with EPANET input files (.inp): a branched network read into a new study, and a
// sized design written out for simulation.
//
// Import: one reservoir becomes the tank (node 1), the junctions become nodes, the pipes the
// pipe table. Node numbers are kept where the IDs are integers from 2 to 9999, else new
// numbers are given and reported. The coordinates of the file, when it has any, are kept in
// a file beside the study (CoordinatesPath) for a later export.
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

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

struct ImportOptions {
    // A CSV file with the header
    // diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm; empty: the
    // study's catalogue stays empty for the user to enter.
    std::string cataloguePath;
    // Metres above ground for every node's minimum pressure level when the file has no
    // required pressure of its own.
    std::optional<double> minPressure;
    // Pipe design flows (the demands downstream) instead of node demands.
    bool probabilistic = false;
    // UTF-8, at most 79 characters in the study; empty: the file's title, else its name.
    std::string description;
};

// A node whose ID did not become its number.
struct Renumbering {
    std::string id; // as in the file
    int32_t node;   // in the study
};

struct ImportReport {
    int pipes = 0;
    int nodes = 0;                                            // the tank included
    std::map<int32_t, std::pair<double, double>> coordinates; // node number to X, Y
    std::vector<Renumbering> renumbered;                      // in node-number order
    std::vector<std::string> notes; // what was read but has no place in a study
};

// Reads an EPANET network into doc's tables (the support library's buffers), description,
// flow mode and general data. On refusal returns false with the reason in error and leaves
// doc and the tables as they were.
bool ImportNetwork(const std::string& inpPath, const ImportOptions& options, CQxDoc& doc,
                   ImportReport& report, std::string& error);

// ImportNetwork into a new study made at studyPath, with the coordinates file beside it when
// the network has coordinates. Refused when a study or a coordinates file of that name is
// there, also one made meanwhile by another run. Nothing is written on refusal.
bool ImportStudy(const std::string& inpPath, const ImportOptions& options,
                 const std::string& studyPath, ImportReport& report, std::string& error);

// The file beside a study that keeps the coordinates of its nodes: the study path with its
// extension replaced by "XY".
std::string CoordinatesPath(const std::string& studyPath);

// Writes the design that doc's last sizing run (at tank elevation z) produced. The network
// check must have passed and the run must have completed at z; otherwise, or when the file
// cannot be written, returns false with the reason in error. Coordinates come from the
// coordinates file beside doc's study when there is one.
bool ExportDesign(const CQxDoc& doc, double z, const std::string& inpPath, std::string& error);

// The tank elevation at which doc's design was sized, read back from the grade line at a node
// next to the tank; false when the study has no sized design. ExportDesign then checks every
// other node against it.
bool DesignElevation(const CQxDoc& doc, double& z);

} // namespace qx::exchange
