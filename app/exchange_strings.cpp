/*
 * Holds the wording of the EPANET import, design and export dialogs as one table of Greek and
 * English pairs and hands it out by id. A text is looked up in the table by its id, taken from
 * windows-1253 to UTF-8, and so becomes a QString that a widget can show. The table is built once,
 * at the first request, and is only read after that. The ids come from the list in the header;
 * each has its row here, in the same order.
 */
#include "app/exchange_strings.h"

#include "text/codepage.h"

namespace qx {

// The table is a local static, so it is built when a text is first asked for and not at program
// start; a caller that runs during another file's static initialisation still finds it complete.
// C++ makes threads that arrive during the first call wait until it is built. Later calls return
// the same object, so a reference to it may be kept while the program runs.
const StringTable& ExchangeDialogStrings() {
    // A row is the id, the Greek, the English. Markers such as %1 must be the same in both
    // wordings, because their numbers name the values to fill in. In IDS_EX_DESIGNED, %3 stands
    // right after the m because IDS_EX_LOWEST_FEASIBLE brings its own leading space: "85 m"
    // becomes "85 m (the lowest feasible)". Literals split over lines are joined with nothing
    // between, so each piece but the last ends in its space. IDS_EX_NOT_SERVED_HINT and
    // IDS_EX_FIELD_CONSTRAIN_ENDS quote IDS_EX_CONSTRAIN and IDS_EX_CONSTRAIN_ENDS, so they must
    // change with them.
    static const StringTable table(
        {
            {IDS_EX_BROWSE, "Αναζήτηση...", "Browse..."},
            {IDS_EX_NETWORK, "Δίκτυο EPANET:", "EPANET network:"},
            {IDS_EX_NETWORK_TITLE, "Δίκτυο EPANET", "EPANET network"},
            {IDS_EX_NETWORK_FILTER, "Δίκτυα EPANET (*.inp)", "EPANET networks (*.inp)"},
            {IDS_EX_CATALOGUE, "Κατάλογος διαμέτρων (CSV):", "Diameter catalogue (CSV):"},
            {IDS_EX_CATALOGUE_TITLE, "Κατάλογος διαμέτρων", "Diameter catalogue"},
            {IDS_EX_CSV_FILTER, "Αρχεία CSV (*.csv)", "CSV files (*.csv)"},
            {IDS_EX_CATALOGUE_NONE, "κανένας: οι διάμετροι εισάγονται αργότερα",
             "none: enter the diameters later"},
            {IDS_EX_PRESSURE,
             "Ελάχιστη πίεση πάνω από το έδαφος:", "Minimum pressure above ground:"},
            {IDS_EX_PRESSURE_TIP,
             "Προστίθεται στο υψόμετρο εδάφους κάθε κόμβου όταν το δίκτυο δεν δίνει απαιτούμενη "
             "πίεση",
             "Added to each node's ground elevation when the network gives no required pressure"},
            {IDS_EX_DEMANDS,
             "Παροχές (CSV node_id,demand_l_s):", "Demands (CSV node_id,demand_l_s):"},
            {IDS_EX_DEMANDS_TITLE, "Παροχές", "Demands"},
            {IDS_EX_DEMANDS_NONE, "κανένα: οι παροχές του δικτύου",
             "none: the network's own demands"},
            {IDS_EX_DEFAULT_DEMAND, "Παροχή όπου δεν δίνεται:", "Demand where none is given:"},
            {IDS_EX_NONE, "καμία", "none"},
            {IDS_EX_AT_BRANCH_ENDS, "Στα άκρα των κλάδων (κόμβοι ενός αγωγού)",
             "At the branch ends (junctions of one pipe)"},
            {IDS_EX_AT_EVERY_JUNCTION, "Σε κάθε κόμβο", "At every junction"},
            {IDS_EX_DEFAULT_DEMAND_AT_TIP,
             "Οι κόμβοι χωρίς δική τους παροχή που παίρνουν την παραπάνω παροχή",
             "The junctions without a demand of their own that take the demand above"},
            {IDS_EX_DEFAULT_DEMAND_AT, "Η παροχή αυτή πηγαίνει:", "That demand goes:"},
            {IDS_EX_CONSTRAIN_DRAWING, "Κάθε κόμβος που παίρνει νερό",
             "Every junction that draws water"},
            {IDS_EX_CONSTRAIN_EVERY, "Κάθε κόμβος", "Every junction"},
            {IDS_EX_CONSTRAIN_ENDS, "Μόνο τα άκρα του δικτύου", "The network's ends alone"},
            {IDS_EX_CONSTRAIN_TIP,
             "Οι κόμβοι των οποίων την ελάχιστη πίεση πρέπει να εξυπηρετεί η μελέτη, εκτός από "
             "τα άκρα του δικτύου· ένας κόμβος κρατά τη δέσμευση που έγραψε μια εξαγωγή στο "
             "σχόλιό του",
             "The junctions whose minimum pressure the design must serve, besides the network's "
             "ends; a junction keeps the constraint flag that an export wrote in its comment"},
            {IDS_EX_CONSTRAIN, "Ελάχιστη πίεση σε:", "Minimum pressure served at:"},
            {IDS_EX_MODE_CUMULATIVE, "Αθροιστική: παροχές κόμβων", "Cumulative: node demands"},
            {IDS_EX_MODE_PROBABILISTIC, "Πιθανολογική: παροχές αγωγών από τις παροχές κατάντη",
             "Probabilistic: pipe flows from the demands downstream"},
            {IDS_EX_MODE, "Τρόπος παροχής:", "Flow mode:"},
            {IDS_EX_PROBABILITY,
             "Πιθανότητα λειτουργίας υδροστομίων:", "Hydrants' operating probability:"},
            {IDS_EX_PROBABILITY_NONE, "καμία: τα αθροίσματα των παροχών",
             "none: the sums of the demands"},
            {IDS_EX_PROBABILITY_TIP,
             "Κάθε κόμβος με παροχή είναι υδροστόμιο ανοικτό με αυτή την πιθανότητα· η παροχή "
             "σχεδιασμού κάθε αγωγού είναι ο πρώτος τύπος του Clement για τα υδροστόμια κατάντη",
             "Each junction with a demand is a hydrant open with this probability; each pipe's "
             "design flow is Clement's first formula over the hydrants below it"},
            {IDS_EX_QUALITY, "Ποιότητα λειτουργίας U:", "Quality of operation U:"},
            {IDS_EX_QUALITY_TIP, "1.645 για το 95 % του χρόνου", "1.645 for 95 % of the time"},
            {IDS_EX_ENCODING_EITHER, "UTF-8, αλλιώς ελληνικά Windows (windows-1253)",
             "UTF-8, else Greek Windows (windows-1253)"},
            {IDS_EX_ENCODING_UTF8, "UTF-8", "UTF-8"},
            {IDS_EX_ENCODING_GREEK, "Ελληνικά Windows (windows-1253)",
             "Greek Windows (windows-1253)"},
            {IDS_EX_ENCODING, "Κωδικοποίηση των αρχείων:", "Encoding of the files:"},
            {IDS_EX_LOSSES, "Τοπικές απώλειες:", "Local losses:"},
            {IDS_EX_MIN_LENGTH, "Ελάχιστο τμήμα αγωγού:", "Shortest pipe segment:"},
            {IDS_EX_NEW_STUDY, "Νέα μελέτη", "New study"},
            {IDS_EX_IMPORT_TITLE, "Εισαγωγή δικτύου EPANET", "Import EPANET network"},
            {IDS_EX_NAMES_KEPT,
             "Τα ονόματα, ο τίτλος και οι παροχές φυλάσσονται δίπλα στη μελέτη στο %1: η "
             "κάτοψη, η μηκοτομή και η εξαγωγή σε EPANET τα δίνουν πίσω.\n",
             "The IDs, the title and the demands are kept beside the study in %1: the plan, the "
             "profile and the export to EPANET give them back.\n"},
            {IDS_EX_IMPORT_AS_STUDY, "Εισαγωγή ως μελέτη...", "Import as a study..."},
            {IDS_EX_DESIGN_WITHOUT_STUDY, "Διαμέτρηση χωρίς μελέτη...",
             "Design without a study..."},
            {IDS_EX_DESIGN_TIP,
             "Διαμέτρηση δικτύου κάθε μεγέθους κατευθείαν από το αρχείο: η έκθεση και η "
             "διαμέτρηση ως δίκτυο EPANET",
             "Size a network of any size straight from the file: the report and the design as "
             "an EPANET network"},
            {IDS_EX_EXPORT_TITLE, "Εξαγωγή σε EPANET", "Export to EPANET"},
            {IDS_EX_NOTHING_TO_EXPORT,
             "Η μελέτη δεν έχει διαμέτρηση: εκτελέστε πρώτα τον έλεγχο του δικτύου και τη "
             "διαμέτρηση.",
             "The study has no sized design: run the network check and the sizing first."},
            {IDS_EX_DESIGN_TITLE, "Διαμέτρηση χωρίς μελέτη", "Design without a study"},
            {IDS_EX_NEEDS_CATALOGUE, "Η διαμέτρηση χρειάζεται τον κατάλογο διαμέτρων.",
             "A design needs the diameter catalogue."},
            {IDS_EX_DESIGN_FILE_TITLE, "Η διαμέτρηση ως δίκτυο EPANET",
             "The design as an EPANET network"},
            {IDS_EX_CHECK_FAILED, "Ο έλεγχος του δικτύου δεν πέρασε.\n\n",
             "The network check did not pass.\n\n"},
            {IDS_EX_SIZING_FAILED, "Η διαμέτρηση δεν ολοκληρώθηκε.\n\n",
             "The sizing did not complete.\n\n"},
            {IDS_EX_NOT_SERVED, "Η διαμέτρηση δεν εξυπηρετεί το δίκτυο: δεν γράφτηκε τίποτα.\n\n",
             "The design does not serve the network: nothing was written.\n\n"},
            {IDS_EX_NOT_SERVED_HINT,
             "\nΈνας κόμβος κρατά τη δέσμευση που έγραψε μια εξαγωγή στο σχόλιό του· η επιλογή "
             "\"Ελάχιστη πίεση σε: Μόνο τα άκρα του δικτύου\" δέχεται τη διαμέτρηση όπως είναι.",
             "\nA junction keeps the constraint flag that an export wrote in its comment; "
             "\"Minimum pressure served at: the network's ends alone\" takes the design as it "
             "is."},
            {IDS_EX_DESIGNED,
             "%1 αγωγοί διαμετρήθηκαν για υψόμετρο δεξαμενής %2 m%3: %4 Euro.\n\nΗ έκθεση "
             "γράφτηκε στο %5\nΗ διαμέτρηση στο %6",
             "%1 pipes sized for a tank elevation of %2 m%3: %4 Euro.\n\nThe report went to "
             "%5\nThe design to %6"},
            {IDS_EX_LOWEST_FEASIBLE, " (το χαμηλότερο εφικτό)", " (the lowest feasible)"},
            {IDS_EX_FIELD_PRESSURE, "την «Ελάχιστη πίεση πάνω από το έδαφος»",
             "the minimum pressure above ground"},
            {IDS_EX_FIELD_DEMANDS, "ένα αρχείο παροχών", "a demand file"},
            {IDS_EX_FIELD_DEFAULT_DEMAND, "μια «Παροχή όπου δεν δίνεται»",
             "a demand where none is given"},
            {IDS_EX_FIELD_PROBABILITY, "την πιθανότητα λειτουργίας", "the operating probability"},
            {IDS_EX_FIELD_QUALITY, "την ποιότητα λειτουργίας", "the quality of operation"},
            {IDS_EX_FIELD_PROBABILISTIC, "την πιθανολογική παροχή", "the probabilistic flow mode"},
            {IDS_EX_FIELD_CATALOGUE, "έναν κατάλογο διαμέτρων", "a diameter catalogue"},
            {IDS_EX_FIELD_LOSSES, "τις τοπικές απώλειες", "the local losses"},
            {IDS_EX_FIELD_MIN_LENGTH, "το ελάχιστο τμήμα αγωγού", "the shortest pipe segment"},
            {IDS_EX_FIELD_CONSTRAIN_ENDS, "«Ελάχιστη πίεση σε: Μόνο τα άκρα του δικτύου»",
             "\"Minimum pressure served at: the network's ends alone\""},
            {IDS_EX_CONSOLE_DESIGN,
             "το qxbatch design διαστασιολογεί δίκτυο οποιουδήποτε μεγέθους κατευθείαν από το "
             "αρχείο του",
             "qxbatch design sizes a network of any size straight from its file"},
            {IDS_EX_FIELD_DESIGN,
             "η «Διαμέτρηση χωρίς μελέτη» διαστασιολογεί δίκτυο οποιουδήποτε μεγέθους κατευθείαν "
             "από το αρχείο του",
             "Design without a study sizes a network of any size straight from its file"},
        },
        UntoldShows::English);
    // The wordings also keep some forms that Qt reads. A file filter needs its pattern in
    // parentheses, (*.inp) or (*.csv), in both languages, since a Qt file dialog takes the pattern
    // from there. The percent sign in "95 %" has a space and not a digit after it, so QString::arg
    // would leave it alone. The texts that end in two newlines leave a blank line before whatever
    // is put after them.
    return table;
}

// Does both conversions that a widget needs, so callers should prefer it to the table's own text:
// Get's result is treated as windows-1253, where a Greek letter is a single byte, and such bytes
// read as UTF-8 would come out garbled. The English wordings are plain ASCII and pass through
// unchanged.
QString ExchangeDialogText(ExchangeDialogTextId id) {
    // The inner call turns windows-1253 into UTF-8, the encoding that fromStdString expects. The
    // first letter of Αναζήτηση goes from the byte C1 to the bytes CE 91 and then to one
    // character. A wording can therefore use only characters that windows-1253 has, as it has « »
    // and the raised dot. Markers such as %1 are still in the result, for the caller to fill with
    // arg.
    return QString::fromStdString(Cp1253ToUtf8(ExchangeDialogStrings().Get(id)));
}

} // namespace qx
