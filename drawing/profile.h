// The longitudinal profile from the tank to a node: the distance along the pipes' real
// lengths against the ground, the minimum pressure level and the grade line, with a point
// where a split pipe changes diameter. As data (the points, for the CSV and the clipboard)
// and as a drawing of a given page size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "drawing/design.h"
#include "drawing/drawing.h"

namespace qx::drawing {

struct ProfilePoint {
    double distance = 0;    // m from the tank
    int32_t node = 0;       // 0 where a split pipe changes diameter
    int place = -1;         // the node's place in the design, -1 at a change of diameter
    bool hasLevels = false; // ground and minimum level known (not at the tank)
    double ground = 0, minLevel = 0;
    double gradeLine = 0; // after a sizing
};

// One diameter along the path, between two points.
struct ProfileStretch {
    size_t from = 0, to = 0; // point indexes
    int pipe = -1;           // index into the design's pipes
    int part = 0, parts = 1; // which part of the pipe, of how many
    int diameterIndex = -1;
    double diameter = 0; // m, 0 before a sizing
};

struct Profile {
    int32_t node = 0;
    bool sized = false;
    double elevation = 0;
    std::vector<ProfilePoint> points;
    std::vector<ProfileStretch> stretches;
};

// The profile from the tank to node; false with the reason in error for a node the network
// does not have (or the tank itself).
bool BuildProfile(const NetworkDesign& design, int32_t node, Profile& profile, std::string& error);

// The node a profile shows unless the user chooses another: among the ends whose pressure
// binds, the one furthest from the tank along the pipes; before a sizing, or without a
// binding end, the node furthest from the tank. 0 for a design without nodes.
int32_t DefaultProfileNode(const NetworkDesign& design);

// The points as CSV: the header distance_m,node,ground_m,min_level_m,grade_line_m, then one
// row per point, metres with three decimals, empty where there is no value.
std::string ProfileCsv(const Profile& profile);
// The same as tab-separated text.
std::string ProfileTable(const Profile& profile);

Drawing ProfileDrawing(const NetworkDesign& design, const Profile& profile, double width,
                       double height);

} // namespace qx::drawing
