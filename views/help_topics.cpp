// qx-help-topics TEMPLATES OUTPUT [el|en]: writes the help topics of one language (Greek unless
// told) from their templates, filling in what the program's own tables declare, in that
// language, so that no topic keeps a copy of its own:
//
//   {limit:NAME}      a limit of support/limits.h: diameters, pipes, network_nodes (the pipes
//                     and the tank), highest_node, diameter_gap, cost_gap, classes (the class
//                     table's rows), classes_per_size, or a cell's bound,
//                     CELL.low or CELL.high (CELL as kCellRanges names it)
//   {line:A|B|...}    in error-CODE.html: the error line as the error list shows it, "CODE: "
//                     and the error's text with its values given as A, B, ... (in order)
//   {area}            in error-CODE.html: the part of the study the error concerns
//   {errors}          in index.html: every error's line, grouped by area, each linked to its
//                     topic
//
// Every error of text/errors.h must have its topic, and every error topic its error. A
// template that names anything else, or gives an error line the wrong number of values, ends
// the build with the reason.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "study/strings.h"
#include "support/limits.h"
#include "tabread/strings.h"
#include "text/c_locale.h"
#include "text/codepage.h"
#include "text/errors.h"
#include "text/language.h"

namespace fs = std::filesystem;

namespace {

using namespace qx;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string Number(double value) {
    return FormatC("%g", value);
}

// The value of {limit:name}.
std::string Limit(const std::string& name) {
    const std::map<std::string, double> whole = {
        {"diameters", limits::kDiameters},      {"pipes", limits::kPipes},
        {"network_nodes", limits::kPipes + 1},  {"highest_node", limits::kHighestNode},
        {"diameter_gap", limits::kDiameterGap}, {"cost_gap", limits::kCostGap},
        {"classes", limits::kClasses},          {"classes_per_size", limits::kClassesPerSize}};
    if (const auto it = whole.find(name); it != whole.end())
        return Number(it->second);
    for (const limits::CellRange& r : limits::kCellRanges) {
        if (name == std::string(r.name) + ".low")
            return Number(r.low);
        if (name == std::string(r.name) + ".high")
            return Number(r.high);
    }
    throw std::runtime_error("no limit named \"" + name + "\"");
}

// The title of each part of the study in both languages.
struct AreaName {
    ErrorArea area;
    const char* greek;
    const char* english;
};
constexpr AreaName kAreaNames[] = {
    {ErrorArea::Diameters, "Διάμετροι εμπορίου", "Commercial diameters"},
    {ErrorArea::Pipes, "Σωλήνες", "Pipes"},
    {ErrorArea::Topology, "Τοπολογία", "Topology"},
    {ErrorArea::Nodes, "Κόμβοι", "Nodes"},
    {ErrorArea::Candidates, "Έλεγχος διαμέτρων εμπορίου", "Check of the commercial diameters"},
    {ErrorArea::Sizing, "Διαμέτρηση και χαρακτηριστική", "Sizing and characteristic"},
};

const char* AreaTitle(ErrorArea area) {
    for (const AreaName& t : kAreaNames)
        if (t.area == area)
            return CurrentLanguage() == Language::English ? t.english : t.greek;
    return "";
}

// An error's text in UTF-8, from the string table of the library that reports it.
std::string ErrorFormat(const ErrorRecord& e) {
    const char* text = e.table == ErrorTextTable::Tabread ? tabread::Strings().Find(e.textId)
                                                          : ProgramStrings().Find(e.textId);
    if (!text)
        throw std::runtime_error(FormatC("error %d: no text %d", e.code, e.textId));
    return Cp1253ToUtf8(text);
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// The error's text with each conversion of its format replaced by the next of values.
std::string ErrorLine(const ErrorRecord& e, const std::vector<std::string>& values) {
    const std::string format = ErrorFormat(e);
    std::string line = FormatC("%d: ", e.code), plain;
    size_t used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            plain += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            plain += '%';
            ++i;
            continue;
        }
        // Flags, width, precision and length up to the conversion letter.
        size_t end = i + 1;
        while (end < format.size() &&
               std::string("-+ #0123456789.lhzjt").find(format[end]) != std::string::npos)
            ++end;
        if (used == values.size())
            throw std::runtime_error(
                FormatC("error %d: more values than the template gives", e.code));
        line += EscapeHtml(plain) + values[used++];
        plain.clear();
        i = end;
    }
    if (used != values.size())
        throw std::runtime_error(FormatC("error %d: the template gives %zu values for %zu", e.code,
                                         values.size(), used));
    return line + EscapeHtml(plain);
}

std::vector<std::string> SplitValues(const std::string& text) {
    std::vector<std::string> values;
    if (text.empty())
        return values;
    size_t from = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        values.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    values.push_back(text.substr(from));
    return values;
}

// Replaces every {key...} of text by what fill gives for the part after "key".
template <typename Fill> std::string Replace(std::string text, const std::string& key, Fill fill) {
    const std::string open = "{" + key;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const size_t end = text.find('}', at);
        if (end == std::string::npos)
            throw std::runtime_error("\"" + open + "\" is not closed");
        const std::string value = fill(text.substr(at + open.size(), end - at - open.size()));
        text.replace(at, end + 1 - at, value);
        at += value.size();
    }
    return text;
}

std::string FillLimits(const std::string& text) {
    return Replace(text, "limit:", [](const std::string& name) { return Limit(name); });
}

struct Topic {
    fs::path name;
    std::string text;
};

} // namespace

int main(int argc, char** argv) {
    const std::optional<Language> language = argc == 3   ? Language::Greek
                                             : argc == 4 ? LanguageNamed(argv[3])
                                                         : std::nullopt;
    if (!language) {
        std::fprintf(stderr, "usage: qx-help-topics TEMPLATES OUTPUT [el|en]\n");
        return 2;
    }
    SetLanguage(*language);
    const fs::path from = argv[1], to = argv[2];
    try {
        fs::create_directories(to);
        std::vector<Topic> topics;
        for (const fs::directory_entry& entry : fs::directory_iterator(from))
            if (entry.is_regular_file())
                topics.push_back({entry.path().filename(), Read(entry.path())});
        // The error topics first: their lines make the index's list.
        std::map<int, std::string> lines;
        for (Topic& t : topics) {
            const std::string stem = t.name.stem().string();
            if (t.name.extension() != ".html" || stem.rfind("error-", 0) != 0)
                continue;
            const ErrorRecord* e = FindError(std::atoi(stem.c_str() + 6));
            if (!e || stem != FormatC("error-%d", e->code))
                throw std::runtime_error(t.name.string() + ": no error of that code");
            t.text = FillLimits(t.text);
            t.text = Replace(t.text, "area}",
                             [e](const std::string&) { return std::string(AreaTitle(e->area)); });
            t.text = Replace(t.text, "line:", [e, &lines](const std::string& values) {
                return lines[e->code] = ErrorLine(*e, SplitValues(values));
            });
            if (!lines.count(e->code))
                throw std::runtime_error(t.name.string() + ": no {line:...}");
        }
        for (const ErrorRecord& e : kErrors)
            if (!lines.count(e.code))
                throw std::runtime_error(FormatC("error %d has no topic", e.code));
        for (Topic& t : topics) {
            if (t.name.extension() == ".html" && t.name.stem().string().rfind("error-", 0) != 0)
                t.text = Replace(FillLimits(t.text), "errors}", [&lines](const std::string&) {
                    std::string list;
                    for (size_t i = 0; i < std::size(kErrors); ++i) {
                        const ErrorRecord& e = kErrors[i];
                        if (i == 0 || kErrors[i - 1].area != e.area)
                            list += std::string(i == 0 ? "" : "</ul>\n") + "<h3>" +
                                    AreaTitle(e.area) + "</h3>\n<ul>\n";
                        const std::string& line = lines[e.code];
                        const size_t colon = line.find(':');
                        list += FormatC("<li><a href=\"error-%d.html\">%d</a>", e.code, e.code) +
                                line.substr(colon) + "</li>\n";
                    }
                    return list + "</ul>";
                });
            Write(to / t.name, t.text);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qx-help-topics: %s\n", e.what());
        return 1;
    }
    return 0;
}
