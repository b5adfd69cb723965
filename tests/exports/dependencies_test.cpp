// What the console programs and the libraries under them load: never the widget stack (Qt Gui
// and Widgets, X, EGL, fontconfig, D-Bus), so that they run on a server without a desktop;
// the console front end no Qt at all.
// The program loads all of it, which shows that ldd is read right.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/run_program.h"

namespace {

const char* const kWidgetStack[] = {"libQt6Gui", "libQt6Widgets", "libQt6DBus",    "libX11",
                                    "libxcb",    "libEGL",        "libfontconfig", "libdbus"};

std::string Ldd(const std::string& file) {
    const qx::test::ProgramOutput o = qx::test::RunProgram("ldd '" + file + "'");
    EXPECT_EQ(o.status, 0) << o.out;
    return o.out;
}

TEST(Dependencies, TheConsoleProgramsAndTheLibrariesLoadNoWidgetStack) {
    for (const char* file : {QXBATCH, QX_GEN_STUDY, QX_SUPPORT_SO, QX_TABREAD_SO}) {
        const std::string loads = Ldd(file);
        for (const char* library : kWidgetStack)
            EXPECT_EQ(loads.find(library), std::string::npos)
                << file << " loads " << library << ":\n"
                << loads;
    }
}

// Nor Qt Core: loading it and the libraries it pulls in (ICU, GLib, PCRE2) took a third of a
// short run of the console.
TEST(Dependencies, TheConsoleLoadsNoQtAtAll) {
    const std::string loads = Ldd(QXBATCH);
    for (const char* library : {"libQt6Core", "libicu", "libglib"})
        EXPECT_EQ(loads.find(library), std::string::npos) << library << ":\n" << loads;
}

TEST(Dependencies, TheProgramAndTheDialogsLoadTheWidgetStack) {
    for (const char* file : {QX_PROGRAM, QX_SUPPORT_DIALOGS_SO}) {
        const std::string loads = Ldd(file);
        for (const char* library : {"libQt6Gui", "libQt6Widgets"})
            EXPECT_NE(loads.find(library), std::string::npos) << file << ":\n" << loads;
    }
}

} // namespace
