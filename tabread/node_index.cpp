// The node row index: which node's data each row of a node table holds.
#include <algorithm>
#include <vector>

#include "support/support.h"
#include "tabread/tabread.h"

void PutNodeIndex(const int* nodeList, int nodeCount, int probabilistic) {
    int32_t* index = probabilistic ? InqIndexNodes1() : InqIndexNodes();
    const int rows = probabilistic ? InqMaxRowsNodes1() : InqMaxRowsNodes();
    // The list counts the tank, which has no row: rows + 1 entries fill every row.
    if (nodeCount > rows + 1)
        nodeCount = rows + 1;
    std::fill(index, index + rows, 0);
    if (!nodeList || nodeCount <= 1)
        return;
    // The node numbers above 1, ascending, each once: the same as trying every candidate
    // from 2 upwards, but it ends even when the list holds repeats or fewer numbers.
    std::vector<int> numbers;
    for (int i = 0; i < nodeCount; ++i)
        if (nodeList[i] > 1)
            numbers.push_back(nodeList[i]);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const size_t stored = std::min(numbers.size(), static_cast<size_t>(nodeCount - 1));
    std::copy_n(numbers.begin(), stored, index);
}
