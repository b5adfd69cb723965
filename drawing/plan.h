// The network plan as a drawing: every pipe a line (a split pipe two lines in proportion to
// the lengths of its diameters) in the colour and width of its diameter, every node a mark
// coloured by its pressure margin, the tank, the binding nodes and the nodes below their
// minimum in shapes of their own, node numbers where they fit, the caption and the legends.
// Before a sizing, the network alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/design.h"
#include "drawing/drawing.h"
#include "drawing/svg.h"

namespace qx::drawing {

// Where the nodes stand (world units, y upwards) and the inner points of the pipes: at the
// study's coordinates, or (none given) the automatic drawing that the plan shapes for its
// page.
struct PlanGeometry {
    std::vector<Point> nodes;              // by place in NetworkDesign::nodes
    std::vector<std::vector<Point>> bends; // by pipe, from its first node to its second
    bool fromCoordinates = false;          // else the automatic tree drawing
    // Metres per unit of the coordinates; 0 where they are no length (degrees, or none
    // stated), which no true scale fits.
    double metresPerUnit = 1;
};

// The automatic drawing of the tree from the tank, shaped for a free area of the given aspect
// (width / height): layered from the tank at the top, or at the left on a page that suits
// that better (see ShapedTreeLayout).
PlanGeometry AutomaticGeometry(const NetworkDesign& design, double aspect);

// Node number to X, Y; pipe row (1-based) to its inner points from its first node to its
// second.
using NodeCoordinates = std::map<int, std::pair<double, double>>;
using PipeBends = std::map<int, std::vector<std::pair<double, double>>>;

// The geometry of coordinates when they place every node of the design (and not all on one
// point); otherwise the automatic drawing (a geometry without nodes, shaped by the plan).
PlanGeometry ChooseGeometry(const NetworkDesign& design, const NodeCoordinates& coordinates,
                            const PipeBends& bends = {});

// The geometry for the study at studyPath: the coordinates file beside it when there is one
// that places every node, else the automatic drawing.
PlanGeometry StudyGeometry(const NetworkDesign& design, const std::string& studyPath);
// The geometry as a pane draws it for CAD: the coordinates, else the automatic drawing.
PlanGeometry DrawnGeometry(const NetworkDesign& design, const PlanGeometry& geometry);

// A share from 0 to 1 for some nodes (the operation analysis's reliability of the hydrants),
// shown in place of their pressure margin: by place in NetworkDesign::nodes, NaN for a node
// without one (drawn small and grey). Their colours run from red at 0.5 (and below) to blue at
// 1; a node under kShareWanted is drawn as a triangle.
struct NodeShares {
    std::string caption; // a line of the caption that says what the shares are
    std::vector<double> byPlace;
};
constexpr double kShareWanted = 0.95;

// The extent of the nodes and the inner points (top the least y, bottom the largest).
Box GeometryExtent(const PlanGeometry& geometry);

// What the plan shows besides the network.
struct PlanOptions {
    bool legend = true;  // the legends of a sized plan
    bool caption = true; // the title and the lines under it (a sheet has its title block)
    std::optional<NodeShares> shares{};
};

// The legends of a sized plan (the diameters, the margin scale, the marks) as an inset, in
// columns where one would be taller than maxHeight; without rows before a sizing.
Inset PlanLegend(const NetworkDesign& design, double maxHeight, const PlanOptions& options = {});

// The plan on a page of width x height: the network in the room the caption and the legends
// leave (the legends beside it, or above it on a narrow page; an inset that moves to a free
// corner when the view is zoomed or moved), the automatic drawing shaped for that room.
Drawing PlanDrawing(const NetworkDesign& design, const PlanGeometry& geometry, double width,
                    double height, const PlanOptions& options = {});

// The page qxbatch writes the plan on: kPlanPageWidth wide, as tall as the network at its
// coordinates asks within bounds; of a landscape shape for the automatic drawing, which takes the
// page's.
constexpr double kPlanPageWidth = 1200;
double PlanPageHeight(const NetworkDesign& design, const PlanGeometry& geometry, double width,
                      const PlanOptions& options = {});

// The line of pipe k (its place in design.pipes) from its first node to its second, through
// its inner points: one piece, or one per part of a sized pipe in proportion to the parts'
// lengths.
std::vector<std::vector<Point>> PipePieces(const NetworkDesign& design,
                                           const PlanGeometry& geometry, size_t k);

// What the pointer shows over each pipe ("pipe-ROW", and the parts of a split pipe) and
// each node ("node-NUMBER").
Notes DesignNotes(const NetworkDesign& design);

// The design as tab-separated text: one line per pipe part, then one per node.
std::string PlanTable(const NetworkDesign& design);

// The ids of a pipe's lines: "pipe-ROW", or "pipe-ROWa" and "pipe-ROWb" for a split pipe,
// the part at its first node first.
std::string PipeId(int row, int part, int parts);
std::string NodeId(int32_t node);
// The node of a "node-NUMBER" id, 0 for any other id.
int32_t NodeOfId(const std::string& id);

// The diameter as the legends write it, in mm.
std::string DiameterText(double metres);

} // namespace qx::drawing
