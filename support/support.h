// The support library: the study's five tables and the class grid's table as fixed-size text
// buffers, the number text functions, and (with the dialogs) the data-entry dialogs. Every
// export is a plain C function.
#pragma once

#include <stdint.h>
#include <stdio.h>

// Default visibility on both sides: the library is built with hidden visibility, and a class
// it exports (the dialogs, the cells, the bitmap button) must not be taken for a hidden one
// by a program that includes its header.
#define QX_SUPPORT_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

// One family per table; the stem names the table:
//   Tubes  diameter catalogue              20 rows x (9, 9, 9, 9, 9)
//   Elems  pipes, cumulative flow mode     1500 rows x (4, 4, 10)
//   Elems1 pipes, probabilistic flow mode  1500 rows x (4, 4, 10, 10)
//   Nodes  nodes, cumulative flow mode     1500 rows x (10, 10, 10, 1)
//   Nodes1 nodes, probabilistic flow mode  1500 rows x (10, 10, 1)
//   Classes the pressure classes of the catalogue's sizes, as the class grid edits them:
//          80 rows x (9, 9, 9, 9): nominal size mm, rating m, inner diameter mm, cost
#define QX_TABLE_EXPORTS(T)                                                                        \
    QX_SUPPORT_API char* InqData##T(int32_t* bytes);                                               \
    QX_SUPPORT_API const int32_t* InqBytes##T(void);                                               \
    QX_SUPPORT_API int32_t InqColumns##T(void);                                                    \
    QX_SUPPORT_API int32_t InqMaxRows##T(void);                                                    \
    QX_SUPPORT_API void ResetBuffer##T(void);                                                      \
    QX_SUPPORT_API int32_t WriteData##T(int fd);

QX_TABLE_EXPORTS(Tubes)
QX_TABLE_EXPORTS(Elems)
QX_TABLE_EXPORTS(Elems1)
QX_TABLE_EXPORTS(Nodes)
QX_TABLE_EXPORTS(Nodes1)
QX_TABLE_EXPORTS(Classes)
#undef QX_TABLE_EXPORTS

// Clear the table, then read row records from a descriptor; 1 once the terminating record
// was read, 0 on a read error or an early end.
QX_SUPPORT_API int32_t ReadDataElems(int fd);
QX_SUPPORT_API int32_t ReadDataElems1(int fd);
QX_SUPPORT_API int32_t ReadDataNodes(int fd);
QX_SUPPORT_API int32_t ReadDataNodes1(int fd);

// As ReadData, from a C stream, dividing every cost cell by costDivisor (re-written "%.2f").
// A zero or non-finite divisor fails at once with 0 and leaves the table untouched.
QX_SUPPORT_API int32_t ReadDataTubes(FILE* stream, double costDivisor);

// The node row index of Nodes and of Nodes1: 1500 node numbers, one per table row, 0 = none.
QX_SUPPORT_API int32_t* InqIndexNodes(void);
QX_SUPPORT_API int32_t* InqIndexNodes1(void);

// Sets ("1") or clears (zero byte) the constraint cell of the 1-based row of Nodes1
// (probabilistic != 0) or Nodes. Returns the table's column count. Rows outside the table
// are left alone.
QX_SUPPORT_API int32_t PutConstraint(int32_t row, int32_t probabilistic, int32_t set);

// The integer part of value with "," between groups of three digits. Static buffer, valid
// until the next call.
QX_SUPPORT_API const char* Commas(double value);

// 1 when text is one decimal number with optional blanks around it; *value receives the
// conversion in every case.
QX_SUPPORT_API int32_t SimpleFloatParse(const char* text, double* value);

#ifdef __cplusplus
}
#endif
