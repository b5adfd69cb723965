// The study document: one object that owns the open study. It is built as a chain of
// layers, each adding one slice of data and behaviour; lifecycle and persistence operations
// chain through the layers, so the order of the slices in the file follows the chain.
//
// The table texts are not members: they live in the support library's buffers. The document
// keeps numeric copies rebuilt from those buffers by the table readers.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/check/path_tree.h"
#include "engine/sizing/design.h"
#include "framework/document.h"
#include "framework/process_run.h"
#include "study/commands.h"
#include "study/links.h"
#include "study/names.h"
#include "study/records.h"
#include "support/limits.h"
#include "text/errors.h"

namespace qx {

// The study-file signature and the handling of missing and empty study files.
class CQxDoc0 : public CDocument {
public:
    static constexpr char kSignature[] = "$ZoltaQxDataFile$";
    // The signature of a study that uses what a reader of the plain layout cannot honour (the
    // Hazen-Williams law): such a reader refuses it as an incompatible file. Its blocks are
    // those of the plain layout followed by tagged blocks (study/serialize.cpp).
    static constexpr char kExtendedSignature[] = "$ZoltaQxDataExt1$";
    static_assert(sizeof kExtendedSignature == sizeof kSignature);

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;

    // Runs after a study has been read (the application calls it on WM_STUDY_LOADED).
    virtual void OnStudyLoaded() = 0;
    // Whether the study is stored in the extended layout (kExtendedSignature).
    virtual bool NeedsExtendedLayout() const { return false; }

    // The user interface; none makes every question go unanswered and every message unseen.
    void SetStudyUi(CStudyUi* ui) {
        m_pStudyUi = ui;
        SetUi(ui);
    }
    CStudyUi* m_pStudyUi = nullptr;

    // Length of a file opened exclusively: 0 when it does not exist, -1 when it exists but
    // cannot be opened.
    static int32_t QueryFileLength(const std::string& path);

protected:
    // The file being loaded began with kExtendedSignature.
    bool m_bExtendedFile = false;
    // Abandons the load of a damaged file, telling the user what is wrong (code page text).
    [[noreturn]] void RefuseDamagedFile(const std::string& what);
};

// The diameter catalogue.
class CQxDoc1 : public CQxDoc0 {
public:
    std::vector<tagDiam> m_diameters; // ascending inner diameter
    // The friction law, one of the general data: it gives the meaning of the catalogue's last
    // column (the wall roughness, or Hazen-Williams' C) and so belongs with the catalogue.
    sizing::FrictionLaw m_frictionLaw = sizing::FrictionLaw::Colebrook;

    // The study's pressure classes as entered (in the class grid, or by an import): a size of
    // the diameter table that has classes is bought in them, each a row of m_diameters, once
    // they pass the checks (ClassesHold).
    std::vector<tagClass> m_classes;

    bool UsesHazenWilliams() const { return m_frictionLaw == sizing::FrictionLaw::HazenWilliams; }

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;
    void OnStudyLoaded() override;

    virtual void OnDiametersChanged();
    virtual void ClearErrorList() = 0;
    virtual int CheckRoughness(int row, double value, int* code, const char** text) = 0;
    virtual int CheckMaxVelocity(int row, double value, int* code, const char** text) = 0;
    virtual int CheckMinVelocity(int row, double value, int* code, const char** text) = 0;
    virtual int CheckCost(int row, double value, int* code, const char** text) = 0;
    virtual int CheckDiameter(int row, double value, int* code, const char** text) = 0;
    virtual void ReportError(int code, const char* text) = 0;

    // The callbacks handed to the table readers, the document as context: the diameter
    // cells' range check and the error reporter (ReportError).
    static int DiameterCellCheck(int row, int column, void* value, int* code, const char** text,
                                 void* context);
    static int ReportErrorCallback(int code, const char* text, void* context);
    // The context the callbacks expect.
    void* Context() { return static_cast<CQxDoc1*>(this); }

    // Rebuilds m_diameters from the diameter table. afterLoad: called after a study was read
    // (the error list is then left as it is).
    void LoadDiameters(bool afterLoad);
    // The diameter command (afterLoad false): its grid first; false when the numeric table
    // is current and nothing is to be read.
    bool DiametersDialogStep();
    void OnUpdateDiameters(CCmdUI& ui) const { ui.SetCheck(!m_diameters.empty()); }
    // Bubble sort by ascending inner diameter; equal diameters keep their order.
    void SortDiameters();
    // Each size of m_diameters that has classes in m_classes becomes its classes.
    void ApplyClasses();
    // The checks of m_classes against the diameter table as read, each error reported; true
    // when they hold.
    bool ClassesHold();
    // The class command: the class grid over m_classes; classes entered there replace them
    // and the catalogue is read again, as it is when it is not in use (so that its errors
    // are shown again).
    void OnClasses();
    void OnUpdateClasses(CCmdUI& ui) const {
        ui.SetCheck(!m_classes.empty() && !m_diameters.empty());
    }
};

// Description, flow mode, pipes, node list, the running processing dialog.
class CQxDoc2 : public CQxDoc1 {
public:
    std::string m_strDescription; // single-byte code page, at most 79 characters
    int32_t m_nFlowMode = 0;      // 0 cumulative, otherwise probabilistic
    std::vector<tagTube> m_tubes;
    // Probabilistic mode: each pipe's design flow as entered, m3/s; the check's series
    // correction changes the flows of m_tubes only.
    std::vector<double> m_enteredFlows;
    CProcessRun* m_pProcessDlg = nullptr;
    std::vector<int32_t> m_nodeList; // base-tree order, node 1 first
    // The network's own names, from the names file beside the study (study/names.h): read at
    // Open, written beside the study when it is saved. Those of the pipes and nodes the pipe
    // table no longer holds go as soon as it is read or edited, so that a pipe or node entered
    // again under the same number takes no name.
    StudyNames m_names;

    bool IsProbabilistic() const { return m_nFlowMode != 0; }

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    void OnStudyLoaded() override;

    virtual void OnPipesChanged();
    virtual int CheckPipeFlow(int row, double value, int* code, const char** text) = 0;
    virtual int CheckPipeLength(int row, double value, int* code, const char** text) = 0;
    virtual int CheckSecondNode(int row, int value, int* code, const char** text) = 0;
    virtual int CheckFirstNode(int row, int value, int* code, const char** text) = 0;

    // The pipe cells' range check for the table readers.
    static int PipeCellCheck(int row, int column, void* value, int* code, const char** text,
                             void* context);

    // Progress and abort of the running calculation.
    void WriteProgress(const char* text, bool replaceLast);
    bool PumpMessages();

    // Rebuilds m_tubes (and the base tree, m_nodeList) from the pipe table.
    void LoadPipes(bool afterLoad);
    bool PipesDialogStep();
    // The first and second node of each row of the pipe table as entered, up to the first row
    // without both; what is there even when the reader refuses the table.
    std::vector<std::pair<int32_t, int32_t>> EnteredPipeNodes() const;
    // Drops the names of the pipes and nodes the pipe table no longer holds.
    void DropStaleNames();
    void OnUpdatePipes(CCmdUI& ui) const { ui.SetCheck(!m_tubes.empty()); }
    // The description command: a changed text marks the study modified.
    void OnDescription();
    // Grows the base tree in its processing dialog; drops the pipes when it fails.
    void BuildBaseTree();
    // 0 a tree reaching every pipe, 1 aborted, 2 a node above 9999, 3 unconnected or loop.
    int CheckTopology();
};

// The node table.
class CQxDoc3 : public CQxDoc2 {
public:
    MNodes m_nodes;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    void OnStudyLoaded() override;

    void OnPipesChanged() override;
    virtual void OnNodesChanged();
    virtual int CheckConstraintFlag(int node, int value, int* code, const char** text) = 0;
    virtual int CheckGroundElevation(int node, double value, int* code, const char** text) = 0;
    virtual int CheckMinPressure(int node, double value, int* code, const char** text) = 0;
    virtual int CheckNodeDemand(int node, double value, int* code, const char** text) = 0;

    // The node cells' range check for the table readers.
    static int NodeCellCheck(int node, int column, void* value, int* code, const char** text,
                             void* context);

    // Rebuilds m_nodes from the node table through the node list.
    void LoadNodes(bool afterLoad);
    bool NodesDialogStep();
    void OnUpdateNodes(CCmdUI& ui) const {
        ui.Enable(!m_tubes.empty());
        ui.SetCheck(!m_tubes.empty() && !m_nodes.empty());
    }
};

// Field checks and the economic data.
class CQxDoc4 : public CQxDoc3 {
public:
    static constexpr int kEconomicItems = 14;
    static constexpr std::array<double, kEconomicItems> kEconomicDefaults = {
        50.0, 1.1, 2.1, 2.3, 10.0, 10.0, 6000.0, 10.0, 1.0, 0.9, 0.8, 0.07, 8000.0, 800.0};

    std::string m_strCheckText; // the message of the last rejected cell
    int32_t m_bEconomic = 0;
    std::array<double, kEconomicItems> m_economic = kEconomicDefaults;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;

    virtual void OnEconomicDataChanged();
    // The economic-data command: the flag and the fourteen items.
    void OnEconomicData();
    void OnUpdateEconomicData(CCmdUI& ui) const { ui.SetCheck(m_bEconomic != 0); }

    int CheckRoughness(int row, double value, int* code, const char** text) override;
    int CheckMaxVelocity(int row, double value, int* code, const char** text) override;
    int CheckMinVelocity(int row, double value, int* code, const char** text) override;
    int CheckCost(int row, double value, int* code, const char** text) override;
    int CheckDiameter(int row, double value, int* code, const char** text) override;
    int CheckPipeFlow(int row, double value, int* code, const char** text) override;
    int CheckPipeLength(int row, double value, int* code, const char** text) override;
    int CheckSecondNode(int row, int value, int* code, const char** text) override;
    int CheckFirstNode(int row, int value, int* code, const char** text) override;
    int CheckConstraintFlag(int node, int value, int* code, const char** text) override;
    int CheckGroundElevation(int node, double value, int* code, const char** text) override;
    int CheckMinPressure(int node, double value, int* code, const char** text) override;
    int CheckNodeDemand(int node, double value, int* code, const char** text) override;

private:
    // Formats a rejection into m_strCheckText and returns 0 with code and text set.
    int Reject(int errorCode, std::string message, int* code, const char** text);
    // The check of a value against its cell's range (support/limits.h): the text of error is
    // formatted with the row or node, the value and the range's two bounds.
    int CheckRange(ErrorCode error, limits::Cell cell, int row, double value, int* code,
                   const char** text);
};

// The network check's products and the general hydraulic data.
class CQxDoc5 : public CQxDoc4 {
public:
    static constexpr double kDefaultViscosity = 0.0131;  // cm2/s
    static constexpr double kDefaultLossIncrease = 10.0; // percent
    static constexpr double kDefaultMinPipeLength = 2.0; // m

    std::vector<tagDiaCFloss> m_candidates;
    std::vector<int32_t> m_candidateStart; // pipe i: [start[i], start[i + 1])
    double m_dViscosity = kDefaultViscosity;
    double m_dLossIncrease = kDefaultLossIncrease;
    double m_dMinPipeLength = kDefaultMinPipeLength;
    std::vector<int32_t> m_ends;
    // End node to the pipes on its path from the tank, one bit per pipe. A network past the
    // tables' rows (PathsAsTree) has none: its paths are read from m_pathTree alone, whose
    // size grows with the pipes, where the bits would grow with the ends times the pipes.
    std::unordered_map<int32_t, std::unique_ptr<uint8_t[]>> m_endPaths;
    // The paths as a tree over the node list, made with the path codes.
    PathTree m_pathTree;
    // Counts the changes of the path codes (made, freed or a bit set), so that what is read
    // from them is read again only when they changed.
    uint64_t m_pathCodesVersion = 0;
    int32_t m_bDataOK = 0;

    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    bool OnNewDocument() override;
    void OnStudyLoaded() override;
    bool NeedsExtendedLayout() const override;
    // The tagged blocks of the extended layout, after the general data.
    void LoadTaggedBlocks(CArchive& ar);
    void LoadLawBlock(CArchive& ar, int32_t length);
    void LoadClassBlock(CArchive& ar, int32_t length);

    void OnDiametersChanged() override;
    void OnPipesChanged() override;
    void OnNodesChanged() override;
    virtual void OnGeneralDataChanged();
    virtual int AllocateSimplexVectors() = 0;
    bool HasAllTables() const;
    // The check pipeline; returns the new value of m_bDataOK.
    virtual int RunNetworkCheck();

    // Kinematic viscosity in m2/s (0.0131 cm2/s in place of a value not above zero).
    double KinematicViscosity() const;

    // Runs the network check in its processing dialog; m_bDataOK takes its result.
    void CheckNetwork(bool afterLoad);
    void OnCheckNetwork() { CheckNetwork(false); }
    void OnUpdateCheckNetwork(CCmdUI& ui) const {
        ui.Enable(HasAllTables());
        ui.SetCheck(HasAllTables() && m_bDataOK);
    }
    // The characteristic and the sizing, and the status pane "ΔΕΔΟΜΕΝΑ OK".
    void OnUpdateCalculation(CCmdUI& ui) const { ui.Enable(m_bDataOK != 0); }
    // The general-data command: a new viscosity or loss percentage asks for a new check.
    void OnGeneralData();

    // The network ends: the physical ends (nodes on one pipe only) and the constrained nodes.
    int FindPhysicalEnds();
    int FindAccountingEnds();

    // Path codes: for every end, one bit per pipe on its path from the tank.
    int CodePaths();
    int AllocatePathCodes();
    void FreePathCodes();
    void SetPathBit(int32_t endNode, int pipe);
    int IsOnPath(int32_t endNode, int pipe) const;
    // Whether the paths are kept as m_pathTree alone, without the bits: a network of more
    // pipes than a study's table holds (one read straight into the model).
    bool PathsAsTree() const { return m_tubes.size() > static_cast<size_t>(limits::kPipes); }

    // Design flows (cumulative flow mode) and the series correction (both modes).
    int ComputeDesignFlows();
    int CorrectFlows();
    int IsPassThroughNode(int32_t node) const;

    // The usable commercial diameters of every pipe, their unit losses, their ranking.
    int CheckCommercialDiameters();
    double UnitFrictionLoss(double flow, const tagDiam& diameter) const;
    int RankCandidates();

    // Pressure classes: a catalogue that sells its sizes in classes (rows with a nominal size
    // or a rating). Every row within its velocity limits, per pipe, as the check found them;
    // m_candidates then holds, per pipe and nominal size, the cheapest row rated for the
    // pipe's static head at a tank elevation (SelectClassCandidates).
    std::vector<tagDiaCFloss> m_classRows;
    std::vector<int32_t> m_classRowStart; // pipe i: [start[i], start[i + 1])
    bool HasPressureClasses() const;
    // A pipe's static head at tank elevation z: z less the lower ground of its two nodes
    // (LowerGround, the tank not counted), m.
    double LowerGround(size_t pipe) const;
    double StaticHead(size_t pipe, double z) const;
    // The catalogue row of class row v, and the highest rating among a pipe's rows.
    const tagDiam& ClassRow(int32_t v) const;
    double HighestRating(size_t pipe) const;
    // Which rows bear at tank elevation z: AtElevation those rated for the static head at z
    // (a row whose rating that head just reaches still holds), JustAbove those that still
    // bear it with the tank the least bit above z.
    enum class ClassSide { AtElevation, JustAbove };
    enum class ClassChoice {
        Same,    // m_candidates already holds the rows z allows
        Changed, // m_candidates changed to them
        Missing, // some pipe has none (error lines when report), m_candidates unchanged
    };
    ClassChoice SelectClassCandidates(double z, bool report,
                                      ClassSide side = ClassSide::AtElevation);
    // The same for one pipe alone; its candidates keep their place among the others'. The
    // other pipes' candidates are numbered anew when the pipe's number of candidates changes.
    ClassChoice SelectPipeClassCandidates(size_t pipe, double z, ClassSide side);
    // Appends to out a pipe's rows that bear at z, one per size, the most expensive first.
    void AppendClassRows(size_t pipe, double z, ClassSide side,
                         std::vector<tagDiaCFloss>& out) const;
    // The first pipe without a row that bears at z, -1 when every pipe keeps one.
    int32_t PipeWithoutClass(double z, ClassSide side) const;
    // Every elevation up to which one of a pipe's rows bears its static head (a row without a
    // rating left out), with the pipe: ascending, by elevation and then pipe, each couple once.
    std::vector<std::pair<double, int32_t>> ClassLimits() const;
};

// The views.
class CQxDoc6 : public CQxDoc5 {
public:
    CTextViewLink* m_pTextView = nullptr;
    CErrorViewLink* m_pErrorView = nullptr;
    CGraphViewLink* m_pGraphView = nullptr;
    CDesignViewLink* m_pPlanView = nullptr;
    CDesignViewLink* m_pProfileView = nullptr;
    CDesignViewLink* m_pOperationView = nullptr;

    void ClearErrorList() override;
    void ReportError(int code, const char* text) override;
    // An error line in UTF-8 with the network's own IDs beside the pipe and node numbers
    // its error names (text/errors.h).
    std::string WithOwnIdsOfError(int code, const std::string& line) const;
};

namespace sizing {
class SolverState;
struct SolverStateDeleter {
    void operator()(SolverState* state) const;
};
} // namespace sizing

// The sizing engine's working state, the results file, the characteristic.
class CQxDoc7 : public CQxDoc6 {
public:
    std::vector<double> m_rhs;
    std::vector<int32_t> m_basis;
    std::vector<double> m_basicValues;
    int32_t m_nPairs = 0;
    std::vector<int32_t> m_orderEnds;
    std::vector<int32_t> m_pairEnds;
    std::vector<int32_t> m_pairPipes;
    std::vector<int32_t> m_coeffs;
    double m_dCost = 0;
    int32_t m_nEnterPipe = 0;
    int32_t m_nEnterVar = 0;
    std::vector<double> m_direction;
    int32_t m_nLeaveRow = 0;
    double m_dElevationStep = 0;
    int32_t m_nBreakRow = 0;
    int32_t m_nBreakPair = 0;
    // The solver's own state beside the vectors (engine/sizing/solver_state.h): made with
    // them by AllocateSimplexVectors, dropped with them.
    std::unique_ptr<sizing::SolverState, sizing::SolverStateDeleter> m_solver;
    std::string m_strResultsFile; // the temporary results file of this study
    // The results were emptied (a change of the data, a failed run) since the results file
    // was made: an empty results file then says that the text beside the study is stale,
    // not merely that it was not read.
    bool m_bResultsEmptied = false;
    std::vector<tagHarEpik> m_characteristic;
    // Why the last characteristic stopped short of the elevation where no end binds any
    // more, with pressure classes: none when it did not.
    enum class CharacteristicStop {
        NoClassLeft, // just above the elevation, pipe has no class left
        EndsShort,   // just above it, the classes asked for leave some end short
    };
    struct CharacteristicEnd {
        CharacteristicStop why = CharacteristicStop::NoClassLeft;
        double elevation = 0;
        int32_t pipe = -1; // NoClassLeft: the pipe, and its highest rating
        double highestRating = 0;
    };
    std::optional<CharacteristicEnd> m_characteristicEnd;
    // The design of the last sizing run: made when the run completes, gone when another run
    // starts, the data change or the results go. Read it through CurrentDesign.
    std::optional<sizing::Design> m_design;
    // The last operation analysis; read it through CurrentOperation.
    std::optional<operation::Result> m_operation;

    // A document that goes without being closed leaves no temporary results file behind.
    ~CQxDoc7() override;

    void DeleteContents() override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    bool OnSaveDocument(const std::string& path) override;

    void OnDiametersChanged() override;
    void OnPipesChanged() override;
    void OnNodesChanged() override;
    void OnEconomicDataChanged() override;
    void OnGeneralDataChanged() override;
    int AllocateSimplexVectors() override;
    // The check, then the plan and the profile told: the ends it found, and the design it
    // lets them show, may have changed.
    int RunNetworkCheck() override;
    virtual void BuildGraphs(bool withPresentWorth, const std::vector<tagHarEpik>& points);
    virtual void ClearCharacteristic();
    virtual void ShowResults();

    // The linear programme's set-up for a tank elevation z (m).
    int ComputeAvailableHeads(double z);
    // The Simplex's usual starting basis: every pipe wholly of its candidate with the
    // smallest unit loss, every end free.
    int PrepareSimplex();
    // The start of a sizing: an optimal basis composed from the subtree cost curves, or the
    // usual starting basis where there is none to give (the tank below the lowest feasible
    // elevation). The same progress lines as PrepareSimplex.
    int PrepareOptimalStart(double z);
    // The least-cost design for z in the basis: available heads, the optimal start and the
    // Simplex, which finds nothing more to do from that start.
    int OptimalSizing(double z);
    // With pressure classes, the candidates the tank elevation z allows become the
    // candidates; 0 with an error line per pipe that has none.
    int UseCandidatesAt(double z);
    int CorrectPipeLengths();
    double MinimumTankElevation();
    // The lowest elevation for the candidates as they stand: the highest level that the ends
    // need with every pipe of its smallest loss (HighestEndLevel), and a margin.
    double LowestElevationForCandidates();
    double HighestEndLevel();
    double NetworkCost() const;

    // The solver's own state; the sizing vectors must have been made.
    sizing::SolverState& Solver();

    // The design of the last sizing run while the network check stands, else none: the one
    // answer to whether the study has a design and for which tank elevation.
    const sizing::Design* CurrentDesign() const {
        return m_design && m_bDataOK ? &*m_design : nullptr;
    }
    // The current design; for a reopened study whose result text reports a sizing, made
    // again the first time it is asked for, at the elevation the text gives, silently (no
    // progress line, error line or question, the results file untouched). None while a
    // calculation runs.
    const sizing::Design* SizedDesign();
    // Counts the changes of the data a design is made from (the tables, the general and
    // economic data, the constraints the user adds, another study).
    uint64_t ChangeCount() const { return m_nChangeCount; }
    // The design in the basis, for a tank elevation z, with the node heads as they stand.
    sizing::Design MakeDesign(double z) const;

    // The last operation analysis while the design it read is the current one, else none.
    const operation::Result* CurrentOperation() const;
    // The operation on demand of the last sizing's design, as the user asks it, in its
    // processing dialog; the figures then stay until the design or the study changes.
    void OnOperation();
    // Walks the configurations of result's plan through its network, into its analysis, with
    // a progress line and the abort test; 0 on abort or a fault.
    int RunOperation(operation::Result& result);
    // The request the user made last, offered again.
    OperationRequest m_lastOperation;
    // Shows the result text with the current operation analysis's table of hydrants under it
    // (a temporary file of its own: the results file keeps the report alone).
    void ShowOperationText();
    std::string m_strOperationFile;

    // Reading the solution: per candidate, the first row of the basis that holds it (its
    // length is that row's basic value), -1 for a candidate no row holds.
    void FirstRowOfCandidates(std::vector<int32_t>& rows) const;
    // The nodes other than the tank by ascending number, the order of the node table.
    std::vector<int32_t> NodesByNumber() const;

    // The tree Simplex.
    int RunSimplex();
    double PriceCandidates();
    void ComputeDirection();
    void PivotEntering();
    int ReleaseBindingEnd();
    void TriangularizePairs();
    void SolvePipeCoefficients(int pipe);
    void SolveUnitCoefficients(int position);

    // The sizing run: node heads, intermediate nodes, the report. Text ids -1 take the
    // default progress lines.
    int RunSizing(double z);
    int ComputeNodeHeads(double z, int startTextId, int endTextId);
    int CheckIntermediateNodes();
    double DefaultTankElevation();

    // The network characteristic and its present-worth economics.
    int RunCharacteristic(double startElevation);
    // The points above z0 (already recorded) with the candidates as they stand, up to top
    // when it is finite: the last point then stands at top.
    int CharacteristicPoints(double z0, double tankOutflow,
                             double top = std::numeric_limits<double>::infinity());
    int CharacteristicSweep(double z0, double tankOutflow,
                            double top = std::numeric_limits<double>::infinity());
    // With pressure classes: the points above z0 in segments between the elevations where
    // some pipe's classes change, each run with its own candidates; where they change the
    // curve holds the point before the change and the one after it at the same elevation.
    int ClassCharacteristic(double z0, double tankOutflow);
    void NextElevationStep();
    void ApplyElevationStep();
    void BreakpointPivot();
    double TankOutflow() const;
    double PresentWorthCost(double tankOutflow, double z) const;

    // The report writer: each writes its lines into file; 1 when every line was written.
    // The sizing tables and the bill of quantities report the current design.
    int WriteReportLine(std::FILE* file, int id, ...);
    int WriteSizingReport(std::FILE* file, double z);
    int WriteCharacteristicReport(std::FILE* file);
    int WriteReportHeader(std::FILE* file);
    int WritePriceTable(std::FILE* file);
    int WriteCharacteristicTables(std::FILE* file);
    int WriteCharacteristicEnd(std::FILE* file);
    int WriteSizingTables(std::FILE* file, double z);
    int WriteBillOfQuantities(std::FILE* file);

    // Why the sizing proposes the tank elevation it does.
    enum class TankProposal {
        LeastPresentWorth, // economic data in use: the characteristic's cheapest point
        LowestFeasible,    // no economic data in use
    };
    // The tank elevation the sizing proposes. With economic data in use it is the point of
    // least present-worth cost of the characteristic, which is traced first (in its
    // processing dialog) when the study has none; else the lowest feasible elevation. Never
    // below the lowest feasible elevation (the characteristic's points are rounded to the
    // millimetre). False when the characteristic it needed failed or was aborted.
    bool ProposeTankElevation(double& z, TankProposal& why);

    // The calculation commands: the characteristic from the lowest feasible tank, the sizing
    // at an elevation the user confirms.
    void OnCharacteristic();
    void OnSizing();
    // Runs a sizing at z, or the characteristic from z, in its processing dialog, then shows
    // the results, or empties them when the run failed or was aborted. The run's result.
    int SizeNetwork(double z);
    int TraceCharacteristic(double z);
    // Print and Print Preview of the result text: a results file that is not empty.
    void OnUpdatePrint(CCmdUI& ui) const;

    // The document's commands by number: false when id is none of them.
    bool OnCommand(int id);
    bool OnUpdateCommand(CCmdUI& ui) const;

    // Empties the characteristic and the results file and shows the empty text.
    void InvalidateResults();
    // A new empty temporary results file (an empty path when none can be made).
    void NewResultsFile();
    // The result text kept beside the study at path becomes the results, and is shown.
    void LoadResultsText(const std::string& path);
    // Copies the result text beside the study at path, or removes a stale one there (see
    // PutResultsText); then, when deleteTemporary, deletes the temporary results file.
    void SaveResultsText(const std::string& path, bool deleteTemporary);
    // The results-text path beside a study: its extension replaced by "TXT".
    static bool ResultsTextPath(const std::string& path, std::string& out);
    static void TruncateFile(const std::string& path);
    // The tank elevation and the cost text (as Commas gives it) of the sizing a result text
    // reports; false for a text that reports none.
    static bool ReadReportedSizing(const std::string& text, double& z, std::string& cost);

private:
    void ClearSizingVectors();
    // The data changed: the change count goes up, the design and the results go.
    void DataChanged();
    // Tells the plan and the profile that the network or its design may have changed.
    void AnnounceDesign();
    // Drops the design, and the sizing a kept result text reports.
    void ForgetDesign();
    // The sizing for z up to its design: the least cost, the node heads, the intermediate
    // nodes offered to the user (when offerNodes), the minimum-length correction; 0 when a
    // step failed or was aborted.
    int SizeDesign(double z, bool offerNodes);
    // The design of the sizing the kept result text reports, made again; 0 when it cannot be
    // or does not cost what the text says.
    int RestoreReportedDesign();

    // Writes the names beside the study at path where the file there differs; removes a names
    // file there when the study has none.
    void SaveNames(const std::string& path);
    // Copies the coordinates file beside the study at from to the study's new path, or
    // removes the one there when the study has none.
    void CopyCoordinates(const std::string& from, const std::string& path);
    // Copies the results beside the study at path; without results, removes the text there
    // when it is stale: the results were emptied, or it belongs to otherStudy.
    void PutResultsText(const std::string& path, bool otherStudy);
    // The usual starting basis without its progress lines; 0 on abort.
    int UsualStartingBasis();

    uint64_t m_nChangeCount = 0;
    // The sizing the result text read at Open reports (its elevation and cost text), until its
    // design is made again or the results change.
    std::optional<double> m_dReportedElevation;
    std::string m_strReportedCost;
};

// The conversion of old study files.
class CQxDoc8 : public CQxDoc7 {
public:
    static constexpr char kOldSignature[] = "#Qx Data File#";

    bool OnOpenDocument(const std::string& path) override;

    // Converts an old-layout file in place, keeping a ".BAK" copy. True when it did.
    virtual bool ConvertOldStudyFile(const std::string& path);
    static bool IsOldStudyFile(const std::string& path);
    static std::string OldBackupPath(const std::string& path);
};

// The class the program creates.
class CQxDoc : public CQxDoc8 {};

} // namespace qx
