#include "batch/study_session.h"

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
    return bytes.starts_with(CQxDoc::kSignature) || bytes.starts_with(CQxDoc::kOldSignature);
}

} // namespace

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
    // What the document tells the user is said once, after the file's name and the reason.
    ui.echoMessages = false;
    const bool opened = doc.OnOpenDocument(path);
    ui.echoMessages = true;
    std::string said;
    for (const std::string& message : ui.messages)
        said += "\n  " + Out(message);
    if (!opened) {
        // A file still of the older layout was not converted.
        const char* reason =
            !HasStudySignature(path) ? "not a study file: it does not begin with the signature "
                                       "\"$ZoltaQxDataFile$\" (nor the older \"#Qx Data File#\")"
            : CQxDoc::IsOldStudyFile(path)
                ? "a study file of the older layout that could not be converted in place (cut "
                  "short, or its folder takes no new file: the converted study and a .BAK copy "
                  "of the old one are written there)"
                : "cannot be read as a study (cut short or damaged)";
        std::fprintf(stderr, "qxbatch: %s: %s%s\n", path.c_str(), reason, said.c_str());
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
        std::fprintf(stderr, "qxbatch: %s: the study has no usable %s\n", path.c_str(),
                     MissingTableName(doc));
        return kExitUnusable;
    }
    if (!doc.m_bDataOK) {
        PrintLog();
        std::fprintf(stderr, "qxbatch: %s: the network check did not pass\n", path.c_str());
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
    const std::string range =
        FormatC("give one from %.3f m to %.3f m", lowest, lowest + kHighestRise);
    if (z > lowest)
        return FormatC("qxbatch: a tank at %.10g m is beyond any sensible elevation for this "
                       "network: %s, the lowest accepted and %g m above it\n",
                       z, range.c_str(), kHighestRise);
    const double serving = lowest - sizing::kElevationMargin;
    const std::string accepted =
        FormatC("the lowest accepted tank elevation for this network is %.3f m", lowest);
    if (z < serving)
        return FormatC("qxbatch: a tank at %.10g m cannot serve every network end: %s, %g m above "
                       "the lowest that serves them all (%.3f m); %s\n",
                       z, accepted.c_str(), sizing::kElevationMargin, serving, range.c_str());
    return FormatC("qxbatch: a tank at %.10g m is within %g m of the lowest that serves every "
                   "network end (%.3f m): %s; %s\n",
                   z, sizing::kElevationMargin, serving, accepted.c_str(), range.c_str());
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
            std::fprintf(stderr, "qxbatch: the network characteristic, which proposes the tank "
                                 "elevation when economic data are in use, failed\n");
            return kExitFailed;
        }
        why = proposal == CQxDoc::TankProposal::LeastPresentWorth
                  ? "the least present-worth cost of the network characteristic (the study's "
                    "economic data are in use)"
                  : "the lowest that serves every network end (the study's economic data are not "
                    "in use)";
    } else if (*elevation < lowest && *elevation >= lowest - kPrintedRounding) {
        z = lowest;
        why = FormatC("the lowest that serves every network end (%.10g m as given is less than "
                      "half a millimetre below it)",
                      *elevation);
    } else if (*elevation < lowest || *elevation > lowest + kHighestRise) {
        PrintLog();
        std::fprintf(stderr, "%s", RefusedElevation(*elevation, lowest).c_str());
        return kExitUnusable;
    } else {
        z = *elevation;
        why = "as given";
    }
    Note("%s", FormatC("qxbatch: tank elevation %.*f m, %s\n", z == lowest ? 6 : 3, z, why.c_str())
                   .c_str());
    return kExitSuccess;
}

void StudySession::PrintOffendingNodes(bool constrained) const {
    const std::vector<tagCheckNode>& offending = ui.offendingNodes;
    if (offending.empty())
        return;
    std::fprintf(stderr, "Intermediate nodes below their minimum pressure (%s):\n",
                 constrained ? "all made constraints" : "left as they are");
    for (const tagCheckNode& n : offending)
        std::fprintf(stderr, "%s",
                     FormatC("  node %s: grade line %.2f m, minimum pressure %.2f m, ground "
                             "%.2f m\n",
                             doc.m_names.NodeLabel(n.node).c_str(), n.computedHead, n.requiredHead,
                             n.groundLevel)
                         .c_str());
}

void StudySession::NoteOffendingNodes(const char* more) const {
    if (!ui.offendingNodes.empty())
        std::fprintf(stderr,
                     "qxbatch: %zu intermediate nodes fall short of their minimum pressure "
                     "(qxbatch size lists them)%s\n",
                     ui.offendingNodes.size(), more);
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
        Note("%s\n", Out(line).c_str());
    for (const std::string& line : errors.lines)
        std::fprintf(stderr, "%s\n", Out(line).c_str());
    ui.log.clear();
}

} // namespace qx::batch
