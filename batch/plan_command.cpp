// qxbatch plan STUDY [OUT.svg] [--pdf FILE] [--dxf FILE] [--paper A4|A3] [--scale N]
// [--elevation Z] [--no-size]: the network plan of the design at Z, as the program draws it
// (SVG), as drawing sheets (PDF) and for CAD (DXF).
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "batch/texts.h"
#include "drawing/dxf.h"
#include "drawing/plan.h"
#include "drawing/sheet.h"
#include "drawing/svg.h"

namespace qx::batch {

namespace {

// The picture as qxbatch has always written it: on a page as wide as kPlanPageWidth.
std::string PlanSvg(const drawing::NetworkDesign& design, const drawing::PlanGeometry& geometry) {
    const double width = drawing::kPlanPageWidth;
    const double height = drawing::PlanPageHeight(design, geometry, width);
    const drawing::Drawing plan = drawing::PlanDrawing(design, geometry, width, height);
    const drawing::Scene scene =
        drawing::Compose(plan, width, height, drawing::FitView(plan, width, height));
    return drawing::WriteSvg(scene, DesignNotes(design));
}

} // namespace

int RunPlan(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const std::string& svg = args["OUT.svg"];
    const std::string& dxf = args.Text("dxf");
    const std::string& pdf = args.Text("pdf");
    const bool size = !args.Has("no-size");
    if (!size && args.Has("elevation")) {
        std::fputs(Say(IDS_QB_PLAN_ELEVATION_OR_NO_SIZE).c_str(), stderr);
        return kExitUnusable;
    }
    if (svg.empty() && dxf.empty() && pdf.empty()) {
        std::fputs(Say(IDS_QB_PLAN_NO_OUTPUT).c_str(), stderr);
        return kExitUnusable;
    }

    StudySession session;
    drawing::NetworkDesign design;
    if (const int status = ReadStudyDesign(session, path, args.Number("elevation"), size, design))
        return status;
    drawing::SheetOptions sheet;
    if (!ReadSheetOptions("plan", args, session, path, sheet))
        return kExitUnusable;
    drawing::PlanGeometry geometry = drawing::StudyGeometry(design, path);
    std::vector<std::pair<std::string, std::string>> outputs;
    if (!svg.empty())
        outputs.emplace_back(svg, PlanSvg(design, geometry));
    if (!pdf.empty())
        if (const int status =
                AddSheetsPdf("plan", args, drawing::PlanSheets(design, geometry, sheet), outputs))
            return status;
    if (!dxf.empty()) {
        // Without coordinates, the automatic drawing on a landscape page.
        if (!geometry.fromCoordinates)
            geometry = drawing::AutomaticGeometry(design, 1.5);
        std::string bytes, error;
        if (!drawing::PlanDxf(design, geometry, bytes, error)) {
            std::fprintf(stderr, "qxbatch plan: %s: %s\n", dxf.c_str(), error.c_str());
            return kExitUnusable;
        }
        outputs.emplace_back(dxf, std::move(bytes));
    }
    if (const int status = WriteOutputs(outputs))
        return status;
    for (const auto& [output, bytes] : outputs)
        if (output != "-" && !Quiet())
            WriteOut(SayFormat(
                IDS_QB_PLAN_WRITTEN, output.c_str(),
                Say(design.sized ? IDS_QB_PLAN_OF_DESIGN : IDS_QB_PLAN_OF_NETWORK).c_str(),
                design.pipes.size(),
                Say(geometry.fromCoordinates ? IDS_QB_AT_COORDINATES : IDS_QB_AS_TREE).c_str()));
    return kExitSuccess;
}

} // namespace qx::batch
