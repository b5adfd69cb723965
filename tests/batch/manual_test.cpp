// qxbatch's manual page and bash completion against the command table they are written from:
// every command with the usage --help gives, every argument, option and exit status with its
// text; both manual pages format without a warning; the completion offers each command's
// options and the files its arguments take.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "batch/commands.h"
#include "batch/manual.h"
#include "tests/batch/batch_fixture.h"
#include "text/language.h"

namespace qx::test {
namespace {

using batch::Command;

// The page's words as a reader sees them: roff's escapes undone.
std::string Plain(const std::string& roff) {
    std::string out;
    for (size_t i = 0; i < roff.size(); ++i) {
        if (roff[i] != '\\' || i + 1 == roff.size()) {
            out += roff[i];
            continue;
        }
        switch (const char next = roff[++i]) {
        case 'f': // a font: \fB, \fI, \fR
            ++i;
            break;
        case '-':
        case ' ':
            out += next;
            break;
        case 'e':
            out += '\\';
            break;
        case '&': // nothing: a guard at a line's start
        case ':': // nothing: a place to break a line
            break;
        default:
            out += '\\';
            out += next;
        }
    }
    return out;
}

// Text joined by appending (GCC 12 at -O3 warns, -Wrestrict, on "literal" + std::string&&).
template <typename... Parts> std::string Cat(const Parts&... parts) {
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// A term on its line and its text on the next, as the page gives each of them.
std::string Entry(std::string_view term, std::string_view text) {
    return Cat("\n", term, "\n", text, "\n");
}

// One command's section of the page, from its heading to the next one.
std::string Section(const std::string& page, std::string_view command) {
    const std::string heading = Cat(".SS ", command, "\n");
    const size_t at = page.find(heading);
    if (at == std::string::npos)
        return {};
    return page.substr(at, page.find("\n.S", at + heading.size()) - at + 1);
}

std::string Manual(const char* name) {
    return ReadBytes(Cat(QX_MANUAL_DIR "/", name));
}

TEST(QxbatchManual, EveryCommandIsThereAsHelpTellsIt) {
    const std::string page = Manual("qxbatch.1");
    ASSERT_FALSE(page.empty());
    size_t sections = 0;
    for (size_t at = page.find("\n.SS "); at != std::string::npos; at = page.find("\n.SS ", at + 1))
        ++sections;
    EXPECT_EQ(sections, batch::CommandTable().size()) << "one section for each command";
    for (const Command& c : batch::CommandTable()) {
        SCOPED_TRACE(c.name);
        const std::string section = Plain(Section(page, c.name));
        ASSERT_FALSE(section.empty());
        const ProgramOutput help = RunProgram(Cat(QXBATCH " ", c.name, " --help"));
        const std::string usage = help.out.substr(7, help.out.find('\n') - 7); // "usage: "…
        EXPECT_NE(section.find(Cat("\n", usage, "\n")), std::string::npos) << section;
        EXPECT_NE(section.find(Cat("\n", batch::Say(c.summary), ".\n")), std::string::npos);
        for (const batch::ArgumentSpec& a : c.arguments)
            EXPECT_NE(section.find(Entry(a.name, batch::Say(a.help))), std::string::npos) << a.name;
        for (const batch::OptionSpec& o : c.options) {
            const std::string term =
                o.valueName.empty() ? Cat("--", o.name) : Cat("--", o.name, " ", o.valueName);
            EXPECT_NE(section.find(Entry(term, batch::Say(o.help))), std::string::npos) << term;
        }
        for (const batch::ExitSpec& e : c.exits)
            EXPECT_NE(section.find(Entry(std::to_string(e.status), batch::Say(e.meaning))),
                      std::string::npos)
                << batch::Say(e.meaning);
    }
    for (const batch::ExitSpec& e : batch::kExitMeanings)
        EXPECT_NE(Plain(page).find(Entry(std::to_string(e.status), batch::Say(e.meaning))),
                  std::string::npos);
    for (const char* option : {"--help", "--version", "--language"})
        EXPECT_NE(Plain(page).find(option), std::string::npos) << option;
}

// The page is written in English whatever the language of the run that writes it, and leaves
// that language as it found it.
TEST(QxbatchManual, IsWrittenInEnglishWhateverTheLanguage) {
    std::ostringstream untold, greek;
    batch::WriteManualPage(untold, batch::CommandTable(), "0.1");
    SetLanguage(Language::Greek);
    batch::WriteManualPage(greek, batch::CommandTable(), "0.1");
    EXPECT_EQ(CurrentLanguage(), Language::Greek);
    SetLanguage(Language::Untold);
    EXPECT_EQ(greek.str(), untold.str());
    EXPECT_NE(untold.str().find("the study file (.qx)"), std::string::npos);
}

TEST(QxbatchManual, BothPagesFormatWithoutAWarning) {
    for (const char* name : {"qxbatch.1", "qx.1"}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(Manual(name).empty());
        const ProgramOutput o =
            RunProgram(Cat("groff -man -Tutf8 -ww -z '" QX_MANUAL_DIR "/", name, "'"));
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, "");
    }
}

// What bash offers for the words typed, as a user presses Tab after them, in folder: the
// words offered, sorted, each followed by a space.
std::string Completions(const TempFolder& folder, const std::string& typed) {
    const std::string script = folder / "complete.sh";
    WriteBytes(script, ". /usr/share/bash-completion/bash_completion\n"
                       ". \"$1\"\n"
                       "COMP_LINE=$2\n"
                       "COMP_POINT=${#COMP_LINE}\n"
                       "read -ra COMP_WORDS <<<\"$COMP_LINE\"\n"
                       "[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')\n"
                       "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                       "_qxbatch\n"
                       "for word in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$word\"; done |\n"
                       "    LC_ALL=C sort | tr '\\n' ' '\n");
    return RunProgram(Cat("cd ", Q(folder.path), " && bash complete.sh ", Q(QX_BASH_COMPLETION),
                          " ", Q(typed)))
        .out;
}

TEST(QxbatchCompletion, OffersTheTablesCommandsOptionsAndFiles) {
    TempFolder folder;
    for (const char* name : {"a.qx", "b.inp"})
        WriteBytes(folder / name, "");
    struct Case {
        std::string typed;
        std::string offered;
    };
    const Case cases[] = {
        {"qxbatch si", "size "},
        {"qxbatch --v", "--version "},
        {"qxbatch --l", "--language "},
        {"qxbatch --language ", "el en "},
        {"qxbatch help pl", "plan "},
        {"qxbatch design --cat", "--catalogue "},
        {"qxbatch size ", "a.qx "},
        {"qxbatch import ", "a.qx b.inp "},
        {"qxbatch size a.qx --output ", "a.qx b.inp complete.sh "},
        {"qxbatch size a.qx --elevation ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Completions(folder, c.typed), c.offered) << c.typed;
    // Each command's options, as its table entry lists them, and the two every command takes.
    for (const Command& c : batch::CommandTable()) {
        std::vector<std::string> options{"--help", "--quiet"};
        for (const batch::OptionSpec& o : c.options)
            options.push_back(Cat("--", o.name));
        std::sort(options.begin(), options.end());
        std::string offered;
        for (const std::string& o : options)
            offered += o + " ";
        EXPECT_EQ(Completions(folder, Cat("qxbatch ", c.name, " --")), offered) << c.name;
    }
}

} // namespace
} // namespace qx::test
