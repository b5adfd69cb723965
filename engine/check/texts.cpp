// The texts of the network check.
#include "engine/check/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

// Each row holds a text's number, its Greek wording and its English wording. The callers pass one
// list of arguments whichever language is in use, so both wordings must keep the same
// placeholders, of the same kinds and in the same order. IDS_NO_CLASS, for one, takes an int and
// two doubles: pipe 3, head 85.5 and rating 60 give "Pipe 3 Static head 85.50 m above the highest
// pressure class 60.00 m". Pipes are counted from 1 there, one above their index in the table.
constexpr StringEntry kEntries[] = {
    {IDS_BASE_TREE, "ΚΑΤΑΣΚΕΥΗ ΒΑΣΙΚΟΥ ΔΕΝΔΡΟΥ", "BUILDING THE BASE TREE"},
    {IDS_TOPOLOGY, "Ελεγχος τοπολογίας δικτύου ...", "Checking the network topology ..."},
    {IDS_NODE_ABOVE_LIMIT, "Το δίκτυο περιλαμβάνει κόμβο με αριθμό μεγαλύτερο από %d",
     "The network has a node numbered above %d"},
    {IDS_LOOSE_PIPE, "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό %d",
     "The network has unconnected pipes or loops. Problem at pipe %d"},
    {IDS_LOOSE_PIPES, "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους",
     "The network has unconnected pipes or loops"},
    {IDS_PHYSICAL_ENDS, "Φυσικά πέρατα δικτύου ...", "Physical ends of the network ..."},
    {IDS_ABORT, "Διακοπή υπολογισμού", "Calculation aborted"},
    {IDS_PHYSICAL_ENDS_COUNT, "Φυσικά πέρατα δικτύου %d", "Physical ends of the network %d"},
    {IDS_ACCOUNTING_ENDS, "Λογιστικά πέρατα δικτύου ...", "Design ends of the network ..."},
    {IDS_ACCOUNTING_ENDS_COUNT, "Λογιστικά πέρατα δικτύου %d", "Design ends of the network %d"},
    {IDS_PATH_CODES, "Κωδικοποίηση διαδρομών ...", "Coding the paths ..."},
    {IDS_DESIGN_FLOWS, "Υπολογισμός παροχών ...", "Computing the flows ..."},
    {IDS_CORRECT_FLOWS, "Διόρθωση παροχών ...", "Correcting the flows ..."},
    {IDS_DIAMETER_CHECK, "Ελεγχος διαμέτρων εμπορίου ...", "Checking the commercial diameters ..."},
    {IDS_NO_VELOCITY_FIT, "Σωλήνας %d Παροχή %.1f (l/s) Αποτυχία περιορισμού ταχύτητας",
     "Pipe %d Flow %.1f (l/s) No diameter meets the velocity limits"},
    {IDS_VELOCITY_FAILED, "Αποτυχία περιορισμού ταχύτητας",
     "No diameter meets the velocity limits"},
    {IDS_OUT_OF_MEMORY, "Λάθος μνήμης", "Out of memory"},
    {IDS_RANKING, "Κατάταξη αγωγών ...", "Ranking the pipes ..."},
    {IDS_NETWORK_CHECK, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ", "NETWORK CHECK"},
    {IDS_PATH_CODES_OK, "Κωδικοποίηση διαδρομών OK", "Coding the paths OK"},
    {IDS_DESIGN_FLOWS_OK, "Υπολογισμός παροχών OK", "Computing the flows OK"},
    {IDS_CORRECT_FLOWS_OK, "Διόρθωση παροχών OK", "Correcting the flows OK"},
    {IDS_DIAMETER_CHECK_OK, "Ελεγχος διαμέτρων εμπορίου OK",
     "Checking the commercial diameters OK"},
    {IDS_RANKING_OK, "Κατάταξη αγωγών OK", "Ranking the pipes OK"},
    {IDS_NO_CLASS, "Σωλήνας %d Στατική πίεση %.2f m πάνω από την ανώτερη κλάση πίεσης %.2f m",
     "Pipe %d Static head %.2f m above the highest pressure class %.2f m"},
};

} // namespace

// A const at namespace scope is local to its source file by default; extern lets other files link
// to this one. The span owns nothing and only points at kEntries, which lasts for the whole run.
// Its length comes from the array, so a new row needs no count changed here.
extern const std::span<const StringEntry> kCheckTexts{kEntries};

} // namespace qx
