#include "study/strings.h"

namespace qx {

namespace {

// The study document's own texts: the study file and the field checks.
constexpr StringEntry kEntries[] = {
    {2001, "Ασύμβατο αρχείο δεδομένων"},
    {2142, "Το αρχείο μετατράπηκε στην νέα version\nΤο αρχικό αρχείο φυλάχτηκε σαν\n%s"},
    {2009, "Σωλήνας %d. Απαράδεκτος αριθμός κόμβου %d"},
    {2015, "Η δέσμευση γιά τον κόμβο %d πρέπει να είναι 0 ή 1"},
    {2130, "Γραμμή %d Η τραχύτητα %g mm πρέπει να είναι ίση ή μεγαλύτερη από %g mm και "
           "μικρότερη ή ίση από %g mm"},
    {2143, "Γραμμή %d Η εσωτερική διάμετρος %g mm πρέπει να είναι ίση ή μεγαλύτερη από %g "
           "mm και μικρότερη ή ίση από %g mm"},
    {2144, "Γραμμή %d Το κόστος %g Euro πρέπει να είναι ίσο ή μεγαλύτερο από %g Euro και "
           "μικρότερο ή ίσο από %g Euro"},
    {2145, "Γραμμή %d Η ταχύτητα %g m/sec πρέπει να είναι ίση ή μεγαλύτερη από %g m/sec και "
           "μικρότερη ή ίση από %g m/sec"},
    {2146, "Γραμμή %d Το μήκος σωλήνα %g m πρέπει να είναι ίσο ή μεγαλύτερο από %g m και "
           "μικρότερο ή ίσο από %g m"},
    {2147, "Γραμμή %d Η διαρρέουσα παροχή %g l/s πρέπει να είναι μεγαλύτερη από %g l/s και "
           "μικρότερη ή ίση από %g l/s"},
    {2148, "Κόμβος %d Η επικόμβια παροχή %g l/s πρέπει να είναι μεγαλύτερη ή ίση από %g l/s "
           "και μικρότερη ή ίση από %g l/s"},
    {2149, "Κόμβος %d Η ελάχιστη απαιτουμένη πίεση %g m πρέπει να είναι μεγαλύτερη ή ίση "
           "από %g m και μικρότερη ή ίση από %g m"},
    {2150, "Κόμβος %d Υψόμετρο εδάφους %g m πρέπει να είναι μεγαλύτερο ή ίσο από %g m και "
           "μικρότερο ή ίσο από %g m"},
};

} // namespace

extern const std::span<const StringEntry> kDocumentTexts{kEntries};

const StringTable& ProgramStrings() {
    static const StringTable table{kDocumentTexts, kCheckTexts, kSizingTexts, kReportTexts,
                                   kDrawingTexts};
    return table;
}

} // namespace qx
