// A study document wired to in-memory stand-ins for the windows and the user.
#pragma once

#include <QCoreApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/study_events.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"
#include "tests/common/recording_run.h"
#include "tests/tabread/table_fixture.h"
#include "text/codepage.h"

namespace qx::test {

// One finished RunProcess call; it is appended after the work returns, so the latest run is
// runs.back().
struct RunRecord {
    ProcessKind kind;
    std::string caption; // UTF-8
    std::vector<std::string> lines;
    int result;
};

// Plays the user: a test sets the answers before it acts on the document, and reads afterwards
// what was asked and shown. The dialog answers start at 0, which leaves the caller's values as
// they were.
class TestUi : public CStudyUi {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(Cp1253ToUtf8(text)); }
    // Runs the work at once on the calling thread. The slot points to the run only while the work
    // goes on, and must be emptied before the return because the run lives on this stack frame.
    int RunProcess(ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                   const std::function<int()>& work) override {
        RecordingRun run;
        run.abortAfter = abortAfter;
        slot = &run;
        const int result = work();
        slot = nullptr;
        runs.push_back({kind, Cp1253ToUtf8(caption), run.lines, result});
        return result;
    }
    void AskBasicParameters(std::string& description, int32_t& flowMode) override {
        ++basicQuestions;
        description = Utf8ToCp1253(answerDescription);
        flowMode = answerFlowMode;
    }

    // The data-entry dialogs: each answer is taken from here; an action may change the
    // table buffer or the values first, as the user would in the dialog.
    int EditTable(TableDialog table, const StudyNames&) override {
        // Noted before the action runs, so that onTable already finds its own table at the end of
        // the list. The action runs whatever tableAnswer is, so a test can also edit the buffer
        // and then cancel.
        tables.push_back(table);
        if (onTable)
            onTable(table);
        return tableAnswer;
    }
    int EditDescription(char* description, int32_t) override {
        // Writes at most 79 bytes and the terminator, so the caller's buffer must hold 80. The
        // conversion comes first, so the limit counts code page bytes and not UTF-8 ones.
        if (descriptionAnswer)
            std::snprintf(description, 80, "%s", Utf8ToCp1253(newDescription).c_str());
        return descriptionAnswer;
    }
    int EditGeneralData(double* viscosity, double* loss, double* minLength,
                        int32_t* frictionLaw) override {
        if (generalAnswer) {
            *viscosity = newGeneral[0];
            *loss = newGeneral[1];
            *minLength = newGeneral[2];
            *frictionLaw = newFrictionLaw;
        }
        return generalAnswer;
    }
    int EditEconomicData(int32_t* economic, double* items) override {
        if (economicAnswer) {
            *economic = newEconomicFlag;
            // Copies 14 values, so the caller's array must have room for that many.
            std::copy(newEconomic.begin(), newEconomic.end(), items);
        }
        return economicAnswer;
    }
    int AskTankHeight(double* elevation, double minimum) override {
        // Noted before the answer overwrites the elevation, so the pair holds what the document
        // proposed, even for a cancelled dialog. Without a chosenElevation a nonzero answer
        // accepts the proposal.
        offeredElevations.push_back({*elevation, minimum});
        if (tankAnswer && chosenElevation)
            *elevation = *chosenElevation;
        return tankAnswer;
    }

    std::vector<TableDialog> tables;
    std::function<void(TableDialog)> onTable;
    int tableAnswer = 0;
    int descriptionAnswer = 0;
    std::string newDescription;
    int generalAnswer = 0;
    std::array<double, 3> newGeneral{};
    int32_t newFrictionLaw = 0; // what the general-data dialog answers for the law
    int economicAnswer = 0;
    int32_t newEconomicFlag = 0;
    std::array<double, 14> newEconomic{};
    int tankAnswer = 0;
    std::optional<double> chosenElevation;
    std::vector<std::pair<double, double>> offeredElevations; // proposed, minimum

    std::vector<std::string> messages; // UTF-8
    std::vector<RunRecord> runs;
    // Copied into each run as it starts, so it must be set before the command and stays in force
    // for later runs until it is changed.
    int abortAfter = -1;
    int basicQuestions = 0;
    std::string answerDescription = "abc";
    int32_t answerFlowMode = 0;
};

class TestErrorView : public CErrorViewLink {
public:
    void AddLine(const char* text) override { lines.push_back(Cp1253ToUtf8(text)); }
    // As the program shows it: with the network's own IDs.
    void AddNamedLine(const char*, const std::string& named) override { lines.push_back(named); }
    void Clear() override { lines.clear(); }
    std::vector<std::string> lines; // UTF-8
};

class TestTextView : public CTextViewLink {
public:
    void ShowFile(const std::string& path) override { shown.push_back(path); }
    std::vector<std::string> shown;
};

class TestGraphView : public CGraphViewLink {
public:
    void ClearCurves() override { ++clears; }
    void SetCurves(bool, const std::vector<tagHarEpik>&) override {}
    int clears = 0;
};

// A temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // A writable array and not a pointer to a literal, because mkdtemp puts the final name in
        // place of the X characters.
        char pattern[] = "/tmp/qxstudy-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

// A file that is missing or cannot be opened gives an empty string, not an error. Binary mode
// keeps the line ends as they are on disk.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the old content. The stream is a temporary that closes at the end of the statement, so
// the file can be read or handed to another program right after the call.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The document with all its stand-ins. Closing leaves no result text behind.
struct TestStudy {
    TestStudy() {
        // The document keeps the addresses of the members beside it, so a TestStudy has to stay
        // where it was built and must not be copied.
        doc.SetStudyUi(&ui);
        doc.m_pErrorView = &errors;
        doc.m_pTextView = &text;
        doc.m_pGraphView = &graph;
        SetStudyMessageReceiver(&handler);
    }
    ~TestStudy() {
        // With the name gone the close has no study to keep a text beside. A test that wants the
        // text kept calls DeleteContents itself first. Posted messages are dropped after the
        // close, so that those it posts go too.
        doc.m_strPathName.clear();
        doc.DeleteContents();
        QCoreApplication::removePostedEvents(&handler);
        SetStudyMessageReceiver(nullptr);
    }
    // Runs the posted study messages, as the application would.
    void DeliverMessages() { QCoreApplication::sendPostedEvents(&handler); }
    bool Open(const std::string& path) {
        const bool ok = doc.OnOpenDocument(path);
        DeliverMessages();
        return ok;
    }
    void New() {
        doc.OnNewDocument();
        DeliverMessages();
    }

    TestUi ui;
    TestErrorView errors;
    TestTextView text;
    TestGraphView graph;
    CStudyMessageHandler handler;
    CQxDoc doc;
};

} // namespace qx::test
