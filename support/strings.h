// The support library's string table.
#pragma once

#include "support/support.h"
#include "text/string_table.h"

namespace qx::support {

enum StringId {
    IDS_TIP_FIRST_NODE = 1501,        // grid tool tips, one per column kind
    IDS_TIP_SECOND_NODE = 1502,       //
    IDS_TIP_LENGTH = 1503,            //
    IDS_TIP_DIAMETER = 1504,          //
    IDS_TIP_COST = 1505,              //
    IDS_TIP_MIN_VELOCITY = 1506,      //
    IDS_TIP_MAX_VELOCITY = 1507,      //
    IDS_TIP_ROUGHNESS = 1508,         //
    IDS_DESCRIPTION_PROMPT = 1512,    // the description of a new study, %d its longest length
    IDS_TIP_PIPE_FLOW = 1513,         //
    IDS_TIP_NODE_DEMAND = 1514,       //
    IDS_TIP_MIN_PRESSURE = 1515,      //
    IDS_TIP_GROUND = 1516,            //
    IDS_TIP_CONSTRAINT = 1517,        //
    IDS_NUMBER_EXPECTED = 1518,       // own exchange: not a number
    IDS_NUMBER_BETWEEN = 1521,        // own exchange: out of range, %1 and %2 the bounds
    IDS_MIN_TANK_LEVEL = 1522,        // the lowest tank elevation, %.3f
    IDS_CHECK_NODE_LINE = 1524,       // one intermediate node: number, heads, ground
    IDS_PLATFORM_PARSE_REAL = 0xF113, // standard exchange: not a number
    IDS_PLATFORM_REAL_RANGE = 0xF114, // standard exchange: out of range
};

// The texts of the dialog layouts: captions, labels, headings and button texts. The layouts
// give them no number of their own; these ids keep them in the same table as the messages.
enum LayoutTextId {
    IDT_FIRST = 0x7000,
    // captions
    IDT_TUBES_CAPTION = IDT_FIRST,
    IDT_ELEMS_CAPTION,
    IDT_ELEMS1_CAPTION,
    IDT_NODES_CAPTION,
    IDT_NODES1_CAPTION,
    IDT_BASIC_PARAMS_CAPTION,
    IDT_GEN_DATA_CAPTION,
    IDT_ODATA_CAPTION,
    IDT_TANK_HEIGHT_CAPTION,
    IDT_CHECK_NODES_CAPTION,
    // grid headings and controls
    IDT_HEAD_ROW_NUMBER,
    IDT_HEAD_DIAMETER,
    IDT_HEAD_COST,
    IDT_HEAD_MIN_VELOCITY,
    IDT_HEAD_MAX_VELOCITY,
    IDT_HEAD_ROUGHNESS,
    IDT_HEAD_TUBE,
    IDT_HEAD_FIRST_NODE,
    IDT_HEAD_SECOND_NODE,
    IDT_HEAD_LENGTH,
    IDT_HEAD_CHARGE,
    IDT_HEAD_NODE,
    IDT_HEAD_HEAD,
    IDT_HEAD_GROUND,
    IDT_HEAD_CONSTRAINT,
    IDT_GRID_ENTER,
    IDT_GRID_ROW,
    IDT_GRID_COL,
    IDT_GRID_PAGE,
    IDT_GRID_UP,
    IDT_GRID_DOWN,
    // description and flow mode
    IDT_DESCRIPTION_LABEL,
    IDT_CUMULATIVE_FLOW,
    IDT_PROBABILISTIC_FLOW,
    // general data
    IDT_VISCOSITY_LABEL,
    IDT_LOSS_INCREASE_LABEL,
    IDT_MIN_LENGTH_LABEL,
    // economic data
    IDT_ODATA_CONSIDER,
    IDT_ODATA_STATION_COST_HEADING,
    IDT_ODATA_ITEM_1, // the fourteen item labels follow in order
    IDT_ODATA_ITEM_14 = IDT_ODATA_ITEM_1 + 13,
    // tank elevation
    IDT_TANK_HEIGHT_LABEL,
};

// The library's one table; exported for the dialogs library (dialog_entries.h).
QX_SUPPORT_API const StringTable& Strings();

} // namespace qx::support
