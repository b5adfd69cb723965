/*
 * Keeps an imported network's own IDs as tab-separated text beside the study and matches them to
 * the current pipe table. ReadNames passes the file's text to ParseNames; NamesOfNetwork then
 * drops what the pipes no longer join and renumbers the remaining pipes. WriteNames goes the other
 * way, through NamesText. The lookup by row in PipeId needs the pipes ordered by row, an order
 * NamesOfNetwork produces and NamesText and ParseNames pass on.
 */
#include "study/names.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <unistd.h>

#include "study/file_paths.h"
#include "text/c_locale.h"
#include "text/own_ids.h"

namespace qx {

namespace {

constexpr char kHeader[] =
    "# Qx names of an imported network (UTF-8): title, node N DEMAND_L_S ID, "
    "pipe ROW FIRST SECOND ID; tab-separated, the ID to the line's end\n";

// The tab-separated fields of a line, the last one taking the rest of it.
std::vector<std::string> Fields(const std::string& line, size_t count) {
    std::vector<std::string> fields;
    size_t at = 0;
    // Stops one field short of count, so a tab inside an ID stays in the ID. Too few tabs give
    // fewer fields, which the size tests for node and pipe lines catch.
    while (fields.size() + 1 < count) {
        const size_t tab = line.find('\t', at);
        if (tab == std::string::npos)
            break;
        fields.push_back(line.substr(at, tab - at));
        at = tab + 1;
    }
    fields.push_back(line.substr(at));
    return fields;
}

// Takes 1 to 99999999 and leaves value alone otherwise. "12a" fails because the scan stops at the
// a; a number too large for long comes back as the limit of long and fails the range.
bool Integer(const std::string& text, int32_t& value) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || n < 1 || n > 99999999)
        return false;
    value = static_cast<int32_t>(n);
    return true;
}

} // namespace

const std::string* StudyNames::NodeId(int32_t node) const {
    const auto at = nodes.find(node);
    return at == nodes.end() ? nullptr : &at->second;
}

// The entry at row counts only if it joins the same two nodes. Once table row 3 is deleted, the
// pipe from row 4 is asked for as row 3, where the old entry joins other nodes; the search through
// all pipes still finds it.
const std::string* StudyNames::PipeId(int32_t first, int32_t second, int32_t row) const {
    const auto joins = [first, second](const Pipe& p) {
        return (p.first == first && p.second == second) || (p.first == second && p.second == first);
    };
    // The pipes are kept by row.
    const auto at = std::lower_bound(pipes.begin(), pipes.end(), row,
                                     [](const Pipe& p, int32_t r) { return p.row < r; });
    if (at != pipes.end() && at->row == row && joins(*at))
        return &at->id;
    const auto any = std::find_if(pipes.begin(), pipes.end(), joins);
    return any == pipes.end() ? nullptr : &any->id;
}

std::string StudyNames::NodeLabel(int32_t node) const {
    const std::string* id = NodeId(node);
    return WithOwnIds(std::to_string(node),
                      [id](size_t, long) { return id ? *id : std::string(); });
}

StudyNames NamesOfNetwork(const StudyNames& names,
                          const std::vector<std::pair<int32_t, int32_t>>& pipes) {
    StudyNames kept;
    kept.title = names.title;
    // Node 1 counts as present even when no pipe joins it, so its name outlives an empty pipe
    // table.
    std::set<int32_t> nodes{1};
    for (size_t k = 0; k < pipes.size(); ++k) {
        const auto [first, second] = pipes[k];
        nodes.insert(first);
        nodes.insert(second);
        // The old names are asked with the new row, and the entry takes its row and node order
        // from the table. Rows are pushed in rising order, as PipeId's binary search needs.
        if (const std::string* id = names.PipeId(first, second, static_cast<int32_t>(k) + 1))
            kept.pipes.push_back({static_cast<int32_t>(k) + 1, first, second, *id});
    }
    for (const auto& [n, id] : names.nodes)
        if (nodes.count(n))
            kept.nodes[n] = id;
    for (const auto& [n, q] : names.demands)
        if (nodes.count(n))
            kept.demands[n] = q;
    return kept;
}

std::string NamesPath(const std::string& studyPath) {
    return SidePath(studyPath, "IDS");
}

// The maps are walked in number order, so equal names give equal text; SaveNames compares two such
// texts to decide whether to write. A demand is written only on the line of a node that has an ID.
std::string NamesText(const StudyNames& names) {
    std::string text = kHeader;
    if (!names.title.empty())
        text += "title\t" + names.title + "\n";
    for (const auto& [n, id] : names.nodes) {
        const auto demand = names.demands.find(n);
        // A node without a demand gets two tabs in a row, which keeps its ID the fourth field for
        // ParseNames.
        text += FormatC("node\t%d\t", n) +
                (demand == names.demands.end() ? std::string() : FormatC("%.12g", demand->second)) +
                "\t" + id + "\n";
    }
    for (const StudyNames::Pipe& p : names.pipes)
        text += FormatC("pipe\t%d\t%d\t%d\t", p.row, p.first, p.second) + p.id + "\n";
    return text;
}

// All or nothing: the first bad line empties names again, so no caller sees half a file.
bool ParseNames(const std::string& text, StudyNames& names, std::string& error) {
    names = StudyNames{};
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto fail = [&](const char* what) {
        names = StudyNames{};
        error = FormatC("line %d: %s", number, what);
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Without this, a file with CR LF line ends would carry the CR into each title and ID.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::string kind = line.substr(0, line.find('\t'));
        if (kind == "title") {
            names.title = Fields(line, 2).back();
        } else if (kind == "node") {
            const std::vector<std::string> f = Fields(line, 4);
            int32_t n = 0;
            if (f.size() != 4 || !Integer(f[1], n) || f[3].empty())
                return fail("not \"node N DEMAND ID\"");
            // An empty demand leaves no entry, while a written 0 is stored as a demand of 0.
            if (!f[2].empty()) {
                char* end = nullptr;
                const double q = StrtodC(f[2].c_str(), &end);
                if (*end != '\0')
                    return fail("the demand is not a number");
                names.demands[n] = q;
            }
            names.nodes[n] = f[3];
        } else if (kind == "pipe") {
            const std::vector<std::string> f = Fields(line, 5);
            StudyNames::Pipe p;
            if (f.size() != 5 || !Integer(f[1], p.row) || !Integer(f[2], p.first) ||
                !Integer(f[3], p.second) || f[4].empty())
                return fail("not \"pipe ROW FIRST SECOND ID\"");
            p.id = f[4];
            names.pipes.push_back(p);
        } else {
            return fail("not a title, node or pipe line");
        }
    }
    return true;
}

bool ReadNames(const std::string& studyPath, StudyNames& names, std::string& error) {
    names = StudyNames{};
    if (studyPath.empty())
        return true;
    const std::string path = NamesPath(studyPath);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return true;
    std::string text;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, n);
    // The error flag must be read before fclose ends the stream. After a read error the partial
    // text is not parsed, since a cut line could pass as a shorter ID.
    const bool read = !std::ferror(file);
    std::fclose(file);
    if (!read) {
        error = path + ": read error";
        return false;
    }
    if (!ParseNames(text, names, error)) {
        error = path + " " + error;
        return false;
    }
    return true;
}

bool WriteNames(const std::string& studyPath, const StudyNames& names, files::WriteMode mode,
                std::string& error) {
    const std::string path = NamesPath(studyPath);
    if (names.Empty()) {
        // A file that was not there (ENOENT) is success, since the aim is that none remains.
        if (mode == files::WriteMode::Replace && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
            error = path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }
    return files::WriteWholeFile(path, NamesText(names), mode, error);
}

} // namespace qx
