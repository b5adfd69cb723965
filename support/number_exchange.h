// The text-to-number exchange of the parameter dialogs, as plain functions: the dialogs show
// the failure message and put the focus back on the field.
//
// Two variants exist. The library's own ("Own") parses strictly with SimpleFloatParse and
// reads at most 31 characters; the standard one ("Platform") takes the first number of the
// text as scanf does and reads at most 399 characters. Each has its own messages.
#pragma once

#include <string>
#include <string_view>

#include "support/support.h"

namespace qx {

enum class ExchangeKind { Own, Platform };

enum class MessageIcon { None, Exclamation };

// A failed exchange: the message (code page text) and the icon of its message box.
struct ExchangeFailure {
    std::string text;
    MessageIcon icon = MessageIcon::None;
};

// Load direction: the value as the control shows it ("%.*g", precision 15).
QX_SUPPORT_API std::string ExchangeLoadText(double value);

// Save direction: the control's text to a number. On failure *value is left alone and
// *failure says why.
QX_SUPPORT_API bool ExchangeSaveText(ExchangeKind kind, std::string_view controlText, double* value,
                                     ExchangeFailure* failure);

// The range check after a successful save: minimum <= value <= maximum.
QX_SUPPORT_API bool ExchangeCheckRange(ExchangeKind kind, double value, double minimum,
                                       double maximum, ExchangeFailure* failure);

} // namespace qx
