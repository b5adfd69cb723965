// Numbers of the sizing engine's texts that have none of their own in the program's table.
#pragma once

namespace qx {

enum SizingTextId {
    IDS_SIMPLEX_VECTORS = 2200,
    IDS_SIMPLEX_VECTORS_OK = 2201,
    IDS_CHARACTERISTIC = 2250,
    IDS_CHARACTERISTIC_OK = 2251,
    IDS_CHARACTERISTIC_POINT = 2252,
};

} // namespace qx
