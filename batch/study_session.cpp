#include "batch/study_session.h"
#include "batch/texts.h"

#include <cstdio>
#include <string_view>
#include <sys/stat.h>

#include "batch/console_output.h"
#include "engine/sizing/steps.h"
#include "study/message_delivery.h"
#include "text/c_locale.h"

namespace qx::batch {

StudySession::StudySession() {
    doc.SetStudyUi(&ui);
    doc.m_pErrorView = &errors;
    SetStudyMessageQueue(&messages);
}

StudySession::~StudySession() {
    // Closing the study removes its temporary results; the console leaves no result text
    // beside the study.
    doc.m_strPathName.clear();
    doc.DeleteContents();
    SetStudyMessageQueue(nullptr);
}

void ConsoleStudyMessages::Post(StudyMessage message, CDocument* document) {
    m_posted.emplace_back(message, document);
}

void ConsoleStudyMessages::Deliver() {
    // A delivery may post again; those run too.
    for (size_t i = 0; i < m_posted.size(); ++i)
        DeliverStudyMessage(m_posted[i].first, m_posted[i].second);
    m_posted.clear();
}

namespace {

// Whether path begins with the signature of a study file, of either layout.
bool HasStudySignature(const std::string& path) {
    char head[sizeof CQxDoc::kSignature] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return true; // the open itself tells what is wrong
    const size_t n = std::fread(head, 1, sizeof head - 1, file);
    std::fclose(file);
    const std::string_view bytes(head, n);
    return bytes.starts_with(CQxDoc::kSignature) || bytes.starts_with(CQxDoc::kExtendedSignature) ||
           bytes.starts_with(CQxDoc::kOldSignature);
}

} // namespace

bool StudySession::Open(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fputs(SayFormat(IDS_QB_NO_SUCH_FILE, path.c_str()).c_str(), stderr);
        return false;
    }
    if (!S_ISREG(st.st_mode) || st.st_size == 0) {
        std::fputs(
            SayFormat(S_ISREG(st.st_mode) ? IDS_QB_EMPTY_FILE : IDS_QB_NOT_A_FILE, path.c_str())
                .c_str(),
            stderr);
        return false;
    }
    // What the document tells the user is said once, after the file's name and the reason.
    ui.echoMessages = false;
    const bool opened = doc.OnOpenDocument(path);
    ui.echoMessages = true;
    std::string said;
    for (const std::string& message : ui.messages)
        said += "\n  " + Out(message);
    if (!opened) {
        // A file still of the older layout was not converted.
        const std::string reason = Say(!HasStudySignature(path)       ? IDS_QB_NOT_A_STUDY
                                       : CQxDoc::IsOldStudyFile(path) ? IDS_QB_OLD_NOT_CONVERTED
                                                                      : IDS_QB_DAMAGED_STUDY);
        std::fprintf(stderr, "qxbatch: %s: %s%s\n", path.c_str(), reason.c_str(), said.c_str());
        return false;
    }
    if (!said.empty()) // the conversion of an older study file
        std::fprintf(stderr, "qxbatch: %s:%s\n", path.c_str(), said.c_str());
    // The after-load step runs from the posted message, as in the program.
    messages.Deliver();
    return true;
}

int StudySession::OpenChecked(const std::string& path, bool tablesNeeded) {
    if (!Open(path))
        return kExitUnusable;
    if (tablesNeeded && !doc.HasAllTables()) {
        PrintLog();
        std::fputs(
            SayFormat(IDS_QB_NO_USABLE_TABLE, path.c_str(), MissingTableName(doc).c_str()).c_str(),
            stderr);
        return kExitUnusable;
    }
    if (!doc.m_bDataOK) {
        PrintLog();
        std::fputs(SayFormat(IDS_QB_CHECK_FAILED, path.c_str()).c_str(), stderr);
        return kExitFailed;
    }
    return kExitSuccess;
}

namespace {

// The highest tank a run accepts, above the lowest feasible elevation: far beyond any tank
// that changes the design, short of numbers the report cannot hold.
constexpr double kHighestRise = 10000; // m
// An elevation given this little below the lowest feasible one is that one, as the report
// prints it to the millimetre.
constexpr double kPrintedRounding = 0.0005 + 1e-9; // m

// Why a tank at z is refused, when lowest is the lowest accepted elevation: a margin above
// the lowest level at which a tank serves every network end.
std::string RefusedElevation(double z, double lowest) {
    const std::string range = SayFormat(IDS_QB_ELEVATION_RANGE, lowest, lowest + kHighestRise);
    if (z > lowest)
        return SayFormat(IDS_QB_TANK_TOO_HIGH, z, range.c_str(), kHighestRise);
    const double serving = lowest - sizing::kElevationMargin;
    const std::string accepted = SayFormat(IDS_QB_LOWEST_ACCEPTED, lowest);
    if (z < serving)
        return SayFormat(IDS_QB_TANK_TOO_LOW, z, accepted.c_str(), sizing::kElevationMargin,
                         serving, range.c_str());
    return SayFormat(IDS_QB_TANK_IN_MARGIN, z, sizing::kElevationMargin, serving, accepted.c_str(),
                     range.c_str());
}

} // namespace

int StudySession::OpenForSizing(const std::string& path, const std::optional<double>& elevation,
                                double& z) {
    if (const int status = OpenChecked(path, true))
        return status;
    return SizingElevation(elevation, z);
}

int StudySession::SizingElevation(const std::optional<double>& elevation, double& z) {
    const double lowest = doc.MinimumTankElevation();
    std::string why;
    if (!elevation) {
        CQxDoc::TankProposal proposal;
        const bool proposed = doc.ProposeTankElevation(z, proposal);
        PrintLog();
        if (!proposed) {
            std::fputs(Say(IDS_QB_CHARACTERISTIC_FAILED).c_str(), stderr);
            return kExitFailed;
        }
        why =
            Say(proposal == CQxDoc::TankProposal::LeastPresentWorth ? IDS_QB_WHY_LEAST_PRESENT_WORTH
                                                                    : IDS_QB_WHY_LOWEST_SERVING);
    } else if (*elevation < lowest && *elevation >= lowest - kPrintedRounding) {
        z = lowest;
        why = SayFormat(IDS_QB_WHY_ROUNDED_UP, *elevation);
    } else if (*elevation < lowest || *elevation > lowest + kHighestRise) {
        PrintLog();
        std::fprintf(stderr, "%s", RefusedElevation(*elevation, lowest).c_str());
        return kExitUnusable;
    } else {
        z = *elevation;
        why = Say(IDS_QB_WHY_AS_GIVEN);
    }
    Note("%s", SayFormat(IDS_QB_TANK_ELEVATION, z == lowest ? 6 : 3, z, why.c_str()).c_str());
    return kExitSuccess;
}

void StudySession::PrintOffendingNodes(bool constrained) const {
    const std::vector<tagCheckNode>& offending = ui.offendingNodes;
    if (offending.empty())
        return;
    std::fputs(
        SayFormat(IDS_QB_OFFENDING_HEADING,
                  Say(constrained ? IDS_QB_ALL_CONSTRAINED : IDS_QB_LEFT_AS_THEY_ARE).c_str())
            .c_str(),
        stderr);
    for (const tagCheckNode& n : offending)
        std::fputs(SayFormat(IDS_QB_OFFENDING_NODE, doc.m_names.NodeLabel(n.node).c_str(),
                             n.computedHead, n.requiredHead, n.groundLevel)
                       .c_str(),
                   stderr);
}

void StudySession::NoteOffendingNodes(const std::string& more) const {
    if (!ui.offendingNodes.empty())
        std::fputs(
            SayFormat(IDS_QB_OFFENDING_COUNT, ui.offendingNodes.size(), more.c_str()).c_str(),
            stderr);
}

std::string MissingTableName(const CQxDoc& doc) {
    return Say(doc.m_diameters.empty() ? IDS_QB_DIAMETER_TABLE
               : doc.m_tubes.empty()   ? IDS_QB_PIPE_TABLE
                                       : IDS_QB_NODE_TABLE);
}

} // namespace qx::batch

namespace qx::batch {

void StudySession::PrintLog() {
    for (const std::string& line : ui.log)
        Note("%s\n", Out(line).c_str());
    for (const std::string& line : errors.lines)
        std::fprintf(stderr, "%s\n", Out(line).c_str());
    ui.log.clear();
}

} // namespace qx::batch
