// qxbatch profile STUDY NODE [--elevation Z] [--svg OUT.svg] [--csv OUT.csv]: the
// longitudinal profile from the tank to a node of the design at Z, as a picture and as points.
#include <cstdio>
#include <string>

#include "batch/commands.h"
#include "batch/console_output.h"
#include "batch/design_output.h"
#include "drawing/plan.h"
#include "drawing/profile.h"
#include "drawing/svg.h"

namespace qx::batch {

namespace {

constexpr double kProfileWidth = 1000, kProfileHeight = 600;

} // namespace

int RunProfile(const Arguments& args) {
    const std::string& path = args["STUDY"];
    const int32_t node = static_cast<int32_t>(*args.Number("NODE"));
    const std::string& svg = args.Text("svg");
    // Without an output named, the points go to standard output.
    const std::string csv = args.Has("csv") || args.Has("svg") ? args.Text("csv") : "-";

    StudySession session;
    drawing::NetworkDesign design;
    if (const int status = ReadStudyDesign(session, path, args.Number("elevation"), true, design))
        return status;
    drawing::Profile profile;
    std::string error;
    if (!drawing::BuildProfile(design, node, profile, error)) {
        std::fprintf(stderr, "qxbatch profile: %s: %s\n", path.c_str(), error.c_str());
        return kExitUnusable;
    }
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
    if (const int status = WriteOutputs(outputs))
        return status;
    if (csv != "-" && svg != "-" && !Quiet())
        PrintOut("the profile from the tank to node %d: %zu points, %.3f m%s%s%s%s\n", node,
                 profile.points.size(), profile.points.back().distance, svg.empty() ? "" : ", ",
                 svg.c_str(), csv.empty() ? "" : ", ", csv.c_str());
    return kExitSuccess;
}

} // namespace qx::batch
