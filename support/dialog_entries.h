// How the support library reaches its dialogs. The dialogs need Qt Widgets and, behind it,
// the whole display stack (Qt Gui, X, EGL, fontconfig, D-Bus), which a program that shows no
// dialog (qxbatch, a batch server without a desktop) must not have to load. So they are
// built into a library of their own, libsupportdialogs.so, beside libsupport.so: the support
// library's dialog exports (dialogs.h) load it the first time one of them is called, take
// its table of entry points and hand every call on. The program links it itself (it uses the
// dialogs' classes), so there it is loaded from the start.
#pragma once

#include "support/dialogs.h"

namespace qx::support {

// The dialogs library's one lookup: the function that returns its DialogEntries.
inline constexpr char kDialogEntriesSymbol[] = "QxSupportDialogEntries";

// The dialogs themselves, inside the dialogs library, each with the type of its export.
namespace dialogs {
decltype(::GetTubes) GetTubes;
decltype(::GetElems) GetElems;
decltype(::GetElems1) GetElems1;
decltype(::GetNodes) GetNodes;
decltype(::GetNodes1) GetNodes1;
decltype(::GetBasicParams) GetBasicParams;
decltype(::GetDescription) GetDescription;
decltype(::GetGenData) GetGenData;
decltype(::GetOData) GetOData;
decltype(::GetTankHeight) GetTankHeight;
decltype(::UserCheckNodes) UserCheckNodes;
decltype(::GetGenDataLaw) GetGenDataLaw;
decltype(::GetTubesLaw) GetTubesLaw;
} // namespace dialogs

// The entry points the dialogs library hands the support library.
struct DialogEntries {
    decltype(&::GetTubes) getTubes;
    decltype(&::GetElems) getElems;
    decltype(&::GetElems1) getElems1;
    decltype(&::GetNodes) getNodes;
    decltype(&::GetNodes1) getNodes1;
    decltype(&::GetBasicParams) getBasicParams;
    decltype(&::GetDescription) getDescription;
    decltype(&::GetGenData) getGenData;
    decltype(&::GetOData) getOData;
    decltype(&::GetTankHeight) getTankHeight;
    decltype(&::UserCheckNodes) userCheckNodes;
    decltype(&::GetGenDataLaw) getGenDataLaw;
    decltype(&::GetTubesLaw) getTubesLaw;
};

} // namespace qx::support

extern "C" QX_SUPPORT_API const qx::support::DialogEntries* QxSupportDialogEntries(void);
