/*
 * Fixes the ID of every node, link and split junction in one pass of the ExportIds constructor, so
 * that the accessors only look up what is stored. Without names the IDs come straight from
 * numbers; with names they are claimed in two sets, one for nodes and one for links, own IDs
 * before made ones. Unique claims each made ID in the set it is given, so the order of its calls
 * decides who gets the plain form. The free functions serve the text of the file: cutting, quoting
 * and padding.
 */
#include "exchange/export_ids.h"

#include <algorithm>

#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

constexpr size_t kLongestId = 31; // EPANET's, in bytes (the characters of its code page)

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

// Looks at the byte after the cut: a continuation byte there means the cut falls inside a
// character, so the end moves back to that character's first byte. "aé" is 3 bytes; with count 2
// the result is "a".
std::string FirstBytes(const std::string& text, size_t count) {
    if (text.size() <= count)
        return text;
    size_t end = count;
    while (end > 0 && IsContinuation(text[end]))
        --end; // a character is not cut
    return text.substr(0, end);
}

std::string QuotedId(const std::string& id) {
    return id.find_first_of(" \t;") == std::string::npos ? id : "\"" + id + "\"";
}

std::string WithQuotedIdsPadded(std::string text) {
    if (text.find('"') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.find('"') != std::string::npos) {
            // As many blanks as the quoted IDs are long, at the start of the comment.
            size_t pad = 0;
            // Both quotes count towards the pad: "a b" in quotes gives 5. An opening quote without
            // a partner ends the count.
            for (size_t q = line.find('"'); q != std::string::npos;) {
                const size_t close = line.find('"', q + 1);
                if (close == std::string::npos)
                    break;
                pad += close - q + 1;
                q = line.find('"', close + 1);
            }
            // The search starts at the last quote because a quoted ID may itself hold a ";", which
            // does not start the comment.
            const size_t semicolon = line.find(';', line.rfind('"'));
            if (semicolon == std::string::npos)
                line += " ;" + std::string(pad, ' ');
            else
                line.insert(semicolon + 1, std::string(pad, ' '));
        }
        out += line;
        if (end < text.size())
            out += '\n';
        start = end + 1;
    }
    return out;
}

// Ends because each n gives a new tail and taken is finite. The returned ID is already entered in
// taken, so a second call with the same arguments gives the next one.
std::string ExportIds::Unique(const std::string& base, const std::string& suffix,
                              std::unordered_set<std::string>& taken) {
    for (int n = 1;; ++n) {
        // "ID~", then "ID~2"; "IDa", then "IDa~2".
        const std::string tail =
            n == 1 ? suffix : suffix + (suffix == "~" ? FormatC("%d", n) : FormatC("~%d", n));
        // Only the base is shortened, never the tail that tells the IDs apart: a base of 31 bytes
        // with "~2" keeps at most 29 of its own.
        const std::string id = FirstBytes(base, kLongestId - tail.size()) + tail;
        if (taken.insert(id).second)
            return id;
    }
}

ExportIds::ExportIds(const CQxDoc& doc, const std::vector<size_t>& segments) {
    const StudyNames& names = doc.m_names;
    m_named = !names.nodes.empty() || !names.pipes.empty();
    const size_t pipes = doc.m_tubes.size();
    m_pipes.resize(pipes);
    m_segments.resize(pipes);
    m_splits.resize(pipes);
    std::vector<int32_t> nodes = doc.NodesByNumber();
    // The tank goes in front, which keeps the list in ascending order for the walk beside the
    // names below.
    nodes.insert(nodes.begin(), 1);
    m_nodes.reserve(nodes.size());
    if (!m_named) {
        for (const int32_t n : nodes)
            m_nodes[n] = std::to_string(n);
        for (size_t k = 0; k < pipes; ++k) {
            m_pipes[k] = std::to_string(k + 1);
            // Row 4 in three segments gives links 4a, 4b and 4c with the junctions QxSplit4 and
            // QxSplit4_2 between them: one junction fewer than segments.
            for (size_t i = 0; i < segments[k]; ++i) {
                m_segments[k].push_back(
                    m_pipes[k] +
                    (segments[k] > 1
                         ? std::string(1, static_cast<char>('a' + std::min<size_t>(i, 25)))
                         : std::string()));
                if (i + 1 < segments[k])
                    m_splits[k].push_back(FormatC("QxSplit%zu", k + 1) +
                                          (i > 0 ? FormatC("_%zu", i + 1) : ""));
            }
        }
        return;
    }
    // Own IDs first, as they are; then the numbers of the nodes without one, and the IDs
    // made for the splits, none of them another's.
    std::unordered_set<std::string> nodeIds, linkIds;
    nodeIds.reserve(nodes.size());
    linkIds.reserve(pipes);
    // Both by number: the names walked beside the nodes.
    auto named = names.nodes.begin();
    for (const int32_t n : nodes) {
        while (named != names.nodes.end() && named->first < n)
            ++named;
        // A node whose own ID is already claimed by a lower number stays without one here and gets
        // its number in the next loop.
        if (named != names.nodes.end() && named->first == n && nodeIds.insert(named->second).second)
            m_nodes[n] = named->second;
    }
    // Needs all own IDs claimed first: an unnamed node 7 becomes "7~2" when another node's own ID
    // is "7".
    for (const int32_t n : nodes)
        if (!m_nodes.count(n))
            m_nodes[n] = Unique(std::to_string(n), "", nodeIds);
    std::vector<bool> own(pipes, false);
    // Unsplit pipes claim their own IDs before any link ID is made, so a segment of a split P1
    // becomes "P1a~2" when another pipe is called "P1a". A split pipe does not claim its ID, as no
    // link carries it whole; m_pipes still keeps it for Pipe().
    for (size_t k = 0; k < pipes; ++k) {
        const tagTube& t = doc.m_tubes[k];
        const std::string* id =
            names.PipeId(t.firstNode, t.secondNode, static_cast<int32_t>(k) + 1);
        m_pipes[k] = id ? *id : std::to_string(k + 1);
        if (segments[k] == 1 && id)
            own[k] = linkIds.insert(*id).second;
    }
    for (size_t k = 0; k < pipes; ++k) {
        if (own[k]) {
            m_segments[k].push_back(m_pipes[k]);
            continue;
        }
        for (size_t i = 0; i < segments[k]; ++i) {
            // From the 27th segment on the letter stays "z", and Unique tells the segments apart
            // with "~2", "~3".
            const std::string suffix =
                segments[k] > 1 ? std::string(1, static_cast<char>('a' + std::min<size_t>(i, 25)))
                                : std::string();
            m_segments[k].push_back(Unique(m_pipes[k], suffix, linkIds));
            // Checked against the nodes, not the links, since a junction and a pipe may share an
            // ID in EPANET. The first split of P1 is "P1~", the next "P1~2".
            if (i + 1 < segments[k])
                m_splits[k].push_back(Unique(m_pipes[k], "~", nodeIds));
        }
    }
}

const std::string& ExportIds::Node(int32_t node) const {
    return m_nodes.at(node);
}

} // namespace qx::exchange
