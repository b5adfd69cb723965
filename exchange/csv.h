// The small CSV files the exchange reads beside a network (the catalogue, the demands): a
// fixed header line, then lines of comma-separated values. Blanks around a value, empty lines
// and a UTF-8 byte-order mark are ignored.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace qx::exchange {

class CsvLines {
public:
    // text: the whole file; name: how messages call it.
    CsvLines(const std::string& text, std::string name);

    // Reads the header line, which must be header (blanks aside). False with the reason in
    // error.
    bool Header(const char* header, std::string& error);
    // The fields of the next line that is not empty; false at the end of the file.
    bool Next(std::vector<std::string>& fields);
    // "NAME line N: message" for the line read last.
    std::string Fault(const std::string& message) const;
    // The number of the line read last.
    int Line() const { return m_line; }

private:
    std::istringstream m_lines;
    std::string m_name;
    int m_line = 0;
};

// A decimal number (the C locale's, no "nan", "inf" or hexadecimal) that is finite.
bool DecimalNumber(const std::string& field, double& value);

} // namespace qx::exchange
