// Opening a study on the console as the program does: old files converted, the after-load
// step run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/commands.h"
#include "batch/console_ui.h"
#include "framework/study_messages.h"
#include "study/qxdoc.h"

namespace qx::batch {

// The study messages the document posts during an open, kept until it is done.
class ConsoleStudyMessages : public CStudyMessageQueue {
public:
    void Post(StudyMessage message, CDocument* document) override;
    // Delivers the messages kept, in order.
    void Deliver();

private:
    std::vector<std::pair<StudyMessage, CDocument*>> m_posted;
};

struct StudySession {
    StudySession();
    ~StudySession();

    // False, with the reason on standard error, when the file cannot be used as a study.
    bool Open(const std::string& path);
    // Opens the study for a run that needs a network that passed its check. 0 when the run
    // can go on; else the exit status, with the log and the reason on standard error: 2 when
    // the file cannot be used (or, with tablesNeeded, lacks a usable table), 1 when the check
    // did not pass.
    int OpenChecked(const std::string& path, bool tablesNeeded);
    // Opens the study for a sizing as OpenChecked with its tables needed, then chooses the
    // tank elevation: the one given (the lowest feasible one when given less than half a
    // millimetre below it), else the one the document proposes. 0 with z set, and the choice
    // and its reason on standard error, when a tank there serves every network end and is not
    // absurdly high; else the exit status (2 for an elevation refused, 1 for a failed
    // characteristic), with the log and the reason on standard error.
    int OpenForSizing(const std::string& path, const std::optional<double>& elevation, double& z);
    // The tank elevation of a sizing of the checked network: the one given, else the
    // document's default. 0 with z set when a tank there serves every network end; else the
    // exit status, with the log and the reason on standard error.
    int SizingElevation(const std::optional<double>& elevation, double& z);

    // The intermediate nodes the last sizing found below their minimum pressure, on standard
    // error; constrained: they were all made constraints.
    void PrintOffendingNodes(bool constrained) const;
    // Their number in one line, for the commands whose output is not the report; more ends
    // the line.
    void NoteOffendingNodes(const std::string& more = "") const;

    // Prints the processing logs written since the last call (unless --quiet), then every
    // error line, to standard error.
    void PrintLog();

    ConsoleUi ui;
    ConsoleErrorView errors;
    CQxDoc doc;
    ConsoleStudyMessages messages;
};

// The first table of the three that the study lacks: "diameter table", "pipe table" or
// "node table".
std::string MissingTableName(const CQxDoc& doc);

} // namespace qx::batch
