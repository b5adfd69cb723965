// The operation analysis's pictures: the plan with the hydrants coloured by reliability (their
// figures in the pointer's notes), and the scatter of the configurations, the tank's flow
// against the tank elevation each requires, with the tank's elevation and the design flow.
#pragma once

#include <string>

#include "drawing/design.h"
#include "drawing/drawing.h"
#include "drawing/plan.h"
#include "drawing/svg.h"
#include "engine/operation/operation.h"

namespace qx::drawing {

// The hydrants' reliability by place in design.nodes, for PlanOptions::shares.
NodeShares ReliabilityShares(const NetworkDesign& design, const operation::Network& network,
                             const operation::Analysis& analysis);
// The design's notes, each hydrant's with its figures.
Notes ReliabilityNotes(const NetworkDesign& design, const operation::Network& network,
                       const operation::Analysis& analysis);

constexpr double kScatterWidth = 1000, kScatterHeight = 640;
Drawing ScatterDrawing(const operation::Network& network, const operation::Analysis& analysis,
                       double width, double height);

// The pictures as qxbatch writes them.
std::string ReliabilityPlanSvg(const NetworkDesign& design, const std::string& studyPath,
                               const operation::Network& network,
                               const operation::Analysis& analysis);
std::string ScatterSvg(const operation::Network& network, const operation::Analysis& analysis);

} // namespace qx::drawing
