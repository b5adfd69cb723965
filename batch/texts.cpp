// qxbatch's messages, in Greek and in English.
#include "batch/texts.h"

#include <span>

namespace qx::batch {

namespace {

// Holds qxbatch's messages in two languages and joins them with the command help into one string
// table. Say and SayFormat in the header reach that table through BatchStrings, which builds it on
// the first call and hands out the same one afterwards. Each entry here is a number, the Greek
// text and the English text, in the order of the id list in the header. TellLanguage passes the
// language of the run to the text library and does not touch the table, so it belongs before the
// first message is made.
constexpr StringEntry kMessages[] = {
    {IDS_QB_USAGE, "χρήση: %s\n", "usage: %s\n"},
    {IDS_QB_MORE_HELP, "(το qxbatch %s --help λέει περισσότερα)\n",
     "(qxbatch %s --help tells more)\n"},
    {IDS_QB_QUIET_HELP,
     "χωρίς γραμμές προόδου ή σημειώσεις στο τυπικό σφάλμα· οι έξοδοι που ζητήθηκαν, οι "
     "προειδοποιήσεις και τα σφάλματα εμφανίζονται κανονικά",
     "no progress lines or notes on standard error; the outputs asked for, warnings and errors "
     "still appear"},
    {IDS_QB_THIS_TEXT, "αυτό το κείμενο", "this text"},
    {IDS_QB_ARGUMENTS, "\nορίσματα:\n", "\narguments:\n"},
    {IDS_QB_OPTIONS, "\nεπιλογές (--option ΤΙΜΗ ή --option=ΤΙΜΗ, οπουδήποτε μετά την εντολή):\n",
     "\noptions (--option VALUE or --option=VALUE, anywhere after the command):\n"},
    {IDS_QB_EXIT_STATUS, "\nκατάσταση εξόδου:\n", "\nexit status:\n"},
    {IDS_QB_HELP_HEAD,
     "χρήση: qxbatch ΕΝΤΟΛΗ [ΟΡΙΣΜΑΤΑ] [ΕΠΙΛΟΓΕΣ]\n"
     "       qxbatch --help | --version\n\nεντολές:\n",
     "usage: qxbatch COMMAND [ARGUMENTS] [OPTIONS]\n"
     "       qxbatch --help | --version\n\ncommands:\n"},
    {IDS_QB_HELP_TAIL,
     "\nΤο qxbatch ΕΝΤΟΛΗ --help λέει τα ορίσματα, τις επιλογές και τις καταστάσεις\n"
     "εξόδου μιας εντολής. Μια επιλογή παίρνει την τιμή της ως --option ΤΙΜΗ ή\n"
     "--option=ΤΙΜΗ· ένα ΑΡΧΕΙΟ που γράφεται μπορεί να είναι -, η τυπική έξοδος.\n"
     "--quiet: χωρίς γραμμές προόδου ή σημειώσεις.\n",
     "\nqxbatch COMMAND --help tells a command's arguments, options and exit statuses.\n"
     "An option takes its value as --option VALUE or --option=VALUE; a FILE written may be -,\n"
     "standard output. --quiet: no progress lines or notes.\n"},
    {IDS_QB_HELP_LANGUAGE,
     "--language el|en, πριν από την εντολή: τα μηνύματα στα ελληνικά ή στα αγγλικά\n"
     "(χωρίς αυτήν: κατά τη γλώσσα του συστήματος, LC_ALL, LC_MESSAGES ή LANG).\n",
     "--language el|en, before the command: the messages in Greek or in English\n"
     "(without it: the locale's language, LC_ALL, LC_MESSAGES or LANG).\n"},
    {IDS_QB_HELP_EXITS, "\nΚατάσταση εξόδου, σε κάθε εντολή:\n",
     "\nExit status, in every command:\n"},
    {IDS_QB_NOT_A, "%s: το \"%s\" δεν είναι %s", "%s: \"%s\" is not %s"},
    {IDS_QB_NOT_A_FROM_TO, "%s: το \"%s\" δεν είναι %s από %s έως %s",
     "%s: \"%s\" is not %s from %s to %s"},
    {IDS_QB_NAME_EXPECTED, "%s: αναμένεται όνομα %s, όχι \"\"",
     "%s: a %s name is expected, not \"\""},
    {IDS_QB_NEW_NOT_OUTPUT, "%s: ένα νέο %s δεν μπορεί να είναι η τυπική έξοδος",
     "%s: a new %s cannot be standard output"},
    {IDS_QB_NO_STANDARD_INPUT, "%s: το \"-\" (τυπική είσοδος) δεν διαβάζεται εδώ· δώστε ένα %s",
     "%s: \"-\" (standard input) cannot be read here; give a %s"},
    {IDS_QB_LOOKS_LIKE_OPTION,
     "%s: το \"%s\" μοιάζει με επιλογή, όχι με %s (το ./%s ονομάζει αρχείο με αυτό το όνομα)",
     "%s: \"%s\" looks like an option, not a %s (./%s names a file so called)"},
    {IDS_QB_UNKNOWN_OPTION, "άγνωστη επιλογή \"%s\"", "unknown option \"%s\""},
    {IDS_QB_VALUE_EXPECTED, "--%s: αναμένεται %s μετά από αυτήν",
     "--%s: a %s is expected after it"},
    {IDS_QB_TAKES_NO_VALUE, "η --%s δεν παίρνει τιμή", "--%s takes no value"},
    {IDS_QB_UNEXPECTED_ARGUMENT, "απρόσμενο όρισμα \"%s\"", "unexpected argument \"%s\""},
    {IDS_QB_MISSING, "λείπει το %s: %s", "missing %s: %s"},
    {IDS_QB_GIVEN_TWICE, "%s: δόθηκε %zu φορές· δώστε την μία φορά",
     "%s: given %zu times; give it once"},
    {IDS_QB_OUTPUT_IS_OUTPUT,
     "%s: το \"%s\" είναι το αρχείο που ονομάζει το %s· δώστε σε κάθε έξοδο δικό της αρχείο",
     "%s: \"%s\" is the file %s names; give each output a file of its own"},
    {IDS_QB_OUTPUT_IS_INPUT,
     "%s: το \"%s\" είναι το αρχείο που ονομάζει το %s· μια έξοδος δεν παίρνει ποτέ τη θέση μιας "
     "εισόδου",
     "%s: \"%s\" is the file %s names; an output never takes the place of an input"},
    {IDS_QB_OUTPUT_IS_COORDINATES,
     "%s: το \"%s\" είναι το αρχείο συντεταγμένων του %s· μια έξοδος δεν παίρνει ποτέ τη θέση "
     "μιας εισόδου",
     "%s: \"%s\" is the coordinates file of %s; an output never takes the place of an input"},
    {IDS_QB_OUTPUT_IS_NAMES,
     "%s: το \"%s\" είναι το αρχείο ονομάτων του %s· μια έξοδος δεν παίρνει ποτέ τη θέση μιας "
     "εισόδου",
     "%s: \"%s\" is the names file of %s; an output never takes the place of an input"},
    {IDS_QB_STANDARD_OUTPUT_TAKES, "%s -: στην τυπική έξοδο πηγαίνει %s· δώστε %s γι' αυτήν",
     "%s -: standard output takes %s; give %s for it"},
    {IDS_QB_STANDARD_OUTPUT_TWICE,
     "%s και %s: η τυπική έξοδος παίρνει μόνο ένα από τα δύο· δώστε στο άλλο ένα αρχείο",
     "%s and %s: standard output takes one of them; give the other a file"},
    {IDS_QB_AFTER_VERSION, "qxbatch: απρόσμενο όρισμα \"%s\" μετά το --version\n",
     "qxbatch: unexpected argument \"%s\" after --version\n"},
    {IDS_QB_UNKNOWN_COMMAND, "qxbatch: άγνωστη εντολή \"%s\" (το qxbatch --help τις απαριθμεί)\n",
     "qxbatch: unknown command \"%s\" (qxbatch --help lists them)\n"},
    {IDS_QB_BAD_LANGUAGE, "qxbatch: --language: το \"%s\" δεν είναι γλώσσα: el ή en\n",
     "qxbatch: --language: \"%s\" is not a language: el or en\n"},
    {IDS_QB_LANGUAGE_EXPECTED, "qxbatch: --language: αναμένεται el ή en μετά από αυτήν\n",
     "qxbatch: --language: el or en is expected after it\n"},
    {IDS_QB_STANDARD_OUTPUT_FAILED, "qxbatch: τυπική έξοδος: %s· η έξοδος είναι ελλιπής\n",
     "qxbatch: standard output: %s; the output is incomplete\n"},
    {IDS_QB_NO_SUCH_FILE, "qxbatch: %s: δεν υπάρχει τέτοιο αρχείο\n",
     "qxbatch: %s: no such file\n"},
    {IDS_QB_EMPTY_FILE, "qxbatch: %s: το αρχείο είναι κενό\n", "qxbatch: %s: the file is empty\n"},
    {IDS_QB_NOT_A_FILE, "qxbatch: %s: δεν είναι αρχείο\n", "qxbatch: %s: not a file\n"},
    {IDS_QB_NOT_A_STUDY,
     "δεν είναι αρχείο μελέτης: δεν αρχίζει με την υπογραφή \"$ZoltaQxDataFile$\" (ούτε με την "
     "παλαιότερη \"#Qx Data File#\")",
     "not a study file: it does not begin with the signature \"$ZoltaQxDataFile$\" (nor the "
     "older \"#Qx Data File#\")"},
    {IDS_QB_OLD_NOT_CONVERTED,
     "αρχείο μελέτης της παλαιότερης μορφής που δεν μπόρεσε να μετατραπεί επί τόπου (κομμένο, ή "
     "ο φάκελός του δεν δέχεται νέο αρχείο: εκεί γράφονται η μετατραπείσα μελέτη και ένα "
     "αντίγραφο .BAK της παλαιάς)",
     "a study file of the older layout that could not be converted in place (cut short, or its "
     "folder takes no new file: the converted study and a .BAK copy of the old one are written "
     "there)"},
    {IDS_QB_DAMAGED_STUDY, "δεν διαβάζεται ως μελέτη (κομμένο ή κατεστραμμένο)",
     "cannot be read as a study (cut short or damaged)"},
    {IDS_QB_NO_USABLE_TABLE, "qxbatch: %s: η μελέτη δεν έχει χρήσιμο %s\n",
     "qxbatch: %s: the study has no usable %s\n"},
    {IDS_QB_DIAMETER_TABLE, "πίνακα διαμέτρων", "diameter table"},
    {IDS_QB_PIPE_TABLE, "πίνακα αγωγών", "pipe table"},
    {IDS_QB_NODE_TABLE, "πίνακα κόμβων", "node table"},
    {IDS_QB_CHECK_FAILED, "qxbatch: %s: ο έλεγχος του δικτύου δεν πέρασε\n",
     "qxbatch: %s: the network check did not pass\n"},
    {IDS_QB_ELEVATION_RANGE, "δώστε ένα από %.3f m έως %.3f m", "give one from %.3f m to %.3f m"},
    {IDS_QB_TANK_TOO_HIGH,
     "qxbatch: μια δεξαμενή στα %.10g m είναι πέρα από κάθε λογικό υψόμετρο γι' αυτό το δίκτυο: "
     "%s, το χαμηλότερο αποδεκτό και %g m πάνω από αυτό\n",
     "qxbatch: a tank at %.10g m is beyond any sensible elevation for this network: %s, the "
     "lowest accepted and %g m above it\n"},
    {IDS_QB_LOWEST_ACCEPTED,
     "το χαμηλότερο αποδεκτό υψόμετρο δεξαμενής γι' αυτό το δίκτυο είναι %.3f m",
     "the lowest accepted tank elevation for this network is %.3f m"},
    {IDS_QB_TANK_TOO_LOW,
     "qxbatch: μια δεξαμενή στα %.10g m δεν εξυπηρετεί όλα τα πέρατα του δικτύου: %s, %g m πάνω "
     "από το χαμηλότερο που τα εξυπηρετεί όλα (%.3f m)· %s\n",
     "qxbatch: a tank at %.10g m cannot serve every network end: %s, %g m above the lowest that "
     "serves them all (%.3f m); %s\n"},
    {IDS_QB_TANK_IN_MARGIN,
     "qxbatch: μια δεξαμενή στα %.10g m απέχει λιγότερο από %g m από το χαμηλότερο υψόμετρο που "
     "εξυπηρετεί όλα τα πέρατα του δικτύου (%.3f m): %s· %s\n",
     "qxbatch: a tank at %.10g m is within %g m of the lowest that serves every network end "
     "(%.3f m): %s; %s\n"},
    {IDS_QB_CHARACTERISTIC_FAILED,
     "qxbatch: η χαρακτηριστική του δικτύου, που προτείνει το υψόμετρο της δεξαμενής όταν "
     "χρησιμοποιούνται τα οικονομικά δεδομένα, απέτυχε\n",
     "qxbatch: the network characteristic, which proposes the tank elevation when economic data "
     "are in use, failed\n"},
    {IDS_QB_WHY_LEAST_PRESENT_WORTH,
     "το ελάχιστο κόστος επικαιροποιημένων δαπανών της χαρακτηριστικής του δικτύου (τα "
     "οικονομικά δεδομένα της μελέτης χρησιμοποιούνται)",
     "the least present-worth cost of the network characteristic (the study's economic data "
     "are in use)"},
    {IDS_QB_WHY_LOWEST_SERVING,
     "το χαμηλότερο που εξυπηρετεί όλα τα πέρατα του δικτύου (τα οικονομικά δεδομένα της "
     "μελέτης δεν χρησιμοποιούνται)",
     "the lowest that serves every network end (the study's economic data are not in use)"},
    {IDS_QB_WHY_ROUNDED_UP,
     "το χαμηλότερο που εξυπηρετεί όλα τα πέρατα του δικτύου (τα %.10g m που δόθηκαν είναι "
     "λιγότερο από μισό χιλιοστό κάτω από αυτό)",
     "the lowest that serves every network end (%.10g m as given is less than half a "
     "millimetre below it)"},
    {IDS_QB_WHY_AS_GIVEN, "όπως δόθηκε", "as given"},
    {IDS_QB_TANK_ELEVATION, "qxbatch: υψόμετρο δεξαμενής %.*f m, %s\n",
     "qxbatch: tank elevation %.*f m, %s\n"},
    {IDS_QB_OFFENDING_HEADING, "Ενδιάμεσοι κόμβοι κάτω από την ελάχιστη πίεσή τους (%s):\n",
     "Intermediate nodes below their minimum pressure (%s):\n"},
    {IDS_QB_ALL_CONSTRAINED, "όλοι έγιναν περιορισμοί", "all made constraints"},
    {IDS_QB_LEFT_AS_THEY_ARE, "αφέθηκαν όπως είναι", "left as they are"},
    {IDS_QB_OFFENDING_NODE,
     "  κόμβος %s: πιεζομετρική γραμμή %.2f m, ελάχιστη πίεση %.2f m, έδαφος %.2f m\n",
     "  node %s: grade line %.2f m, minimum pressure %.2f m, ground %.2f m\n"},
    {IDS_QB_OFFENDING_COUNT,
     "qxbatch: %zu ενδιάμεσοι κόμβοι υστερούν της ελάχιστης πίεσής τους (το qxbatch size τους "
     "απαριθμεί)%s\n",
     "qxbatch: %zu intermediate nodes fall short of their minimum pressure (qxbatch size lists "
     "them)%s\n"},
    {IDS_QB_MARKED_IN_PICTURE, "· σημειώνονται στο σχέδιο", "; they are marked in the picture"},
    {IDS_QB_DESCRIPTION, "Περιγραφή: %s\n", "Description: %s\n"},
    {IDS_QB_FLOW_MODE, "Τρόπος υπολογισμού παροχών: %s\n", "Flow mode: %s\n"},
    {IDS_QB_PROBABILISTIC, "πιθανοτικός", "probabilistic"},
    {IDS_QB_CUMULATIVE, "αθροιστικός", "cumulative"},
    {IDS_QB_DIAMETERS, "Διάμετροι: %zu\n", "Diameters: %zu\n"},
    {IDS_QB_PIPES, "Αγωγοί: %zu\n", "Pipes: %zu\n"},
    {IDS_QB_NODES, "Κόμβοι: %zu\n", "Nodes: %zu\n"},
    {IDS_QB_NODE_LIST, "Κατάλογος κόμβων:", "Node list:"},
    {IDS_QB_ERRORS, "Σφάλματα:\n", "Errors:\n"},
    {IDS_QB_CANDIDATES,
     "Υποψήφιες διάμετροι (διάμετρος mm, κόστος ανά μέτρο, μοναδιαία απώλεια m/m):\n",
     "Candidates (diameter mm, cost per metre, unit loss m/m):\n"},
    {IDS_QB_CANDIDATE_PIPE, "Αγωγός %d (%d-%d) παροχή %.6f l/s\n",
     "Pipe %d (%d-%d) flow %.6f l/s\n"},
    {IDS_QB_CHECK_DID_NOT_RUN, "Ο έλεγχος του δικτύου δεν έτρεξε: η μελέτη δεν έχει χρήσιμο %s.\n",
     "The network check did not run: the study has no usable %s.\n"},
    {IDS_QB_NETWORK_CHECK, "Ελεγχος δικτύου: %s\n", "Network check: %s\n"},
    {IDS_QB_PASSED, "πέρασε", "passed"},
    {IDS_QB_FAILED, "απέτυχε", "failed"},
    {IDS_QB_CANNOT_SAVE,
     "qxbatch: %s: η μελέτη δεν αποθηκεύεται%s%s, οπότε οι %zu κόμβοι δεν γίνονται περιορισμοί "
     "σε αυτήν\n",
     "qxbatch: %s: the study cannot be saved%s%s, so the %zu nodes are not made constraints in "
     "it\n"},
    {IDS_QB_SAVED_CONSTRAINED,
     "qxbatch: το %s αποθηκεύτηκε με %zu ακόμη κόμβους-περιορισμούς· διαστασιολογήστε το ξανά\n",
     "qxbatch: %s saved with %zu more constrained nodes; size it again\n"},
    {IDS_QB_RESULTS_UNREADABLE, "qxbatch: το αρχείο αποτελεσμάτων δεν διαβάζεται\n",
     "qxbatch: the results file cannot be read\n"},
    {IDS_QB_SIZED_AT_LOWEST,
     "qxbatch: διαστασιολογήθηκε στο χαμηλότερο εφικτό υψόμετρο δεξαμενής, %.3f m (--elevation Z "
     "για άλλο)\n",
     "qxbatch: sized at the lowest feasible tank elevation, %.3f m (--elevation Z for another)\n"},
    {IDS_QB_OUTLETS_SHORT,
     "qxbatch: %s: %sqxbatch: ένας κόμβος κρατά τη σημαία περιορισμού που έγραψε μια εξαγωγή στο "
     "σχόλιό του· το --constrain ends δέχεται τη λύση όπως είναι\n",
     "qxbatch: %s: %sqxbatch: a junction keeps the constraint flag that an export wrote in its "
     "comment; --constrain ends takes the design as it is\n"},
    {IDS_QB_NOTHING_TO_DRAW_SIZED, "qxbatch: %s: η διαστασιολόγηση δεν άφησε λύση για σχεδίαση\n",
     "qxbatch: %s: the sizing left no design to draw\n"},
    {IDS_QB_PAPER, "qxbatch %s: --paper %s: δώστε A4 ή A3\n",
     "qxbatch %s: --paper %s: give A4 or A3\n"},
    {IDS_QB_NOTHING_TO_DRAW, "τίποτε για σχεδίαση", "nothing to draw"},
    {IDS_QB_NO_DESIGN_FOR_CSV, "qxbatch: η διαστασιολόγηση δεν άφησε λύση για εγγραφή ως CSV\n",
     "qxbatch: the sizing left no design to write as CSV\n"},
    {IDS_QB_EXPORTED, "%s: η λύση για υψόμετρο δεξαμενής %.3f m\n",
     "%s: the design for a tank elevation of %.3f m\n"},
    {IDS_QB_STANDARD_OUTPUT, "τυπική έξοδος", "standard output"},
    {IDS_QB_IMPORTED, "%s: %d αγωγοί, %d κόμβοι (μαζί με τη δεξαμενή), %s%s\n",
     "%s: %d pipes, %d nodes (the tank included), %s flow mode%s\n"},
    {IDS_QB_IMPORTED_PROBABILISTIC, "πιθανοτικές παροχές", "probabilistic"},
    {IDS_QB_IMPORTED_CUMULATIVE, "αθροιστικές παροχές", "cumulative"},
    {IDS_QB_CATALOGUE_TO_ENTER, "· ο πίνακας διαμέτρων μένει να συμπληρωθεί",
     "; the diameter catalogue is still to be entered"},
    {IDS_QB_CONSTRAINED_JUNCTIONS,
     "%d κόμβοι είναι περιορισμοί της διαστασιολόγησης (τα πέρατα του δικτύου είναι πάντα)\n",
     "%d junctions are design constraints (the network's ends always are)\n"},
    {IDS_QB_COORDINATES_KEPT, "Οι συντεταγμένες %zu κόμβων%s φυλάχθηκαν στο %s\n",
     "Coordinates of %zu nodes%s kept in %s\n"},
    {IDS_QB_INNER_POINTS, " και %zu ενδιάμεσων σημείων %zu αγωγών",
     " and %zu inner points of %zu pipes"},
    {IDS_QB_STUDY_EXISTS, "qxbatch: το %s υπάρχει ήδη· διαλέξτε άλλο όνομα για τη νέα μελέτη\n",
     "qxbatch: %s already exists; choose another name for the new study\n"},
    {IDS_QB_DEFAULT_DEMAND_AT_ALONE,
     "qxbatch: το --default-demand-at λέει πού πηγαίνει το --default-demand Q: δώστε και τα "
     "δύο\n",
     "qxbatch: --default-demand-at says where --default-demand Q goes: give both\n"},
    {IDS_QB_NOT_ENDS_OR_ALL, "qxbatch: --default-demand-at: το \"%s\" δεν είναι ends ή all\n",
     "qxbatch: --default-demand-at: \"%s\" is not ends or all\n"},
    {IDS_QB_NOT_OUTLETS_ALL_ENDS, "qxbatch: --constrain: το \"%s\" δεν είναι outlets, all ή ends\n",
     "qxbatch: --constrain: \"%s\" is not outlets, all or ends\n"},
    {IDS_QB_NOT_AN_ENCODING,
     "qxbatch: --encoding: το \"%s\" δεν είναι κωδικοποίηση: utf-8 ή windows-1253\n",
     "qxbatch: --encoding: \"%s\" is not an encoding: utf-8 or windows-1253\n"},
    {IDS_QB_NOTE, "qxbatch: σημείωση: %s\n", "qxbatch: note: %s\n"},
    {IDS_QB_NUMBERS_GIVEN, "Αριθμοί κόμβων που δόθηκαν στα αναγνωριστικά:\n",
     "Node numbers given to IDs:\n"},
    {IDS_QB_PLAN_ELEVATION_OR_NO_SIZE,
     "qxbatch plan: το --elevation διαστασιολογεί το δίκτυο, το --no-size το σχεδιάζει μόνο του: "
     "δώστε ένα από τα δύο\n",
     "qxbatch plan: --elevation sizes the network; --no-size draws it alone: give one of them\n"},
    {IDS_QB_PLAN_NO_OUTPUT,
     "qxbatch plan: καμία έξοδος: ονομάστε OUT.svg, --pdf FILE ή --dxf FILE\n",
     "qxbatch plan: no output: name OUT.svg, --pdf FILE or --dxf FILE\n"},
    {IDS_QB_PLAN_WRITTEN, "%s: %s, %zu αγωγοί%s\n", "%s: %s, %zu pipes%s\n"},
    {IDS_QB_PLAN_OF_DESIGN, "η οριζοντιογραφία της λύσης", "the plan of the design"},
    {IDS_QB_PLAN_OF_NETWORK, "το δίκτυο", "the network"},
    {IDS_QB_AT_COORDINATES, ", στις συντεταγμένες των κόμβων", ", at the nodes' coordinates"},
    {IDS_QB_AS_TREE, ", σχεδιασμένο ως δένδρο από τη δεξαμενή", ", drawn as a tree from the tank"},
    {IDS_QB_PROFILE_WRITTEN, "η μηκοτομή από τη δεξαμενή έως τον κόμβο %d: %zu σημεία, %.3f m%s\n",
     "the profile from the tank to node %d: %zu points, %.3f m%s\n"},
    {IDS_QB_ONE_DRAW, "δώστε ένα από τα --operating-probability P, --open-count K και --open FILE",
     "give one of --operating-probability P, --open-count K and --open FILE"},
    {IDS_QB_DRAW_OR_OPEN,
     "τα --configurations και --seed κληρώνουν τους συνδυασμούς, το --open FILE τους δίνει: "
     "δώστε το ένα ή το άλλο",
     "--configurations and --seed draw the configurations; --open FILE gives them: give one or "
     "the other"},
    {IDS_QB_DRAW_PROBABILITY, "κάθε υδροστόμιο ανοικτό με πιθανότητα %g, σπόρος %llu",
     "each hydrant open with probability %g, seed %llu"},
    {IDS_QB_DRAW_COUNT, "%d υδροστόμια ανοικτά σε καθέναν, ομοιόμορφα κληρωμένα, σπόρος %llu",
     "%d hydrants open in each, drawn uniformly, seed %llu"},
    {IDS_QB_DRAW_GIVEN, "όπως τους δίνει το αρχείο", "as the file gives them"},
    {IDS_QB_ANALYSIS_HEAD,
     "%lld συνδυασμοί (%s) %zu υδροστομίων, δεξαμενή στα %.3f m, παροχή σχεδιασμού %.3f l/s\n",
     "%lld configurations (%s) of %zu hydrants, tank at %.3f m, design flow %.3f l/s\n"},
    {IDS_QB_DISCHARGES_FROM, "οι παροχές των υδροστομίων: %s\n", "the hydrants' discharges: %s\n"},
    {IDS_QB_NODE_DEMANDS, "οι παροχές κόμβων της μελέτης", "the study's node demands"},
    {IDS_QB_ALL_SATISFIED,
     "συνδυασμοί με κάθε ανοικτό υδροστόμιο ικανοποιημένο: %.1f %% (%lld από %lld)\n",
     "configurations with every open hydrant satisfied: %.1f %% (%lld of %lld)\n"},
    {IDS_QB_THE_WORST, "· τα χειρότερα: ", "; the worst: "},
    {IDS_QB_WEAK_NODE, "%sκόμβος %d %.1f %%", "%snode %d %.1f %%"},
    {IDS_QB_WEAK_HYDRANTS, "υδροστόμια με αξιοπιστία κάτω από 95 %%: %zu%s\n",
     "hydrants under 95 %% reliability: %zu%s\n"},
    {IDS_QB_REQUIRED_RANGE, "απαιτούμενο υψόμετρο δεξαμενής: ελάχιστο %.3f m, μέγιστο %.3f m\n",
     "required tank elevation: least %.3f m, greatest %.3f m\n"},
    {IDS_QB_REQUIRED_NONE,
     "απαιτούμενο υψόμετρο δεξαμενής: κανένα (κανένας συνδυασμός δεν ανοίγει υδροστόμιο)\n",
     "required tank elevation: none (no configuration opens a hydrant)\n"},
    {IDS_QB_FAST_PIPE, "%sαγωγός %zu σε %lld, έως %.2f m/s (%.0f %% του ορίου του)",
     "%spipe %zu in %lld, up to %.2f m/s (%.0f %% of its limit)"},
    {IDS_QB_FAST_PIPES, "αγωγοί πάνω από το όριο ταχύτητάς τους σε κάποιον συνδυασμό: %zu%s%s\n",
     "pipes above their velocity limit in some configuration: %zu%s%s\n"},
};

} // namespace

// The help entries are defined in command_table.cpp, and a span carries their count along with
// their address, which an extern array of unknown size could not do. The declaration stands
// outside the unnamed namespace because a name inside it would be local to this file and would not
// link to that definition. The extern matters on the other side too: a const object at namespace
// scope is otherwise internal to its file, so the definition needs extern or a visible earlier
// declaration. Its type and namespace have to match this line.
extern const std::span<const StringEntry> kCommandHelpTexts;

// Gives access to the single table that Say and SayFormat read from. Building it inside the
// function, not as a global, puts the work off until a text is first wanted. The span of help
// texts is read at that moment, so a call from another file's static initialiser is sound only if
// kCommandHelpTexts already has its value; the order in which separate files initialise their
// globals is not fixed by the language unless the values are compile-time constants.
const StringTable& BatchStrings() {
    // The initialiser runs once, even if several threads make the first call together; later calls
    // skip it. The two groups are passed side by side and keep to separate number ranges, messages
    // from 5000 to 5499 and help from 5500 to 5999, so a new id must stay within its own range and
    // not reuse a number. For example, 5022 is a message and 5506 a help text.
    // UntoldShows::English selects English for a run in which no language has been chosen. No
    // Language is passed here, so these arguments do not tie the table to either column.
    static const StringTable table({std::span<const StringEntry>(kMessages), kCommandHelpTexts},
                                   UntoldShows::English);
    // The reference is to the static object, so it stays valid after the return and callers need
    // no copy. Like other function-local statics, the table is destroyed at normal program exit,
    // in reverse order of construction; a destructor of a static object built before it must not
    // ask for a text.
    return table;
}

// Sets the language for messages made from now on. Say and SayFormat return finished std::string
// values, so a text fetched before this call keeps the wording it had and must be fetched again to
// change. Call it once the language of the run is known and before any output that should follow
// it; messages made earlier, such as a complaint about the language option itself, follow whatever
// setting held until then.
void TellLanguage(Language language) {
    // The value goes on as it came, without a check here, so the caller must already have turned
    // the user's text, el or en, into a Language. The choice is kept by the text library, not in
    // this file, and so the call may come before or after BatchStrings has built its table.
    SetLanguage(language);
    // libsupport.so and libtabread.so keep a language of their own (their texts reach the
    // console through the study's error lines): each is told here by its own exported call.
}

} // namespace qx::batch
