// Code-page text to and from widget text. Every text the library hands out or receives as
// bytes is in the single-byte Greek code page; widgets hold Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "text/codepage.h"

namespace qx::support {

inline QString FromCodePage(std::string_view cp1253) {
    return QString::fromUtf8(Cp1253ToUtf8(cp1253));
}

inline std::string ToCodePage(const QString& text) {
    return Utf8ToCp1253(text.toUtf8().toStdString());
}

// A text of the library's string table as a widget shows it.
QString Text(int id);

} // namespace qx::support
