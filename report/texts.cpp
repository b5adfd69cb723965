// The report's formats.
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {2080, ""},
};

} // namespace

extern const std::span<const StringEntry> kReportTexts{kEntries};

} // namespace qx
