/*
 * Keeps the Greek and English wording of the messages about diameters, pipes and nodes side by
 * side in one shared table, keyed by id. The language is set apart from the table, by a number
 * that comes in through the C interface.
 */
#include "tabread/strings.h"

#include "tabread/tabread.h"
#include "text/language.h"

namespace qx::tabread {

const StringTable& Strings() {
    // Built on the first call and shared by later ones, so the returned reference stays good until
    // static objects are destroyed at exit. Both texts of a row need the same conversions in the
    // same order, so that one argument list fits either language: IDS_GROUND_ABOVE_PRESSURE takes
    // an int, then two doubles.
    static const StringTable table{
        {IDS_DIAMETERS_EMPTY, "Ο πίνακας των διαμέτρων είναι κενός", "The diameter table is empty"},
        {IDS_DIAMETERS_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των διαμέτρων",
         "Memory error while reading the diameters"},
        {IDS_DIAMETERS_CLOSE, "Οι διάμετροι στις γραμμές %d και %d διαφέρουν λιγότερο από %.0f mm",
         "The diameters in rows %d and %d differ by less than %.0f mm"},
        {IDS_COSTS_CLOSE, "Τα κόστη στις γραμμές %d και %d διαφέρουν λιγότερο από %.2f Euro",
         "The costs in rows %d and %d differ by less than %.2f Euro"},
        {IDS_VELOCITIES, "Ελάχιστη ταχύτητα μεγαλύτερη ή ίση από μέγιστη στην γραμμή %d",
         "Minimum velocity greater than or equal to the maximum in row %d"},
        {IDS_PIPES_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των αγωγών",
         "Memory error while reading the pipes"},
        {IDS_PIPES_EMPTY, "Ο πίνακας των αγωγών είναι κενός", "The pipe table is empty"},
        {IDS_PIPE_SAME_NODES, "Αγωγός %d Συμπίπτει ο πρώτος %d με τον δεύτερο %d κόμβο",
         "Pipe %d The first node %d is the same as the second node %d"},
        {IDS_NO_NODE_1, "Ο κόμβος 1 δεν βρέθηκε", "Node 1 was not found"},
        {IDS_NODES_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των κόμβων",
         "Memory error while reading the nodes"},
        {IDS_GROUND_ABOVE_PRESSURE,
         "Στον κόμβο %d πίεση %.15g μικρότερη από υψόμετρο εδάφους %.15g",
         "At node %d pressure %.15g lower than ground elevation %.15g"},
        {IDS_TOO_MANY_NODES, "Οι κόμβοι του δικτύου είναι περισσότεροι από %d",
         "The network has more than %d nodes"},
    };
    return table;
}

} // namespace qx::tabread

// Stands outside the namespace to match its extern "C" declaration in tabread.h, which gives it
// the unmangled name.
void TabreadSetLanguage(int32_t language) {
    qx::SetLanguage(qx::LanguageNumbered(language));
}
