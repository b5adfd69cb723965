/*
 * Supplies the message formats for the study file and its field checks, and joins them with the
 * check, sizing, report and drawing texts into one lookup table. Text() in the header passes a
 * number to the table that ProgramStrings() returns and hands back the format; the placeholders
 * are still unfilled at that point, so the caller supplies the values. The document's part reaches
 * the table as a span over the array below.
 */
#include "study/strings.h"

namespace qx {

namespace {

// The placeholders fix the number, order and type of the arguments a caller passes:
// IDS_BAD_NODE_NUMBER with 4 and 17 names row 4 and node 17. A reworded text must keep their
// sequence, and where an entry also has an English wording, both must use the same one. The range
// texts count both bounds as allowed, except IDS_PIPE_FLOW_RANGE, which demands a flow strictly
// above its lower bound.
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
    {IDS_CLASS_BORE,
     "Κλάση %d Η εσωτερική διάμετρος %g mm πρέπει να είναι ίση ή μεγαλύτερη από %g mm και "
     "μικρότερη ή ίση από %g mm",
     "Class %d The inner diameter %g mm must be at least %g mm and at most %g mm"},
    {IDS_CLASS_RATING,
     "Κλάση %d Η επιτρεπόμενη πίεση %g m πρέπει να είναι ίση ή μεγαλύτερη από %g m και "
     "μικρότερη ή ίση από %g m",
     "Class %d The allowable pressure %g m must be at least %g m and at most %g m"},
    {IDS_CLASS_COST,
     "Κλάση %d Το κόστος %g Euro πρέπει να είναι ίσο ή μεγαλύτερο από %g Euro και "
     "μικρότερο ή ίσο από %g Euro",
     "Class %d The cost %g Euro must be at least %g Euro and at most %g Euro"},
    {IDS_CLASS_NO_SIZE,
     "Κλάση %d Η ονομαστική διάμετρος %g mm δεν υπάρχει στον πίνακα των διαμέτρων",
     "Class %d The nominal size %g mm is not in the diameter table"},
    {IDS_CLASS_COUNT, "Η ονομαστική διάμετρος %g mm έχει περισσότερες από %d κλάσεις",
     "The nominal size %g mm has more than %d classes"},
    {IDS_CLASS_RATINGS, "Οι κλάσεις %d και %d της ονομαστικής διαμέτρου %g mm έχουν την ίδια πίεση",
     "The classes %d and %d of the nominal size %g mm have the same rating"},
    {IDS_CLASS_COSTS, "Τα κόστη των κλάσεων %d και %d διαφέρουν λιγότερο από %.2f Euro",
     "The costs of the classes %d and %d differ by less than %.2f Euro"},
    {IDS_CLASS_SIZE_COST,
     "Το κόστος της κλάσης %d διαφέρει λιγότερο από %.2f Euro από το κόστος στην γραμμή %d "
     "των διαμέτρων",
     "The cost of class %d differs by less than %.2f Euro from the cost in row %d of the "
     "diameter table"},
};

} // namespace

// The span only views kEntries, which has static storage, so it stays valid for the whole run.
extern const std::span<const StringEntry> kDocumentTexts{kEntries};

// Builds the table on the first call and returns the same object afterwards, so callers may keep
// the reference. C++ runs the initialisation of a local static once even if several threads arrive
// together.
const StringTable& ProgramStrings() {
    // A subsystem's texts can be found only if its span is listed here; declaring the span in the
    // header is not enough.
    static const StringTable table{kDocumentTexts, kCheckTexts, kSizingTexts, kReportTexts,
                                   kDrawingTexts};
    return table;
}

} // namespace qx
