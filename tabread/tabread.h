// The tabread library: the readers that turn the support library's text tables into
// validated numeric arrays, and the temporary-file services. Every export is a plain C
// function; texts are in the single-byte Greek code page.
#pragma once

#include <stdint.h>

#if defined(QX_BUILDING_TABREAD)
#define QX_TABREAD_API __attribute__((visibility("default")))
#else
#define QX_TABREAD_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The caller's range check of one parsed cell. rowOrNode is the 1-based row for the diameter
// and pipe tables and the node number for the node tables; value points to an int (node
// numbers, constraint flag) or a double. Nonzero accepts; zero rejects after setting
// *errorCode and *text (valid until the next call).
typedef int (*CellCheckProc)(int rowOrNode, int column, void* value, int* errorCode,
                             const char** text, void* context);

// The caller's error reporter; its result is not used.
typedef int (*ErrorReportProc)(int code, const char* text, void* context);

// Column codes handed to the range check.
enum {
    QX_COL_DIAMETER = 0,
    QX_COL_COST = 1,
    QX_COL_MIN_VELOCITY = 2,
    QX_COL_MAX_VELOCITY = 3,
    QX_COL_ROUGHNESS = 4,
    QX_COL_FIRST_NODE = 0,
    QX_COL_SECOND_NODE = 1,
    QX_COL_LENGTH = 2,
    QX_COL_FLOW = 3,
    QX_COL_DEMAND = 0,
    QX_COL_MIN_PRESSURE = 1,
    QX_COL_GROUND = 2,
    QX_COL_CONSTRAINT = 3
};

// Diameter catalogue: diameter (m), cost, minimum and maximum velocity (m/s), roughness (m).
// Returns the number of diameters, 0 on failure.
QX_TABREAD_API int rtable(double** diameter, double** cost, double** minVelocity,
                          double** maxVelocity, double** roughness, CellCheckProc check,
                          ErrorReportProc report, void* context);

// Pipes, cumulative flow mode: first node, second node, length (m). Returns the number of
// pipes, 0 on failure.
QX_TABREAD_API int raaa1(int** firstNode, int** secondNode, double** length, CellCheckProc check,
                         ErrorReportProc report, void* context);

// Pipes, probabilistic flow mode: as raaa1 and the design flow (m3/s).
QX_TABREAD_API int raaaa1(int** firstNode, int** secondNode, double** length, double** flow,
                          CellCheckProc check, ErrorReportProc report, void* context);

// Nodes, cumulative flow mode, one row per node of nodeList other than node 1, in ascending
// node order: demand (m3/s), minimum pressure level (m), ground elevation (m), constraint
// flag. 1 on success, 0 on failure.
QX_TABREAD_API int rbbb1(const int* nodeList, int nodeCount, double** demand, double** minPressure,
                         double** ground, int** constraint, CellCheckProc check,
                         ErrorReportProc report, void* context);

// Nodes, probabilistic flow mode: as rbbb1 without the demand.
QX_TABREAD_API int rbbbb1(const int* nodeList, int nodeCount, double** minPressure, double** ground,
                          int** constraint, CellCheckProc check, ErrorReportProc report,
                          void* context);

// Fills the node row index of Nodes (probabilistic == 0) or Nodes1 with the node numbers
// above 1 of the first nodeCount entries of nodeList, in ascending order.
QX_TABREAD_API void PutNodeIndex(const int* nodeList, int nodeCount, int probabilistic);

// The longest temporary-file path, terminator included.
#define QX_MAX_PATH 260

// Makes a new empty file "~QX..." (owner-only) in the temporary directory and writes its
// path into path (QX_MAX_PATH bytes). 1 on success.
QX_TABREAD_API int GetTmpFileName(char* path);

// 1 when a temporary file can be made; leaves none behind.
QX_TABREAD_API int CheckTmpPossibility(void);

// Deletes this user's "~QX" files in the temporary directory; the number deleted.
QX_TABREAD_API int UnlinkTmpFiles(void);

// Why a copy failed.
enum {
    QX_FILE_NONE = 0,
    QX_FILE_GENERIC = 1,
    QX_FILE_NOT_FOUND = 2,
    QX_FILE_BAD_PATH = 3,
    QX_FILE_TOO_MANY_OPEN = 4,
    QX_FILE_ACCESS_DENIED = 5,
    QX_FILE_HARD_IO = 10,
    QX_FILE_SHARING_VIOLATION = 11,
    QX_FILE_DISK_FULL = 13
};

typedef struct QxFileError {
    int cause;   // QX_FILE_*
    int osError; // errno
    char fileName[QX_MAX_PATH];
} QxFileError;

// Copies source over destination whole. The destination is replaced only once the copy is
// complete: on failure it keeps its previous content (or does not appear). 1 on success;
// on failure 0 and, when error is not null, the cause there.
QX_TABREAD_API int CopyFiles(const char* destination, const char* source, QxFileError* error);

// The operating-system family test; this system always answers 1.
QX_TABREAD_API int IsNT(void);

// The language of the library's texts, as qx::Language numbers it (0 none told, 1 Greek,
// 2 English; any other number counts as none told). Each program tells it once at start.
QX_TABREAD_API void TabreadSetLanguage(int32_t language);

#ifdef __cplusplus
}
#endif
