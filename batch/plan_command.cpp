// qxbatch plan STUDY OUT.svg [--elevation Z] [--no-size]: the network plan of the design at Z,
// as the program draws it, written as SVG.
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "drawing/plan.h"
#include "drawing/svg.h"

namespace qx::batch {

int RunPlan(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const std::string& output = args["OUT.svg"];
    const bool size = !args.Has("no-size");
    if (!size && args.Has("elevation")) {
        std::fprintf(stderr, "qxbatch plan: --elevation sizes the network; --no-size draws it "
                             "alone: give one of them\n");
        return kExitUnusable;
    }

    StudySession session;
    drawing::NetworkDesign design;
    if (const int status = ReadStudyDesign(session, path, args.Number("elevation"), size, design))
        return status;
    const drawing::PlanGeometry geometry = drawing::StudyGeometry(design, path);
    const double width = drawing::kPlanPageWidth;
    const double height = drawing::PlanPageHeight(design, geometry, width);
    const drawing::Drawing plan = drawing::PlanDrawing(design, geometry, width, height);
    const drawing::Scene scene =
        drawing::Compose(plan, width, height, drawing::FitView(plan, width, height));
    if (const int status = WriteOutputs({{output, drawing::WriteSvg(scene, DesignNotes(design))}}))
        return status;
    if (output != "-" && !Quiet())
        PrintOut("%s: %s, %zu pipes%s\n", output.c_str(),
                 design.sized ? "the plan of the design" : "the network", design.pipes.size(),
                 geometry.fromCoordinates ? ", at the nodes' coordinates"
                                          : ", drawn as a tree from the tank");
    return kExitSuccess;
}

} // namespace qx::batch
