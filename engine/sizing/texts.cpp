// The texts of the sizing engine and the characteristic.
#include "engine/sizing/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_SIMPLEX_VECTORS, "Δέσμευση μνήμης γιά Simplex διανύσματα ..."},
    {IDS_SIMPLEX_VECTORS_OK, "Δέσμευση μνήμης γιά Simplex διανύσματα OK "},
    {2114, "Υπολογισμός χαρακτηριστικής δικτύου"},
    {IDS_CHARACTERISTIC, "Υπολογισμός χαρακτηριστικής δικτύου ..."},
    {IDS_CHARACTERISTIC_OK, "Υπολογισμός χαρακτηριστικής δικτύου OK"},
    {IDS_CHARACTERISTIC_POINT, "Υψόμετρο δεξαμενής %.3f m Κόστος %s Euro"},
};

} // namespace

extern const std::span<const StringEntry> kSizingTexts{kEntries};

} // namespace qx
