// The texts of the network check.
#include "engine/check/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_BASE_TREE, "ΚΑΤΑΣΚΕΥΗ ΒΑΣΙΚΟΥ ΔΕΝΔΡΟΥ"},
    {IDS_TOPOLOGY, "Ελεγχος τοπολογίας δικτύου ..."},
    {IDS_NODE_ABOVE_LIMIT, "Το δίκτυο περιλαμβάνει κόμβο με αριθμό μεγαλύτερο από %d"},
    {IDS_LOOSE_PIPE, "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους. Πρόβλημα με αγωγό %d"},
    {IDS_LOOSE_PIPES, "Το δίκτυο περιέχει ασύνδετους αγωγούς ή βρόγχους"},
    {IDS_PHYSICAL_ENDS, "Φυσικά πέρατα δικτύου ..."},
    {IDS_ABORT, "Διακοπή υπολογισμού"},
    {IDS_PHYSICAL_ENDS_COUNT, "Φυσικά πέρατα δικτύου %d"},
    {IDS_ACCOUNTING_ENDS, "Λογιστικά πέρατα δικτύου ..."},
    {IDS_ACCOUNTING_ENDS_COUNT, "Λογιστικά πέρατα δικτύου %d"},
    {IDS_PATH_CODES, "Κωδικοποίηση διαδρομών ..."},
    {IDS_DESIGN_FLOWS, "Υπολογισμός παροχών ..."},
    {IDS_CORRECT_FLOWS, "Διόρθωση παροχών ..."},
    {IDS_DIAMETER_CHECK, "Ελεγχος διαμέτρων εμπορίου ..."},
    {IDS_NO_VELOCITY_FIT, "Σωλήνας %d Παροχή %.1f (l/s) Αποτυχία περιορισμού ταχύτητας"},
    {IDS_VELOCITY_FAILED, "Αποτυχία περιορισμού ταχύτητας"},
    {IDS_OUT_OF_MEMORY, "Λάθος μνήμης"},
    {IDS_RANKING, "Κατάταξη αγωγών ..."},
    {IDS_NETWORK_CHECK, "ΕΛΕΓΧΟΣ ΔΙΚΤΥΟΥ"},
    {IDS_PATH_CODES_OK, "Κωδικοποίηση διαδρομών OK"},
    {IDS_DESIGN_FLOWS_OK, "Υπολογισμός παροχών OK"},
    {IDS_CORRECT_FLOWS_OK, "Διόρθωση παροχών OK"},
    {IDS_DIAMETER_CHECK_OK, "Ελεγχος διαμέτρων εμπορίου OK"},
    {IDS_RANKING_OK, "Κατάταξη αγωγών OK"},
    {IDS_NO_CLASS, "Σωλήνας %d Στατική πίεση %.2f m πάνω από την ανώτερη κλάση πίεσης %.2f m"},
};

} // namespace

extern const std::span<const StringEntry> kCheckTexts{kEntries};

} // namespace qx
