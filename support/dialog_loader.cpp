// The support library's dialog exports: each loads the dialogs library on the first call of
// any of them (dialog_entries.h) and hands the call on. When it cannot be loaded, the
// dialog counts as cancelled and the loader's reason goes to standard error.
#include <cstdio>
#include <dlfcn.h>
#include <string>

#include "support/dialog_entries.h"

namespace qx::support {
namespace {

// The dialogs library's file name (its soname), looked for beside the support library first.
constexpr char kDialogsLibrary[] = QX_DIALOGS_LIBRARY;

// The folder of this library, with its closing '/', or "" when it cannot be told.
std::string ThisLibraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&ThisLibraryFolder), &info) == 0 || !info.dli_fname)
        return std::string();
    const std::string path(info.dli_fname);
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const DialogEntries* LoadDialogs() {
    // Never unloaded: the dialogs' classes and what Qt made of them live as long as the process.
    constexpr int flags = RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE;
    void* library = dlopen((ThisLibraryFolder() + kDialogsLibrary).c_str(), flags);
    if (!library)
        library = dlopen(kDialogsLibrary, flags); // the dynamic loader's own search
    using EntriesFunction = const DialogEntries* (*)();
    const auto entries =
        library ? reinterpret_cast<EntriesFunction>(dlsym(library, kDialogEntriesSymbol)) : nullptr;
    if (!entries) {
        std::fprintf(stderr, "libsupport: the dialogs cannot be shown: %s\n", dlerror());
        return nullptr;
    }
    return entries();
}

const DialogEntries* Dialogs() {
    static const DialogEntries* const dialogs = LoadDialogs();
    return dialogs;
}

// Calls the dialog of that entry, or answers 0 (cancelled) when there are no dialogs.
template <auto Entry, typename... Arguments> int32_t Show(Arguments... arguments) {
    const DialogEntries* dialogs = Dialogs();
    return dialogs ? (dialogs->*Entry)(arguments...) : 0;
}

} // namespace
} // namespace qx::support

using qx::support::DialogEntries;
using qx::support::Show;

int32_t GetTubes(QWidget* parent) {
    return Show<&DialogEntries::getTubes>(parent);
}

int32_t GetElems(QWidget* parent) {
    return Show<&DialogEntries::getElems>(parent);
}

int32_t GetElems1(QWidget* parent) {
    return Show<&DialogEntries::getElems1>(parent);
}

int32_t GetNodes(QWidget* parent) {
    return Show<&DialogEntries::getNodes>(parent);
}

int32_t GetNodes1(QWidget* parent) {
    return Show<&DialogEntries::getNodes1>(parent);
}

int32_t GetBasicParams(QWidget* parent, char* description, int32_t* probabilistic) {
    return Show<&DialogEntries::getBasicParams>(parent, description, probabilistic);
}

int32_t GetDescription(QWidget* parent, char* description, int32_t probabilistic) {
    return Show<&DialogEntries::getDescription>(parent, description, probabilistic);
}

int32_t GetGenData(QWidget* parent, double* viscosity, double* lossIncrease, double* minLength) {
    return Show<&DialogEntries::getGenData>(parent, viscosity, lossIncrease, minLength);
}

int32_t GetTubesLaw(QWidget* parent, int32_t frictionLaw) {
    return Show<&DialogEntries::getTubesLaw>(parent, frictionLaw);
}

int32_t GetGenDataLaw(QWidget* parent, double* viscosity, double* lossIncrease, double* minLength,
                      int32_t* frictionLaw) {
    return Show<&DialogEntries::getGenDataLaw>(parent, viscosity, lossIncrease, minLength,
                                               frictionLaw);
}

int32_t GetOData(QWidget* parent, int32_t* consider, double* lifeYears, double* networkUpdateFactor,
                 double* stationUpdateFactor, double* energyUpdateFactor, double* suctionLevel,
                 double* stationHeadLoss, double* stationBuildingCost, double* costCoefficientA,
                 double* costExponentB, double* pumpEfficiency, double* plantEfficiency,
                 double* energyPrice, double* waterUse, double* irrigatedArea) {
    return Show<&DialogEntries::getOData>(
        parent, consider, lifeYears, networkUpdateFactor, stationUpdateFactor, energyUpdateFactor,
        suctionLevel, stationHeadLoss, stationBuildingCost, costCoefficientA, costExponentB,
        pumpEfficiency, plantEfficiency, energyPrice, waterUse, irrigatedArea);
}

int32_t GetTankHeight(QWidget* parent, double* height, double minimum) {
    return Show<&DialogEntries::getTankHeight>(parent, height, minimum);
}

int32_t UserCheckNodes(QWidget* parent, int32_t probabilistic, tagCheckNode* nodes, int32_t count) {
    return Show<&DialogEntries::userCheckNodes>(parent, probabilistic, nodes, count);
}
