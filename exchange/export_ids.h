// The IDs an exported design gives its nodes and links. A study without names keeps its
// numbers: the tank "1", each junction its number, each pipe its row, the segments of a split
// pipe the row and "a", "b", the junction between them "QxSplitROW". A study imported with
// its names gives them back: the network's own IDs, "ID" and "a"/"b" for the segments of a
// split pipe, "ID~" for the junction between them; a made ID that another node or link has
// takes "~2", "~3" ..., and every made ID stays within EPANET's 31 bytes (an own ID is
// written as the import took it, up to 31 characters).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "study/node_store.h"

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

class ExportIds {
public:
    // segments: per pipe, the number of segments the design writes.
    ExportIds(const CQxDoc& doc, const std::vector<size_t>& segments);

    bool Named() const { return m_named; }
    const std::string& Node(int32_t node) const;
    // The pipe's own ID (or row), as its notes name it.
    const std::string& Pipe(size_t pipe) const { return m_pipes[pipe]; }
    // The link of segment i of the pipe; the junction after segment i of the pipe.
    const std::string& Segment(size_t pipe, size_t i) const { return m_segments[pipe][i]; }
    const std::string& SplitJunction(size_t pipe, size_t i) const { return m_splits[pipe][i]; }

private:
    // base and suffix within 31 bytes, with "~2", "~3" ... until no ID in taken has it (the
    // suffix "~" is followed by the number alone).
    static std::string Unique(const std::string& base, const std::string& suffix,
                              std::unordered_set<std::string>& taken);

    bool m_named = false;
    NodeStore<std::string> m_nodes; // by node number
    std::vector<std::string> m_pipes;
    std::vector<std::vector<std::string>> m_segments, m_splits;
};

// An ID as an input file line takes it: in double quotes when it holds a blank or ";".
std::string QuotedId(const std::string& id);

// text with blanks at the start of the comment of every line that holds a quoted ID (a
// comment of blanks where it has none), as many as its quoted IDs are long. EPANET 2.2
// counts a quoted ID short by the characters after its first blank and reads on past the
// line's end by that much: into the blanks, not into the comment's words or the remains of
// an earlier line. Comments are read trimmed, so nothing else changes.
std::string WithQuotedIdsPadded(std::string text);

// The first bytes of UTF-8 text, at most count, no character cut.
std::string FirstBytes(const std::string& text, size_t count);

} // namespace qx::exchange
