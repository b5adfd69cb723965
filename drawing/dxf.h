// The plan and the profile as DXF for CAD (AutoCAD R2000, written through dxflib): the plan
// at the study's coordinates in metres, the profile with distances and levels at true size
// (x the distance from the tank, y the level, both in metres). Every kind of thing on a layer
// of its own: the pipes by their diameter (QX-PIPE-<mm>, QX-PIPE before a sizing), the nodes
// (QX-NODE), their numbers and the diameters' texts (QX-LABEL), the ground (QX-GROUND), the
// grade line (QX-HGL), the minimum pressure level (QX-MIN) and the tank (QX-TANK). Text
// outside ASCII is written as \U+XXXX escapes, as R2000 reads it.
#pragma once

#include <string>

#include "drawing/design.h"
#include "drawing/plan.h"
#include "drawing/profile.h"

namespace qx::drawing {

// The layers' names.
constexpr char kLayerNode[] = "QX-NODE";
constexpr char kLayerLabel[] = "QX-LABEL";
constexpr char kLayerGround[] = "QX-GROUND";
constexpr char kLayerGradeLine[] = "QX-HGL";
constexpr char kLayerMinimum[] = "QX-MIN";
constexpr char kLayerTank[] = "QX-TANK";
// The layer of a pipe (part) of the given inner diameter, m; 0 for a pipe not sized.
std::string PipeLayer(double diameter);

// Text as DXF R2000 holds it: ASCII as it is, every other character as \U+XXXX.
std::string DxfText(const std::string& utf8);

// The DXF file's bytes; false with the reason in error.
bool PlanDxf(const NetworkDesign& design, const PlanGeometry& geometry, std::string& bytes,
             std::string& error);
bool ProfileDxf(const NetworkDesign& design, const Profile& profile, std::string& bytes,
                std::string& error);

} // namespace qx::drawing
