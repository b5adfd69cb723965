// Study files of the older layout ("#Qx Data File#") are converted in place when opened:
// a ".BAK" copy is kept, money is converted to euro, and the study is written back in the
// current layout.
#include <cstdio>
#include <cstring>
#include <memory>

#include "study/file_paths.h"
#include "study/qxdoc.h"
#include "study/strings.h"
#include "support/support.h"
#include "tabread/tabread.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace {

constexpr size_t kOldSignatureBytes = sizeof CQxDoc8::kOldSignature - 1;
constexpr size_t kOldDescriptionBytes = 80;
constexpr size_t kOldFieldBytes = 10;
constexpr double kDrachmasPerEuro = 340.75;
constexpr size_t kCostCell = 9; // offset and width of a catalogue row's cost cell

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A decimal number at the start of a field (StrtodC's decimal text); 0 when the field starts
// with no number.
double ParseDecimal(const char* text, size_t size) {
    return StrtodC(std::string(text, strnlen(text, size)).c_str(), nullptr);
}

// Drachmas to euro, rounded to cents as text.
std::string ToEuroText(double drachmas) {
    return FormatC("%.2f", drachmas / kDrachmasPerEuro);
}

// Reads old table records (a 16-bit row index and one row) into a support buffer until the
// end record or the end of the file; rows outside the table are skipped.
void ReadOldRecords(std::FILE* file, char* (*inquire)(int32_t*), void (*reset)(), int32_t (*rows)(),
                    size_t rowBytes, bool convertCost) {
    reset();
    char* data = inquire(nullptr);
    char record[2 + 64];
    while (std::fread(record, 2 + rowBytes, 1, file) == 1) {
        int16_t index;
        std::memcpy(&index, record, 2);
        if (index == -1)
            return;
        if (index < 0 || index >= rows())
            continue;
        char* row = record + 2;
        if (convertCost) {
            char* cost = row + kCostCell;
            const std::string euro = ToEuroText(ParseDecimal(cost, kCostCell));
            std::memset(cost, 0, kCostCell);
            std::memcpy(cost, euro.data(), std::min(euro.size(), kCostCell));
        }
        std::memcpy(data + static_cast<size_t>(index) * rowBytes, row, rowBytes);
    }
}

} // namespace

bool CQxDoc8::IsOldStudyFile(const std::string& path) {
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return false;
    char bytes[kOldSignatureBytes];
    return std::fread(bytes, 1, sizeof bytes, file.get()) == sizeof bytes &&
           std::memcmp(bytes, kOldSignature, sizeof bytes) == 0;
}

std::string CQxDoc8::OldBackupPath(const std::string& path) {
    const size_t dot = ExtensionDot(path);
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".BAK";
}

bool CQxDoc8::ConvertOldStudyFile(const std::string& path) {
    if (!IsOldStudyFile(path))
        return false;
    // Without a backup copy the original is not overwritten.
    const std::string backup = OldBackupPath(path);
    if (!CopyFiles(backup.c_str(), path.c_str(), nullptr))
        return false;

    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return false;
    std::fseek(file.get(), kOldSignatureBytes, SEEK_SET);
    char description[kOldDescriptionBytes] = {};
    int16_t flowMode = 0;
    if (std::fread(description, sizeof description, 1, file.get()) != 1 ||
        std::fread(&flowMode, 2, 1, file.get()) != 1)
        return false;
    m_strDescription.assign(description, strnlen(description, sizeof description));
    m_nFlowMode = flowMode;

    // General data, then the economic data, as text fields.
    char field[kOldFieldBytes];
    double* general[] = {&m_dViscosity, &m_dLossIncrease, &m_dMinPipeLength};
    for (double* value : general) {
        std::memset(field, 0, sizeof field);
        (void)!std::fread(field, sizeof field, 1, file.get());
        *value = ParseDecimal(field, sizeof field);
    }
    m_bEconomic = 0;
    for (int item = 1; item <= kEconomicItems; ++item) {
        std::memset(field, 0, sizeof field);
        (void)!std::fread(field, sizeof field, 1, file.get());
        double value = ParseDecimal(field, sizeof field);
        // The three amounts of money were in drachmas.
        if (item == 7 || item == 8 || item == 12)
            value = StrtodC(ToEuroText(value).c_str(), nullptr);
        m_economic[static_cast<size_t>(item - 1)] = value;
    }

    ReadOldRecords(file.get(), InqDataTubes, ResetBufferTubes, InqMaxRowsTubes, 45, true);
    if (IsProbabilistic()) {
        ReadOldRecords(file.get(), InqDataElems1, ResetBufferElems1, InqMaxRowsElems1, 28, false);
        ReadOldRecords(file.get(), InqDataNodes1, ResetBufferNodes1, InqMaxRowsNodes1, 21, false);
    } else {
        ReadOldRecords(file.get(), InqDataElems, ResetBufferElems, InqMaxRowsElems, 18, false);
        ReadOldRecords(file.get(), InqDataNodes, ResetBufferNodes, InqMaxRowsNodes, 31, false);
    }
    file.reset();

    if (!WriteFile(path))
        return false;
    if (m_pStudyUi)
        m_pStudyUi->ShowMessage(FormatC(Text(IDS_FILE_CONVERTED), Utf8ToCp1253(backup).c_str()));
    return true;
}

} // namespace qx
