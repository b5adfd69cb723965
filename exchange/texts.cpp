// The texts of the exchange with EPANET, in Greek and in English.
#include "exchange/texts.h"

#include <span>

namespace qx::exchange {

namespace {

// Each entry holds an identifier, the Greek text and the English text. The arguments of a call are
// the same for either language, so both texts must use the same conversions in the same order:
// IDX_SHORT_OUTLETS takes %zu and then %g in both. A literal percent sign in a format is doubled,
// as in IDX_LOCAL_LOSSES_RANGE. Some entries are fragments put into the %s of others, and the
// Greek ones are already inflected for that place: IDX_NODE is a genitive, and IDX_HW_C brings its
// own preposition. Entries that are joined to further text keep their closing space or line break.
constexpr StringEntry kEntries[] = {
    {IDX_LINE, "%s γραμμή %d: ", "%s line %d: "},
    {IDX_CSV_EMPTY, "%s: κενό· η πρώτη γραμμή πρέπει να είναι %s",
     "%s: empty; the first line must be %s"},
    {IDX_CSV_FIRST_LINE, "η πρώτη γραμμή πρέπει να είναι %s", "the first line must be %s"},
    {IDX_CATALOGUE_EMPTY, "κενό· η πρώτη γραμμή πρέπει να ονομάζει τις στήλες, όπως %s",
     "empty; the first line must name the columns, as %s"},
    {IDX_UNKNOWN_COLUMN,
     "άγνωστη στήλη \"%s\"· οι στήλες είναι %s, προαιρετικά hazen_williams_c στη θέση του "
     "roughness_mm, nominal_mm και pressure_rating_m",
     "unknown column \"%s\"; the columns are %s, optionally hazen_williams_c in place of "
     "roughness_mm, nominal_mm and pressure_rating_m"},
    {IDX_COLUMN_TWICE, "η στήλη %s ονομάζεται δύο φορές", "the column %s is named twice"},
    {IDX_COLUMN_MISSING, "λείπει η στήλη %s", "the column %s is missing"},
    {IDX_LAW_COLUMN_NEEDED,
     "χρειάζεται μία από τις στήλες roughness_mm (Colebrook) και hazen_williams_c "
     "(Hazen-Williams)",
     "one of the columns roughness_mm (Colebrook) and hazen_williams_c (Hazen-Williams) is "
     "needed"},
    {IDX_CLASS_COLUMNS_TOGETHER, "οι στήλες nominal_mm και pressure_rating_m δίνονται μαζί",
     "the columns nominal_mm and pressure_rating_m come together"},
    {IDX_COLUMN_NOT_NUMBER, "%s \"%s\": δεν είναι αριθμός", "%s \"%s\" is not a number"},
    {IDX_ABOVE_ZERO_TO, "%s %.10g: εκτός του διαστήματος πάνω από 0 έως %.10g",
     "%s %.10g is outside above 0 to %.10g"},
    {IDX_OUTSIDE, "%s %.10g: εκτός του διαστήματος %.10g έως %.10g",
     "%s %.10g is outside %.10g to %.10g"},
    {IDX_VALUES_NEEDED, "χρειάζονται %zu τιμές", "%zu values are needed"},
    {IDX_VELOCITIES, "η μέγιστη ταχύτητα πρέπει να είναι πάνω από την ελάχιστη",
     "the maximum velocity must be above the minimum velocity"},
    {IDX_SAME_RATING, "η γραμμή %zu δίνει την ονομαστική διάμετρο %g mm με την ίδια κλάση πίεσης",
     "row %zu sells the nominal size %g mm with the same rating"},
    {IDX_SIZES_CLOSE,
     "η ονομαστική διάμετρος %g mm απέχει λιγότερο από %g mm από τη διάμετρο της γραμμής %zu",
     "the nominal size %g mm is less than %g mm from the size of row %zu"},
    {IDX_DIAMETERS_CLOSE,
     "η διάμετρος %g mm απέχει λιγότερο από %g mm από τη διάμετρο της γραμμής %zu",
     "the diameter %g mm is less than %g mm from the diameter of row %zu"},
    {IDX_COSTS_CLOSE, "το κόστος %g απέχει λιγότερο από %g από το κόστος της γραμμής %zu",
     "the cost %g is less than %g from the cost of row %zu"},
    {IDX_TOO_MANY_CLASSES, "η ονομαστική διάμετρος %g mm έχει περισσότερες από %d κλάσεις",
     "the nominal size %g mm has more than %d classes"},
    {IDX_TOO_MANY_SIZES, "ένας κατάλογος έχει το πολύ %d %s", "a catalogue holds at most %d %s"},
    {IDX_NOMINAL_SIZES, "ονομαστικές διαμέτρους", "nominal sizes"},
    {IDX_DIAMETERS, "διαμέτρους", "diameters"},
    {IDX_NO_DIAMETERS, "%s: καμία διάμετρος μετά την επικεφαλίδα",
     "%s: no diameters after the header"},
    {IDX_COLUMN_DIAMETER, "η διάμετρος (mm)", "the diameter (mm)"},
    {IDX_COLUMN_COST, "το κόστος ανά μέτρο", "the cost per metre"},
    {IDX_COLUMN_MIN_VELOCITY, "η ελάχιστη ταχύτητα (m/s)", "the minimum velocity (m/s)"},
    {IDX_COLUMN_MAX_VELOCITY, "η μέγιστη ταχύτητα (m/s)", "the maximum velocity (m/s)"},
    {IDX_COLUMN_ROUGHNESS, "η τραχύτητα (mm)", "the roughness (mm)"},
    {IDX_COLUMN_HW_C, "ο συντελεστής C Hazen-Williams", "Hazen-Williams' C"},
    {IDX_COLUMN_NOMINAL, "η ονομαστική διάμετρος (mm)", "the nominal size (mm)"},
    {IDX_COLUMN_RATING, "η κλάση πίεσης (m)", "the pressure rating (m)"},
    {IDX_DEMAND_LINE, "μια γραμμή περιέχει ένα αναγνωριστικό κόμβου και την παροχή του σε l/s",
     "a line holds a node ID and its demand in l/s"},
    {IDX_DEMAND_NOT_NUMBER, "η παροχή \"%s\" του \"%s\" δεν είναι αριθμός",
     "the demand \"%s\" of \"%s\" is not a number"},
    {IDX_DEMAND_RANGE, "η παροχή %g l/s του \"%s\" δεν είναι από 0 έως %g l/s",
     "the demand %g l/s of \"%s\" is not from 0 to %g l/s"},
    {IDX_DEMAND_TWICE, "το \"%s\" έχει ήδη την παροχή του στη γραμμή %d",
     "\"%s\" has its demand on line %d already"},
    {IDX_DEMAND_NOT_JUNCTION, "%s γραμμή %d: το \"%s\" δεν είναι κόμβος του δικτύου",
     "%s line %d: \"%s\" is no junction of the network"},
    {IDX_DEMAND_AT_SOURCE,
     "%s γραμμή %d: το \"%s\" είναι η πηγή του δικτύου: μια δεξαμενή δεν έχει παροχή",
     "%s line %d: \"%s\" is the network's source: a tank has no demand"},
    {IDX_NO_WATER,
     "οι κόμβοι δεν παίρνουν καθόλου νερό, οπότε δεν υπάρχει τίποτε να διαστασιολογηθεί: δώστε "
     "τις παροχές σε αρχείο CSV \"node_id,demand_l_s\" (--demands FILE), ή μία παροχή σε l/s "
     "για κάθε άκρο κλάδου χωρίς παροχή (--default-demand Q)",
     "the junctions draw no water in all, so there is nothing to design: give the demands in a "
     "CSV file \"node_id,demand_l_s\" (--demands FILE), or one demand in l/s for every branch "
     "end without one (--default-demand Q)"},
    {IDX_NO_CATALOGUE, "μια διαστασιολόγηση χρειάζεται τον κατάλογο διαμέτρων (--catalogue FILE)",
     "a design needs the diameter catalogue (--catalogue FILE)"},
    {IDX_CATALOGUE_CHANGED,
     "ο κατάλογος της μελέτης άλλαξε μετά τον έλεγχό της: ελέγξτε και διαστασιολογήστε την ξανά",
     "the study's catalogue changed since its check: check and size it again"},
    {IDX_NOT_SIZED,
     "η μελέτη δεν έχει διαστασιολογημένη λύση: ελέγξτε και διαστασιολογήστε την πρώτα",
     "the study has no sized design: check and size it first"},
    {IDX_NODE_TABLE_INCOMPLETE, "ο πίνακας κόμβων της μελέτης είναι ελλιπής: ελέγξτε τον ξανά",
     "the study's node table is incomplete: check it again"},
    {IDX_IS_FOLDER, "%s: είναι φάκελος", "%s: is a folder"},
    {IDX_READ_ERROR, "%s: σφάλμα ανάγνωσης", "%s: read error"},
    {IDX_COORDINATES_LINE,
     "%s γραμμή %d: δεν είναι \"node X Y\", \"p pipe first second\" ή \"v pipe X Y\"",
     "%s line %d: not \"node X Y\", \"p pipe first second\" or \"v pipe X Y\""},
    {IDX_CLASSES_DIFFER,
     "%s: οι κλάσεις της ονομαστικής διαμέτρου %g mm διαφέρουν στα όρια ταχύτητας ή %s, "
     "που οι κλάσεις μιας μελέτης έχουν κοινά· διαστασιολογήστε το δίκτυο με το qxbatch design",
     "%s: the classes of the nominal size %g mm differ in their velocity limits or their %s, "
     "which a study's classes share; design the network with qxbatch design instead"},
    {IDX_HW_C, "στον συντελεστή C", "C"},
    {IDX_ROUGHNESS, "στην τραχύτητα", "roughness"},
    {IDX_COST_ABOVE_TABLE,
     "%s: το κόστος %g της γραμμής %zu είναι πάνω από το %g που δέχεται ο πίνακας διαμέτρων "
     "μιας μελέτης· διαστασιολογήστε το δίκτυο με το qxbatch design",
     "%s: the cost %g of row %zu is above the %g a study's diameter table takes; design the "
     "network with qxbatch design instead"},
    {IDX_STUDY_NOT_WRITTEN, "%s: η μελέτη δεν μπορεί να γραφτεί",
     "%s: the study cannot be written"},
    {IDX_NAMES_KEPT,
     "Ο τίτλος, τα αναγνωριστικά %zu κόμβων και %zu αγωγών και οι παροχές φυλάχθηκαν στο %s:\n",
     "The title, the IDs of %zu nodes and %zu pipes and the demands kept in %s:\n"},
    {IDX_INP_LINE, "γραμμή %d: ", "line %d: "},
    {IDX_NOT_A_NUMBER, "%s \"%s\": δεν είναι αριθμός", "%s \"%s\" is not a number"},
    {IDX_NOT_FINITE, "%s \"%s\": δεν είναι πεπερασμένος αριθμός",
     "%s \"%s\" is not a finite number"},
    {IDX_TOO_FEW_FIELDS, "πολύ λίγα πεδία για το %s: αναμένεται %s",
     "too few fields for %s: expected %s"},
    {IDX_ID_TOO_LONG, "το αναγνωριστικό \"%s\" είναι μεγαλύτερο από 31 χαρακτήρες",
     "the ID \"%s\" is longer than 31 characters"},
    {IDX_ID_TWICE, "το αναγνωριστικό %s \"%s\" χρησιμοποιείται δύο φορές",
     "the %s ID \"%s\" is used twice"},
    {IDX_ZERO_BYTE, "το αρχείο περιέχει μηδενικό byte: δεν είναι αρχείο εισόδου EPANET",
     "the file holds a zero byte: it is not an EPANET input file"},
    {IDX_NOT_SECTION, "το \"%s\" δεν είναι όνομα ενότητας", "\"%s\" is not a section name"},
    {IDX_UNKNOWN_SECTION, "άγνωστη ενότητα %s", "unknown section %s"},
    {IDX_DATA_BEFORE_SECTION, "δεδομένα πριν από την πρώτη ενότητα",
     "data before the first section"},
    {IDX_PIPE_STATUS, "το \"%s\" δεν είναι κατάσταση αγωγού (OPEN, CLOSED ή CV)",
     "\"%s\" is not a pipe status (OPEN, CLOSED or CV)"},
    {IDX_OPTION_NO_VALUE, "η επιλογή %s δεν έχει τιμή", "the option %s has no value"},
    {IDX_DEMANDS_NOT_JUNCTION, "το [DEMANDS] ονομάζει το \"%s\", που δεν είναι κόμβος",
     "[DEMANDS] names \"%s\", which is not a junction"},
    {IDX_STATUS_NOT_LINK, "το [STATUS] ονομάζει το \"%s\", που δεν είναι σύνδεσμος",
     "[STATUS] names \"%s\", which is not a link"},
    {IDX_STATUS_VALUE, "το \"%s\" δεν είναι κατάσταση αγωγού (OPEN ή CLOSED)",
     "\"%s\" is not a pipe status (OPEN or CLOSED)"},
    {IDX_VERTICES_NOT_LINK, "το [VERTICES] ονομάζει το \"%s\", που δεν είναι σύνδεσμος",
     "[VERTICES] names \"%s\", which is not a link"},
    {IDX_NOT_UTF8,
     "γραμμή %ld: το byte 0x%02X δεν είναι UTF-8 (ένα αρχείο από ελληνικό σύστημα Windows "
     "διαβάζεται με την κωδικοποίηση windows-1253)",
     "line %ld: the byte 0x%02X is not UTF-8 (a file from a Greek Windows system is read with "
     "the encoding windows-1253)"},
    {IDX_THE_ELEVATION, "το υψόμετρο", "the elevation"},
    {IDX_THE_DEMAND, "η παροχή", "the demand"},
    {IDX_THE_HEAD, "η στάθμη", "the head"},
    {IDX_THE_LENGTH, "το μήκος", "the length"},
    {IDX_THE_DIAMETER, "η διάμετρος", "the diameter"},
    {IDX_THE_ROUGHNESS, "η τραχύτητα", "the roughness"},
    {IDX_THE_MINOR_LOSS, "ο συντελεστής τοπικών απωλειών", "the minor-loss coefficient"},
    {IDX_THE_VISCOSITY, "το ιξώδες", "the viscosity"},
    {IDX_THE_REQUIRED_PRESSURE, "η απαιτούμενη πίεση", "the required pressure"},
    {IDX_THE_DEMAND_MULTIPLIER, "ο πολλαπλασιαστής παροχών", "the demand multiplier"},
    {IDX_NODE, "κόμβου", "node"},
    {IDX_LINK, "συνδέσμου", "link"},
    {IDX_THE_X, "η συντεταγμένη X", "X"},
    {IDX_THE_Y, "η συντεταγμένη Y", "Y"},
    {IDX_REQUIRED_GAVE_WAY,
     "το REQUIRED PRESSURE του αρχείου (ανάλυσης με εξάρτηση από την πίεση) έδωσε τη θέση του "
     "στο --min-pressure",
     "the file's REQUIRED PRESSURE (of a demand-driven analysis) gave way to --min-pressure"},
    {IDX_REQUIRED_BELOW_GROUND, "απαιτούμενη πίεση %g m είναι κάτω από το έδαφος",
     "a required pressure of %g m is below ground"},
    {IDX_NO_REQUIRED_PRESSURE,
     "το αρχείο δεν δίνει απαιτούμενη πίεση (REQUIRED PRESSURE στο [OPTIONS]): δώστε την "
     "ελάχιστη πίεση πάνω από το έδαφος με --min-pressure M",
     "the file gives no required pressure (REQUIRED PRESSURE in [OPTIONS]): give the minimum "
     "pressure above ground with --min-pressure M"},
    {IDX_NEGATIVE_HYDRANT,
     "γραμμή %d: ο κόμβος \"%s\" έχει αρνητική παροχή: η παροχή ενός υδροστομίου είναι "
     "τουλάχιστον 0",
     "line %d: the junction \"%s\" has a negative demand: a hydrant's discharge is at least 0"},
    {IDX_PUMP, "το \"%s\" είναι αντλία: μια μελέτη έχει μόνο αγωγούς",
     "\"%s\" is a pump: a study holds pipes only"},
    {IDX_VALVE,
     "το \"%s\" είναι βάνα: μια μελέτη έχει μόνο αγωγούς (μια βάνα μείωσης πίεσης σπάει την "
     "πιεζομετρική γραμμή, που μια μελέτη δεν μπορεί να περιγράψει)",
     "\"%s\" is a valve: a study holds pipes only (a pressure-reducing valve breaks the grade "
     "line, which a study cannot hold)"},
    {IDX_EMITTER,
     "ο κόμβος \"%s\" έχει εκτοξευτήρα: οι παροχές μιας μελέτης δεν εξαρτώνται από την πίεση",
     "the junction \"%s\" has an emitter: a study's demands do not depend on pressure"},
    {IDX_A_TANK, "δεξαμενή", "a tank"},
    {IDX_A_RESERVOIR, "ταμιευτήρας", "a reservoir"},
    {IDX_READ_AS_ASKED,
     "%s: διαβάστηκε στην ελληνική κωδικοσελίδα των Windows (windows-1253), όπως ζητήθηκε",
     "%s: read in the Greek Windows code page (windows-1253), as asked"},
    {IDX_READ_AS_GREEK,
     "%s: δεν είναι UTF-8: διαβάστηκε στην ελληνική κωδικοσελίδα των Windows (windows-1253), "
     "όπως το γράφει το EPANET σε ελληνικό σύστημα",
     "%s is not UTF-8: read in the Greek Windows code page (windows-1253), as EPANET writes it "
     "on a Greek system"},
    {IDX_MIN_PRESSURE_RANGE,
     "--min-pressure: τα %g m δεν είναι από 0 έως 10000 m πάνω από το "
     "έδαφος",
     "--min-pressure: %g m is not from 0 to 10000 m above ground"},
    {IDX_DEFAULT_DEMAND_RANGE, "--default-demand: τα %g l/s δεν είναι από 0 έως 10000 l/s",
     "--default-demand: %g l/s is not from 0 to 10000 l/s"},
    {IDX_LOCAL_LOSSES_RANGE, "--local-losses: το %g %% δεν είναι από 0 έως 30 %%",
     "--local-losses: %g %% is not from 0 to 30 %%"},
    {IDX_MIN_LENGTH_RANGE, "--min-length: τα %g m δεν είναι από 0 έως 10 m",
     "--min-length: %g m is not from 0 to 10 m"},
    {IDX_PROBABILITY_RANGE, "--operating-probability: το %g δεν είναι πάνω από 0 και έως 1",
     "--operating-probability: %g is not above 0 and at most 1"},
    {IDX_PROBABILITY_NEEDS_MODE,
     "το --operating-probability δίνει παροχές σχεδιασμού αγωγών: χρειάζεται τον πιθανοτικό "
     "τρόπο υπολογισμού παροχών (--probabilistic)",
     "--operating-probability gives pipe design flows: it needs the probabilistic flow mode "
     "(--probabilistic)"},
    {IDX_QUALITY_NEEDS_PROBABILITY,
     "το --quality είναι η ποιότητα λειτουργίας του τύπου του Clement: χρειάζεται το "
     "--operating-probability",
     "--quality is the quality of operation of Clement's formula: it needs "
     "--operating-probability"},
    {IDX_QUALITY_RANGE, "--quality: το %g δεν είναι από 0 έως 10",
     "--quality: %g is not from 0 to 10"},
    {IDX_NO_SOURCE,
     "το δίκτυο δεν έχει ταμιευτήρα ή δεξαμενή: μια μελέτη τροφοδοτείται από μία, τη δεξαμενή "
     "της",
     "the network has no reservoir or tank: a study is fed by one, its tank"},
    {IDX_SECOND_SOURCE,
     "γραμμή %d: δεύτερη πηγή, %s (\"%s\") μετά από %s (\"%s\"): μια μελέτη τροφοδοτείται από "
     "μία δεξαμενή",
     "line %d: a second source, %s (\"%s\") after %s (\"%s\"): a study is fed by one tank"},
    {IDX_FLOW_UNITS, "άγνωστες μονάδες παροχής \"%s\" (UNITS στο [OPTIONS])",
     "unknown flow units \"%s\" (UNITS in [OPTIONS])"},
    {IDX_PRESSURE_UNITS, "άγνωστες μονάδες πίεσης \"%s\" (PRESSURE στο [OPTIONS])",
     "unknown pressure units \"%s\" (PRESSURE in [OPTIONS])"},
    {IDX_PIPE_NOT_OPEN,
     "γραμμή %d: ο αγωγός \"%s\" είναι %s: οι αγωγοί μιας μελέτης είναι όλοι ανοικτοί και "
     "χωρίς βαλβίδες αντεπιστροφής",
     "line %d: the pipe \"%s\" is %s: a study's pipes are all open and without check valves"},
    {IDX_A_CHECK_VALVE, "βαλβίδα αντεπιστροφής", "a check valve"},
    {IDX_CLOSED, "κλειστός", "closed"},
    {IDX_PIPE_LOOSE_END,
     "γραμμή %d: ο αγωγός \"%s\" καταλήγει στο \"%s\", που δεν είναι κόμβος ή η πηγή",
     "line %d: the pipe \"%s\" ends at \"%s\", which is not a junction or the source"},
    {IDX_PIPE_SAME_ENDS, "γραμμή %d: ο αγωγός \"%s\" αρχίζει και τελειώνει στο \"%s\"",
     "line %d: the pipe \"%s\" begins and ends at \"%s\""},
    {IDX_NO_PIPES, "το δίκτυο δεν έχει αγωγούς", "the network has no pipes"},
    {IDX_TOO_MANY_PIPES,
     "το δίκτυο έχει %zu αγωγούς: μια μελέτη έχει το πολύ %d (το qxbatch design "
     "διαστασιολογεί δίκτυο οποιουδήποτε μεγέθους κατευθείαν από το αρχείο του)",
     "the network has %zu pipes: a study holds at most %d (qxbatch design sizes a network of "
     "any size straight from its file)"},
    {IDX_SHORT_OUTLETS,
     "%zu κόμβοι που παίρνουν νερό υστερούν της ελάχιστης στάθμης πίεσής τους κατά περισσότερο "
     "από %g m σε αυτή τη λύση:\n",
     "%zu junctions that draw water fall short of their minimum pressure level by more than "
     "%g m in this design:\n"},
    {IDX_SHORT_OUTLET,
     "  κόμβος %s: πιεζομετρική γραμμή %.2f m, ελάχιστη στάθμη πίεσης %.2f m, έλλειμμα %.2f m\n",
     "  node %s: grade line %.2f m, minimum pressure level %.2f m, %.2f m short\n"},
    {IDX_PIPE_LENGTH_RANGE,
     "γραμμή %d: ο αγωγός \"%s\" έχει μήκος %g m: οι αγωγοί μιας μελέτης είναι %g έως %g m",
     "line %d: the pipe \"%s\" is %g m long: a study's pipes are %g to %g m"},
    {IDX_GROUND_RANGE,
     "γραμμή %d: ο κόμβος \"%s\" βρίσκεται στα %g m: τα υψόμετρα εδάφους μιας μελέτης είναι %g "
     "έως %g m",
     "line %d: the junction \"%s\" lies at %g m: a study's ground elevations are %g to %g m"},
    {IDX_LEVEL_RANGE,
     "γραμμή %d: ο κόμβος \"%s\" θα χρειαζόταν στάθμη πίεσης %g m με έδαφος στα %g m: οι "
     "στάθμες μιας μελέτης είναι από το έδαφος έως %g m",
     "line %d: the junction \"%s\" would need a pressure level of %g m over ground at %g m: a "
     "study's levels are from the ground to %g m"},
    {IDX_NEGATIVE_DEMAND,
     "γραμμή %d: ο κόμβος \"%s\" έχει αρνητική παροχή (εισροή): η μόνη πηγή μιας μελέτης είναι "
     "η δεξαμενή της (εξαγωγή πιθανοτικής μελέτης: εισαγάγετέ την με --probabilistic)",
     "line %d: the junction \"%s\" has a negative demand (an inflow): a study's only source is "
     "its tank (a probabilistic study's export: import it with --probabilistic)"},
    {IDX_DEMAND_TOO_HIGH,
     "γραμμή %d: ο κόμβος \"%s\" παίρνει %g l/s: οι παροχές μιας μελέτης είναι το πολύ %g l/s",
     "line %d: the junction \"%s\" draws %g l/s: a study's demands are at most %g l/s"},
    {IDX_PIPE_FLOW_RANGE,
     "γραμμή %d: ο αγωγός \"%s\" θα μετέφερε %g l/s: οι παροχές αγωγών μιας πιθανοτικής "
     "μελέτης είναι πάνω από %g και το πολύ %g l/s",
     "line %d: the pipe \"%s\" would carry %g l/s: a probabilistic study's pipe flows are above "
     "%g and at most %g l/s"},
    {IDX_HEADLOSS_DIFFERS,
     "το HEADLOSS του αρχείου είναι %s, ο νόμος του καταλόγου %s (HEADLOSS %s): οι απώλειες "
     "ακολουθούν τον κατάλογο",
     "the file's HEADLOSS is %s, the catalogue's law %s (HEADLOSS %s): the losses follow the "
     "catalogue"},
    {IDX_VISCOSITY_DEFAULT, "ένα VISCOSITY όχι πάνω από 0 αφέθηκε για την προεπιλογή",
     "a VISCOSITY not above 0 was left for the default"},
    {IDX_LOOP,
     "γραμμή %d: ο αγωγός \"%s\" κλείνει βρόχο: το δίκτυο μιας μελέτης είναι "
     "διακλαδωτό",
     "line %d: the pipe \"%s\" closes a loop: a study's network is branched"},
    {IDX_NOT_CONNECTED, "γραμμή %d: ο κόμβος \"%s\" δεν συνδέεται με την πηγή",
     "line %d: the junction \"%s\" is not connected to the source"},
};

} // namespace

// The table is built on the first call and shared by all later ones. Initialisation of a local
// static runs once even when threads arrive together, and the reference returned stays valid until
// the static objects are destroyed at the program's end. Building it on demand also lets code that
// runs during static initialisation elsewhere ask for a text without depending on the order of the
// source files.
const StringTable& ExchangeStrings() {
    // Spelling out the list type makes kEntries one span that covers the whole array, so a new
    // entry needs no count to be updated. The list itself lasts only for this expression, but the
    // span points to the array, which has static storage, and the array's texts are literals that
    // last as long as the program.
    static const StringTable table(std::initializer_list<std::span<const StringEntry>>{kEntries},
                                   UntoldShows::English);
    return table;
}

} // namespace qx::exchange
