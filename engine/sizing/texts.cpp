// The texts of the sizing engine and the characteristic.
#include "engine/sizing/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_SIMPLEX_VECTORS, "Δέσμευση μνήμης γιά Simplex διανύσματα ..."},
    {IDS_SIMPLEX_VECTORS_OK, "Δέσμευση μνήμης γιά Simplex διανύσματα OK "},
};

} // namespace

extern const std::span<const StringEntry> kSizingTexts{kEntries};

} // namespace qx
