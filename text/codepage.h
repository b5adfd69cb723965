// Conversion between the single-byte Greek code page (Windows-1253) and UTF-8.
//
// Every text the libraries, the document and the engines hand each other is single-byte
// Greek; widgets and the console get Unicode. Conversion happens at those edges only, and
// only through these functions.
//
// Policy for what the code page cannot say:
// - the bytes 0x81, 0x88, 0x8A, 0x8C-0x90, 0x98, 0x9A, 0x9C-0x9F, 0xAA, 0xD2 and 0xFF are
//   undefined and decode to U+FFFD;
// - a character the code page has no byte for, and malformed UTF-8, encode as '?'.
#pragma once

#include <string>
#include <string_view>

namespace qx {

// The Unicode code point of a byte of the code page, or 0xFFFD when the byte is undefined.
char32_t Cp1253ToCodePoint(unsigned char byte);

// The byte of the code page for a code point, or 0 when the code page has none.
unsigned char CodePointToCp1253(char32_t cp);

std::string Cp1253ToUtf8(std::string_view cp1253);
std::string Utf8ToCp1253(std::string_view utf8);

// The characters of utf8 that the code page has no byte for (each once, in the order they
// first come), as UTF-8; empty when the code page can hold the whole text. A field whose text
// is kept in the code page tells its user these before they would turn into '?'.
std::string OutsideCp1253(std::string_view utf8);

// Where the first byte that is not part of well-formed UTF-8 lies, or npos when text is all
// well-formed UTF-8.
size_t FirstInvalidUtf8(std::string_view text);

} // namespace qx
