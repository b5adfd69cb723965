#include "views/strings.h"

#include "text/codepage.h"

namespace qx {

const StringTable& ViewStrings() {
    static const StringTable table{
        {IDS_ERROR_HELP_HINT, "Διπλό click επάνω στο λάθος γιά βοήθεια"},
        {IDS_SHOW_CHARACTERISTIC, "Παρουσίαση χαρακτηριστικής\nΧαρακτηριστική"},
        {IDS_SHOW_PRESENT_WORTH, "Παρουσίαση επικαιροποιημένης\nΕπικαιροποιημένη"},
        {IDS_PAGE_DESCRIPTION, "Σελίδα %u\nΣελίδες %u-%u\n"},
        {IDS_GRAPH_X_TITLE, "Υψόμετρο δεξαμενής (m)"},
        {IDS_COST_Y_TITLE, "Καθαρό κόστος δικτύου (Euro)"},
        {IDS_COST_TITLE, "ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ"},
        {IDS_WORTH_Y_TITLE, "Επικαιροποιημένες δαπάνες (Euro)"},
        {IDS_WORTH_TITLE, "ΕΠΙΚΑΙΡΟΠΟΙΗΜΕΝΗ ΔΙΚΤΥΟΥ"},
        {IDS_MENU_COPY, "&Copy\tCtrl+C"},
        {IDS_MENU_SELECT_ALL, "Select All"},
        {IDS_MENU_CLEAR_ALL, "Clear All"},
        {IDS_MENU_UNDO, "&Undo\tCtrl+Z"},
        {IDS_MENU_FONT, "&Font..."},
        {IDS_MENU_FONT1, "&Font ..."},
        {IDS_HELP_TITLE, "Qx - Βοήθεια"},
        {IDS_HELP_MISSING, "Δεν βρέθηκε το θέμα βοήθειας %1 στον φάκελο %2."},
        {IDS_PREVIEW_TITLE, "Προεπισκόπηση εκτύπωσης"},
        {IDS_PDF_FAILED, "Δεν ήταν δυνατή η εγγραφή του αρχείου %1"},
        {IDS_HELP_CONTENTS, "Περιεχόμενα"},
        {IDS_HELP_BACK, "Πίσω"},
        {IDS_HELP_FORWARD, "Εμπρός"},
        {IDS_MENU_GRAPH_COST, "Χαρακτηριστική"},
        {IDS_MENU_GRAPH_WORTH, "Επικαιροποιημένη"},
        {IDS_MENU_FIT, "Προσαρμογή στο παράθυρο\tHome"},
        {IDS_MENU_PROFILE_OF_NODE, "Μηκοτομή έως τον κόμβο %1"},
        {IDS_MENU_CHOOSE_NODE, "Κόμβος μηκοτομής ..."},
        {IDS_CHOOSE_NODE_TITLE, "Μηκοτομή"},
        {IDS_CHOOSE_NODE_PROMPT, "Μηκοτομή από τη δεξαμενή έως τον κόμβο:"},
        {IDS_NOT_A_NODE, "Ο κόμβος %1 δεν ανήκει στο δίκτυο της μελέτης."},
        {IDS_MENU_LEGEND, "Υπόμνημα\tL"},
        {IDS_MENU_EXPORT_DXF, "Εξαγωγή σε DXF ..."},
        {IDS_DXF_TITLE, "Εξαγωγή σχεδίου σε DXF"},
        {IDS_DXF_FILTER, "Σχέδια DXF (*.dxf)"},
        {IDS_MENU_SHEET_A3, "Φύλλα A3 (αλλιώς A4)"},
        {IDS_MENU_SHEET_SCALE, "Κλίμακα φύλλων ..."},
        {IDS_SHEET_SCALE_PROMPT, "Κλίμακα 1:N των φύλλων (0: η μεγαλύτερη που χωρά σε ένα φύλλο):"},
        {IDS_MENU_SCATTER, "Διάγραμμα συνδυασμών\tS"},
        {IDS_NO_OPERATION, "Η λειτουργία κατά τη ζήτηση δεν έχει υπολογισθεί για την τρέχουσα "
                           "διαμέτρηση (ΥΠΟΛΟΓΙΣΜΟΙ, Λειτουργία κατά τη ζήτηση...)"},
    };
    return table;
}

QString ViewText(ViewStringId id) {
    return QString::fromUtf8(Cp1253ToUtf8(ViewStrings().Get(id)));
}

} // namespace qx
