/*
 * Splits CSV text into trimmed fields and counts lines as it goes. Header and Next draw on the
 * same stream, so a file's header must be read before its rows, and Fault refers to whichever line
 * was read last. Quotes have no special meaning here: a comma always separates.
 */
#include "exchange/csv.h"

#include <cmath>

#include "exchange/texts.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

// Dropping "\r" lets files with CRLF line ends read like those with LF.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

CsvLines::CsvLines(const std::string& text, std::string name)
    : m_lines(text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text),
      m_name(std::move(name)) {}

bool CsvLines::Header(const char* header, std::string& error) {
    std::vector<std::string> fields;
    if (!Next(fields)) {
        error = SayFormat(IDX_CSV_EMPTY, m_name.c_str(), std::string(header).c_str());
        return false;
    }
    std::string compact;
    for (size_t i = 0; i < fields.size(); ++i) {
        compact += i > 0 ? "," : "";
        for (char c : fields[i])
            if (c != ' ' && c != '\t')
                compact += c;
    }
    if (compact == header)
        return true;
    error = Fault(SayFormat(IDX_CSV_FIRST_LINE, std::string(header).c_str()));
    return false;
}

bool CsvLines::Next(std::vector<std::string>& fields) {
    fields.clear();
    std::string line;
    while (std::getline(m_lines, line)) {
        // Counts empty lines too, so that the number matches what an editor shows.
        ++m_line;
        line = Trimmed(line);
        if (line.empty())
            continue;
        std::istringstream values(line);
        std::string field;
        while (std::getline(values, field, ','))
            fields.push_back(Trimmed(field));
        // getline yields nothing after a final comma, so the empty last field is added here:
        // "110,5," gives three fields.
        if (line.back() == ',')
            fields.emplace_back();
        return true;
    }
    return false;
}

std::string CsvLines::Fault(const std::string& message) const {
    return SayFormat(IDX_LINE, m_name.c_str(), m_line) + message;
}

bool DecimalNumber(const std::string& field, double& value) {
    char* end = nullptr;
    value = StrtodC(field.c_str(), &end);
    // An empty field needs its own test, as the parse would end at its terminator too. "12mm"
    // stops at "m" and is refused.
    return !field.empty() && *end == '\0' && std::isfinite(value);
}

} // namespace qx::exchange
