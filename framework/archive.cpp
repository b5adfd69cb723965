/*
 * Moves numbers and counted strings between memory and a stdio stream. Storing goes through Write
 * and loading through ReadExact, which turn a short transfer into an exception, so callers need
 * not test each value. Numbers carry no tag or type, so they must be loaded in the order and width
 * in which they were stored. Strings carry their own length, which ReadString checks against the
 * bytes left before it allocates.
 */
#include "framework/archive.h"

#include <bit>
#include <cerrno>
#include <cstring>

#include "text/codepage.h"

namespace qx {

namespace {

constexpr uint8_t kLongLength = 0xFF;
constexpr uint16_t kWideMark = 0xFFFE;
constexpr uint16_t kLength32 = 0xFFFF;

} // namespace

CArchive::CArchive(std::FILE* file, Mode mode) : m_file(file), m_mode(mode) {}

size_t CArchive::Read(void* buffer, size_t size) {
    return std::fread(buffer, 1, size, m_file);
}

void CArchive::ReadExact(void* buffer, size_t size) {
    if (Read(buffer, size) == size)
        return;
    // A short count alone does not tell a failed read from the end of the file; the stream's error
    // flag does.
    if (std::ferror(m_file))
        throw CArchiveException(CArchiveException::generic, errno);
    throw CArchiveException(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, size_t size) {
    if (size && std::fwrite(buffer, 1, size, m_file) != size)
        throw CArchiveException(CArchiveException::generic, errno);
}

// The file format is little-endian, as is every machine this runs on.
static_assert(std::endian::native == std::endian::little);

CArchive& CArchive::operator<<(int32_t value) {
    Write(&value, sizeof value);
    return *this;
}

CArchive& CArchive::operator<<(double value) {
    Write(&value, sizeof value);
    return *this;
}

CArchive& CArchive::operator>>(int32_t& value) {
    ReadExact(&value, sizeof value);
    return *this;
}

CArchive& CArchive::operator>>(int16_t& value) {
    ReadExact(&value, sizeof value);
    return *this;
}

CArchive& CArchive::operator>>(double& value) {
    ReadExact(&value, sizeof value);
    return *this;
}

// Lengths that equal a marker move to the next wider form: 254 is stored as FE, 255 as FF FF 00,
// and 65534 as FF FF FF FE FF 00 00.
void CArchive::WriteString(const std::string& text) {
    const size_t n = text.size();
    if (n < kLongLength) {
        const uint8_t b = static_cast<uint8_t>(n);
        Write(&b, 1);
    } else if (n < kWideMark) {
        const uint8_t b = kLongLength;
        const uint16_t w = static_cast<uint16_t>(n);
        Write(&b, 1);
        Write(&w, 2);
    } else {
        const uint8_t b = kLongLength;
        const uint16_t w = kLength32;
        const uint32_t d = static_cast<uint32_t>(n);
        Write(&b, 1);
        Write(&w, 2);
        Write(&d, 4);
    }
    Write(text.data(), n);
}

uint32_t CArchive::ReadLength() {
    uint8_t b = 0;
    ReadExact(&b, 1);
    if (b < kLongLength)
        return b;
    uint16_t w = 0;
    ReadExact(&w, 2);
    if (w == kWideMark)
        return UINT32_MAX; // the caller reads the wide form
    if (w < kLength32)
        return w;
    uint32_t d = 0;
    ReadExact(&d, 4);
    return d;
}

// Measures by seeking to the end and back, so the read position is kept. A stream that cannot seek
// gives -1, and ReadString then goes without its size check.
long long CArchive::Remaining() {
    const long here = std::ftell(m_file);
    if (here < 0 || std::fseek(m_file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(m_file);
    std::fseek(m_file, here, SEEK_SET);
    return end - here;
}

std::string CArchive::ReadString() {
    uint32_t length = ReadLength();
    const bool wide = length == UINT32_MAX;
    if (wide) {
        length = ReadLength();
        // A second wide mark where the character count belongs is rejected.
        if (length == UINT32_MAX)
            throw CArchiveException(CArchiveException::badFormat);
    }
    // Never allocate for more than the file can still hold.
    const unsigned long long bytes = static_cast<unsigned long long>(length) * (wide ? 2 : 1);
    const long long remaining = Remaining();
    if (remaining >= 0 && bytes > static_cast<unsigned long long>(remaining))
        throw CArchiveException(CArchiveException::endOfFile);
    std::string raw(static_cast<size_t>(bytes), '\0');
    ReadExact(raw.data(), raw.size());
    if (!wide)
        return raw;
    // UTF-16 little-endian to the single-byte code page.
    std::string text;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        char32_t cp = static_cast<uint8_t>(raw[i]) | static_cast<uint8_t>(raw[i + 1]) << 8;
        // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The extra step over i skips the low half; an unpaired half is looked up as it
        // stands.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < raw.size()) {
            const char32_t low = static_cast<uint8_t>(raw[i + 2]) | static_cast<uint8_t>(raw[i + 3])
                                                                        << 8;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        const unsigned char byte = CodePointToCp1253(cp);
        // A zero from the lookup counts as no equivalent and becomes '?', except for a genuine
        // zero character, which is kept.
        text += byte || cp == 0 ? static_cast<char>(byte) : '?';
    }
    return text;
}

} // namespace qx
