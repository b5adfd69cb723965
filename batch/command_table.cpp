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
#include <span>
#include <vector>

#include "batch/commands.h"
#include "support/limits.h"

namespace {

using namespace qx::batch;

// The commands that open an existing study share this. The kind Study, rather than InputFile,
// makes the parser protect the study's companion files too: CheckFiles refuses an output that
// would land on its coordinates or names file. The name is both the word shown in the usage and
// the key that run functions look up with args["STUDY"]. Changing it here alone would not stop the
// build: the lookup would return an empty path.
constexpr ArgumentSpec kStudy = {"STUDY", ValueKind::Study, IDH_STUDY};
// No range is given, so the parser does not hold the value to limits of its own; a negative level
// such as --elevation -5 is read as a number, because the word after an option is its value.
// Whether the network can work from that level is for the command to judge, which is why several
// exit texts mention a refused elevation. The design command has an entry of its own under the
// same name, since its default is the lowest feasible elevation and its help must say so.
// IDH_AN_ELEVATION is the noun put into the message when the text is not a number.
constexpr OptionSpec kElevation = {"elevation", "Z", ValueKind::Number, IDH_ELEVATION,
                                   IDH_AN_ELEVATION};
// The general wording for this status. Commands with more particular causes, such as an existing
// study in import or an unknown node in profile, write their own entry with the same status and
// another text. The list of exits feeds the help and does not limit what a run function returns,
// so the two must be kept in step by hand. Every command needs an entry for this status, because
// the parser itself returns it for wrong arguments before the run function is reached.
constexpr ExitSpec kUnusable = {kExitUnusable, IDH_UNUSABLE};

// The drawings' outputs for CAD and for print.
constexpr OptionSpec kDxf = {"dxf", "FILE", ValueKind::OutputFile, IDH_DXF};
// Plan and profile offer this beside the DXF and their other outputs, and several may be asked for
// in one run. Each may be a file or "-", but standard output can take one of them: with --pdf -
// --dxf - the parser stops at the second, before anything is sized. Two outputs that name the same
// file are refused in the same way. An existing file may be named, since OutputFile is tested for
// replacing and not for creating.
constexpr OptionSpec kPdf = {"pdf", "FILE", ValueKind::OutputFile, IDH_PDF};
// The value name "A4|A3" is what the usage shows and is not a rule that the parser applies. The
// kind is Text, so --paper A5 passes through the command line unchanged and the run function has
// to deal with it. When the option is absent its text is empty, and the default then depends on
// the drawing: A3 for a plan at coordinates, else A4. For that reason no fixed default could stand
// in this entry.
constexpr OptionSpec kPaper = {"paper", "A4|A3", ValueKind::Text, IDH_PAPER};

// The options of the commands that read an EPANET network.
constexpr OptionSpec kMinPressure = {
    "min-pressure", "M", ValueKind::Number, IDH_MIN_PRESSURE, IDH_A_PRESSURE, 0, 10000};
// A flag is marked twice, and the two marks must agree. The empty value name tells LongOption not
// to take the next word, and ValueKind::Flag tells ReadOption to record that the flag is present
// and nothing more. With a value name filled in, "--probabilistic --quality 2" would swallow
// "--quality" as the flag's value and leave the 2 as an unexpected argument.
constexpr OptionSpec kProbabilistic = {"probabilistic", "", ValueKind::Flag, IDH_PROBABILISTIC};
// The demands have an order of precedence: a junction named in this file takes its demand from
// here, other junctions keep the network's, and --default-demand fills in those that have none
// from either. As an InputFile it cannot be "-", and CheckFiles refuses an output that would
// overwrite it.
constexpr OptionSpec kDemands = {"demands", "FILE", ValueKind::InputFile, IDH_DEMANDS};
// The limits are in l/s and belong to the range, so 0 and 10000 pass and 10001 is refused with
// both limits in the message. Giving 0 is not the same as leaving the option out: args.Number then
// holds the value 0, where an absent option gives an empty result. By itself the demand goes to
// branch ends that have none; --default-demand-at widens that to every junction without one.
constexpr OptionSpec kDefaultDemand = {
    "default-demand", "Q", ValueKind::Number, IDH_DEFAULT_DEMAND, IDH_A_DEMAND, 0, 10000};
// This qualifies --default-demand and is a separate option although its name begins with the same
// words. LongOption compares whole names and accepts no shortened ones, so the two cannot be
// confused. The parser reads each option by itself: it does not ask whether --default-demand was
// given as well, and since the kind is Text it does not hold the value to "ends" or "all".
constexpr OptionSpec kDefaultDemandAt = {"default-demand-at", "WHERE", ValueKind::Text,
                                         IDH_DEFAULT_DEMAND_AT};
// The choice depends on the demands: "outlets", the default, means the junctions that draw water
// once --demands and --default-demand have been applied, so those must be settled first. A
// junction that carries a constraint flag from an earlier export keeps it. In design the choice
// also affects the exit status: with "ends" a junction that draws water may lie below its minimum
// pressure, while with the other choices this makes the command fail and write nothing.
constexpr OptionSpec kConstrain = {"constrain", "WHICH", ValueKind::Text, IDH_CONSTRAIN};
// The value is a fraction and not a percentage: 0.25 stands for one hydrant in four, and 25 is
// refused as outside 0 to 1. The analyse command has its own entry with the same name and range
// but a different help text, because there the probability opens hydrants in each configuration
// drawn, while here it goes into the design flow of the pipes. The help ties it to
// --probabilistic, but the parser does not check for that flag.
constexpr OptionSpec kProbability = {
    "operating-probability", "P", ValueKind::Number, IDH_PROBABILITY, IDH_A_PROBABILITY, 0, 1};
// The default of 1.645 stands in the help texts and not in this entry. When the option is absent
// args.Number gives an empty result and the run function has to supply the value itself, so a
// change of default must be made there and in both languages of the help. The parser does no more
// than keep a given value between 0 and 10, both included.
constexpr OptionSpec kQuality = {"quality", "U", ValueKind::Number, IDH_QUALITY, IDH_A_QUALITY,
                                 0,         10};
// One setting covers the network file and the demand file together; the help does not extend it to
// the catalogue. Without it the bytes decide: they are read as UTF-8 unless they are not valid
// UTF-8. The kind is Text, so an encoding name that is not known passes the command line and is
// left to the run function.
constexpr OptionSpec kEncoding = {"encoding", "E", ValueKind::Text, IDH_ENCODING};
// This one is a percentage, unlike the probability above: 10 means a tenth of the friction losses.
// A user who writes 0.1 for ten per cent is not stopped, because 0.1 lies within 0 to 30, and gets
// a tenth of one per cent. The default of 10 is stated in the help, so an absent option and
// --local-losses 0 are different requests.
constexpr OptionSpec kLocalLosses = {
    "local-losses", "PCT", ValueKind::Number, IDH_LOCAL_LOSSES, IDH_A_PERCENTAGE, 0, 30};
// The length acts on the result and not on the choice of diameters: the help places the joining
// after the sizing. With the default of 2, a segment of 1.5 m is merged into the rest of its pipe,
// while one of 3 m stays. The value name "M" is also used by --min-pressure; it is a placeholder
// in the usage, and lookups go by the option's name, so the repetition does no harm.
constexpr OptionSpec kMinLength = {
    "min-length", "M", ValueKind::Number, IDH_MIN_LENGTH, IDH_A_LENGTH, 0, 10};
// Free text, taken as typed. File names are refused when they begin with "-", but that test is not
// applied to the kind Text, so a description may begin so. It has to be one word to the parser,
// which means quotes in the shell when it contains spaces. An empty description is accepted as
// well: args.Has is then true while args.Text is empty, the same text that an absent option gives.
constexpr OptionSpec kDescription = {"description", "TEXT", ValueKind::Text, IDH_DESCRIPTION};
// The fields are named here because standardOutputByDefault lies beyond several others that keep
// their defaults. Setting it has an effect outside the help: CheckFiles counts the report as "-"
// when --output is absent. So "size STUDY --pipes-csv -" is refused, since the report would mix
// with the CSV, and it works once --output names a file. IDH_THE_REPORT is the name used for the
// output in that message.
constexpr OptionSpec kReport = {.name = "output",
                                .valueName = "FILE",
                                .kind = ValueKind::OutputFile,
                                .help = IDH_REPORT,
                                .standardOutputByDefault = IDH_THE_REPORT};

// The design as CSV files, on every command that sizes one for an output.
constexpr OptionSpec kPipesCsv = {"pipes-csv", "FILE", ValueKind::OutputFile, IDH_PIPES_CSV};
// It can be given with or without --pipes-csv, but both cannot go to standard output in one run.
// What else is possible depends on the command: in design and size the report holds standard
// output until --output names a file, while export has no output there by default, so --nodes-csv
// - works directly.
constexpr OptionSpec kNodesCsv = {"nodes-csv", "FILE", ValueKind::OutputFile, IDH_NODES_CSV};

// The fields of an entry are the name, summary, arguments, options, exits and run function.
// Arguments are matched by position, so an optional one, such as OUT.svg in plan, must stand last.
// The help lists commands and options in the order given here. Ranges are tested before the run
// function is called: "profile STUDY 1" is refused because NODE starts at 2. The catalogue entry
// of design writes out an unlimited range just to reach the required field after it. Whole numbers
// travel as double, which is exact up to the limit given for seed.
const std::vector<Command> kCommands = {
    {"analyse",
     IDH_ANALYSE,
     {kStudy},
     {kElevation,
      {"operating-probability", "P", ValueKind::Number, IDH_ANALYSE_PROBABILITY, IDH_A_PROBABILITY,
       0, 1},
      {"open-count", "K", ValueKind::Integer, IDH_OPEN_COUNT, IDH_A_HYDRANT_COUNT, 0,
       qx::limits::kPipes},
      {"open", "FILE", ValueKind::InputFile, IDH_OPEN},
      {"configurations", "N", ValueKind::Integer, IDH_CONFIGURATIONS, IDH_A_CONFIGURATION_COUNT, 1,
       10000000},
      {"seed", "S", ValueKind::Integer, IDH_SEED, IDH_A_SEED, 0, 9007199254740991.0},
      {"discharges", "FILE", ValueKind::InputFile, IDH_DISCHARGES},
      {"hydrants", "FILE", ValueKind::OutputFile, IDH_HYDRANTS},
      {"configurations-csv", "FILE", ValueKind::OutputFile, IDH_CONFIGURATIONS_CSV},
      {"plan-svg", "FILE", ValueKind::OutputFile, IDH_PLAN_SVG},
      {"scatter-svg", "FILE", ValueKind::OutputFile, IDH_SCATTER_SVG}},
     {{kExitSuccess, IDH_ANALYSE_RAN},
      {kExitFailed, IDH_CHECK_OR_SIZING_FAILED},
      {kExitUnusable, IDH_ANALYSE_UNUSABLE}},
     RunAnalyse},
    {"characteristic",
     IDH_CHARACTERISTIC,
     {kStudy},
     {kReport, {"csv", "FILE", ValueKind::OutputFile, IDH_POINTS_CSV}},
     {{kExitSuccess, IDH_COMPUTED}, {kExitFailed, IDH_CHECK_OR_RUN_FAILED}, kUnusable},
     RunCharacteristic},
    {"check",
     IDH_CHECK,
     {kStudy},
     {{"candidates", "", ValueKind::Flag, IDH_CANDIDATES}},
     {{kExitSuccess, IDH_CHECK_PASSED},
      {kExitFailed, IDH_CHECK_FAILED},
      {kExitUnusable, IDH_CANNOT_OPEN}},
     RunCheck},
    {"design",
     IDH_DESIGN,
     {{"NETWORK.inp", ValueKind::InputFile, IDH_NETWORK_TO_DESIGN}},
     {{"catalogue", "FILE", ValueKind::InputFile, IDH_CATALOGUE, {}, -HUGE_VAL, HUGE_VAL, true},
      kMinPressure,
      {"elevation", "Z", ValueKind::Number, IDH_DESIGN_ELEVATION, IDH_AN_ELEVATION},
      kReport,
      {"inp", "DESIGN.inp", ValueKind::OutputFile, IDH_DESIGN_INP},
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
     {{kExitSuccess, IDH_SIZED},
      {kExitFailed, IDH_DESIGN_FAILED},
      {kExitUnusable, IDH_DESIGN_UNUSABLE}},
     RunDesign},
    {"export",
     IDH_EXPORT,
     {kStudy, {"NETWORK.inp", ValueKind::OutputFile, IDH_NETWORK_TO_WRITE}},
     {kElevation, kPipesCsv, kNodesCsv},
     {{kExitSuccess, IDH_WRITTEN},
      {kExitFailed, IDH_CHECK_OR_SIZING_FAILED},
      {kExitUnusable, IDH_EXPORT_UNUSABLE}},
     RunExport},
    {"import",
     IDH_IMPORT,
     {{"NETWORK.inp", ValueKind::InputFile, IDH_NETWORK_TO_READ},
      {"STUDY.qx", ValueKind::NewFile, IDH_NEW_STUDY}},
     {{"catalogue", "FILE", ValueKind::InputFile, IDH_CATALOGUE},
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
     {{kExitSuccess, IDH_STUDY_MADE}, {kExitUnusable, IDH_IMPORT_UNUSABLE}},
     RunImport},
    {"info",
     IDH_INFO,
     {kStudy},
     {},
     {{kExitSuccess, IDH_NO_ERROR_LINE},
      {kExitFailed, IDH_ERROR_LINES},
      {kExitUnusable, IDH_CANNOT_OPEN}},
     RunInfo},
    {"plan",
     IDH_PLAN,
     {kStudy, {"OUT.svg", ValueKind::OutputFile, IDH_OUT_SVG, false}},
     {kElevation,
      {"no-size", "", ValueKind::Flag, IDH_NO_SIZE},
      kPdf,
      kDxf,
      kPaper,
      {"scale", "N", ValueKind::Integer, IDH_PLAN_SCALE, IDH_A_SCALE, 1, 1e7}},
     {{kExitSuccess, IDH_WRITTEN},
      {kExitFailed, IDH_CHECK_OR_SIZING_FAILED},
      {kExitUnusable, IDH_PLAN_UNUSABLE}},
     RunPlan},
    {"profile",
     IDH_PROFILE,
     {kStudy,
      {"NODE", ValueKind::Integer, IDH_NODE, true, IDH_A_NODE, 2, qx::limits::kHighestNode}},
     {kElevation,
      {"svg", "FILE", ValueKind::OutputFile, IDH_PROFILE_SVG},
      {"csv", "FILE", ValueKind::OutputFile, IDH_PROFILE_CSV},
      kPdf,
      kDxf,
      kPaper,
      {"scale", "N", ValueKind::Integer, IDH_PROFILE_SCALE, IDH_A_SCALE, 1, 1e7}},
     {{kExitSuccess, IDH_WRITTEN},
      {kExitFailed, IDH_CHECK_OR_SIZING_FAILED},
      {kExitUnusable, IDH_PROFILE_UNUSABLE}},
     RunProfile},
    {"size",
     IDH_SIZE,
     {kStudy},
     {kElevation,
      kReport,
      {"constrain-offending", "", ValueKind::Flag, IDH_CONSTRAIN_OFFENDING},
      kPipesCsv,
      kNodesCsv},
     {{kExitSuccess, IDH_SIZED},
      {kExitFailed, IDH_SIZE_FAILED},
      {kExitUnusable, IDH_SIZE_UNUSABLE}},
     RunSize},
    {"tables",
     IDH_TABLES,
     {},
     {},
     {{kExitSuccess, IDH_PRINTED}, {kExitUnusable, IDH_WRONG_ARGUMENTS}},
     RunTables},
};

} // namespace

namespace qx::batch {

// Hands out a reference to the one table rather than a copy, so the commands and specifications
// that the parser points to stay valid while the program runs. The table is built during start-up,
// before main, because its vectors need memory from the heap. Code that runs in the start-up of
// another source file must therefore not rely on it being filled yet; calls made from main onwards
// find it complete.
const std::vector<Command>& CommandTable() {
    return kCommands;
}

} // namespace qx::batch

namespace {

using namespace qx;
using namespace qx::batch;

// The table's texts, in Greek and in English; CSV headers, option names and file kinds stay
// as they are written on the command line.
constexpr StringEntry kHelpTexts[] = {
    {IDH_STUDY, "το αρχείο της μελέτης (.qx)", "the study file (.qx)"},
    {IDH_ELEVATION,
     "το υψόμετρο της δεξαμενής σε μέτρα· προεπιλογή: το σημείο ελάχιστων επικαιροποιημένων "
     "δαπανών της χαρακτηριστικής όταν χρησιμοποιούνται τα οικονομικά δεδομένα, αλλιώς το "
     "χαμηλότερο εφικτό υψόμετρο",
     "the tank elevation in metres; default: the least present-worth point of the "
     "characteristic with economic data in use, else the lowest feasible elevation"},
    {IDH_AN_ELEVATION, "υψόμετρο σε μέτρα", "an elevation in metres"},
    {IDH_UNUSABLE,
     "λάθος ορίσματα, μελέτη που δεν μπορεί να χρησιμοποιηθεί ή έξοδος που δεν μπορεί να "
     "γραφτεί",
     "wrong arguments, a study that cannot be used or an output that cannot be written"},
    {IDH_DXF,
     "επίσης το σχέδιο ως DXF (R2000) για CAD: η οριζοντιογραφία στις συντεταγμένες των "
     "κόμβων σε μέτρα, η μηκοτομή με αποστάσεις και στάθμες σε πραγματικό μέγεθος, στα "
     "επίπεδα QX-PIPE-<mm> (ή QX-PIPE-<nominal mm>-<class> με κλάσεις πίεσης), QX-NODE, "
     "QX-LABEL, QX-GROUND, QX-HGL, QX-MIN και QX-TANK· - για την τυπική έξοδο",
     "also the drawing as DXF (R2000) for CAD: the plan at the nodes' coordinates in metres, "
     "the profile with distances and levels at true size, on layers QX-PIPE-<mm> (or "
     "QX-PIPE-<nominal mm>-<class> with pressure classes), QX-NODE, "
     "QX-LABEL, QX-GROUND, QX-HGL, QX-MIN and QX-TANK; - for standard output"},
    {IDH_PDF,
     "επίσης το σχέδιο σε φύλλα (PDF): το χαρτί, ένα περίγραμμα, ένα υπόμνημα τίτλου, το "
     "σχέδιο σε πραγματική κλίμακα με γραφική κλίμακα, το υπόμνημα δίπλα στον τίτλο· - για την "
     "τυπική έξοδο",
     "also the drawing as sheets (PDF): the paper, a border, a title block, the drawing at a true "
     "scale with a scale bar, the legend beside the title block; - for standard output"},
    {IDH_PAPER,
     "το χαρτί των φύλλων· προεπιλογή A3 για οριζοντιογραφία σε συντεταγμένες, αλλιώς A4",
     "the sheets' paper; default A3 for a plan at coordinates, else A4"},
    {IDH_CATALOGUE,
     "ο κατάλογος διαμέτρων, αρχείο CSV με την επικεφαλίδα "
     "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm και έως 20 "
     "γραμμές, διάμετροι από 50 έως 5000 mm· hazen_williams_c (40 έως 160) στη θέση του "
     "roughness_mm για τον νόμο Hazen-Williams· για το design επίσης nominal_mm,pressure_rating_m "
     "(έως τέσσερις κλάσεις πίεσης ανά μέγεθος) και κόστη έως 1000000",
     "the diameter catalogue, a CSV file with the header "
     "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm and up to 20 "
     "rows, diameters from 50 to 5000 mm; hazen_williams_c (40 to 160) in place of roughness_mm "
     "for the Hazen-Williams law; for design also nominal_mm,pressure_rating_m (up to four "
     "pressure classes of a size) and costs up to 1000000"},
    {IDH_MIN_PRESSURE,
     "μέτρα πάνω από το έδαφος για την ελάχιστη στάθμη πίεσης κάθε κόμβου, όπου το δίκτυο δεν "
     "δίνει απαιτούμενη πίεση",
     "metres above ground for every node's minimum pressure level, where the network gives no "
     "required pressure"},
    {IDH_A_PRESSURE, "πίεση σε μέτρα", "a pressure in metres"},
    {IDH_PROBABILISTIC,
     "ο πιθανοτικός τρόπος υπολογισμού παροχών: η παροχή σχεδιασμού κάθε αγωγού είναι η "
     "ζήτηση κατάντη του, ή η παροχή Clement με το --operating-probability",
     "the probabilistic flow mode: each pipe's design flow is the demand beyond it, or "
     "Clement's flow with --operating-probability"},
    {IDH_DEMANDS,
     "αρχείο CSV με την επικεφαλίδα node_id,demand_l_s: οι παροχές σε l/s των κόμβων που "
     "ονομάζει (αναγνωριστικά όπως στο αρχείο του δικτύου), στη θέση αυτών του δικτύου",
     "a CSV file with the header node_id,demand_l_s: the demands in l/s of the junctions it "
     "names (IDs as in the network file), in place of the network's"},
    {IDH_DEFAULT_DEMAND,
     "η παροχή σε l/s κάθε άκρου κλάδου (κόμβου ενός αγωγού) που δεν έχει δική του (ούτε στο "
     "--demands)· με --default-demand-at all, κάθε κόμβου χωρίς παροχή",
     "the demand in l/s of every branch end (a junction of one pipe) that has none of its own "
     "(nor in --demands); with --default-demand-at all, of every junction without one"},
    {IDH_A_DEMAND, "παροχή σε l/s", "a demand in l/s"},
    {IDH_DEFAULT_DEMAND_AT,
     "πού πηγαίνει το --default-demand: ends (προεπιλογή: τα άκρα των κλάδων) ή all (κάθε "
     "κόμβος χωρίς παροχή)",
     "where --default-demand goes: ends (default: the branch ends) or all (every junction "
     "without a demand)"},
    {IDH_CONSTRAIN,
     "οι κόμβοι των οποίων την ελάχιστη πίεση πρέπει να εξασφαλίζει η διαστασιολόγηση εκτός "
     "από τα πέρατα του δικτύου: outlets (προεπιλογή: κάθε κόμβος που παίρνει νερό, μετά τα "
     "--demands και --default-demand), all (κάθε κόμβος) ή ends (κανένας)· ένας κόμβος κρατά τη "
     "σημαία περιορισμού που έγραψε μια εξαγωγή στο σχόλιό του",
     "the junctions whose minimum pressure the design must serve besides the network's ends: "
     "outlets (default: every junction that draws water, after --demands and "
     "--default-demand), all (every junction) or ends (none); a junction keeps the constraint "
     "flag that an export wrote in its comment"},
    {IDH_PROBABILITY,
     "με --probabilistic: κάθε κόμβος με παροχή είναι υδροστόμιο αυτής της παροχής, ανοικτό "
     "με πιθανότητα P· η παροχή σχεδιασμού κάθε αγωγού είναι ο πρώτος τύπος του Clement για "
     "τα υδροστόμια κατάντη του",
     "with --probabilistic: each junction with a demand is a hydrant of that discharge, open "
     "with the probability P; each pipe's design flow is Clement's first formula over the "
     "hydrants below it"},
    {IDH_A_PROBABILITY, "πιθανότητα", "a probability"},
    {IDH_QUALITY, "η ποιότητα λειτουργίας του Clement, προεπιλογή 1.645 (95 %)",
     "Clement's quality of operation, default 1.645 (95 %)"},
    {IDH_A_QUALITY, "ποιότητα λειτουργίας", "a quality of operation"},
    {IDH_ENCODING,
     "πώς διαβάζονται τα αρχεία δικτύου και παροχών: utf-8, ή windows-1253 (ελληνικά Windows)· "
     "προεπιλογή: UTF-8 εκτός αν τα bytes δεν είναι UTF-8",
     "how the network and demand files are read: utf-8, or windows-1253 (Greek Windows); "
     "default: UTF-8 unless the bytes are not UTF-8"},
    {IDH_LOCAL_LOSSES, "οι τοπικές απώλειες ως ποσοστό των γραμμικών απωλειών (προεπιλογή 10)",
     "the local losses as a percentage of the friction losses (default 10)"},
    {IDH_A_PERCENTAGE, "ποσοστό", "a percentage"},
    {IDH_MIN_LENGTH,
     "το μικρότερο τμήμα αγωγού, σε μέτρα (προεπιλογή 2): ένα μικρότερο ενώνεται με το υπόλοιπο "
     "του αγωγού του μετά τη διαστασιολόγηση",
     "the shortest segment of a pipe, in metres (default 2): a shorter one joins the rest of "
     "its pipe after the sizing"},
    {IDH_A_LENGTH, "μήκος σε μέτρα", "a length in metres"},
    {IDH_DESCRIPTION,
     "η περιγραφή της μελέτης· προεπιλογή: ο τίτλος του δικτύου, αλλιώς το όνομα του αρχείου "
     "του",
     "the study's description; default: the network's title, else its file name"},
    {IDH_REPORT,
     "η αναφορά όπως τη γράφει το πρόγραμμα (ελληνική κωδικοσελίδα, CR LF)· προεπιλογή ή -: "
     "τυπική έξοδος σε UTF-8",
     "the report as the program writes it (Greek code page, CR LF); default or -: "
     "standard output in UTF-8"},
    {IDH_THE_REPORT, "η αναφορά", "the report"},
    {IDH_PIPES_CSV,
     "επίσης οι αγωγοί της λύσης ως CSV, μία γραμμή ανά τμήμα: "
     "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,flow_l_s,"
     "velocity_m_s,head_loss_m,cost· - για την τυπική έξοδο",
     "also the design's pipes as CSV, a line per segment: "
     "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,flow_l_s,"
     "velocity_m_s,head_loss_m,cost; - for standard output"},
    {IDH_NODES_CSV,
     "επίσης οι κόμβοι της λύσης ως CSV, πρώτη η δεξαμενή: "
     "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained· - για την τυπική έξοδο",
     "also the design's nodes as CSV, the tank first: "
     "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained; - for standard output"},
    {IDH_ANALYSE,
     "διαστασιολόγηση στο Z (προεπιλογή το προτεινόμενο υψόμετρο)· πώς εξυπηρετεί η λύση "
     "υδροστόμια ανοικτά στην τύχη",
     "size at Z (default the proposed elevation); how the design serves hydrants opened at "
     "random"},
    {IDH_ANALYSE_PROBABILITY,
     "κάθε υδροστόμιο ανοίγει ανεξάρτητα με πιθανότητα P σε κάθε συνδυασμό",
     "each hydrant opens independently with probability P in each configuration"},
    {IDH_OPEN_COUNT, "κάθε συνδυασμός ανοίγει K υδροστόμια κληρωμένα ομοιόμορφα",
     "each configuration opens K hydrants drawn uniformly"},
    {IDH_A_HYDRANT_COUNT, "αριθμός υδροστομίων", "a number of hydrants"},
    {IDH_OPEN,
     "αντί γι' αυτό οι συνδυασμοί: ένας ανά γραμμή, αριθμοί κόμβων χωρισμένοι με κενά ή "
     "κόμματα, κενή γραμμή για συνδυασμό χωρίς ανοικτό υδροστόμιο",
     "the configurations instead: one per line, node numbers separated by spaces or commas, "
     "a blank line for a configuration with none open"},
    {IDH_CONFIGURATIONS, "ο αριθμός των συνδυασμών που κληρώνονται (προεπιλογή 1000)",
     "the number of configurations drawn (default 1000)"},
    {IDH_A_CONFIGURATION_COUNT, "αριθμός συνδυασμών", "a number of configurations"},
    {IDH_SEED,
     "ο σπόρος της κλήρωσης (προεπιλογή 59): ο ίδιος σπόρος δίνει τους ίδιους συνδυασμούς σε "
     "κάθε μηχάνημα",
     "the seed of the draws (default 59): the same seed gives the same configurations on any "
     "machine"},
    {IDH_A_SEED, "σπόρος", "a seed"},
    {IDH_DISCHARGES,
     "οι παροχές των υδροστομίων, αρχείο CSV με την επικεφαλίδα node,discharge_l_s, στη θέση "
     "των παροχών κόμβων μιας αθροιστικής μελέτης· μια πιθανοτική μελέτη το χρειάζεται",
     "the hydrants' discharges, a CSV file with the header node,discharge_l_s, in place of a "
     "cumulative study's node demands; a probabilistic study needs it"},
    {IDH_HYDRANTS,
     "μία γραμμή CSV ανά υδροστόμιο: node,discharge_l_s,open_count,satisfied_count,reliability,"
     "lowest_pressure_m,mean_pressure_m,worst_relative_deficit· - για την τυπική έξοδο",
     "one CSV row per hydrant: node,discharge_l_s,open_count,satisfied_count,reliability,"
     "lowest_pressure_m,mean_pressure_m,worst_relative_deficit; - for standard output"},
    {IDH_CONFIGURATIONS_CSV,
     "μία γραμμή CSV ανά συνδυασμό: configuration,open_hydrants,flow_l_s,unsatisfied,"
     "required_elevation_m· - για την τυπική έξοδο",
     "one CSV row per configuration: configuration,open_hydrants,flow_l_s,unsatisfied,"
     "required_elevation_m; - for standard output"},
    {IDH_PLAN_SVG,
     "η οριζοντιογραφία με τα υδροστόμια χρωματισμένα κατά αξιοπιστία (SVG)· - για την τυπική "
     "έξοδο",
     "the plan with the hydrants coloured by reliability (SVG); - for standard output"},
    {IDH_SCATTER_SVG,
     "οι συνδυασμοί ως σημεία, παροχή δεξαμενής προς απαιτούμενο υψόμετρο δεξαμενής, με το "
     "υψόμετρο της δεξαμενής και την παροχή σχεδιασμού (SVG)· - για την τυπική έξοδο",
     "the configurations as points, tank flow against required tank elevation, with the "
     "tank's elevation and the design flow (SVG); - for standard output"},
    {IDH_ANALYSE_RAN, "έτρεξε, ό,τι κι αν βρήκε", "it ran, whatever it found"},
    {IDH_CHECK_OR_SIZING_FAILED, "ο έλεγχος του δικτύου ή η διαστασιολόγηση απέτυχε",
     "the network check or the sizing failed"},
    {IDH_ANALYSE_UNUSABLE,
     "λάθος ορίσματα, αρχείο παροχών ή συνδυασμών που δεν μπορεί να χρησιμοποιηθεί, υψόμετρο "
     "που απορρίφθηκε, μελέτη που δεν μπορεί να χρησιμοποιηθεί ή έξοδος που δεν μπορεί να "
     "γραφτεί (δεν γράφεται τίποτε)",
     "wrong arguments, a discharge or configuration file that cannot be used, "
     "a refused elevation, a study that cannot be used or an output that "
     "cannot be written (nothing is written)"},
    {IDH_CHARACTERISTIC,
     "το ελάχιστο κόστος του δικτύου καθώς ανεβαίνει η δεξαμενή· αναφορά και σημεία",
     "the least network cost as the tank rises; report and points"},
    {IDH_POINTS_CSV, "επίσης τα σημεία για γράφημα, ως CSV στο locale C· - για την τυπική έξοδο",
     "also the points for plotting, as CSV in the C locale; - for standard output"},
    {IDH_COMPUTED, "υπολογίστηκε", "computed"},
    {IDH_CHECK_OR_RUN_FAILED, "ο έλεγχος του δικτύου ή ο υπολογισμός απέτυχε",
     "the network check or the run failed"},
    {IDH_CHECK, "εκτέλεση του ελέγχου του δικτύου· με τις υποψήφιες διαμέτρους του",
     "run the network check; with its candidate diameters"},
    {IDH_CANDIDATES, "επίσης οι χρήσιμες διάμετροι εμπορίου κάθε αγωγού, πρώτα η ακριβότερη",
     "also list every pipe's usable commercial diameters, most expensive first"},
    {IDH_CHECK_PASSED, "ο έλεγχος πέρασε", "the check passed"},
    {IDH_CHECK_FAILED,
     "ο έλεγχος απέτυχε, ή δεν μπόρεσε να τρέξει επειδή κάποιος πίνακας λείπει ή έχει λάθη",
     "the check failed, or could not run because a table is missing or has errors"},
    {IDH_CANNOT_OPEN, "λάθος ορίσματα ή μελέτη που δεν ανοίγει",
     "wrong arguments or a study that cannot be opened"},
    {IDH_DESIGN,
     "διαστασιολόγηση δικτύου EPANET οποιουδήποτε μεγέθους κατευθείαν από το αρχείο του, χωρίς "
     "μελέτη: η αναφορά, και η λύση ως δίκτυο EPANET",
     "size an EPANET network of any size straight from its file, without a study: the "
     "report, and the design as an EPANET network"},
    {IDH_NETWORK_TO_DESIGN, "το δίκτυο EPANET προς διαστασιολόγηση",
     "the EPANET network to design"},
    {IDH_DESIGN_ELEVATION,
     "το υψόμετρο της δεξαμενής σε μέτρα· προεπιλογή: το χαμηλότερο εφικτό υψόμετρο",
     "the tank elevation in metres; default: the lowest feasible elevation"},
    {IDH_DESIGN_INP, "επίσης η λύση ως δίκτυο EPANET, όπως το γράφει το qxbatch export",
     "also the sized design as an EPANET network, as qxbatch export writes it"},
    {IDH_SIZED, "διαστασιολογήθηκε", "sized"},
    {IDH_DESIGN_FAILED,
     "ο έλεγχος του δικτύου ή η διαστασιολόγηση απέτυχε, ή (εκτός από --constrain ends) η λύση "
     "αφήνει έναν κόμβο που παίρνει νερό κάτω από την ελάχιστη πίεσή του (απαριθμούνται· δεν "
     "γράφεται τίποτε)",
     "the network check or the sizing failed, or (unless --constrain ends) the "
     "design leaves a junction that draws water below its minimum pressure "
     "(they are listed; nothing is written)"},
    {IDH_DESIGN_UNUSABLE,
     "λάθος ορίσματα, αρχείο δικτύου, καταλόγου ή παροχών που δεν μπορεί να χρησιμοποιηθεί, "
     "υψόμετρο που απορρίφθηκε ή έξοδος που δεν μπορεί να γραφτεί",
     "wrong arguments, a network, catalogue or demand file that cannot be used, "
     "a refused elevation or an output that cannot be written"},
    {IDH_EXPORT,
     "διαστασιολόγηση στο Z (προεπιλογή το προτεινόμενο υψόμετρο)· η λύση ως δίκτυο EPANET",
     "size at Z (default the proposed elevation); the design as an EPANET network"},
    {IDH_NETWORK_TO_WRITE, "το δίκτυο EPANET προς εγγραφή", "the EPANET network to write"},
    {IDH_WRITTEN, "γράφτηκε", "written"},
    {IDH_EXPORT_UNUSABLE,
     "λάθος ορίσματα, υψόμετρο που απορρίφθηκε, μελέτη που δεν μπορεί να χρησιμοποιηθεί ή "
     "αρχείο που δεν μπορεί να γραφτεί (ένα υπάρχον αρχείο μένει τότε ακέραιο)",
     "wrong arguments, a refused elevation, a study that cannot be used or a "
     "file that cannot be written (an existing file is then left whole)"},
    {IDH_IMPORT, "ένα διακλαδωτό δίκτυο EPANET ως νέα μελέτη",
     "a branched EPANET network as a new study"},
    {IDH_NETWORK_TO_READ, "το δίκτυο EPANET προς ανάγνωση", "the EPANET network to read"},
    {IDH_NEW_STUDY, "η νέα μελέτη· δεν πρέπει να υπάρχει ήδη",
     "the new study; it must not exist yet"},
    {IDH_STUDY_MADE, "η μελέτη δημιουργήθηκε", "the study was made"},
    {IDH_IMPORT_UNUSABLE,
     "λάθος ορίσματα, αρχείο δικτύου, καταλόγου ή παροχών που δεν μπορεί να χρησιμοποιηθεί "
     "(δεν γράφεται τίποτε), ή μελέτη που υπάρχει ήδη ή δεν μπορεί να γραφτεί",
     "wrong arguments, a network, catalogue or demand file that cannot be used "
     "(nothing is written), or a study that exists already or cannot be "
     "written"},
    {IDH_INFO, "άνοιγμα μελέτης και κατάλογος του περιεχομένου της, με κάθε γραμμή σφάλματος",
     "open a study and list what it holds, with every error line"},
    {IDH_NO_ERROR_LINE, "καμία γραμμή σφάλματος", "no error line"},
    {IDH_ERROR_LINES, "αναφέρθηκαν γραμμές σφάλματος", "error lines were reported"},
    {IDH_PLAN,
     "διαστασιολόγηση στο Z (προεπιλογή το προτεινόμενο υψόμετρο)· η οριζοντιογραφία της λύσης "
     "ως SVG, ως φύλλα σχεδίου (PDF) ή ως DXF για CAD",
     "size at Z (default the proposed elevation); the network plan of the design as SVG, as "
     "drawing sheets (PDF) or as DXF for CAD"},
    {IDH_OUT_SVG,
     "η εικόνα προς εγγραφή (SVG, με τα αναγνωριστικά αγωγών και κόμβων)· - για την τυπική "
     "έξοδο",
     "the picture to write (SVG, with the pipes' and nodes' ids); - for standard output"},
    {IDH_NO_SIZE, "σχεδίαση του ελεγμένου δικτύου μόνου του, χωρίς διαστασιολόγηση",
     "draw the checked network alone, without sizing it"},
    {IDH_PLAN_SCALE,
     "η κλίμακα των φύλλων 1:N· προεπιλογή: η μεγαλύτερη από τις 1:{1, 2, 5}x10^n που χωρά την "
     "οριζοντιογραφία σε ένα φύλλο· οριζοντιογραφία μεγαλύτερη από ένα φύλλο στην 1:N "
     "απλώνεται σε περισσότερα, με επικάλυψη 10 mm",
     "the sheets' scale 1:N; default: the largest of 1:{1, 2, 5}x10^n that fits the plan on "
     "one sheet; a plan larger than one sheet at 1:N goes over several, overlapping by 10 mm"},
    {IDH_A_SCALE, "παρονομαστής κλίμακας", "a scale's denominator"},
    {IDH_PLAN_UNUSABLE,
     "λάθος ορίσματα (καμία έξοδος), υψόμετρο που απορρίφθηκε, μελέτη που δεν μπορεί να "
     "χρησιμοποιηθεί ή αρχείο που δεν μπορεί να γραφτεί (δεν γράφεται τίποτε)",
     "wrong arguments (no output named), a refused elevation, a study that "
     "cannot be used or a file that cannot be written (nothing is written)"},
    {IDH_PROFILE,
     "διαστασιολόγηση στο Z (προεπιλογή το προτεινόμενο υψόμετρο)· η μηκοτομή από τη δεξαμενή "
     "έως τον NODE",
     "size at Z (default the proposed elevation); the longitudinal profile from the tank to "
     "NODE"},
    {IDH_NODE, "ο κόμβος έως τον οποίο φτάνει η μηκοτομή από τη δεξαμενή",
     "the node the profile runs to from the tank"},
    {IDH_A_NODE, "αριθμός κόμβου", "a node number"},
    {IDH_PROFILE_SVG, "η εικόνα (SVG)· - για την τυπική έξοδο",
     "the picture (SVG); - for standard output"},
    {IDH_PROFILE_CSV,
     "τα σημεία (distance_m,node,ground_m,min_level_m,grade_line_m)· - για την τυπική έξοδο, "
     "όπου πηγαίνουν όταν δεν δίνεται άλλη έξοδος",
     "the points (distance_m,node,ground_m,min_level_m,grade_line_m); - for standard "
     "output, where they go when no other output is given"},
    {IDH_PROFILE_SCALE,
     "η οριζόντια κλίμακα των φύλλων 1:N· προεπιλογή: η μεγαλύτερη από τις 1:{1, 2, 5}x10^n "
     "που χωρά τη μηκοτομή σε ένα φύλλο· μηκοτομή μακρύτερη από ένα φύλλο στην 1:N απλώνεται "
     "σε περισσότερα, με επικάλυψη 10 mm",
     "the sheets' horizontal scale 1:N; default: the largest of 1:{1, 2, 5}x10^n that fits "
     "the profile on one sheet; a profile longer than one sheet at 1:N goes over several, "
     "overlapping by 10 mm"},
    {IDH_PROFILE_UNUSABLE,
     "λάθος ορίσματα, κόμβος που δεν έχει το δίκτυο, υψόμετρο που απορρίφθηκε, μελέτη που δεν "
     "μπορεί να χρησιμοποιηθεί ή αρχείο που δεν μπορεί να γραφτεί (δεν γράφεται τίποτε)",
     "wrong arguments, a node the network does not have, a refused "
     "elevation, a study that cannot be used or a file that cannot be "
     "written (nothing is written)"},
    {IDH_SIZE,
     "έλεγχος, και μετά διαστασιολόγηση στο Z (προεπιλογή το προτεινόμενο υψόμετρο)· η αναφορά",
     "check, then size at Z (default the proposed elevation); the report"},
    {IDH_CONSTRAIN_OFFENDING,
     "κάθε ενδιάμεσος κόμβος κάτω από την ελάχιστη πίεσή του γίνεται περιορισμός της "
     "διαστασιολόγησης και η μελέτη αποθηκεύεται",
     "make every intermediate node below its minimum pressure a design constraint and save "
     "the study"},
    {IDH_SIZE_FAILED,
     "ο έλεγχος του δικτύου ή ο υπολογισμός απέτυχε, ή κόμβοι έγιναν περιορισμοί (η μελέτη "
     "αποθηκεύεται μαζί τους: διαστασιολογήστε την ξανά)",
     "the network check or the run failed, or nodes were made constraints (the "
     "study is saved with them: size it again)"},
    {IDH_SIZE_UNUSABLE,
     "λάθος ορίσματα, υψόμετρο που απορρίφθηκε, μελέτη που δεν μπορεί να χρησιμοποιηθεί ή να "
     "αποθηκευτεί, ή έξοδος που δεν μπορεί να γραφτεί",
     "wrong arguments, a refused elevation, a study that cannot be used or "
     "saved, or an output that cannot be written"},
    {IDH_TABLES, "εκτύπωση της γεωμετρίας των πέντε πινάκων της μελέτης",
     "print the geometry of the five study tables"},
    {IDH_PRINTED, "τυπώθηκε", "printed"},
    {IDH_WRONG_ARGUMENTS, "λάθος ορίσματα", "wrong arguments"},
    {IDH_SUCCESS, "επιτυχία", "success"},
    {IDH_FAILED_ANY, "η μελέτη έχει λάθη, ή ο υπολογισμός απέτυχε ή διακόπηκε",
     "the study has errors, or the run failed or was aborted"},
    {IDH_UNUSABLE_ANY,
     "λάθος ορίσματα, ή αρχείο που δεν μπορεί να χρησιμοποιηθεί ή να γραφτεί: μια έξοδος τότε "
     "λείπει ή είναι ελλιπής",
     "wrong arguments, or a file that cannot be used or written: an output "
     "then is missing or incomplete"},
};

} // namespace

namespace qx::batch {

// The word extern is needed: a const object at namespace scope is otherwise private to its source
// file, and the code that looks up texts could not link to it. The span refers to the static array
// above and owns nothing. Each row holds an id, the Greek text and the English text, so a new help
// id in the table needs a row with both. Defaults such as 1000 configurations or the seed 59
// appear in these rows as plain words; if a run function changes one, both languages must be
// changed by hand.
extern const std::span<const StringEntry> kCommandHelpTexts{kHelpTexts};

} // namespace qx::batch
