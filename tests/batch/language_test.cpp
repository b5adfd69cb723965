// The language qxbatch speaks: --language el|en before the command, else the locale (LC_ALL,
// LC_MESSAGES, LANG). Greek settings give its messages, notes and help in Greek; any other
// language gives them in English exactly as with no locale at all, as qxbatch has always
// written them; an unknown language is a usage error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/batch/batch_fixture.h"
#include "text/codepage.h"

namespace qx::test {
namespace {

// How a run is told its language: what goes before qxbatch's path, and what after it.
struct Setting {
    const char* name;
    std::string environment; // "env ..." before the program
    std::string option;      // before the command
};

const char kNoLocale[] = "env -u LC_ALL -u LC_MESSAGES -u LANG ";

const Setting kGreek[] = {
    {"--language el", "LC_ALL=C ", "--language el "},
    {"--language=el over an English locale", "LC_ALL=en_GB.UTF-8 ", "--language=el "},
    {"LANG=el_GR.UTF-8", "env -u LC_ALL -u LC_MESSAGES LANG=el_GR.UTF-8 ", ""},
    {"LC_MESSAGES=el_GR.UTF-8 before LANG", "env -u LC_ALL LC_MESSAGES=el_GR.UTF-8 LANG=C ", ""},
};
const Setting kEnglish[] = {
    {"LANG=de_DE.UTF-8", "env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 ", ""},
    {"--language en over a Greek locale", "LC_ALL=el_GR.UTF-8 ", "--language en "},
};
const Setting kUntold[] = {
    {"LC_ALL=C", "LC_ALL=C ", ""},
    {"LC_ALL=POSIX over a Greek LANG", "env LC_ALL=POSIX LANG=el_GR.UTF-8 ", ""},
    {"no locale", kNoLocale, ""},
};

ProgramOutput RunIn(const BatchFolder& f, const Setting& s, const std::string& arguments) {
    return f.Run(s.option + arguments, true, s.environment);
}

// What a run says, with the status it ends with.
struct Said {
    std::string arguments;
    int status;
    std::string greek;   // a part of what it says in Greek
    std::string english; // the same part as it has always been said
    // Everything it says is qxbatch's own (no line of the program's engines, which speak
    // Greek with no language chosen and English under English).
    bool ownWordsOnly = true;
};

std::vector<Said> Sayings() {
    const std::string inp = Q(std::string(QX_EXCHANGE_DATA) + "/si-lps.inp");
    return {
        // --help's first lines.
        {"--help", 0,
         "χρήση: qxbatch ΕΝΤΟΛΗ [ΟΡΙΣΜΑΤΑ] [ΕΠΙΛΟΓΕΣ]\n       qxbatch --help | --version\n\n"
         "εντολές:\n  qxbatch analyse STUDY",
         "usage: qxbatch COMMAND [ARGUMENTS] [OPTIONS]\n       qxbatch --help | --version\n\n"
         "commands:\n  qxbatch analyse STUDY"},
        // A command's help: its table's texts.
        {"size --help", 0, "\nορίσματα:\n  STUDY                   το αρχείο της μελέτης (.qx)\n",
         "\narguments:\n  STUDY                   the study file (.qx)\n"},
        // Errors of the command line, with the table's words in them.
        {"size S.qx --elevation 12m", 2,
         "qxbatch size: --elevation: το \"12m\" δεν είναι υψόμετρο σε μέτρα\nχρήση: qxbatch size",
         "qxbatch size: --elevation: \"12m\" is not an elevation in metres\nusage: qxbatch size"},
        {"sise S.qx", 2, "qxbatch: άγνωστη εντολή \"sise\"", "qxbatch: unknown command \"sise\""},
        {"info missing.qx", 2, "qxbatch: missing.qx: δεν υπάρχει τέτοιο αρχείο\n",
         "qxbatch: missing.qx: no such file\n"},
        // A note of a run, among the program's progress lines.
        {"size S.qx --elevation 300 --output r.txt", 0,
         "qxbatch: υψόμετρο δεξαμενής 300.000 m, όπως δόθηκε\n",
         "qxbatch: tank elevation 300.000 m, as given\n", false},
        // The import's own messages.
        {"import " + inp + " new.qx --min-pressure 5 --quality 2", 2,
         "qxbatch: το --quality είναι η ποιότητα λειτουργίας του τύπου του Clement: χρειάζεται το "
         "--operating-probability\n",
         "qxbatch: --quality is the quality of operation of Clement's formula: it needs "
         "--operating-probability\n"},
        {"design " + inp + " --catalogue S.qx", 2,
         "si-lps.inp: το αρχείο δεν δίνει απαιτούμενη πίεση (REQUIRED PRESSURE στο [OPTIONS])",
         "si-lps.inp: the file gives no required pressure (REQUIRED PRESSURE in [OPTIONS])"},
        // A result on standard output.
        {"check S.qx", 0, "Ελεγχος δικτύου: πέρασε\n", "Network check: passed\n", false},
    };
}

TEST(QxbatchLanguage, AGreekSettingSpeaksGreek) {
    BatchFolder f;
    for (const Setting& s : kGreek)
        for (const Said& said : Sayings()) {
            SCOPED_TRACE(std::string(s.name) + ": " + said.arguments);
            const ProgramOutput o = RunIn(f, s, said.arguments);
            EXPECT_EQ(o.status, said.status) << o.out;
            EXPECT_NE(o.out.find(said.greek), std::string::npos) << o.out;
            EXPECT_EQ(o.out.find(said.english), std::string::npos) << o.out;
            EXPECT_EQ(FirstInvalidUtf8(o.out), std::string::npos) << "UTF-8 on the console";
        }
}

// English, asked for or from another language's locale, is what no locale has always given,
// byte for byte; so is C or POSIX (where the engines' lines are in it too, they are Greek
// with no language chosen: the rest is compared there).
TEST(QxbatchLanguage, AnyOtherLanguageAndNoLocaleSpeakEnglishAsAlways) {
    BatchFolder f;
    for (const Said& said : Sayings()) {
        SCOPED_TRACE(said.arguments);
        const ProgramOutput always = f.Run(said.arguments, true, kNoLocale);
        EXPECT_EQ(always.status, said.status) << always.out;
        EXPECT_NE(always.out.find(said.english), std::string::npos) << always.out;
        std::vector<Setting> others(std::begin(kEnglish), std::end(kEnglish));
        others.insert(others.end(), std::begin(kUntold), std::end(kUntold));
        for (const Setting& s : others) {
            SCOPED_TRACE(s.name);
            const ProgramOutput o = RunIn(f, s, said.arguments);
            EXPECT_EQ(o.status, said.status);
            if (said.ownWordsOnly) {
                EXPECT_EQ(o.out, always.out);
            }
            EXPECT_NE(o.out.find(said.english), std::string::npos) << o.out;
            EXPECT_EQ(o.out.find(said.greek), std::string::npos) << o.out;
        }
    }
}

TEST(QxbatchLanguage, AnUnknownLanguageIsAUsageError) {
    BatchFolder f;
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"--language de size S.qx", "qxbatch: --language: \"de\" is not a language: el or en\n"},
        {"--language= size S.qx", "qxbatch: --language: \"\" is not a language: el or en\n"},
        {"--language", "qxbatch: --language: el or en is expected after it\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ProgramOutput o = f.Run(c.arguments, true, "LC_ALL=C ");
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, c.message);
        EXPECT_EQ(f.Names(), std::vector<std::string>{"S.qx"}) << "nothing done";
    }
    // Said in the locale's language.
    const ProgramOutput greek = f.Run("--language fr --help", true, "LC_ALL=el_GR.UTF-8 ");
    EXPECT_EQ(greek.status, 2);
    EXPECT_EQ(greek.out, "qxbatch: --language: το \"fr\" δεν είναι γλώσσα: el ή en\n");
}

} // namespace
} // namespace qx::test
