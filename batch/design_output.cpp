#include "batch/design_output.h"

#include <cstdio>

#include "batch/report_output.h"
#include "study/strings.h"
#include "text/c_locale.h"

namespace qx::batch {

int ReadStudyDesign(StudySession& session, const std::string& path,
                    const std::optional<double>& elevation, bool size,
                    drawing::NetworkDesign& design) {
    CQxDoc& doc = session.doc;
    double z = 0;
    if (size) {
        if (const int status = session.OpenForSizing(path, elevation, z))
            return status;
        const int ok = doc.SizeNetwork(z);
        session.PrintLog();
        if (!ok)
            return kExitFailed;
        session.NoteOffendingNodes("; they are marked in the picture");
    } else if (const int status = session.OpenChecked(path, false)) {
        return status;
    }
    std::string error;
    if (!drawing::ReadDesign(doc, design, error)) {
        std::fprintf(stderr, "qxbatch: %s: %s\n", path.c_str(), error.c_str());
        return kExitFailed;
    }
    if (size && !design.sized) {
        std::fprintf(stderr, "qxbatch: %s: the sizing left no design to draw\n", path.c_str());
        return kExitFailed;
    }
    return kExitSuccess;
}

int WriteOutputs(const std::vector<std::pair<std::string, std::string>>& outputs) {
    for (const auto& [path, bytes] : outputs)
        if (const int status = SendBytes(path, bytes))
            return status;
    return kExitSuccess;
}

} // namespace qx::batch
