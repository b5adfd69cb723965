// What the study document needs from the windows that show it and from the user. The
// graphical program implements these with widgets; the console front end and the tests
// implement them on the console or in memory. The document never creates a widget.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/operation/operation.h"

#include "framework/document.h"
#include "framework/process_run.h"
#include "study/names.h"
#include "study/records.h"
#include "support/dialogs.h"

namespace qx {

// The error list. Lines are in the single-byte code page.
class CErrorViewLink {
public:
    virtual ~CErrorViewLink() = default;
    virtual void AddLine(const char* text) = 0;
    // The line, and the same in UTF-8 with the network's own IDs beside the numbers it
    // names; a list that shows no IDs takes the first.
    virtual void AddNamedLine(const char* text, const std::string& /*named*/) { AddLine(text); }
    virtual void Clear() = 0;
};

// The result text view.
class CTextViewLink {
public:
    virtual ~CTextViewLink() = default;
    // Reloads the results file and shows it from the top.
    virtual void ShowFile(const std::string& path) = 0;
};

// The graph view of the characteristic.
class CGraphViewLink {
public:
    virtual ~CGraphViewLink() = default;
    // Empties the curve data, marks the view empty and repaints it.
    virtual void ClearCurves() = 0;
    // Draws the characteristic (and, withPresentWorth, the present-worth curve).
    virtual void SetCurves(bool withPresentWorth, const std::vector<tagHarEpik>& points) = 0;
};

// The network plan and the longitudinal profile. They read the network and its design from
// the document when they next show them, since a change is announced before the tables are
// read again.
class CDesignViewLink {
public:
    virtual ~CDesignViewLink() = default;
    // The network, its design or the study's path may have changed.
    virtual void DesignChanged() = 0;
};

// The kinds of processing dialog a calculation runs in.
enum class ProcessKind {
    BaseTree,       // one message line; closes by itself after success or abort
    NetworkCheck,   // a scrolling log; stays open for reading
    Sizing,         // a scrolling log; stays open for reading
    Characteristic, // a scrolling log; stays open for reading
    Operation,      // a scrolling log; stays open for reading
};

// What the user asks of the operation on demand: how the configurations are made, and the
// files it reads (UTF-8 paths; the discharges' empty for the study's demands).
struct OperationRequest {
    operation::ConfigurationPlan plan{};
    std::string configurationsFile; // the plan's Given configurations
    std::string dischargesFile;
};

// The grid dialogs; the flow mode picks the pipe and node pair.
enum class TableDialog {
    Diameters,              // "Tubes"
    DiametersHazenWilliams, // "Tubes" with Hazen-Williams' C in its last column
    Pipes,                  // "Elems", cumulative
    PipesProbabilistic,     // "Elems1"
    Nodes,                  // "Nodes", cumulative
    NodesProbabilistic,     // "Nodes1"
    Classes,                // "Classes": the pressure classes of the catalogue's sizes
};

// The user, as the document sees them.
class CStudyUi : public CDocumentUi {
public:
    // Runs work inside a processing dialog of kind with caption (code page text). While work
    // runs, the dialog is registered in slot (the document's processing-dialog pointer) so
    // that progress lines and the abort test reach it; the slot is cleared afterwards.
    // Returns work's result.
    virtual int RunProcess(ProcessKind kind, const std::string& caption, CProcessRun*& slot,
                           const std::function<int()>& work) = 0;

    // After New: asks for the description (at most 79 characters, code page) and the flow
    // mode. The dialog sets both to its prompt and the cumulative mode before it opens, so
    // a cancelled dialog leaves those.
    virtual void AskBasicParameters(std::string& description, int32_t& flowMode) = 0;

    // The data-entry dialogs of the support library, over the main window. Each returns the
    // library's result: non-zero on OK (a grid: OK after at least one completed entry); a
    // user interface that asks nobody answers 0, as a Cancel. A pipe or node grid shows the
    // network's own IDs of its rows.
    virtual int EditTable(TableDialog /*table*/, const StudyNames& /*names*/) { return 0; }
    // description: a buffer of 80 bytes (79 characters and the zero); the flow mode is shown.
    virtual int EditDescription(char* /*description*/, int32_t /*flowMode*/) { return 0; }
    // The friction law: 0 Colebrook, 1 Hazen-Williams (sizing::FrictionLaw).
    virtual int EditGeneralData(double* /*viscosity*/, double* /*lossIncrease*/,
                                double* /*minPipeLength*/, int32_t* /*frictionLaw*/) {
        return 0;
    }
    // The flag and the fourteen economic items, in their order.
    virtual int EditEconomicData(int32_t* /*economic*/, double* /*items*/) { return 0; }
    // The tank elevation of a sizing (m), at least minimum.
    virtual int AskTankHeight(double* /*elevation*/, double /*minimum*/) { return 0; }
    // The operation on demand of the design: the configurations and the files.
    virtual int AskOperation(OperationRequest& /*request*/, bool /*probabilistic*/) { return 0; }

    // The wait cursor around a short computation that shows no dialog.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    // The intermediate nodes whose pressure falls short, with their own IDs: the user ticks
    // those that become design constraints. 1 on OK (ticked records marked, their constraint cells
    // set), 0 on Cancel. Asking nobody is a Cancel.
    virtual int UserCheckNodes(int32_t /*probabilistic*/, tagCheckNode* /*nodes*/,
                               int32_t /*count*/, const StudyNames& /*names*/) {
        return 0;
    }
};

} // namespace qx
