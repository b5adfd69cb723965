// Telling the language once reaches every table: the program's own, the support library's
// (which its dialogs ask too), the tabread library's, whose error lines the readers report, and
// the except library's fault texts.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "except/except.h"
#include "study/language.h"
#include "study/strings.h"
#include "support/strings.h"
#include "support/support.h"
#include "tabread/tabread.h"
#include "text/codepage.h"

namespace {

// The line the tabread library reports for an empty diameter catalogue.
std::string EmptyCatalogueLine() {
    ResetBufferTubes();
    std::string line;
    double *diameter = nullptr, *cost = nullptr, *minVelocity = nullptr, *maxVelocity = nullptr,
           *roughness = nullptr;
    const CellCheckProc accept = [](int, int, void*, int*, const char**, void*) { return 1; };
    const ErrorReportProc report = [](int, const char* text, void* context) {
        *static_cast<std::string*>(context) = qx::Cp1253ToUtf8(text);
        return 0;
    };
    EXPECT_EQ(
        rtable(&diameter, &cost, &minVelocity, &maxVelocity, &roughness, accept, report, &line), 0);
    return line;
}

// The text the except library gives a division by zero.
std::string DivisionFaultText() {
    try {
        QxFaultTranslator(FPE_FLTDIV, nullptr);
    } catch (CExcept* e) {
        char text[512];
        e->GetErrorMessage(text, sizeof text);
        e->Delete();
        return qx::Cp1253ToUtf8(text);
    }
    return {};
}

TEST(Language, TellingItReachesTheProgramsTableAndEachLibrarys) {
    const struct {
        qx::Language language;
        const char* program;
        const char* support;
        const char* tabread;
        const char* except;
    } cases[] = {
        {qx::Language::Untold, "Ασύμβατο αρχείο δεδομένων", "Πρώτος κόμβος",
         "Ο πίνακας των διαμέτρων είναι κενός",
         "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
        {qx::Language::English, "Incompatible data file", "First node",
         "The diameter table is empty", "Floating-point fault: division by zero"},
        {qx::Language::Greek, "Ασύμβατο αρχείο δεδομένων", "Πρώτος κόμβος",
         "Ο πίνακας των διαμέτρων είναι κενός",
         "Σφάλμα κινητής υποδιαστολής: διαίρεση με το μηδέν"},
    };
    for (const auto& c : cases) {
        qx::TellLanguage(c.language);
        EXPECT_EQ(qx::Cp1253ToUtf8(qx::Text(qx::IDS_INCOMPATIBLE_FILE)), c.program);
        EXPECT_EQ(qx::Cp1253ToUtf8(qx::support::TextOf(qx::support::IDS_TIP_FIRST_NODE)),
                  c.support);
        EXPECT_EQ(EmptyCatalogueLine(), c.tabread);
        EXPECT_EQ(DivisionFaultText(), c.except);
    }
    qx::TellLanguage(qx::Language::Untold);
    ResetBufferTubes();
}

// A number that names no language counts as none told.
TEST(Language, ALibraryToldANumberOfNoLanguageShowsItsTextsAsAlways) {
    for (int number : {-1, 3, 99}) {
        qx::TellLanguage(qx::Language::English);
        SupportSetLanguage(number);
        TabreadSetLanguage(number);
        EXPECT_EQ(qx::Cp1253ToUtf8(qx::support::TextOf(qx::support::IDS_TIP_FIRST_NODE)),
                  "Πρώτος κόμβος");
        EXPECT_EQ(EmptyCatalogueLine(), "Ο πίνακας των διαμέτρων είναι κενός");
    }
    qx::TellLanguage(qx::Language::Untold);
}

} // namespace
