// The number text parsers on any text: the C-locale decimal conversion, the strict parse of
// the dialogs and both exchanges, and the money text of what they read. Decimal text never
// gives a NaN; what StrtodC takes is exactly what a plain strtod gives for that text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/number_exchange.h"
#include "support/support.h"
#include "text/c_locale.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* s = text.c_str(); // up to the first zero byte

    char* end = nullptr;
    const double value = qx::StrtodC(s, &end);
    if (std::isnan(value) || end < s || end > s + std::strlen(s))
        std::abort();
    if (end != s) {
        const std::string taken(s, static_cast<size_t>(end - s));
        char* plainEnd = nullptr;
        const double plain = std::strtod(taken.c_str(), &plainEnd);
        if (*plainEnd != '\0' || !(plain == value))
            std::abort();
        if (taken.find_first_of("xXnNiI") != std::string::npos)
            std::abort();
    } else if (value != 0) {
        std::abort();
    }

    double parsed = 0;
    if (SimpleFloatParse(s, &parsed) && !std::isfinite(parsed))
        std::abort();
    for (const qx::ExchangeKind kind : {qx::ExchangeKind::Own, qx::ExchangeKind::Platform}) {
        double exchanged = 0;
        qx::ExchangeFailure failure;
        if (qx::ExchangeSaveText(kind, text, &exchanged, &failure)) {
            if (std::isnan(exchanged))
                std::abort();
            qx::ExchangeCheckRange(kind, exchanged, -1e6, 1e6, &failure);
        }
    }
    const char* money = Commas(value);
    if (std::strlen(money) >= 128)
        std::abort();
    return 0;
}
