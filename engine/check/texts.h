// Numbers of the network check's texts.
#pragma once

namespace qx {

// The abort and memory lines of every engine are in the check's part of the table too
// (IDS_ABORT, IDS_OUT_OF_MEMORY in study/strings.h).
enum CheckTextId {
    IDS_BASE_TREE = 2004, // the base-tree dialog's caption
    IDS_TOPOLOGY = 2005,
    IDS_NODE_ABOVE_LIMIT = 2006,
    IDS_LOOSE_PIPE = 2007,
    IDS_LOOSE_PIPES = 2008,
    IDS_PHYSICAL_ENDS = 2010,
    IDS_PHYSICAL_ENDS_COUNT = 2012,
    IDS_ACCOUNTING_ENDS = 2013,
    IDS_ACCOUNTING_ENDS_COUNT = 2014,
    IDS_PATH_CODES = 2016,
    IDS_DESIGN_FLOWS = 2017,
    IDS_CORRECT_FLOWS = 2018,
    IDS_DIAMETER_CHECK = 2019,
    IDS_NO_VELOCITY_FIT = 2020,
    IDS_VELOCITY_FAILED = 2021,
    IDS_RANKING = 2023,
    IDS_NETWORK_CHECK = 2024, // the check dialog's caption
    IDS_PATH_CODES_OK = 2025,
    IDS_DESIGN_FLOWS_OK = 2026,
    IDS_CORRECT_FLOWS_OK = 2027,
    IDS_DIAMETER_CHECK_OK = 2028,
    IDS_RANKING_OK = 2029,
};

} // namespace qx
