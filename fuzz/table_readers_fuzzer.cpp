// The five table readers on any table text. The first byte picks the reader, the next two the
// length of the node list (node readers), then come the node list's numbers (two bytes each)
// and the bytes of the table. Besides crashes and over-reads, a reader must never hand a NaN
// to the range check: cell text is decimal only.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/support.h"
#include "tabread/tabread.h"

namespace {

// context: 0 diameters, 1 pipes, 2 nodes.
int Check(int, int column, void* value, int*, const char**, void* context) {
    const int kind = *static_cast<int*>(context);
    const bool isInt = (kind == 1 && column <= 1) || (kind == 2 && column == 3);
    if (!isInt && std::isnan(*static_cast<double*>(value)))
        std::abort();
    return 1;
}

int Error(int, const char* text, void*) {
    if (!text)
        std::abort();
    return static_cast<int>(std::strlen(text));
}

void Fill(char* buffer, int32_t bytes, const uint8_t* data, size_t size) {
    std::memset(buffer, 0, static_cast<size_t>(bytes));
    std::memcpy(buffer, data, std::min(size, static_cast<size_t>(bytes)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const int reader = data[0] % 5;
    const int listSize = (data[1] | data[2] << 8) % 1600;
    data += 3;
    size -= 3;
    std::vector<int> list;
    for (int i = 0; i < listSize && size >= 2; ++i, data += 2, size -= 2)
        list.push_back(data[0] | data[1] << 8);
    int32_t bytes = 0;
    int kind = reader == 0 ? 0 : reader <= 2 ? 1 : 2; // which columns hold ints
    double *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *e = nullptr;
    int *i1 = nullptr, *i2 = nullptr;
    switch (reader) {
    case 0:
        Fill(InqDataTubes(&bytes), bytes, data, size);
        rtable(&a, &b, &c, &d, &e, Check, Error, &kind);
        break;
    case 1:
        Fill(InqDataElems(&bytes), bytes, data, size);
        raaa1(&i1, &i2, &a, Check, Error, &kind);
        break;
    case 2:
        Fill(InqDataElems1(&bytes), bytes, data, size);
        raaaa1(&i1, &i2, &a, &b, Check, Error, &kind);
        break;
    case 3:
        Fill(InqDataNodes(&bytes), bytes, data, size);
        rbbb1(list.data(), static_cast<int>(list.size()), &a, &b, &c, &i1, Check, Error, &kind);
        break;
    default:
        Fill(InqDataNodes1(&bytes), bytes, data, size);
        rbbbb1(list.data(), static_cast<int>(list.size()), &a, &b, &i1, Check, Error, &kind);
        break;
    }
    return 0;
}
