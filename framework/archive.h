// A binary archive over a study file: raw blocks, little-endian numbers and counted strings,
// in one direction (storing or loading) chosen at construction.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace qx {

// Thrown by archive operations; caught by the document's open and save.
class CArchiveException {
public:
    enum Cause {
        generic,   // a read or write error
        endOfFile, // the file ended before a block
        badFormat, // a counted string whose length cannot be right
        abandoned, // the reader gave up and has told the user already
    };
    CArchiveException(Cause cause, int osError = 0) : m_cause(cause), m_osError(osError) {}
    Cause GetCause() const { return m_cause; }
    int GetOsError() const { return m_osError; }

private:
    Cause m_cause;
    int m_osError;
};

class CArchive {
public:
    enum Mode { store, load };

    // The archive does not own the stream.
    CArchive(std::FILE* file, Mode mode);

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // Reads up to size bytes; the number read. Never throws at the end of the file.
    size_t Read(void* buffer, size_t size);
    // Reads exactly size bytes, or throws endOfFile (generic on a read error).
    void ReadExact(void* buffer, size_t size);
    // Writes size bytes, or throws generic with the system's error.
    void Write(const void* buffer, size_t size);

    CArchive& operator<<(int32_t value);
    CArchive& operator<<(double value);
    CArchive& operator>>(int32_t& value);
    CArchive& operator>>(int16_t& value);
    CArchive& operator>>(double& value);

    // Counted strings: a length prefix (one byte below 255; else 0xFF and 16 bits below
    // 0xFFFE; else 0xFF, 0xFFFF and 32 bits), then single-byte characters. Loading also
    // takes the wide form (0xFF, 0xFFFE, then a prefix counting UTF-16 characters) and
    // turns it into the single-byte code page.
    void WriteString(const std::string& text);
    std::string ReadString();

    // Bytes left before the end of a file being loaded.
    long long Remaining();

private:
    uint32_t ReadLength();

    std::FILE* m_file;
    Mode m_mode;
};

} // namespace qx
