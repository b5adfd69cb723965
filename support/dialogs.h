// The data-entry dialogs of the support library. Each runs modally over the given parent
// (the program's main window) and returns 1 when closed with OK, 0 otherwise; values behind
// the pointers change only on OK unless stated. The calling program owns the QApplication.
//
// Texts (the description) are in the single-byte Greek code page.
#pragma once

#include <stdint.h>

#include "support/support.h"

#ifdef __cplusplus
class QWidget;
extern "C" {
#else
typedef struct QWidget QWidget;
#endif

// One intermediate node offered to the user by UserCheckNodes.
typedef struct tagCheckNode {
    int32_t ticked;      // out: 1 when the user ticked the node; the caller sets 0 beforehand
    int32_t row;         // 1-based row of the node in the node table
    int32_t node;        // node number shown
    double computedHead; // m
    double requiredHead; // m
    double groundLevel;  // m
} tagCheckNode;

// The grid dialogs of the five tables. 1 when closed with OK after at least one completed
// entry; the table is replaced by the edited copy on every OK. Fill the node row index
// (PutNodeIndex) before a node grid.
QX_SUPPORT_API int32_t GetTubes(QWidget* parent);
QX_SUPPORT_API int32_t GetElems(QWidget* parent);
QX_SUPPORT_API int32_t GetElems1(QWidget* parent);
QX_SUPPORT_API int32_t GetNodes(QWidget* parent);
QX_SUPPORT_API int32_t GetNodes1(QWidget* parent);

// A new study's description (buffer of 80 bytes) and flow mode. Before the dialog opens the
// description receives the prompt and *probabilistic 0, which stay there on Cancel.
QX_SUPPORT_API int32_t GetBasicParams(QWidget* parent, char* description, int32_t* probabilistic);

// Edits the description (buffer of 80 bytes); the flow mode is shown, not changed.
QX_SUPPORT_API int32_t GetDescription(QWidget* parent, char* description, int32_t probabilistic);

// Kinematic viscosity (cm^2/s), increase of the head losses (%), minimum pipe length (m).
QX_SUPPORT_API int32_t GetGenData(QWidget* parent, double* viscosity, double* lossIncrease,
                                  double* minLength);

// The diameter grid of a study of the friction law (0 Colebrook, 1 Hazen-Williams): the last
// column is headed and explained as the roughness (mm) or Hazen-Williams' C.
QX_SUPPORT_API int32_t GetTubesLaw(QWidget* parent, int32_t frictionLaw);

// The same with the friction law (0 Colebrook, 1 Hazen-Williams), which decides what the
// diameter table's last column holds: the roughness in mm, or Hazen-Williams' C.
QX_SUPPORT_API int32_t GetGenDataLaw(QWidget* parent, double* viscosity, double* lossIncrease,
                                     double* minLength, int32_t* frictionLaw);

// The pumping station's economic data. On OK all values are written back; with *consider 0
// the numbers come back as they went in.
QX_SUPPORT_API int32_t GetOData(QWidget* parent, int32_t* consider, double* lifeYears,
                                double* networkUpdateFactor, double* stationUpdateFactor,
                                double* energyUpdateFactor, double* suctionLevel,
                                double* stationHeadLoss, double* stationBuildingCost,
                                double* costCoefficientA, double* costExponentB,
                                double* pumpEfficiency, double* plantEfficiency,
                                double* energyPrice, double* waterUse, double* irrigatedArea);

// The tank elevation of a sizing run (m), at least minimum.
QX_SUPPORT_API int32_t GetTankHeight(QWidget* parent, double* height, double minimum);

// Lets the user tick intermediate nodes; on OK every ticked record gets ticked = 1 and its row
// the constraint flag in Nodes1 (probabilistic != 0) or Nodes. parent may be null.
QX_SUPPORT_API int32_t UserCheckNodes(QWidget* parent, int32_t probabilistic, tagCheckNode* nodes,
                                      int32_t count);

#ifdef __cplusplus
}
#endif
