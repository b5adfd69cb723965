// The network's own names, kept beside a study imported from an EPANET file: the file's
// title and the IDs of its nodes and pipes (UTF-8, any script), and each junction's demand as
// imported. The tables hold numbers only; the names file (NamesPath) holds the rest, so that
// the program, the reports on the console and the exported network speak of "Hydrant_A"
// where the tables say node 7.
//
// A node is named by its number, a pipe by its two nodes (in a tree one pipe joins them), so
// a pipe keeps its name when a row above it is deleted, and a name whose node or pipe is no
// longer in the tables is never shown for another.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/file_output.h"

namespace qx {

struct StudyNames {
    std::string title;                    // UTF-8; empty: none
    std::map<int32_t, std::string> nodes; // node number to its own ID
    std::map<int32_t, double> demands;    // junction number to its demand, l/s, as imported
    struct Pipe {
        int32_t row = 0; // 1-based, in the pipe table when the file was written
        int32_t first = 0, second = 0;
        std::string id;
    };
    std::vector<Pipe> pipes; // by row

    bool Empty() const { return title.empty() && nodes.empty() && pipes.empty(); }
    // The own ID of a node, or of the pipe between two nodes (either order); null when the
    // import gave it none. A pipe is looked for first at its row, where it nearly always
    // is (a whole network's pipes named in one pass), then among all.
    const std::string* NodeId(int32_t node) const;
    const std::string* PipeId(int32_t first, int32_t second, int32_t row = 0) const;
    // The node's number with its own ID beside it when that is not the number: "7 (Hydrant_A)".
    std::string NodeLabel(int32_t node) const;
};

// names less what the network no longer has: the nodes that no pipe of pipes (first and
// second node, in table order) joins, the pipes not between two nodes a pipe joins; the
// pipes' rows as they are now.
StudyNames NamesOfNetwork(const StudyNames& names,
                          const std::vector<std::pair<int32_t, int32_t>>& pipes);

// The names file beside a study: the study path with its extension replaced by "IDS".
std::string NamesPath(const std::string& studyPath);

// The text of a names file: a comment line, "title<TAB>TEXT", "node<TAB>N<TAB>DEMAND<TAB>ID"
// per node (DEMAND empty for the tank), "pipe<TAB>ROW<TAB>FIRST<TAB>SECOND<TAB>ID" per pipe;
// the ID takes the rest of its line.
std::string NamesText(const StudyNames& names);
// Reads that text; false with "line N: ..." in error (names then empty).
bool ParseNames(const std::string& text, StudyNames& names, std::string& error);

// The names file beside studyPath; an absent one gives no names and true. False with
// "PATH line N: ..." for a damaged one.
bool ReadNames(const std::string& studyPath, StudyNames& names, std::string& error);
// Writes it whole (atomically); with CreateNew only where none is. Names with nothing in
// them write nothing and, with Replace, remove a names file there.
bool WriteNames(const std::string& studyPath, const StudyNames& names, files::WriteMode mode,
                std::string& error);

} // namespace qx
