// Numbers of the plan's and the profile's texts in the program's table (2800-2899), and their
// UTF-8 form for the drawings.
#pragma once

#include <string>

namespace qx::drawing {

enum DrawingTextId {
    IDS_PLAN_TITLE = 2800,
    IDS_PLAN_SIZED = 2801, // elevation, cost text
    IDS_PLAN_UNSIZED = 2802,
    IDS_PLAN_AUTOMATIC = 2803,
    IDS_LEGEND_DIAMETERS = 2804,
    IDS_LEGEND_MARGIN = 2805,
    IDS_LEGEND_TANK = 2806,
    IDS_LEGEND_BINDING = 2807,
    IDS_LEGEND_BELOW_MINIMUM = 2808,
    IDS_LEGEND_NODE = 2809,
    IDS_PROFILE_TITLE = 2810, // node
    IDS_PROFILE_DISTANCE = 2811,
    IDS_PROFILE_ELEVATION = 2812,
    IDS_PROFILE_GROUND = 2813,
    IDS_PROFILE_MIN_LEVEL = 2814,
    IDS_PROFILE_GRADE_LINE = 2815,
    IDS_PROFILE_SPLIT = 2816,
    IDS_PROFILE_DIAMETER = 2817, // diameter in mm
    IDS_PROFILE_UNSIZED = 2818,
    IDS_NOTE_PIPE = 2820,          // row, first node, second node
    IDS_NOTE_PIPE_FLOW = 2821,     // length, flow
    IDS_NOTE_PIPE_PART = 2822,     // diameter, length, velocity
    IDS_NOTE_PIPE_LOSS = 2823,     // loss
    IDS_NOTE_NODE = 2824,          // node
    IDS_NOTE_NODE_GROUND = 2825,   // ground
    IDS_NOTE_NODE_MIN = 2826,      // minimum pressure level
    IDS_NOTE_NODE_HEAD = 2827,     // grade line
    IDS_NOTE_NODE_PRESSURE = 2828, // available pressure, margin
    IDS_NOTE_NODE_STATIC = 2829,   // static pressure
    IDS_NOTE_TANK = 2830,          // elevation
    IDS_NOTE_NODE_END = 2831,
    IDS_NOTE_NODE_BINDING = 2832,
    IDS_NOTE_NODE_BELOW = 2833,  // shortfall
    IDS_NOTE_NODE_DEMAND = 2834, // demand
    IDS_NOTE_TANK_UNSIZED = 2835,
    IDS_NOTE_NODE_DISTANCE = 2836, // distance from the tank
};

// The text of id, UTF-8.
std::string Say(int id);
// The text of id formatted printf-style (C locale), UTF-8.
std::string SayF(int id, ...);

} // namespace qx::drawing
