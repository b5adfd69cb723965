/*
 * Turns the bytes of an EPANET input file into an InpNetwork. DecodeText gives the text as UTF-8;
 * ParseInp empties the network and hands the text to one Reader, which goes through it line by
 * line, keeping the current section and passing each data line to that section's reader. Demands,
 * statuses and vertices can name objects that come later, so they wait in lists until Resolve
 * applies them after the last line. The first fault of form ends the reading with a message that
 * carries the line's number, while pumps, valves and emitters are only recorded, for the caller to
 * judge.
 */
#include "exchange/inp_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "exchange/texts.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

// Works byte by byte; the cast to unsigned char is needed because toupper is undefined for the
// negative values that UTF-8 bytes take where char is signed.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "\n" is not among the blanks because callers pass single lines; "\r" is, so a file with CRLF
// ends leaves nothing behind.
std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\f\v");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\f\v") - first + 1));
}

// The characters of UTF-8 text.
size_t Characters(const std::string& text) {
    // Every UTF-8 character has exactly one byte that is not of the form 10xxxxxx, so counting
    // those counts characters: CE 9A 31 is three bytes but two characters.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// One line: its fields (blank or tab separated, a double-quoted field may hold blanks) and
// the comment after the first ";" outside quotes.
struct Line {
    std::vector<std::string> fields;
    std::string comment;
};

// Into line, whose storage the lines of a file share.
void SplitLine(std::string_view text, Line& line) {
    // Clearing keeps the capacity, so a long file does not allocate anew for each line.
    line.fields.clear();
    line.comment.clear();
    std::string field;
    bool quoted = false, inField = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A closing quote ends the quoting, not the field: "a b"c is the one field a bc. A
            // quote left open takes the rest of the line, semicolons too.
            if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            // Marking the field as begun here lets "" count as an empty field instead of
            // vanishing.
            quoted = inField = true;
        } else if (c == ';') {
            line.comment = Trim(text.substr(i + 1));
            break;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            if (inField)
                line.fields.push_back(field);
            field.clear();
            inField = false;
        } else {
            field += c;
            inField = true;
        }
    }
    // No blank follows the last field of a line, or one that a comment ends, so it is added here.
    if (inField)
        line.fields.push_back(field);
}

// Serves one file: the line number, section and waiting lists start empty and are not reset. Its
// checks return false with the error already set, so callers chain them with && and || and just
// pass the false on.
class Reader {
public:
    Reader(InpNetwork& network, std::string& error) : m_net(network), m_error(error) {}

    bool Read(const std::string& text);

private:
    // Always returns false, so that it can end a condition or a return statement. It reports
    // m_line, which must therefore be the line at fault when this is called.
    bool Fail(const std::string& message) {
        m_error = SayFormat(IDX_INP_LINE, m_line) + message;
        return false;
    }
    bool Number(const std::string& field, ExchangeTextId what, double& value) {
        char* end = nullptr;
        value = StrtodC(field.c_str(), &end);
        // The number must fill the field: 12mm leaves end at the first m and is refused. An empty
        // field needs its own test, as end then stands at the terminator just as after a good
        // number.
        if (field.empty() || *end != '\0')
            return Fail(SayFormat(IDX_NOT_A_NUMBER, Say(what).c_str(), field.c_str()));
        if (!std::isfinite(value))
            return Fail(SayFormat(IDX_NOT_FINITE, Say(what).c_str(), field.c_str()));
        return true;
    }
    // Checks only for too few fields; surplus ones pass and are not looked at.
    bool NeedFields(const Line& line, size_t count, const char* form) {
        if (line.fields.size() < count)
            return Fail(SayFormat(IDX_TOO_FEW_FIELDS, m_section.c_str(), form));
        return true;
    }
    bool NewId(const std::string& id, std::unordered_set<std::string>& ids, ExchangeTextId kind) {
        // insert tells in its second member whether the ID was new; Twice runs only for a repeated
        // one. IDs are compared as written, so a1 and A1 are two.
        return IdFits(id) && (ids.insert(id).second || Twice(id, kind));
    }
    // A node's ID, with its place (InpNetwork::nodePlaces).
    bool NewNode(const std::string& id, int place) {
        // Junctions, reservoirs and tanks share this one map, so an ID used in two of their
        // sections is a repeat too.
        return IdFits(id) &&
               (m_net.nodePlaces.try_emplace(id, place).second || Twice(id, IDX_NODE));
    }
    bool IdFits(const std::string& id) {
        return Characters(id) <= 31 || Fail(SayFormat(IDX_ID_TOO_LONG, id.c_str()));
    }
    bool Twice(const std::string& id, ExchangeTextId kind) {
        return Fail(SayFormat(IDX_ID_TWICE, Say(kind).c_str(), id.c_str()));
    }

    bool Junction(const Line& line);
    bool Source(const Line& line, bool tank);
    bool Pipe(const Line& line);
    bool Option(const Line& line);
    bool Resolve();

    InpNetwork& m_net;
    std::string& m_error;
    std::string m_section;
    // The line that Fail names, counted from 1. Read advances it; Resolve sets it back to the line
    // of each waiting entry.
    int m_line = 0;
    // Pipes, pumps and valves together: a pipe and a pump may not share an ID, and [STATUS] or
    // [VERTICES] may name a pump that has no entry among the pipes.
    std::unordered_set<std::string> m_linkIds;
    struct Pending {
        std::string id;
        std::string value;
        int line;
    };
    // Kept in file order with their line numbers, so that a fault found in Resolve still points to
    // the right line.
    std::vector<Pending> m_demands, m_statuses;
    struct Vertex {
        std::string link;
        double x, y;
        int line;
    };
    std::vector<Vertex> m_vertices;
};

// Sections whose content a steady-state design does not use.
const std::set<std::string> kIgnored = {"[PATTERNS]", "[CURVES]",  "[CONTROLS]",  "[RULES]",
                                        "[ENERGY]",   "[QUALITY]", "[REACTIONS]", "[SOURCES]",
                                        "[MIXING]",   "[TIMES]",   "[REPORT]",    "[LABELS]",
                                        "[BACKDROP]", "[TAGS]",    "[LEAKAGE]"};

// Sections a study cannot hold.
const std::set<std::string> kRefused = {"[PUMPS]", "[VALVES]", "[EMITTERS]"};

// Sections whose content is read.
const std::set<std::string> kRead = {"[TITLE]",       "[JUNCTIONS]", "[RESERVOIRS]", "[TANKS]",
                                     "[PIPES]",       "[DEMANDS]",   "[STATUS]",     "[OPTIONS]",
                                     "[COORDINATES]", "[VERTICES]"};

// At most how many node IDs and link IDs a file defines: the lines of the sections that do.
struct IdCounts {
    size_t nodes = 0, links = 0;
};

// A quick pass before the real one, to size the hash tables once instead of growing them. Blank
// and comment lines are counted too; that only costs some room, as the counts serve for reserve
// and nothing else.
IdCounts CountIds(std::string_view text) {
    IdCounts counts;
    size_t* section = nullptr;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] != '[') {
            if (section)
                ++*section;
            continue;
        }
        // Twelve characters hold the longest name sought, [RESERVOIRS]; the comparisons below look
        // at the start only, so text after the bracket does no harm.
        const std::string name = Upper(std::string(line.substr(first, 12)));
        section = nullptr;
        for (const char* nodes : {"[JUNCTIONS]", "[RESERVOIRS]", "[TANKS]"})
            if (name.rfind(nodes, 0) == 0)
                section = &counts.nodes;
        for (const char* links : {"[PIPES]", "[PUMPS]", "[VALVES]"})
            if (name.rfind(links, 0) == 0)
                section = &counts.links;
    }
    return counts;
}

bool Reader::Read(const std::string& text) {
    size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    const IdCounts counts = CountIds(text);
    m_net.nodePlaces.reserve(counts.nodes);
    m_linkIds.reserve(counts.links);
    bool ended = false;
    Line line;
    // The bound includes text.size(), so text ending in a newline yields one last empty line,
    // which is skipped. A last line without a newline sets start to size + 1, which ends the loop.
    while (start <= text.size() && !ended) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view raw = std::string_view(text).substr(start, end - start);
        start = end + 1;
        ++m_line;
        // Must come before the fields are used: number parsing and messages take them as C
        // strings, which would end at a zero byte.
        if (raw.find('\0') != std::string::npos)
            return Fail(Say(IDX_ZERO_BYTE));
        // Title lines are taken raw, so quotes and semicolons in them mean nothing. The first one
        // that is not blank becomes the title; a line starting with "[" ends the section.
        if (m_section == "[TITLE]" && Trim(raw).rfind('[', 0) != 0) {
            if (m_net.title.empty())
                m_net.title = Trim(raw);
            continue;
        }
        SplitLine(raw, line);
        if (line.fields.empty())
            continue;
        const std::string& first = line.fields[0];
        if (first[0] == '[') {
            const size_t close = first.find(']');
            if (close == std::string::npos)
                return Fail(SayFormat(IDX_NOT_SECTION, first.c_str()));
            // Whatever follows the bracket is dropped, and the name is compared in upper case, so
            // [Pipes] and [PIPES] are the same.
            m_section = Upper(first.substr(0, close + 1));
            if (m_section == "[END]")
                ended = true;
            else if (!kRead.count(m_section) && !kIgnored.count(m_section) &&
                     !kRefused.count(m_section))
                return Fail(SayFormat(IDX_UNKNOWN_SECTION, m_section.c_str()));
            continue;
        }
        if (m_section.empty())
            return Fail(Say(IDX_DATA_BEFORE_SECTION));
        // Stays true for the ignored sections, whose lines match no branch below.
        bool ok = true;
        if (m_section == "[JUNCTIONS]")
            ok = Junction(line);
        else if (m_section == "[RESERVOIRS]" || m_section == "[TANKS]")
            ok = Source(line, m_section == "[TANKS]");
        else if (m_section == "[PIPES]")
            ok = Pipe(line);
        else if (m_section == "[OPTIONS]")
            ok = Option(line);
        else if (m_section == "[DEMANDS]") {
            ok = NeedFields(line, 2, "junction, demand");
            if (ok)
                m_demands.push_back({line.fields[0], line.fields[1], m_line});
        } else if (m_section == "[STATUS]") {
            ok = NeedFields(line, 2, "link, status");
            if (ok)
                m_statuses.push_back({line.fields[0], Upper(line.fields[1]), m_line});
        } else if (m_section == "[COORDINATES]") {
            double x = 0, y = 0;
            ok = NeedFields(line, 3, "node, X, Y") && Number(line.fields[1], IDX_THE_X, x) &&
                 Number(line.fields[2], IDX_THE_Y, y);
            // A later line for the same node replaces the earlier one. The node is not looked up,
            // here or in Resolve.
            if (ok)
                m_net.coordinates[line.fields[0]] = {x, y};
        } else if (m_section == "[BACKDROP]") {
            // The one entry kept from a section that is otherwise ignored.
            if (Upper(first) == "UNITS" && line.fields.size() >= 2)
                m_net.coordinateUnits = Upper(line.fields[1]);
        } else if (m_section == "[VERTICES]") {
            double x = 0, y = 0;
            ok = NeedFields(line, 3, "link, X, Y") && Number(line.fields[1], IDX_THE_X, x) &&
                 Number(line.fields[2], IDX_THE_Y, y);
            if (ok)
                m_vertices.push_back({line.fields[0], x, y, m_line});
        } else if (kRefused.count(m_section)) {
            // An emitter line names a junction, not a new object, so its ID is not entered. Pumps
            // and valves are links and enter theirs, which makes a clash with a pipe a repeat.
            ok = m_section == "[EMITTERS]" || NewId(first, m_linkIds, IDX_LINK);
            if (ok)
                m_net.refused.push_back({m_section, first, m_line});
        }
        if (!ok)
            return false;
    }
    return Resolve();
}

bool Reader::Junction(const Line& line) {
    // The place is the index the junction gets when it is pushed below: 0 for the first. A fault
    // in between ends the whole reading, so the map and the list cannot drift apart.
    if (!NeedFields(line, 2, "ID, elevation [, demand [, pattern]]") ||
        !NewNode(line.fields[0], static_cast<int>(m_net.junctions.size())))
        return false;
    InpJunction j;
    j.id = line.fields[0];
    j.line = m_line;
    j.comment = line.comment;
    if (!Number(line.fields[1], IDX_THE_ELEVATION, j.elevation))
        return false;
    // Without a third field the demand stays 0. A pattern in the fourth is not read.
    if (line.fields.size() > 2 && !Number(line.fields[2], IDX_THE_DEMAND, j.demand))
        return false;
    m_net.junctions.push_back(std::move(j));
    return true;
}

bool Reader::Source(const Line& line, bool tank) {
    // Sources get negative places, -1 for the first and -2 for the second, so the sign alone tells
    // them from junctions and index 0 stays free for a junction.
    if (!NeedFields(line, 2,
                    tank ? "ID, elevation, levels, diameter, volume" : "ID, head [, pattern]") ||
        !NewNode(line.fields[0], -1 - static_cast<int>(m_net.sources.size())))
        return false;
    // The study's tank stands at the elevation its sizing chooses: the file's own is only
    // checked for its form.
    double level = 0;
    if (!Number(line.fields[1], tank ? IDX_THE_ELEVATION : IDX_THE_HEAD, level))
        return false;
    m_net.sources.push_back({line.fields[0], tank, m_line});
    return true;
}

bool Reader::Pipe(const Line& line) {
    if (!NeedFields(line, 6,
                    "ID, node 1, node 2, length, diameter, roughness [, minor loss [, status]]") ||
        !NewId(line.fields[0], m_linkIds, IDX_LINK))
        return false;
    InpPipe p;
    p.id = line.fields[0];
    p.node1 = line.fields[1];
    p.node2 = line.fields[2];
    p.line = m_line;
    p.status = "OPEN";
    if (!Number(line.fields[3], IDX_THE_LENGTH, p.length) ||
        !Number(line.fields[4], IDX_THE_DIAMETER, p.diameter) ||
        !Number(line.fields[5], IDX_THE_ROUGHNESS, p.roughness))
        return false;
    // The seventh field may be the minor loss or already the status. With "0.5 Closed" the number
    // is taken and next moves to 7; with "CV" alone the minor loss stays 0 and next stays at 6,
    // where the status is read. A word that is no status must be a number.
    size_t next = 6;
    if (line.fields.size() > next) {
        const std::string word = Upper(line.fields[next]);
        if (word != "OPEN" && word != "CLOSED" && word != "CV") {
            if (!Number(line.fields[next], IDX_THE_MINOR_LOSS, p.minorLoss))
                return false;
            ++next;
        }
    }
    if (line.fields.size() > next) {
        p.status = Upper(line.fields[next]);
        if (p.status != "OPEN" && p.status != "CLOSED" && p.status != "CV")
            return Fail(SayFormat(IDX_PIPE_STATUS, line.fields[next].c_str()));
    }
    m_net.pipes.push_back(std::move(p));
    return true;
}

bool Reader::Option(const Line& line) {
    const std::string key = Upper(line.fields[0]);
    const std::string second = line.fields.size() > 1 ? Upper(line.fields[1]) : "";
    // The value after a key of one or two words.
    auto value = [&](size_t words, std::string& out) {
        // words is also the index of the value: 1 in "UNITS LPS", 2 in "DEMAND MULTIPLIER 1.5".
        if (line.fields.size() <= words)
            return Fail(SayFormat(IDX_OPTION_NO_VALUE, key.c_str()));
        out = line.fields[words];
        return true;
    };
    std::string text;
    double number = 0;
    if (key == "UNITS") {
        if (!value(1, text))
            return false;
        m_net.flowUnits = Upper(text);
    } else if (key == "PRESSURE" && second != "EXPONENT") {
        // PRESSURE EXPONENT is a different option and is passed over; after any other second word,
        // that word is the unit.
        if (!value(1, text))
            return false;
        m_net.pressureUnits = Upper(text);
    } else if (key == "HEADLOSS") {
        if (!value(1, text))
            return false;
        m_net.headloss = Upper(text);
    } else if (key == "VISCOSITY") {
        if (!value(1, text) || !Number(text, IDX_THE_VISCOSITY, number))
            return false;
        m_net.viscosity = number;
    } else if (key == "REQUIRED" && second == "PRESSURE") {
        if (!value(2, text) || !Number(text, IDX_THE_REQUIRED_PRESSURE, number))
            return false;
        m_net.requiredPressure = number;
    } else if (key == "DEMAND" && second == "MULTIPLIER") {
        if (!value(2, text) || !Number(text, IDX_THE_DEMAND_MULTIPLIER, number))
            return false;
        // Only recorded: the demands of the junctions are left as the file gives them.
        m_net.demandMultiplier = number;
    } else if (key == "DEMAND" && second == "MODEL") {
        if (!value(2, text))
            return false;
        m_net.demandModel = Upper(text);
    }
    // Keys not named above are accepted without a check and leave the network as it was.
    return true;
}

// [DEMANDS] and [STATUS] may name objects defined further down the file.
bool Reader::Resolve() {
    for (const Pending& d : m_demands) {
        m_line = d.line;
        double value = 0;
        if (!Number(d.value, IDX_THE_DEMAND, value))
            return false;
        const auto j = m_net.nodePlaces.find(d.id);
        // A negative place is a reservoir or tank, which takes no demand line; the test also keeps
        // the index below from going negative.
        if (j == m_net.nodePlaces.end() || j->second < 0)
            return Fail(SayFormat(IDX_DEMANDS_NOT_JUNCTION, d.id.c_str()));
        InpJunction& junction = m_net.junctions[static_cast<size_t>(j->second)];
        // The first [DEMANDS] line drops the demand from [JUNCTIONS], later ones add up: a
        // junction with 4 there and lines of 2 and 3 ends with 5, not 9.
        if (!junction.demands)
            junction.demand = 0;
        junction.demands = true;
        junction.demand += value;
    }
    std::unordered_map<std::string, size_t> pipes;
    // The index from ID to pipe is built only when a status needs it; the pipes no longer change
    // in number, so the indices hold.
    if (!m_statuses.empty()) {
        pipes.reserve(m_net.pipes.size());
        for (size_t k = 0; k < m_net.pipes.size(); ++k)
            pipes.emplace(m_net.pipes[k].id, k);
    }
    for (const Pending& s : m_statuses) {
        m_line = s.line;
        if (!m_linkIds.count(s.id))
            return Fail(SayFormat(IDX_STATUS_NOT_LINK, s.id.c_str()));
        const auto k = pipes.find(s.id);
        if (k == pipes.end())
            continue; // a pump's or a valve's status: the link itself is refused
        if (s.value != "OPEN" && s.value != "CLOSED")
            return Fail(SayFormat(IDX_STATUS_VALUE, s.value.c_str()));
        InpPipe& p = m_net.pipes[k->second];
        // OPEN leaves a check valve pipe as CV, since it would otherwise lose its one-way flow;
        // CLOSED replaces any status.
        if (p.status != "CV" || s.value == "CLOSED")
            p.status = s.value;
    }
    for (const Vertex& v : m_vertices) {
        m_line = v.line;
        if (!m_linkIds.count(v.link))
            return Fail(SayFormat(IDX_VERTICES_NOT_LINK, v.link.c_str()));
        // The first point of a link creates its list; the rest are appended in file order, which
        // is the order of the pipe's course.
        m_net.vertices[v.link].emplace_back(v.x, v.y);
    }
    return true;
}

} // namespace

// Whatever network held before is gone even when reading fails; after a failure it holds the part
// read up to the fault.
bool ParseInp(const std::string& text, InpNetwork& network, std::string& error) {
    network = InpNetwork{};
    Reader reader(network, error);
    return reader.Read(text);
}

bool DecodeText(const std::string& bytes, InpEncoding encoding, std::string& text,
                bool& windows1253, std::string& error) {
    // A view into bytes, not a copy. The mark is removed before the check, so it goes whichever
    // encoding is chosen.
    const std::string_view body =
        std::string_view(bytes).substr(bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
    const size_t invalid = FirstInvalidUtf8(body);
    // Under Detect a single malformed byte sequence turns the whole file to the code page; pure
    // ASCII stays UTF-8. When UTF-8 is forced this is false.
    windows1253 = encoding == InpEncoding::Windows1253 ||
                  (encoding == InpEncoding::Detect && invalid != std::string_view::npos);
    if (encoding == InpEncoding::Utf8 && invalid != std::string_view::npos) {
        const auto line =
            1 + std::count(body.begin(), body.begin() + static_cast<long>(invalid), '\n');
        error = SayFormat(IDX_NOT_UTF8, static_cast<long>(line),
                          static_cast<unsigned>(static_cast<unsigned char>(body[invalid])));
        return false;
    }
    text = windows1253 ? Cp1253ToUtf8(body) : std::string(body);
    return true;
}

} // namespace qx::exchange
