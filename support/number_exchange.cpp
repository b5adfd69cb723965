/*
 * Turns numbers into field text and back, and checks their range, for the two kinds of exchange. A
 * caller saves first and checks the range of the parsed value next; either step returns false with
 * failure filled in, and leaves failure untouched on success.
 */
#include "support/number_exchange.h"

#include <cstdio>

#include "support/strings.h"
#include "text/c_locale.h"

namespace qx {
namespace {

constexpr size_t kOwnTextLimit = 31;
constexpr size_t kPlatformTextLimit = 399;

// Replaces the first occurrence of each mark, so a message can use %1 and %2 once each.
std::string ReplaceArgs(std::string text, const std::string& first, const std::string& second) {
    for (const auto& [mark, arg] : {std::pair{"%1", &first}, std::pair{"%2", &second}}) {
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, *arg);
    }
    return text;
}

} // namespace

// Fifteen significant digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
std::string ExchangeLoadText(double value) {
    return FormatC("%.*g", 15, value);
}

bool ExchangeSaveText(ExchangeKind kind, std::string_view controlText, double* value,
                      ExchangeFailure* failure) {
    const bool own = kind == ExchangeKind::Own;
    // Characters past the limit are dropped before parsing, not reported as an error.
    const std::string text(controlText.substr(0, own ? kOwnTextLimit : kPlatformTextLimit));
    double parsed = 0;
    bool ok;
    if (own) {
        ok = SimpleFloatParse(text.c_str(), &parsed) != 0;
    } else {
        // One number at the start, whatever follows it ("12 m" gives 12); decimal text only.
        char* end = nullptr;
        parsed = StrtodC(text.c_str(), &end);
        // The end pointer stays at the start when no number was found, which tells "abc" from a
        // real 0.
        ok = end != text.c_str();
    }
    if (ok) {
        *value = parsed;
        return true;
    }
    const auto& strings = support::Strings();
    failure->text =
        strings.Get(own ? support::IDS_NUMBER_EXPECTED : support::IDS_PLATFORM_PARSE_REAL);
    failure->icon = MessageIcon::None;
    return false;
}

bool ExchangeCheckRange(ExchangeKind kind, double value, double minimum, double maximum,
                        ExchangeFailure* failure) {
    // NaN lies outside every range.
    if (value >= minimum && value <= maximum)
        return true;
    const bool own = kind == ExchangeKind::Own;
    const auto& strings = support::Strings();
    failure->text = ReplaceArgs(
        strings.Get(own ? support::IDS_NUMBER_BETWEEN : support::IDS_PLATFORM_REAL_RANGE),
        ExchangeLoadText(minimum), ExchangeLoadText(maximum));
    failure->icon = own ? MessageIcon::None : MessageIcon::Exclamation;
    return false;
}

} // namespace qx
