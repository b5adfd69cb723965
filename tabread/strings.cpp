#include "tabread/strings.h"

namespace qx::tabread {

const StringTable& Strings() {
    static const StringTable table{
        {IDS_DIAMETERS_EMPTY, "Ο πίνακας των διαμέτρων είναι κενός"},
        {IDS_DIAMETERS_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των διαμέτρων"},
        {IDS_DIAMETERS_CLOSE, "Οι διάμετροι στις γραμμές %d και %d διαφέρουν λιγότερο από %.0f mm"},
        {IDS_COSTS_CLOSE, "Τα κόστη στις γραμμές %d και %d διαφέρουν λιγότερο από %.2f Euro"},
        {IDS_VELOCITIES, "Ελάχιστη ταχύτητα μεγαλύτερη ή ίση από μέγιστη στην γραμμή %d"},
        {IDS_PIPES_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των αγωγών"},
        {IDS_PIPES_EMPTY, "Ο πίνακας των αγωγών είναι κενός"},
        {IDS_PIPE_SAME_NODES, "Αγωγός %d Συμπίπτει ο πρώτος %d με τον δεύτερο %d κόμβο"},
        {IDS_NO_NODE_1, "Ο κόμβος 1 δεν βρέθηκε"},
        {IDS_NODES_MEMORY, "Σφάλμα μνήμης κατά το διάβασμα των κόμβων"},
        {IDS_GROUND_ABOVE_PRESSURE,
         "Στον κόμβο %d πίεση %.15g μικρότερη από υψόμετρο εδάφους %.15g"},
        {IDS_TOO_MANY_NODES, "Οι κόμβοι του δικτύου είναι περισσότεροι από %d"},
    };
    return table;
}

} // namespace qx::tabread
