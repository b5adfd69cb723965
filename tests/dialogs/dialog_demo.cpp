// Opens one of the support library's dialogs through its exported function, as the program
// does, and prints what came back. For trying the dialogs by hand:
//   dialog_demo tubes|elems|elems1|nodes|nodes1|basic|description|general|economic|tank|check
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/dialogs.h"
#include "text/codepage.h"

namespace {

// The non-empty rows of a table, cells separated by "|".
void PrintTable(const char* buffer, const int32_t* widths, int columns, int rows) {
    // Fields are packed without separators, so a row is as long as the sum of its column widths.
    int rowBytes = 0;
    for (int c = 0; c < columns; ++c)
        rowBytes += widths[c];
    for (int r = 0; r < rows; ++r) {
        // The row index is widened before the multiplication, so the product is formed in
        // ptrdiff_t and not in 32-bit int.
        const char* row = buffer + static_cast<ptrdiff_t>(r) * rowBytes;
        std::string line;
        bool empty = true;
        // The step adds the width of the column just read and then moves c on. Widths of 4, 4 and
        // 10 give offsets 0, 4 and 8.
        for (int c = 0, offset = 0; c < columns; offset += widths[c++]) {
            // A cell filled to its full width has no terminating zero, so the length is bounded by
            // the column width.
            const std::string cell(row + offset,
                                   strnlen(row + offset, static_cast<size_t>(widths[c])));
            empty = empty && cell.empty();
            line += (c ? "|" : "") + cell;
        }
        // Cells are joined as Cp1253 bytes and converted once per line; the "|" is ASCII and
        // passes through unchanged.
        if (!empty)
            std::printf("row %d: %s\n", r + 1, qx::Cp1253ToUtf8(line).c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string which = argc > 1 ? argv[1] : "";
    int32_t result = 0;
    if (which == "tubes") {
        // The call returns after the dialog has closed, so the table printed next is the one it
        // left behind, whatever the result was.
        result = GetTubes(nullptr);
        PrintTable(InqDataTubes(nullptr), InqBytesTubes(), InqColumnsTubes(), InqMaxRowsTubes());
    } else if (which == "elems") {
        result = GetElems(nullptr);
        PrintTable(InqDataElems(nullptr), InqBytesElems(), InqColumnsElems(), InqMaxRowsElems());
    } else if (which == "elems1") {
        result = GetElems1(nullptr);
        PrintTable(InqDataElems1(nullptr), InqBytesElems1(), InqColumnsElems1(),
                   InqMaxRowsElems1());
    } else if (which == "nodes" || which == "nodes1") {
        // Both node grids take their row labels from a node index, which has to be filled before
        // the dialog opens. Here rows 1 to 30 stand for nodes 2 to 31, and the printout stops at
        // those 30 rows.
        const bool probabilistic = which == "nodes1";
        int32_t* index = probabilistic ? InqIndexNodes1() : InqIndexNodes();
        for (int r = 0; r < 30; ++r)
            index[r] = r + 2;
        if (probabilistic) {
            result = GetNodes1(nullptr);
            PrintTable(InqDataNodes1(nullptr), InqBytesNodes1(), InqColumnsNodes1(), 30);
        } else {
            result = GetNodes(nullptr);
            PrintTable(InqDataNodes(nullptr), InqBytesNodes(), InqColumnsNodes(), 30);
        }
    } else if (which == "basic" || which == "description") {
        char description[80] = "";
        int32_t mode = 1;
        // The first dialog gets a pointer to mode and can change it. The second gets it by value,
        // so 1 is printed after it.
        result = which == "basic" ? GetBasicParams(nullptr, description, &mode)
                                  : GetDescription(nullptr, description, mode);
        std::printf("description: %s\nprobabilistic: %d\n", qx::Cp1253ToUtf8(description).c_str(),
                    mode);
    } else if (which == "general") {
        double viscosity = 0.0131, loss = 10, minLength = 2;
        result = GetGenData(nullptr, &viscosity, &loss, &minLength);
        std::printf("%g %g %g\n", viscosity, loss, minLength);
    } else if (which == "economic") {
        int32_t consider = 1;
        // Starting values, passed below one pointer apiece in array order, so the printed order
        // matches the parameter order.
        double v[14] = {20, 1.5, 1.5, 1.5, 100, 5, 10000, 500, 0.8, 0.75, 0.8, 0.1, 5000, 100};
        result = GetOData(nullptr, &consider, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                          &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13]);
        std::printf("consider %d:", consider);
        for (double x : v)
            std::printf(" %g", x);
        std::printf("\n");
    } else if (which == "tank") {
        double height = 130.5;
        // The height goes in and out through the pointer; 122.25 is passed by value and stays as
        // it is.
        result = GetTankHeight(nullptr, &height, 122.25);
        std::printf("height %g\n", height);
    } else if (which == "check") {
        tagCheckNode nodes[] = {{0, 1, 7, 101.254, 102, 80.5}, {0, 3, 12, 95.1, 96.349, 70}};
        // The last argument is the number of entries in nodes and has to follow the array when
        // entries are added.
        result = UserCheckNodes(nullptr, 0, nodes, 2);
        std::printf("ticked %d %d\n", nodes[0].ticked, nodes[1].ticked);
    } else {
        std::fprintf(stderr, "usage: dialog_demo tubes|elems|elems1|nodes|nodes1|basic|"
                             "description|general|economic|tank|check\n");
        // Exit code 2 marks a missing or unknown name. The dialog's own result is printed and does
        // not affect the exit code.
        return 2;
    }
    std::printf("result %d\n", result);
    return 0;
}
