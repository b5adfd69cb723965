#include "text/language.h"

#include <atomic>

namespace qx {

namespace {
std::atomic<Language> g_language{Language::Greek};
} // namespace

Language CurrentLanguage() {
    return g_language.load(std::memory_order_relaxed);
}

void SetLanguage(Language language) {
    g_language.store(language, std::memory_order_relaxed);
}

} // namespace qx
