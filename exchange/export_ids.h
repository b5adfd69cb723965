// The IDs an exported design gives its nodes and links. A study without names keeps its
// numbers: the tank "1", each junction its number, each pipe its row, the segments of a split
// pipe the row and "a", "b", the junction between them "QxSplitROW". A study imported with
// its names gives them back: the network's own IDs, "ID" and "a"/"b" for the segments of a
// split pipe, "ID~" for the junction between them; a made ID that another node or link has
// takes "~2", "~3" ..., and every ID stays within EPANET's 31 characters.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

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
    // base and suffix within 31 characters, with "~2", "~3" ... until no ID in taken has it
    // (the suffix "~" is followed by the number alone).
    static std::string Unique(const std::string& base, const std::string& suffix,
                              std::set<std::string>& taken);

    bool m_named = false;
    std::map<int32_t, std::string> m_nodes;
    std::vector<std::string> m_pipes;
    std::vector<std::vector<std::string>> m_segments, m_splits;
};

// An ID as an input file line takes it: in double quotes when it holds a blank or ";".
std::string QuotedId(const std::string& id);

// The first count characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count);
size_t CharacterCount(const std::string& text);

} // namespace qx::exchange
