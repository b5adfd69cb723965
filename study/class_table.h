// The study's pressure classes as the class grid shows them (the support library's class
// table), and their checks against the diameter table.
#pragma once

#include <string>
#include <vector>

#include "study/records.h"
#include "text/errors.h"

namespace qx {

// Writes classes into the class table, one row each in their order (nominal size mm, rating m,
// inner diameter mm, cost); the other rows empty.
void PutClassTable(const std::vector<tagClass>& classes);

// The classes the class table holds: one per row with a cell filled, in order (an empty row
// holds none). A cell reads as the table readers read theirs: the absolute value of its
// number, 0 when it holds none (so an empty rating bears any pressure); the nominal size and
// the bore from mm to m.
std::vector<tagClass> ReadClassTable();

// Whether a class is bought in a row of the diameter table as read (m).
bool IsClassOf(const tagClass& c, const tagDiam& size);

// One error of the classes: its code and its line (code page).
struct ClassError {
    ErrorCode code;
    std::string text;
};

// The classes against the diameter table as read (its rows in table order, m), in steps; a
// step reports every offence it finds, and a step that finds any ends the checks:
//   1. each class's bore, rating and cost within their cells' ranges (support/limits.h);
//   2. each class of a size of the table;
//   3. at most limits::kClassesPerSize classes of a size;
//   4. no two classes of a size with the same rating;
//   5. the costs of two classes, and of a class and a size of the table sold without classes,
//      apart by limits::kCostGap.
// None when the classes hold.
std::vector<ClassError> CheckClasses(const std::vector<tagClass>& classes,
                                     const std::vector<tagDiam>& table);

} // namespace qx
