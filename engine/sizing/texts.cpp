// The texts of the sizing engine and the characteristic.
#include "engine/sizing/texts.h"
#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_SIMPLEX_VECTORS, "Δέσμευση μνήμης γιά Simplex διανύσματα ..."},
    {IDS_SIMPLEX_VECTORS_OK, "Δέσμευση μνήμης γιά Simplex διανύσματα OK "},
    {IDS_AVAILABLE_HEADS, "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα ..."},
    {IDS_AVAILABLE_HEADS_OK, "Υπολογισμός διαθεσίμων πιεζομετρικών φορτίων στα πέρατα OK"},
    {IDS_PREPARE_SIMPLEX, "Προετοιμασία μεθόδου Simplex ..."},
    {IDS_PREPARE_SIMPLEX_OK, "Προετοιμασία μεθόδου Simplex OK"},
    {IDS_CORRECT_LENGTHS, "Διόρθωση μηκών σωλήνων ..."},
    {IDS_CORRECT_LENGTHS_OK, "Διόρθωση μηκών σωλήνων OK"},
    {IDS_SIMPLEX, "Περιορισμός κόστους με την μέθοδο Simplex ..."},
    {IDS_SIMPLEX_OK, "Περιορισμός κόστους με την μέθοδο Simplex OK"},
    {IDS_COST_LINE, "Κόστος %s Euro"},
    {IDS_INTERMEDIATE_NODES, "Ελεγχος ενδιαμέσων κόμβων ..."},
    {IDS_INTERMEDIATE_NODES_OK, "Ελεγχος ενδιαμέσων κόμβων OK"},
    {IDS_NODES_REJECTED, "Απορρίφθηκαν %d ενδιάμεσοι κόμβοι"},
    {IDS_NODE_REJECTED, "Κόμβος %d Υπολογισμένο %.2f Απαιτούμενο %.2f Εδαφος %.2f"},
    {IDS_RESULTS_FILE_UNUSABLE, "Δεν ήταν δυνατό να ανοίξει το αρχείο αποτελεσμάτων %s"},
    {IDS_HEADS, "Υπολογισμός πιεζομέτρων κόμβων ..."},
    {IDS_HEADS_OK, "Υπολογισμός πιεζομέτρων κόμβων OK"},
    {IDS_SIZING_CAPTION, "Βέλτιστη διαμέτρηση γιά υψόμετρο δεξαμενής %g"},
    {IDS_HEADS_AGAIN, "Επανυπολογισμός πιεζομέτρων κόμβων ..."},
    {IDS_HEADS_AGAIN_OK, "Επανυπολογισμός πιεζομέτρων κόμβων OK"},
    {IDS_CHARACTERISTIC_CAPTION, "Υπολογισμός χαρακτηριστικής δικτύου"},
    {IDS_CHARACTERISTIC, "Υπολογισμός χαρακτηριστικής δικτύου ..."},
    {IDS_CHARACTERISTIC_OK, "Υπολογισμός χαρακτηριστικής δικτύου OK"},
    {IDS_CHARACTERISTIC_POINT, "Υψόμετρο δεξαμενής %.3f m Κόστος %s Euro"},
    {IDS_OPERATION_CAPTION, "Λειτουργία κατά τη ζήτηση"},
    {IDS_OPERATION, "Λειτουργία κατά τη ζήτηση ..."},
    {IDS_OPERATION_PROGRESS, "Συνδυασμοί υδροστομίων %d από %d"},
    {IDS_OPERATION_OK, "Λειτουργία κατά τη ζήτηση OK"},
    {IDS_OPERATION_REFUSED, "Η λειτουργία κατά τη ζήτηση δεν μπορεί να γίνει: %s"},
    {IDS_OPERATION_TITLE, "     ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ ΓΙΑ ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ %.3f (m)"},
    {IDS_OPERATION_SUMMARY,
     "     %d συνδυασμοί υδροστομίων, %.1f %% με όλα τα ανοικτά ικανοποιημένα"},
    {IDS_OPERATION_HEADING,
     " Κόμβος      Παροχή  Ανοικτό  Ικανοπ.   Αξιοπ.  Ελάχ.πίεση  Μέση πίεση  Χειρ.έλλειμμα"},
    {IDS_OPERATION_UNITS, "             (l/s)                       (%)         (m)         (m)"},
};

} // namespace

extern const std::span<const StringEntry> kSizingTexts{kEntries};

} // namespace qx
