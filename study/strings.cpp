#include "study/strings.h"

namespace qx {

namespace {

constexpr StringEntry kEntries[] = {
    {IDS_INCOMPATIBLE_FILE, "Ασύμβατο αρχείο δεδομένων"},
    {IDS_FILE_CONVERTED,
     "Το αρχείο μετατράπηκε στην νέα version\nΤο αρχικό αρχείο φυλάχτηκε σαν\n%s"},
    {IDS_BAD_NODE_NUMBER, "Σωλήνας %d. Απαράδεκτος αριθμός κόμβου %d"},
    {IDS_BAD_CONSTRAINT, "Η δέσμευση γιά τον κόμβο %d πρέπει να είναι 0 ή 1"},
    {IDS_ROUGHNESS_RANGE,
     "Γραμμή %d Η τραχύτητα %g mm πρέπει να είναι ίση ή μεγαλύτερη από %g mm και "
     "μικρότερη ή ίση από %g mm"},
    {IDS_DIAMETER_RANGE,
     "Γραμμή %d Η εσωτερική διάμετρος %g mm πρέπει να είναι ίση ή μεγαλύτερη από %g "
     "mm και μικρότερη ή ίση από %g mm"},
    {IDS_COST_RANGE, "Γραμμή %d Το κόστος %g Euro πρέπει να είναι ίσο ή μεγαλύτερο από %g Euro και "
                     "μικρότερο ή ίσο από %g Euro"},
    {IDS_VELOCITY_RANGE,
     "Γραμμή %d Η ταχύτητα %g m/sec πρέπει να είναι ίση ή μεγαλύτερη από %g m/sec και "
     "μικρότερη ή ίση από %g m/sec"},
    {IDS_LENGTH_RANGE,
     "Γραμμή %d Το μήκος σωλήνα %g m πρέπει να είναι ίσο ή μεγαλύτερο από %g m και "
     "μικρότερο ή ίσο από %g m"},
    {IDS_PIPE_FLOW_RANGE,
     "Γραμμή %d Η διαρρέουσα παροχή %g l/s πρέπει να είναι μεγαλύτερη από %g l/s και "
     "μικρότερη ή ίση από %g l/s"},
    {IDS_DEMAND_RANGE,
     "Κόμβος %d Η επικόμβια παροχή %g l/s πρέπει να είναι μεγαλύτερη ή ίση από %g l/s "
     "και μικρότερη ή ίση από %g l/s"},
    {IDS_PRESSURE_RANGE,
     "Κόμβος %d Η ελάχιστη απαιτουμένη πίεση %g m πρέπει να είναι μεγαλύτερη ή ίση "
     "από %g m και μικρότερη ή ίση από %g m"},
    {IDS_GROUND_RANGE,
     "Κόμβος %d Υψόμετρο εδάφους %g m πρέπει να είναι μεγαλύτερο ή ίσο από %g m και "
     "μικρότερο ή ίσο από %g m"},
    {IDS_HW_C_RANGE, "Γραμμή %d Ο συντελεστής C %g της Hazen-Williams πρέπει να είναι ίσος ή "
                     "μεγαλύτερος από %g και μικρότερος ή ίσος από %g"},
    {IDS_DAMAGED_FILE, "Κατεστραμμένο αρχείο δεδομένων\n%s"},
    {IDS_FILE_ENDS_EARLY, "Το αρχείο τελειώνει πριν από το τμήμα END"},
    {IDS_UNKNOWN_BLOCK, "Άγνωστο τμήμα \"%s\" (αρχείο νεότερης έκδοσης;)"},
    {IDS_BAD_BLOCK, "Το τμήμα \"%s\" έχει λάθος μήκος"},
    {IDS_BAD_FRICTION_LAW, "Άγνωστος τύπος γραμμικών απωλειών %d"},
    {IDS_BAD_CLASSES, "Το τμήμα \"%s\" έχει λάθος κλάσεις πίεσης"},
};

} // namespace

extern const std::span<const StringEntry> kDocumentTexts{kEntries};

const StringTable& ProgramStrings() {
    static const StringTable table{kDocumentTexts, kCheckTexts, kSizingTexts, kReportTexts,
                                   kDrawingTexts};
    return table;
}

} // namespace qx
