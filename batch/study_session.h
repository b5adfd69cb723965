// Opening a study on the console as the program does: old files converted, the after-load
// step run.
#pragma once

#include <memory>
#include <string>

#include "batch/console_ui.h"
#include "study/qxdoc.h"
#include "study/study_message_handler.h"

namespace qx::batch {

struct StudySession {
    StudySession();
    ~StudySession();

    // False, with the reason on standard error, when the file cannot be used as a study.
    bool Open(const std::string& path);

    // Prints the processing logs written since the last call, then every error line, to
    // standard error.
    void PrintLog();

    ConsoleUi ui;
    ConsoleErrorView errors;
    CQxDoc doc;
    CStudyMessageHandler messages;
};

} // namespace qx::batch
