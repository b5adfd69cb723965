/*
 * Hands out one static table of the dialogs' entry points, filled by position, so its order must
 * match the members of DialogEntries.
 */
#include "support/dialog_entries.h"

const qx::support::DialogEntries* QxSupportDialogEntries(void) {
    namespace d = qx::support::dialogs;
    static const qx::support::DialogEntries entries{
        d::GetTubes,       d::GetElems,       d::GetElems1,  d::GetNodes, d::GetNodes1,
        d::GetBasicParams, d::GetDescription, d::GetGenData, d::GetOData, d::GetTankHeight,
        d::UserCheckNodes, d::GetGenDataLaw,  d::GetTubesLaw};
    return &entries;
}
