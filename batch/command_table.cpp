// qxbatch's commands, as one table.
//
// Adding a command: one entry in kCommands below (name, summary, arguments, options, exit
// statuses, run function) and the run function itself, int RunNAME(const Arguments& args),
// declared in commands.h and defined in NAME_command.cpp (one more line in CMakeLists.txt).
// The parser reads the table: it checks every value against its kind before the run
// function is called, and gives usage, per-command --help and the messages; the manual page
// and the bash completion are written from it too (manual.cpp). The run
// function reads its values by the names the entry gives them: args["STUDY"],
// args.Has("candidates"), args.Text("output"), args.Number("elevation"); it returns one of
// the ExitStatus values with the meanings its entry lists.
#include <vector>

#include "batch/commands.h"
#include "support/limits.h"

namespace {

using namespace qx::batch;

constexpr ArgumentSpec kStudy = {"STUDY", ValueKind::Study, "the study file (.qx)"};
constexpr OptionSpec kElevation = {
    "elevation", "Z", ValueKind::Number,
    "the tank elevation in metres; default: the least present-worth point of the "
    "characteristic with economic data in use, else the lowest feasible elevation",
    "an elevation in metres"};
constexpr ExitSpec kUnusable = {kExitUnusable,
                                "wrong arguments, a study that cannot be used or an output "
                                "that cannot be written"};

// The drawings' outputs for CAD and for print.
constexpr OptionSpec kDxf = {
    "dxf", "FILE", ValueKind::OutputFile,
    "also the drawing as DXF (R2000) for CAD: the plan at the nodes' coordinates in metres, "
    "the profile with distances and levels at true size, on layers QX-PIPE-<mm>, QX-NODE, "
    "QX-LABEL, QX-GROUND, QX-HGL, QX-MIN and QX-TANK; - for standard output"};

constexpr OptionSpec kPdf = {
    "pdf", "FILE", ValueKind::OutputFile,
    "also the drawing as sheets (PDF): the paper, a border, a title block, the drawing at a true "
    "scale with a scale bar, the legend beside the title block; - for standard output"};
constexpr OptionSpec kPaper = {"paper", "A4|A3", ValueKind::Text,
                               "the sheets' paper; default A3 for a plan at coordinates, else A4"};

// The options of the commands that read an EPANET network.
constexpr std::string_view kCatalogueHelp =
    "the diameter catalogue, a CSV file with the header "
    "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm and up to 20 "
    "rows, diameters from 50 to 5000 mm";
constexpr OptionSpec kMinPressure = {
    "min-pressure",
    "M",
    ValueKind::Number,
    "metres above ground for every node's minimum pressure level, where the network gives no "
    "required pressure",
    "a pressure in metres",
    0,
    10000};
constexpr OptionSpec kProbabilistic = {
    "probabilistic", "", ValueKind::Flag,
    "the probabilistic flow mode: each pipe's design flow is the demand beyond it, or "
    "Clement's flow with --operating-probability"};
constexpr OptionSpec kDemands = {
    "demands", "FILE", ValueKind::InputFile,
    "a CSV file with the header node_id,demand_l_s: the demands in l/s of the junctions it "
    "names (IDs as in the network file), in place of the network's"};
constexpr OptionSpec kDefaultDemand = {
    "default-demand",
    "Q",
    ValueKind::Number,
    "the demand in l/s of every branch end (a junction of one pipe) that has none of its own "
    "(nor in --demands); with --default-demand-at all, of every junction without one",
    "a demand in l/s",
    0,
    10000};
constexpr OptionSpec kDefaultDemandAt = {
    "default-demand-at", "WHERE", ValueKind::Text,
    "where --default-demand goes: ends (default: the branch ends) or all (every junction "
    "without a demand)"};
constexpr OptionSpec kConstrain = {
    "constrain", "WHICH", ValueKind::Text,
    "the junctions whose minimum pressure the design must serve besides the network's ends: "
    "outlets (default: every junction that draws water, after --demands and "
    "--default-demand), all (every junction) or ends (none); a junction keeps the constraint "
    "flag that an export wrote in its comment"};
constexpr OptionSpec kProbability = {
    "operating-probability",
    "P",
    ValueKind::Number,
    "with --probabilistic: each junction with a demand is a hydrant of that discharge, open "
    "with the probability P; each pipe's design flow is Clement's first formula over the "
    "hydrants below it",
    "a probability",
    0,
    1};
constexpr OptionSpec kQuality = {"quality",
                                 "U",
                                 ValueKind::Number,
                                 "Clement's quality of operation, default 1.645 (95 %)",
                                 "a quality of operation",
                                 0,
                                 10};
constexpr OptionSpec kEncoding = {
    "encoding", "E", ValueKind::Text,
    "how the network and demand files are read: utf-8, or windows-1253 (Greek Windows); "
    "default: UTF-8 unless the bytes are not UTF-8"};
constexpr OptionSpec kLocalLosses = {
    "local-losses",
    "PCT",
    ValueKind::Number,
    "the local losses as a percentage of the friction losses (default 10)",
    "a percentage",
    0,
    30};
constexpr OptionSpec kMinLength = {
    "min-length",
    "M",
    ValueKind::Number,
    "the shortest segment of a pipe, in metres (default 2): a shorter one joins the rest of "
    "its pipe after the sizing",
    "a length in metres",
    0,
    10};
constexpr OptionSpec kDescription = {
    "description", "TEXT", ValueKind::Text,
    "the study's description; default: the network's title, else its file name"};
constexpr OptionSpec kReport = {
    .name = "output",
    .valueName = "FILE",
    .kind = ValueKind::OutputFile,
    .help = "the report as the program writes it (Greek code page, CR LF); default or -: "
            "standard output in UTF-8",
    .standardOutputByDefault = "the report"};

// The design as CSV files, on every command that sizes one for an output.
constexpr OptionSpec kPipesCsv = {
    "pipes-csv", "FILE", ValueKind::OutputFile,
    "also the design's pipes as CSV, a line per segment: "
    "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,flow_l_s,"
    "velocity_m_s,head_loss_m,cost; - for standard output"};
constexpr OptionSpec kNodesCsv = {
    "nodes-csv", "FILE", ValueKind::OutputFile,
    "also the design's nodes as CSV, the tank first: "
    "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained; - for standard output"};

const std::vector<Command> kCommands = {
    {"analyse",
     "size at Z (default the proposed elevation); how the design serves hydrants opened at "
     "random",
     {kStudy},
     {kElevation,
      {"operating-probability", "P", ValueKind::Number,
       "each hydrant opens independently with probability P in each configuration", "a probability",
       0, 1},
      {"open-count", "K", ValueKind::Integer, "each configuration opens K hydrants drawn uniformly",
       "a number of hydrants", 0, qx::limits::kPipes},
      {"open", "FILE", ValueKind::InputFile,
       "the configurations instead: one per line, node numbers separated by spaces or commas, "
       "a blank line for a configuration with none open"},
      {"configurations", "N", ValueKind::Integer,
       "the number of configurations drawn (default 1000)", "a number of configurations", 1,
       10000000},
      {"seed", "S", ValueKind::Integer,
       "the seed of the draws (default 59): the same seed gives the same configurations on any "
       "machine",
       "a seed", 0, 9007199254740991.0},
      {"discharges", "FILE", ValueKind::InputFile,
       "the hydrants' discharges, a CSV file with the header node,discharge_l_s, in place of a "
       "cumulative study's node demands; a probabilistic study needs it"},
      {"hydrants", "FILE", ValueKind::OutputFile,
       "one CSV row per hydrant: node,discharge_l_s,open_count,satisfied_count,reliability,"
       "lowest_pressure_m,mean_pressure_m,worst_relative_deficit; - for standard output"},
      {"configurations-csv", "FILE", ValueKind::OutputFile,
       "one CSV row per configuration: configuration,open_hydrants,flow_l_s,unsatisfied,"
       "required_elevation_m; - for standard output"},
      {"plan-svg", "FILE", ValueKind::OutputFile,
       "the plan with the hydrants coloured by reliability (SVG); - for standard output"},
      {"scatter-svg", "FILE", ValueKind::OutputFile,
       "the configurations as points, tank flow against required tank elevation, with the "
       "tank's elevation and the design flow (SVG); - for standard output"}},
     {{kExitSuccess, "it ran, whatever it found"},
      {kExitFailed, "the network check or the sizing failed"},
      {kExitUnusable, "wrong arguments, a discharge or configuration file that cannot be used, "
                      "a refused elevation, a study that cannot be used or an output that "
                      "cannot be written (nothing is written)"}},
     RunAnalyse},
    {"characteristic",
     "the least network cost as the tank rises; report and points",
     {kStudy},
     {kReport,
      {"csv", "FILE", ValueKind::OutputFile,
       "also the points for plotting, as CSV in the C locale; - for standard output"}},
     {{kExitSuccess, "computed"}, {kExitFailed, "the network check or the run failed"}, kUnusable},
     RunCharacteristic},
    {"check",
     "run the network check; with its candidate diameters",
     {kStudy},
     {{"candidates", "", ValueKind::Flag,
       "also list every pipe's usable commercial diameters, most expensive first"}},
     {{kExitSuccess, "the check passed"},
      {kExitFailed, "the check failed, or could not run because a table is missing or has "
                    "errors"},
      {kExitUnusable, "wrong arguments or a study that cannot be opened"}},
     RunCheck},
    {"design",
     "size an EPANET network of any size straight from its file, without a study: the "
     "report, and the design as an EPANET network",
     {{"NETWORK.inp", ValueKind::InputFile, "the EPANET network to design"}},
     {{"catalogue", "FILE", ValueKind::InputFile, kCatalogueHelp, {}, -HUGE_VAL, HUGE_VAL, true},
      kMinPressure,
      {"elevation", "Z", ValueKind::Number,
       "the tank elevation in metres; default: the lowest feasible elevation",
       "an elevation in metres"},
      kReport,
      {"inp", "DESIGN.inp", ValueKind::OutputFile,
       "also the sized design as an EPANET network, as qxbatch export writes it"},
      kProbabilistic,
      kDemands,
      kDefaultDemand,
      kDefaultDemandAt,
      kConstrain,
      kProbability,
      kQuality,
      kEncoding,
      kLocalLosses,
      kMinLength,
      kDescription,
      kPipesCsv,
      kNodesCsv},
     {{kExitSuccess, "sized"},
      {kExitFailed, "the network check or the sizing failed, or (unless --constrain ends) the "
                    "design leaves a junction that draws water below its minimum pressure "
                    "(they are listed; nothing is written)"},
      {kExitUnusable, "wrong arguments, a network, catalogue or demand file that cannot be used, "
                      "a refused elevation or an output that cannot be written"}},
     RunDesign},
    {"export",
     "size at Z (default the proposed elevation); the design as an EPANET network",
     {kStudy, {"NETWORK.inp", ValueKind::OutputFile, "the EPANET network to write"}},
     {kElevation, kPipesCsv, kNodesCsv},
     {{kExitSuccess, "written"},
      {kExitFailed, "the network check or the sizing failed"},
      {kExitUnusable, "wrong arguments, a refused elevation, a study that cannot be used or a "
                      "file that cannot be written (an existing file is then left whole)"}},
     RunExport},
    {"import",
     "a branched EPANET network as a new study",
     {{"NETWORK.inp", ValueKind::InputFile, "the EPANET network to read"},
      {"STUDY.qx", ValueKind::NewFile, "the new study; it must not exist yet"}},
     {{"catalogue", "FILE", ValueKind::InputFile, kCatalogueHelp},
      kMinPressure,
      kProbabilistic,
      kDemands,
      kDefaultDemand,
      kDefaultDemandAt,
      kConstrain,
      kProbability,
      kQuality,
      kEncoding,
      kLocalLosses,
      kMinLength,
      kDescription},
     {{kExitSuccess, "the study was made"},
      {kExitUnusable, "wrong arguments, a network, catalogue or demand file that cannot be used "
                      "(nothing is written), or a study that exists already or cannot be "
                      "written"}},
     RunImport},
    {"info",
     "open a study and list what it holds, with every error line",
     {kStudy},
     {},
     {{kExitSuccess, "no error line"},
      {kExitFailed, "error lines were reported"},
      {kExitUnusable, "wrong arguments or a study that cannot be opened"}},
     RunInfo},
    {"plan",
     "size at Z (default the proposed elevation); the network plan of the design as SVG, as "
     "drawing sheets (PDF) or as DXF for CAD",
     {kStudy,
      {"OUT.svg", ValueKind::OutputFile,
       "the picture to write (SVG, with the pipes' and nodes' ids); - for standard output", false}},
     {kElevation,
      {"no-size", "", ValueKind::Flag, "draw the checked network alone, without sizing it"},
      kPdf,
      kDxf,
      kPaper,
      {"scale", "N", ValueKind::Integer,
       "the sheets' scale 1:N; default: the largest of 1:{1, 2, 5}x10^n that fits the plan on "
       "one sheet; a plan larger than one sheet at 1:N goes over several, overlapping by 10 mm",
       "a scale's denominator", 1, 1e7}},
     {{kExitSuccess, "written"},
      {kExitFailed, "the network check or the sizing failed"},
      {kExitUnusable, "wrong arguments (no output named), a refused elevation, a study that "
                      "cannot be used or a file that cannot be written (nothing is written)"}},
     RunPlan},
    {"profile",
     "size at Z (default the proposed elevation); the longitudinal profile from the tank to "
     "NODE",
     {kStudy,
      {"NODE", ValueKind::Integer, "the node the profile runs to from the tank", true,
       "a node number", 2, qx::limits::kHighestNode}},
     {kElevation,
      {"svg", "FILE", ValueKind::OutputFile, "the picture (SVG); - for standard output"},
      {"csv", "FILE", ValueKind::OutputFile,
       "the points (distance_m,node,ground_m,min_level_m,grade_line_m); - for standard "
       "output, where they go when no other output is given"},
      kPdf,
      kDxf,
      kPaper,
      {"scale", "N", ValueKind::Integer,
       "the sheets' horizontal scale 1:N; default: the largest of 1:{1, 2, 5}x10^n that fits "
       "the profile on one sheet; a profile longer than one sheet at 1:N goes over several, "
       "overlapping by 10 mm",
       "a scale's denominator", 1, 1e7}},
     {{kExitSuccess, "written"},
      {kExitFailed, "the network check or the sizing failed"},
      {kExitUnusable, "wrong arguments, a node the network does not have, a refused "
                      "elevation, a study that cannot be used or a file that cannot be "
                      "written (nothing is written)"}},
     RunProfile},
    {"size",
     "check, then size at Z (default the proposed elevation); the report",
     {kStudy},
     {kElevation,
      kReport,
      {"constrain-offending", "", ValueKind::Flag,
       "make every intermediate node below its minimum pressure a design constraint and save "
       "the study"},
      kPipesCsv,
      kNodesCsv},
     {{kExitSuccess, "sized"},
      {kExitFailed, "the network check or the run failed, or nodes were made constraints (the "
                    "study is saved with them: size it again)"},
      {kExitUnusable, "wrong arguments, a refused elevation, a study that cannot be used or "
                      "saved, or an output that cannot be written"}},
     RunSize},
    {"tables",
     "print the geometry of the five study tables",
     {},
     {},
     {{kExitSuccess, "printed"}, {kExitUnusable, "wrong arguments"}},
     RunTables},
};

} // namespace

namespace qx::batch {

const std::vector<Command>& CommandTable() {
    return kCommands;
}

} // namespace qx::batch
