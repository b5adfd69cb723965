#include "batch/study_session.h"

#include <QCoreApplication>
#include <cstdio>
#include <sys/stat.h>

#include "framework/study_messages.h"
#include "text/c_locale.h"

namespace qx::batch {

StudySession::StudySession() {
    doc.SetStudyUi(&ui);
    doc.m_pErrorView = &errors;
    SetStudyMessageReceiver(&messages);
}

StudySession::~StudySession() {
    // Closing the study removes its temporary results; the console leaves no result text
    // beside the study.
    doc.m_strPathName.clear();
    doc.DeleteContents();
    SetStudyMessageReceiver(nullptr);
}

bool StudySession::Open(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "qxbatch: %s: no such file\n", path.c_str());
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_size == 0) {
        std::fprintf(stderr, "qxbatch: %s: %s\n", path.c_str(),
                     S_ISREG(st.st_mode) ? "the file is empty" : "not a file");
        return false;
    }
    if (!doc.OnOpenDocument(path)) {
        if (ui.messages.empty())
            std::fprintf(stderr, "qxbatch: %s: cannot be opened as a study\n", path.c_str());
        return false;
    }
    // The after-load step runs from the posted message, as in the program.
    QCoreApplication::sendPostedEvents(&messages);
    return true;
}

int StudySession::OpenChecked(const std::string& path, bool tablesNeeded) {
    if (!Open(path))
        return 2;
    if (tablesNeeded && !doc.HasAllTables()) {
        PrintLog();
        std::fprintf(stderr, "qxbatch: %s: the study has no usable %s\n", path.c_str(),
                     MissingTableName(doc));
        return 2;
    }
    if (!doc.m_bDataOK) {
        PrintLog();
        std::fprintf(stderr, "qxbatch: %s: the network check did not pass\n", path.c_str());
        return 1;
    }
    return 0;
}

int StudySession::OpenForSizing(const std::string& path, const std::optional<double>& elevation,
                                double& z) {
    if (const int status = OpenChecked(path, true))
        return status;
    const double lowest = doc.MinimumTankElevation();
    z = elevation ? *elevation : doc.DefaultTankElevation();
    if (z < lowest) {
        PrintLog();
        std::fprintf(stderr, "%s",
                     FormatC("qxbatch: a tank at %g m cannot serve every network end: the "
                             "lowest tank elevation for this network is %.3f m\n",
                             z, lowest)
                         .c_str());
        return 2;
    }
    return 0;
}

const char* MissingTableName(const CQxDoc& doc) {
    return doc.m_diameters.empty() ? "diameter table"
           : doc.m_tubes.empty()   ? "pipe table"
                                   : "node table";
}

} // namespace qx::batch

namespace qx::batch {

void StudySession::PrintLog() {
    for (const std::string& line : ui.log)
        std::fprintf(stderr, "%s\n", Out(line).c_str());
    for (const std::string& line : errors.lines)
        std::fprintf(stderr, "%s\n", Out(line).c_str());
    ui.log.clear();
}

} // namespace qx::batch
