// Numbers of the sizing engine's texts.
#pragma once

namespace qx {

// The program's own numbers of the node-head lines.
enum NodeHeadTextId {
    IDS_HEADS = 2048,
    IDS_HEADS_OK = 2049,
    IDS_HEADS_AGAIN = 2059,
    IDS_HEADS_AGAIN_OK = 2060,
};

// The texts that have no number of their own in the program's table.
enum SizingTextId {
    IDS_SIMPLEX_VECTORS = 2200,
    IDS_SIMPLEX_VECTORS_OK = 2201,
    IDS_AVAILABLE_HEADS = 2202,
    IDS_AVAILABLE_HEADS_OK = 2203,
    IDS_PREPARE_SIMPLEX = 2204,
    IDS_PREPARE_SIMPLEX_OK = 2205,
    IDS_CORRECT_LENGTHS = 2206,
    IDS_CORRECT_LENGTHS_OK = 2207,
    IDS_SIMPLEX = 2208,
    IDS_SIMPLEX_OK = 2209,
    IDS_COST_LINE = 2210,
    IDS_INTERMEDIATE_NODES = 2211,
    IDS_INTERMEDIATE_NODES_OK = 2212,
    IDS_NODES_REJECTED = 2213,
    IDS_NODE_REJECTED = 2214,
    IDS_RESULTS_FILE_UNUSABLE = 2215,
    IDS_CHARACTERISTIC = 2250,
    IDS_CHARACTERISTIC_OK = 2251,
    IDS_CHARACTERISTIC_POINT = 2252,
};

} // namespace qx
