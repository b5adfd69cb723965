/*
 * Takes a study from its file to a design ready to draw, and turns designs into PDF or CSV bytes.
 * Outputs are gathered as (path, bytes) pairs, which WriteOutputs then sends in order. The
 * functions that return a status give 0 to go on; another value is the exit status, for the caller
 * to pass on as it is.
 */
#include "batch/design_output.h"

#include <cstdio>

#include "batch/report_output.h"
#include "batch/texts.h"
#include "drawing/pdf.h"
#include "exchange/design_csv.h"
#include "framework/file_output.h"
#include "study/strings.h"
#include "text/c_locale.h"
#include "text/codepage.h"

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
        // Printed before the result is looked at, so a failed sizing still shows its log.
        session.PrintLog();
        if (!ok)
            return kExitFailed;
        session.NoteOffendingNodes(Say(IDS_QB_MARKED_IN_PICTURE));
    } else if (const int status = session.OpenChecked(path, false)) {
        return status;
    }
    std::string error;
    if (!drawing::ReadDesign(doc, design, error)) {
        std::fprintf(stderr, "qxbatch: %s: %s\n", path.c_str(), error.c_str());
        return kExitFailed;
    }
    // A design can be read and yet hold no sizes; that is an error only when sizing was asked for.
    if (size && !design.sized) {
        std::fputs(SayFormat(IDS_QB_NOTHING_TO_DRAW_SIZED, path.c_str()).c_str(), stderr);
        return kExitFailed;
    }
    return kExitSuccess;
}

bool ReadSheetOptions(const char* command, const Arguments& args, const StudySession& session,
                      const std::string& path, drawing::SheetOptions& options) {
    // Without --paper, options.paper keeps what the caller set.
    if (args.Has("paper")) {
        options.paper = drawing::PaperNamed(args.Text("paper"));
        if (!options.paper) {
            std::fputs(SayFormat(IDS_QB_PAPER, command, args.Text("paper").c_str()).c_str(),
                       stderr);
            return false;
        }
    }
    // A scale of 0 means that --scale was not given.
    options.scale = args.Number("scale").value_or(0);
    // A path of studies/north.qx gives the name north.qx; a path without a slash is taken whole.
    const size_t slash = path.find_last_of('/');
    options.study = slash == std::string::npos ? path : path.substr(slash + 1);
    options.description = Cp1253ToUtf8(session.doc.m_strDescription);
    options.date = drawing::SheetDate();
    return true;
}

int AddSheetsPdf(const char* command, const Arguments& args, const drawing::Sheets& sheets,
                 std::vector<std::pair<std::string, std::string>>& outputs) {
    const std::string& pdf = args.Text("pdf");
    if (pdf.empty())
        return kExitSuccess;
    std::string bytes, error;
    // Empty pages are tested first, so WritePdf is not called for them and error stays empty; the
    // message below repeats the test to pick its reason.
    if (sheets.pages.empty() || !drawing::WritePdf(sheets.pages, bytes, error)) {
        std::fprintf(stderr, "qxbatch %s: %s: %s\n", command, pdf.c_str(),
                     sheets.pages.empty() ? Say(IDS_QB_NOTHING_TO_DRAW).c_str() : error.c_str());
        return kExitUnusable;
    }
    // Reached only with the PDF complete, so a failure leaves outputs as it was.
    outputs.emplace_back(pdf, std::move(bytes));
    return kExitSuccess;
}

int WriteOutputs(const std::vector<std::pair<std::string, std::string>>& outputs) {
    // Stops at the first failure; the outputs sent before it are not taken back.
    for (const auto& [path, bytes] : outputs)
        if (const int status = SendBytes(path, bytes))
            return status;
    return kExitSuccess;
}

int SendDesignCsv(const Arguments& args, const CQxDoc& doc) {
    const std::string& pipes = args.Text("pipes-csv");
    const std::string& nodes = args.Text("nodes-csv");
    // Tested before the design is looked up, so a document without one is no error when no CSV was
    // asked for.
    if (pipes.empty() && nodes.empty())
        return kExitSuccess;
    const sizing::Design* design = doc.CurrentDesign();
    if (!design) {
        std::fputs(Say(IDS_QB_NO_DESIGN_FOR_CSV).c_str(), stderr);
        return kExitFailed;
    }
    const exchange::DesignIds ids = exchange::StudyIds(doc);
    std::vector<std::pair<std::string, std::string>> outputs;
    if (!pipes.empty())
        outputs.emplace_back(pipes, exchange::PipesCsv(doc, *design, ids));
    if (!nodes.empty())
        outputs.emplace_back(nodes, exchange::NodesCsv(*design, ids));
    return WriteOutputs(outputs);
}

bool DesignCsvToStandardOutput(const Arguments& args) {
    return args.Text("pipes-csv") == files::kStandardOutput ||
           args.Text("nodes-csv") == files::kStandardOutput;
}

} // namespace qx::batch
