// qxbatch profile STUDY NODE [--elevation Z] [--svg FILE] [--csv FILE] [--pdf FILE]
// [--dxf FILE] [--paper A4|A3] [--scale N]: the longitudinal profile from the tank to a node of
// the design at Z, as a picture, as points, as drawing sheets and for CAD.
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "batch/texts.h"
#include "drawing/dxf.h"
#include "drawing/plan.h"
#include "drawing/profile.h"
#include "drawing/sheet.h"
#include "drawing/svg.h"

namespace qx::batch {

namespace {

// Used both to lay the SVG picture out and to compose its page, so the two calls must keep the
// same size. The PDF sheets take their size from the sheet options instead.
constexpr double kProfileWidth = 1000, kProfileHeight = 600;

} // namespace

int RunProfile(const Arguments& args) {
    const std::string& path = args["STUDY"];
    // The cast drops a fraction: 12.7 would ask for node 12.
    const int32_t node = static_cast<int32_t>(*args.Number("NODE"));
    const std::string& svg = args.Text("svg");
    const std::string& dxf = args.Text("dxf");
    const std::string& pdf = args.Text("pdf");
    // Without an output named, the points go to standard output.
    const std::string csv = args.Has("csv") || args.Has("svg") || args.Has("dxf") || args.Has("pdf")
                                ? args.Text("csv")
                                : "-";

    StudySession session;
    drawing::NetworkDesign design;
    // The true asks for a sized design: the plan command passes false here for its no-size option,
    // which a profile does not offer.
    if (const int status = ReadStudyDesign(session, path, args.Number("elevation"), true, design))
        return status;
    drawing::SheetOptions sheet;
    // Read even when no PDF is asked for, so a bad sheet option ends the run before anything is
    // drawn.
    if (!ReadSheetOptions("profile", args, session, path, sheet))
        return kExitUnusable;
    drawing::Profile profile;
    std::string error;
    if (!drawing::BuildProfile(design, node, profile, error)) {
        std::fprintf(stderr, "qxbatch profile: %s: %s\n", path.c_str(), error.c_str());
        return kExitUnusable;
    }
    // Pairs of destination and content, gathered in memory and written together at the end, so
    // that a drawing that fails on the way leaves no output behind.
    std::vector<std::pair<std::string, std::string>> outputs;
    if (!svg.empty()) {
        const drawing::Drawing picture =
            drawing::ProfileDrawing(design, profile, kProfileWidth, kProfileHeight);
        outputs.emplace_back(svg,
                             drawing::WriteSvg(drawing::Compose(picture, kProfileWidth,
                                                                kProfileHeight, drawing::View()),
                                               drawing::DesignNotes(design)));
    }
    if (!csv.empty())
        outputs.emplace_back(csv, drawing::ProfileCsv(profile));
    // Called without a PDF too, then with empty sheets, which spares drawing them.
    if (const int status = AddSheetsPdf(
            "profile", args,
            pdf.empty() ? drawing::Sheets() : drawing::ProfileSheets(design, profile, sheet),
            outputs))
        return status;
    if (!dxf.empty()) {
        std::string bytes;
        if (!drawing::ProfileDxf(design, profile, bytes, error)) {
            std::fprintf(stderr, "qxbatch profile: %s: %s\n", dxf.c_str(), error.c_str());
            return kExitUnusable;
        }
        outputs.emplace_back(dxf, std::move(bytes));
    }
    if (const int status = WriteOutputs(outputs))
        return status;
    // The summary goes to standard output itself, so it is left out when an output was sent there
    // and would be mixed with it.
    if (csv != "-" && svg != "-" && dxf != "-" && pdf != "-" && !Quiet()) {
        std::string written;
        // Every name gets a leading comma, the first too: a.svg and b.csv give ", a.svg, b.csv",
        // which the message's text has to allow for.
        for (const auto& [output, bytes] : outputs)
            written += ", " + output;
        WriteOut(SayFormat(IDS_QB_PROFILE_WRITTEN, node, profile.points.size(),
                           profile.points.back().distance, written.c_str()));
    }
    return kExitSuccess;
}

} // namespace qx::batch
