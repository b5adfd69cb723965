// The program's string table: every user-visible text by its number, handed out in the
// single-byte code page.
#pragma once

#include <span>

#include "text/string_table.h"

namespace qx {

// The lines with which any calculation may end, shared by the engines and the report (the
// check's part of the table holds them).
enum CommonTextId {
    IDS_ABORT = 2011,         // "Διακοπή υπολογισμού"
    IDS_OUT_OF_MEMORY = 2022, // "Λάθος μνήμης"
};

// The program's texts, kept beside the subsystem that uses them and gathered into the one
// table. Texts that have no number of their own take one from their subsystem's range:
// sizing and characteristic 2200-2299, report 2300-2399, check 2400-2499, the plan and the
// profile 2800-2899.
extern const std::span<const StringEntry> kDocumentTexts;
extern const std::span<const StringEntry> kCheckTexts;
extern const std::span<const StringEntry> kSizingTexts;
extern const std::span<const StringEntry> kReportTexts;
extern const std::span<const StringEntry> kDrawingTexts;

const StringTable& ProgramStrings();

// The text of id (code page).
inline const char* Text(int id) {
    return ProgramStrings().Get(id);
}

} // namespace qx
