// Numbers of the plan's and the profile's texts in the program's table (2800-2899), and their
// UTF-8 form for the drawings.
#pragma once

#include <string>

#include "text/string_table.h"

namespace qx::drawing {

#define QX_DRAWING_TEXT_IDS(X)                                                                     \
    X(IDS_PLAN_TITLE, 2800)                                                                        \
    X(IDS_PLAN_SIZED, 2801) /* elevation, cost text */                                             \
    X(IDS_PLAN_UNSIZED, 2802)                                                                      \
    X(IDS_PLAN_AUTOMATIC, 2803)                                                                    \
    X(IDS_LEGEND_DIAMETERS, 2804)                                                                  \
    X(IDS_LEGEND_MARGIN, 2805)                                                                     \
    X(IDS_LEGEND_TANK, 2806)                                                                       \
    X(IDS_LEGEND_BINDING, 2807)                                                                    \
    X(IDS_LEGEND_BELOW_MINIMUM, 2808)                                                              \
    X(IDS_LEGEND_NODE, 2809)                                                                       \
    X(IDS_PROFILE_TITLE, 2810) /* node */                                                          \
    X(IDS_PROFILE_DISTANCE, 2811)                                                                  \
    X(IDS_PROFILE_ELEVATION, 2812)                                                                 \
    X(IDS_PROFILE_GROUND, 2813)                                                                    \
    X(IDS_PROFILE_MIN_LEVEL, 2814)                                                                 \
    X(IDS_PROFILE_GRADE_LINE, 2815)                                                                \
    X(IDS_PROFILE_SPLIT, 2816)                                                                     \
    X(IDS_PROFILE_DIAMETER, 2817) /* diameter in mm */                                             \
    X(IDS_PROFILE_UNSIZED, 2818)                                                                   \
    X(IDS_NOTE_PIPE, 2820)          /* row, first node, second node */                             \
    X(IDS_NOTE_PIPE_FLOW, 2821)     /* length, flow */                                             \
    X(IDS_NOTE_PIPE_PART, 2822)     /* diameter, length, velocity */                               \
    X(IDS_NOTE_PIPE_LOSS, 2823)     /* loss */                                                     \
    X(IDS_NOTE_NODE, 2824)          /* node */                                                     \
    X(IDS_NOTE_NODE_GROUND, 2825)   /* ground */                                                   \
    X(IDS_NOTE_NODE_MIN, 2826)      /* minimum pressure level */                                   \
    X(IDS_NOTE_NODE_HEAD, 2827)     /* grade line */                                               \
    X(IDS_NOTE_NODE_PRESSURE, 2828) /* available pressure, margin */                               \
    X(IDS_NOTE_NODE_STATIC, 2829)   /* static pressure */                                          \
    X(IDS_NOTE_TANK, 2830)          /* elevation */                                                \
    X(IDS_NOTE_NODE_END, 2831)                                                                     \
    X(IDS_NOTE_NODE_BINDING, 2832)                                                                 \
    X(IDS_NOTE_NODE_BELOW, 2833)  /* shortfall */                                                  \
    X(IDS_NOTE_NODE_DEMAND, 2834) /* demand */                                                     \
    X(IDS_NOTE_TANK_UNSIZED, 2835)                                                                 \
    X(IDS_NOTE_NODE_DISTANCE, 2836) /* distance from the tank */                                   \
    X(IDS_SHEET_STUDY, 2837)                                                                       \
    X(IDS_SHEET_DESCRIPTION, 2838)                                                                 \
    X(IDS_SHEET_DRAWING, 2839)                                                                     \
    X(IDS_SHEET_ELEVATION, 2840)                                                                   \
    X(IDS_SHEET_COST, 2841)                                                                        \
    X(IDS_SHEET_SCALE, 2842)                                                                       \
    X(IDS_SHEET_DATE, 2843)                                                                        \
    X(IDS_SHEET_NUMBER, 2844)                                                                      \
    X(IDS_SHEET_OF, 2845)     /* sheet, sheets */                                                  \
    X(IDS_SHEET_SCALES, 2846) /* horizontal, vertical */                                           \
    X(IDS_SHEET_NORTH, 2847)                                                                       \
    X(IDS_BAND_NODE, 2848)                                                                         \
    X(IDS_BAND_DISTANCE, 2849)                                                                     \
    X(IDS_BAND_GROUND, 2850)                                                                       \
    X(IDS_BAND_MINIMUM, 2851)                                                                      \
    X(IDS_BAND_GRADE_LINE, 2852)                                                                   \
    X(IDS_BAND_PIPE, 2853)                                                                         \
    X(IDS_SHEET_MATCH, 2854) /* the sheet it continues on */                                       \
    X(IDS_SHEET_KEY, 2855)                                                                         \
    X(IDS_SHEET_NO_SCALE, 2856)                                                                    \
    X(IDS_SHEET_DATUM, 2857)  /* level */                                                          \
    X(IDS_BAND_STRETCH, 2858) /* diameter, length */                                               \
    X(IDS_LEGEND_RELIABILITY, 2874)                                                                \
    X(IDS_LEGEND_BELOW_SHARE, 2875)                                                                \
    X(IDS_PLAN_RELIABILITY, 2876)      /* configurations */                                        \
    X(IDS_NOTE_HYDRANT, 2877)          /* discharge, open, satisfied, reliability */               \
    X(IDS_NOTE_HYDRANT_PRESSURE, 2878) /* lowest, mean pressure */                                 \
    X(IDS_NOTE_HYDRANT_CLOSED, 2879)   /* discharge */                                             \
    X(IDS_SCATTER_TITLE, 2880)                                                                     \
    X(IDS_SCATTER_CAPTION, 2881) /* configurations, share satisfied */                             \
    X(IDS_SCATTER_FLOW, 2882)                                                                      \
    X(IDS_SCATTER_ELEVATION, 2883)                                                                 \
    X(IDS_SCATTER_TANK, 2884)        /* elevation */                                               \
    X(IDS_SCATTER_DESIGN_FLOW, 2885) /* flow */                                                    \
    X(IDS_SCATTER_SATISFIED, 2886)                                                                 \
    X(IDS_SCATTER_UNSATISFIED, 2887)
// The list is passed by its bare name, without parentheses, so it is not expanded here but inside
// QX_TEXT_IDS, which can then apply an X of its own to the rows. A new text therefore needs only a
// new row above, with a number no other row has: 2819 and 2859 to 2873 are the gaps between the
// present rows. Say and SayF take a plain int rather than a DrawingTextId, so the type of the
// argument does not restrict a call to the numbers of this list.
QX_TEXT_IDS(DrawingTextId, QX_DRAWING_TEXT_IDS);

// The text of id, UTF-8.
std::string Say(int id);
// The text of id formatted printf-style (C locale), UTF-8.
std::string SayF(int id, ...);

} // namespace qx::drawing
