/*
 * Holds the Greek and English wording of the views, the help window, their menus and dialogs, and
 * hands out one text at a time as a QString. A caller passes an id to ViewText, which looks it up
 * in the one shared table and turns the code page bytes it gets back into Unicode. The table is
 * built once and only read afterwards, so its rows and the ids in strings.h have to be changed
 * together.
 */
#include "views/strings.h"

#include "text/codepage.h"

namespace qx {

const StringTable& ViewStrings() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row is the id, the Greek text and the English text. Placeholders such as %1 and %u
    // must agree in both languages, because the caller fills them in without knowing which one it
    // got. A \n separates the parts of a several-part text; in a menu text & marks the access key
    // and \t sets off the shortcut.
    static const StringTable table{
        {IDS_ERROR_HELP_HINT, "Διπλό click επάνω στο λάθος γιά βοήθεια",
         "Double-click an error for help"},
        {IDS_SHOW_CHARACTERISTIC, "Παρουσίαση χαρακτηριστικής\nΧαρακτηριστική",
         "Show the characteristic\nCharacteristic"},
        {IDS_SHOW_PRESENT_WORTH, "Παρουσίαση επικαιροποιημένης\nΕπικαιροποιημένη",
         "Show the present worth\nPresent worth"},
        {IDS_PAGE_DESCRIPTION, "Σελίδα %u\nΣελίδες %u-%u\n", "Page %u\nPages %u-%u\n"},
        {IDS_GRAPH_X_TITLE, "Υψόμετρο δεξαμενής (m)", "Tank elevation (m)"},
        {IDS_COST_Y_TITLE, "Καθαρό κόστος δικτύου (Euro)", "Net network cost (Euro)"},
        {IDS_COST_TITLE, "ΧΑΡΑΚΤΗΡΙΣΤΙΚΗ ΔΙΚΤΥΟΥ", "NETWORK CHARACTERISTIC"},
        {IDS_WORTH_Y_TITLE, "Επικαιροποιημένες δαπάνες (Euro)", "Present worth of costs (Euro)"},
        {IDS_WORTH_TITLE, "ΕΠΙΚΑΙΡΟΠΟΙΗΜΕΝΗ ΔΙΚΤΥΟΥ", "NETWORK PRESENT WORTH"},
        {IDS_MENU_COPY, "&Copy\tCtrl+C", "&Copy\tCtrl+C"},
        {IDS_MENU_SELECT_ALL, "Select All", "Select All"},
        {IDS_MENU_CLEAR_ALL, "Clear All", "Clear All"},
        {IDS_MENU_UNDO, "&Undo\tCtrl+Z", "&Undo\tCtrl+Z"},
        {IDS_MENU_FONT, "&Font...", "&Font..."},
        {IDS_MENU_FONT1, "&Font ...", "&Font ..."},
        {IDS_HELP_TITLE, "Qx - Βοήθεια", "Qx - Help"},
        {IDS_HELP_MISSING, "Δεν βρέθηκε το θέμα βοήθειας %1 στον φάκελο %2.",
         "The help topic %1 was not found in the folder %2."},
        {IDS_PREVIEW_TITLE, "Προεπισκόπηση εκτύπωσης", "Print Preview"},
        {IDS_PDF_FAILED, "Δεν ήταν δυνατή η εγγραφή του αρχείου %1",
         "The file %1 could not be written"},
        {IDS_HELP_CONTENTS, "Περιεχόμενα", "Contents"},
        {IDS_HELP_BACK, "Πίσω", "Back"},
        {IDS_HELP_FORWARD, "Εμπρός", "Forward"},
        {IDS_MENU_GRAPH_COST, "Χαρακτηριστική", "Characteristic"},
        {IDS_MENU_GRAPH_WORTH, "Επικαιροποιημένη", "Present worth"},
        {IDS_MENU_FIT, "Προσαρμογή στο παράθυρο\tHome", "Fit to window\tHome"},
        {IDS_MENU_PROFILE_OF_NODE, "Μηκοτομή έως τον κόμβο %1", "Profile to node %1"},
        {IDS_MENU_CHOOSE_NODE, "Κόμβος μηκοτομής ...", "Profile node ..."},
        {IDS_CHOOSE_NODE_TITLE, "Μηκοτομή", "Profile"},
        {IDS_CHOOSE_NODE_PROMPT,
         "Μηκοτομή από τη δεξαμενή έως τον κόμβο:", "Profile from the tank to the node:"},
        {IDS_NOT_A_NODE, "Ο κόμβος %1 δεν ανήκει στο δίκτυο της μελέτης.",
         "Node %1 is not in the study's network."},
        {IDS_MENU_LEGEND, "Υπόμνημα\tL", "Legend\tL"},
        {IDS_MENU_EXPORT_DXF, "Εξαγωγή σε DXF ...", "Export to DXF ..."},
        {IDS_DXF_TITLE, "Εξαγωγή σχεδίου σε DXF", "Export drawing to DXF"},
        {IDS_DXF_FILTER, "Σχέδια DXF (*.dxf)", "DXF drawings (*.dxf)"},
        {IDS_MENU_SHEET_A3, "Φύλλα A3 (αλλιώς A4)", "A3 sheets (else A4)"},
        {IDS_MENU_SHEET_SCALE, "Κλίμακα φύλλων ...", "Sheet scale ..."},
        {IDS_SHEET_SCALE_PROMPT, "Κλίμακα 1:N των φύλλων (0: η μεγαλύτερη που χωρά σε ένα φύλλο):",
         "Scale 1:N of the sheets (0: the largest that fits one sheet):"},
        {IDS_MENU_SCATTER, "Διάγραμμα συνδυασμών\tS", "Scatter of configurations\tS"},
        {IDS_NO_OPERATION,
         "Η λειτουργία κατά τη ζήτηση δεν έχει υπολογισθεί για την τρέχουσα "
         "διαμέτρηση (ΥΠΟΛΟΓΙΣΜΟΙ, Λειτουργία κατά τη ζήτηση...)",
         "The operation on demand has not been computed for the current sizing (CALCULATIONS, "
         "Operation on demand...)"},
    };
    return table;
}

QString ViewText(ViewStringId id) {
    // Get yields bytes in code page 1253, while fromUtf8 expects UTF-8. Without the conversion in
    // between, the Greek letters would not decode.
    return QString::fromUtf8(Cp1253ToUtf8(ViewStrings().Get(id)));
}

} // namespace qx
