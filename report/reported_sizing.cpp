// What a result text says of its sizing: the tank elevation of its title and the text of its
// total cost, read back with the report's own formats.
#include <algorithm>
#include <string_view>

#include "report/texts.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx {

namespace {

// The line of format id in text, from position from on: the text between the format's
// fixed part before conversion and the fixed part after it (the format's leading line
// breaks left out, its one conversion written as conversion). False when there is none.
bool FindField(std::string_view text, size_t& from, int id, std::string_view conversion,
               std::string_view& field) {
    std::string_view format = Text(id);
    format.remove_prefix(std::min(format.find_first_not_of('\n'), format.size()));
    const size_t at = format.find(conversion);
    if (at == std::string_view::npos)
        return false;
    const std::string_view before = format.substr(0, at);
    const std::string_view after = format.substr(at + conversion.size());
    for (size_t start = text.find(before, from); start != std::string_view::npos;
         start = text.find(before, start + 1)) {
        if (start > 0 && text[start - 1] != '\n')
            continue;
        const size_t begin = start + before.size();
        const size_t end = text.find(after, begin);
        const size_t lineEnd = text.find('\n', begin);
        if (end == std::string_view::npos || end > lineEnd)
            continue;
        field = text.substr(begin, end - begin);
        from = end + after.size();
        return true;
    }
    return false;
}

} // namespace

bool CQxDoc7::ReadReportedSizing(const std::string& text, double& z, std::string& cost) {
    size_t from = 0;
    std::string_view elevation, money;
    if (!FindField(text, from, IDS_REPORT_SIZING_TITLE, "%.3f", elevation) ||
        !FindField(text, from, IDS_REPORT_TOTAL_COST, "%s", money))
        return false;
    const std::string number(elevation);
    char* end = nullptr;
    z = StrtodC(number.c_str(), &end);
    if (number.empty() || end != number.c_str() + number.size())
        return false;
    cost = money;
    return true;
}

} // namespace qx
