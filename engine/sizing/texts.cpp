// The texts of the sizing engine and the characteristic.
#include "engine/sizing/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_SIMPLEX_VECTORS, "Δέσμευση μνήμης γιά Simplex διανύσματα ...",
     "Allocating memory for the Simplex vectors ..."},
    {IDS_SIMPLEX_VECTORS_OK, "Δέσμευση μνήμης γιά Simplex διανύσματα OK ",
     "Allocating memory for the Simplex vectors OK "},
    {IDS_AVAILABLE_HEADS, "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα ...",
     "Computing the available heads at the ends ..."},
    {IDS_AVAILABLE_HEADS_OK, "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα OK",
     "Computing the available heads at the ends OK"},
    {IDS_PREPARE_SIMPLEX, "Προετοιμασία μεθόδου Simplex ...", "Preparing the Simplex method ..."},
    {IDS_PREPARE_SIMPLEX_OK, "Προετοιμασία μεθόδου Simplex OK", "Preparing the Simplex method OK"},
    {IDS_CORRECT_LENGTHS, "Διόρθωση μηκών σωλήνων ...", "Correcting the pipe lengths ..."},
    {IDS_CORRECT_LENGTHS_OK, "Διόρθωση μηκών σωλήνων OK", "Correcting the pipe lengths OK"},
    {IDS_SIMPLEX, "Περιορισμός κόστους με την μέθοδο Simplex ...",
     "Minimizing the cost with the Simplex method ..."},
    {IDS_SIMPLEX_OK, "Περιορισμός κόστους με την μέθοδο Simplex OK",
     "Minimizing the cost with the Simplex method OK"},
    {IDS_COST_LINE, "Κόστος %s Euro", "Cost %s Euro"},
    {IDS_INTERMEDIATE_NODES, "Ελεγχος ενδιαμέσων κόμβων ...",
     "Checking the intermediate nodes ..."},
    {IDS_INTERMEDIATE_NODES_OK, "Ελεγχος ενδιαμέσων κόμβων OK",
     "Checking the intermediate nodes OK"},
    {IDS_NODES_REJECTED, "Απορρίφθηκαν %d ενδιάμεσοι κόμβοι", "%d intermediate nodes rejected"},
    {IDS_NODE_REJECTED, "Κόμβος %d Υπολογισμένο %.2f Απαιτούμενο %.2f Εδαφος %.2f",
     "Node %d Computed %.2f Required %.2f Ground %.2f"},
    {IDS_RESULTS_FILE_UNUSABLE, "Δεν ήταν δυνατό να ανοίξει το αρχείο αποτελεσμάτων %s",
     "The results file %s could not be opened"},
    {IDS_HEADS, "Υπολογισμός πιεζομέτρων κόμβων ...", "Computing the heads at the nodes ..."},
    {IDS_HEADS_OK, "Υπολογισμός πιεζομέτρων κόμβων OK", "Computing the heads at the nodes OK"},
    {IDS_SIZING_CAPTION, "Βέλτιστη διαμέτρηση γιά υψόμετρο δεξαμενής %g",
     "Optimal sizing for tank elevation %g"},
    {IDS_HEADS_AGAIN, "Επανυπολογισμός πιεζομέτρων κόμβων ...",
     "Recomputing the heads at the nodes ..."},
    {IDS_HEADS_AGAIN_OK, "Επανυπολογισμός πιεζομέτρων κόμβων OK",
     "Recomputing the heads at the nodes OK"},
    {IDS_CHARACTERISTIC_CAPTION, "Υπολογισμός χαρακτηριστικής δικτύου",
     "Computing the network characteristic"},
    {IDS_CHARACTERISTIC, "Υπολογισμός χαρακτηριστικής δικτύου ...",
     "Computing the network characteristic ..."},
    {IDS_CHARACTERISTIC_OK, "Υπολογισμός χαρακτηριστικής δικτύου OK",
     "Computing the network characteristic OK"},
    {IDS_CHARACTERISTIC_POINT, "Υψόμετρο δεξαμενής %.3f m Κόστος %s Euro",
     "Tank elevation %.3f m Cost %s Euro"},
    {IDS_OPERATION_CAPTION, "Λειτουργία κατά τη ζήτηση", "Operation on demand"},
    {IDS_OPERATION, "Λειτουργία κατά τη ζήτηση ...", "Operation on demand ..."},
    {IDS_OPERATION_PROGRESS, "Συνδυασμοί υδροστομίων %d από %d", "Hydrant configurations %d of %d"},
    {IDS_OPERATION_OK, "Λειτουργία κατά τη ζήτηση OK", "Operation on demand OK"},
    {IDS_OPERATION_REFUSED, "Η λειτουργία κατά τη ζήτηση δεν μπορεί να γίνει: %s",
     "The operation on demand cannot be run: %s"},
    {IDS_OPERATION_TITLE, "     ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ %.3f (m)",
     "     HYDRANTS OPERATED ON DEMAND FOR A TANK ELEVATION %.3f (m)"},
    {IDS_OPERATION_SUMMARY,
     "     %d συνδυασμοί υδροστομίων, %.1f %% με όλα τα ανοικτά ικανοποιημένα",
     "     %d hydrant configurations, %.1f %% with every open hydrant satisfied"},
    {IDS_OPERATION_HEADING,
     " Κόμβος      Παροχή  Ανοικτό  Ικανοπ.   Αξιοπ.  Ελάχ.πίεση  Μέση πίεση  Χειρ.έλλειμμα",
     "   Node        Flow     Open  Satisf.  Reliab.  Min.press.  Avg.press.  Worst deficit"},
    {IDS_OPERATION_UNITS, "             (l/s)                       (%)         (m)         (m)",
     "             (l/s)                       (%)         (m)         (m)"},
};

} // namespace

// A const object at namespace scope has internal linkage by default, so extern is what lets other
// source files link to this span while kEntries itself stays private to this one. The span owns
// nothing: it points at kEntries, which has static storage and so stays valid for the whole run.
// Its length comes from the array, so a new row needs no count changed here. The rows do not stand
// in ascending order of number (2215 is followed by 2048), so a reader of the span must not search
// it by halves without sorting it first.
extern const std::span<const StringEntry> kSizingTexts{kEntries};

} // namespace qx
