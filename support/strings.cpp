/*
 * Holds the wording of the support dialogs, in Greek and in English, and gives it out by id.
 * Strings() builds the table on its first call and hands the same one to each caller after that;
 * TextOf is the short way to a single entry. The grid dialog takes its headings and radio button
 * texts from these entries, and the number exchange takes its failure messages. SupportSetLanguage
 * passes the choice of language on to the text library and leaves the table as it is, since both
 * wordings are in it from the start.
 */
#include "support/strings.h"

#include "text/language.h"

namespace qx::support {

// The table is a local static, so it is built when first asked for, even if that happens while
// other globals are still being initialised, and C++ makes that first build happen once even when
// threads race for it. The returned reference stays good until the program's statics are
// destroyed, so callers may keep it, as the number exchange does for the length of a call, but a
// destructor that runs later than that must not use it.
const StringTable& Strings() {
    // Each row is an id, the Greek text and the English text, in that order. Placeholders must
    // agree between the two texts: those in printf style, such as the %d and three %.2f of
    // IDS_CHECK_NODE_LINE, also in type and order, because arguments are matched by position. %1
    // and %2 are replaced by name, so a translation may swap them; with 50 and 5000 the range
    // message reads "Enter a number between 50 and 5000". The IDT_ODATA_ITEM texts carry their own
    // numbers, 1 to 14, so an item put in between means renumbering those after it.
    static const StringTable table{
        {IDS_TIP_FIRST_NODE, "Πρώτος κόμβος", "First node"},
        {IDS_TIP_SECOND_NODE, "Δεύτερος κόμβος", "Second node"},
        {IDS_TIP_LENGTH, "Μήκος σωλήνα (m)", "Pipe length (m)"},
        {IDS_TIP_DIAMETER, "Εσωτερική διάμετρος (mm)", "Inner diameter (mm)"},
        {IDS_TIP_COST, "Κόστος (€/m)", "Cost (€/m)"},
        {IDS_TIP_MIN_VELOCITY, "Ελάχιστη επιτρεπομένη ταχύτητα (m/sec)",
         "Minimum allowed velocity (m/sec)"},
        {IDS_TIP_MAX_VELOCITY, "Μέγιστη επιτρεπομένη ταχύτητα (m/sec)",
         "Maximum allowed velocity (m/sec)"},
        {IDS_TIP_ROUGHNESS, "Τραχύτητα (mm)", "Roughness (mm)"},
        {IDS_TIP_HAZEN_WILLIAMS_C, "Συντελεστής C της Hazen-Williams",
         "Hazen-Williams coefficient C"},
        {IDS_DESCRIPTION_PROMPT, "ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (%d χαρακτήρες maximum)",
         "ENTER A SHORT DESCRIPTION HERE (%d characters maximum)"},
        {IDS_TIP_PIPE_FLOW, "Διαρρέουσα παροχή (l/s)", "Pipe flow (l/s)"},
        {IDS_TIP_NODE_DEMAND, "Επικόμβια παροχή (l/s)", "Node demand (l/s)"},
        {IDS_TIP_MIN_PRESSURE, "Ελάχιστη απαιτούμενη πίεση (m)", "Minimum required pressure (m)"},
        {IDS_TIP_GROUND, "Υψόμετρο εδάφους (m)", "Ground elevation (m)"},
        {IDS_TIP_CONSTRAINT, "Δέσμευση", "Constraint"},
        {IDS_NUMBER_EXPECTED, "Δώσε αριθμό", "Enter a number"},
        {IDS_NUMBER_BETWEEN, "Δώσε αριθμό μεταξύ %1 και %2", "Enter a number between %1 and %2"},
        {IDS_MIN_TANK_LEVEL, "Ελάχιστο υψόμετρο δεξαμενής %.3f m", "Lowest tank elevation %.3f m"},
        {IDS_CHECK_NODE_LINE, "Κόμβος %d Υπολογισμένο %.2f Απαιτούμενο %.2f Εδαφος %.2f",
         "Node %d Computed %.2f Required %.2f Ground %.2f"},
        {IDS_NOT_IN_CODE_PAGE,
         "Το αρχείο της μελέτης δεν μπορεί να κρατήσει αυτούς τους χαρακτήρες: %1",
         "The study file cannot hold these characters: %1"},
        {IDS_PLATFORM_PARSE_REAL, "Πληκτρολογήστε έναν αριθμό.", "Please enter a number."},
        {IDS_PLATFORM_REAL_RANGE, "Πληκτρολογήστε έναν αριθμό μεταξύ %1 και %2.",
         "Please enter a number between %1 and %2."},

        {IDT_TUBES_CAPTION, "ΕΙΣΑΓΩΓΗ ΔΙΑΜΕΤΡΩΝ ΕΜΠΟΡΙΟΥ ", "ENTER COMMERCIAL DIAMETERS "},
        // The "0" in this caption is the digit zero, as the program has always shown it.
        {IDT_ELEMS_CAPTION, "ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΑΘΡ0ΙΣΤΙΚΗ ΠΑΡΟΧΗ", "ENTER PIPES CUMULATIVE FLOW"},
        {IDT_ELEMS1_CAPTION, "ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ",
         "ENTER PIPES PROBABILISTIC FLOW"},
        {IDT_NODES_CAPTION, "ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΑΘΡΟΙΣΤΙΚΗ ΠΑΡΟΧΗ", "ENTER NODES CUMULATIVE FLOW"},
        {IDT_NODES1_CAPTION, "ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ",
         "ENTER NODES PROBABILISTIC FLOW"},
        {IDT_BASIC_PARAMS_CAPTION, "ΒΑΣΙΚΟΙ ΠΑΡΑΜΕΤΡΟΙ ΜΕΛΕΤΗΣ", "BASIC STUDY PARAMETERS"},
        {IDT_GEN_DATA_CAPTION, "ΓΕΝΙΚΑ ΔΕΔΟΜΕΝΑ", "GENERAL DATA"},
        {IDT_ODATA_CAPTION, "ΟΙΚΟΝΟΜΙΚΑ ΔΕΔΟΜΕΝΑ", "ECONOMIC DATA"},
        {IDT_TANK_HEIGHT_CAPTION, "ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ", "TANK ELEVATION"},
        {IDT_CHECK_NODES_CAPTION, "ΕΛΕΓΧΟΣ ΕΝΔΙΑΜΕΣΩΝ ΚΟΜΒΩΝ", "CHECK OF INTERMEDIATE NODES"},

        {IDT_HEAD_ROW_NUMBER, "A/A", "A/A"},
        {IDT_HEAD_DIAMETER, "Diam(mm)", "Diam(mm)"},
        {IDT_HEAD_COST, "Cost(€/m)", "Cost(€/m)"},
        {IDT_HEAD_MIN_VELOCITY, "Min.Vel(m/s)", "Min.Vel(m/s)"},
        {IDT_HEAD_MAX_VELOCITY, "Max.Vel(m/s)", "Max.Vel(m/s)"},
        {IDT_HEAD_ROUGHNESS, "Rough(mm)", "Rough(mm)"},
        {IDT_HEAD_TUBE, "Tube", "Tube"},
        {IDT_HEAD_FIRST_NODE, "Node-1", "Node-1"},
        {IDT_HEAD_SECOND_NODE, "Node-2", "Node-2"},
        {IDT_HEAD_LENGTH, "Length(m)", "Length(m)"},
        {IDT_HEAD_CHARGE, "Charge(l/s)", "Charge(l/s)"},
        {IDT_HEAD_NODE, "Node", "Node"},
        {IDT_HEAD_HEAD, "Head(m)", "Head(m)"},
        {IDT_HEAD_GROUND, "Ground(m)", "Ground(m)"},
        {IDT_HEAD_CONSTRAINT, "Con.", "Con."},
        {IDT_GRID_ENTER, "Enter", "Enter"},
        {IDT_GRID_ROW, "Row", "Row"},
        {IDT_GRID_COL, "Col", "Col"},
        {IDT_GRID_PAGE, "Page", "Page"},
        {IDT_GRID_UP, "Up", "Up"},
        {IDT_GRID_DOWN, "Down", "Down"},
        {IDT_HEAD_OWN_ID, "ID", "ID"},

        {IDT_DESCRIPTION_LABEL, "Σύντομη περιγραφή μελέτης", "Short description of the study"},
        {IDT_CUMULATIVE_FLOW, "Αθροιστική παροχή", "Cumulative flow"},
        {IDT_PROBABILISTIC_FLOW, "Πιθανολογική παροχή", "Probabilistic flow"},

        {IDT_VISCOSITY_LABEL, "Ιξώδες (cm^2/sec)", "Viscosity (cm^2/sec)"},
        {IDT_LOSS_INCREASE_LABEL, "Επαύξηση απωλειών (%)", "Increase of losses (%)"},
        {IDT_MIN_LENGTH_LABEL, "Ελάχιστο μήκος σωλήνα (m)", "Minimum pipe length (m)"},

        {IDT_ODATA_CONSIDER, "Να λάβεις υπόψη τα παρακάτω", "Take the following into account"},
        {IDT_ODATA_STATION_COST_HEADING, "Δαπάνη ανα HP εγκατεστημένης ισχύος Δ=Α*Ν^β",
         "Cost per HP of installed power C=A*N^b"},
        {IDT_ODATA_ITEM_1, "1.  Διάρκεια ζωής έργου (έτη)", "1.  Project life (years)"},
        {IDT_ODATA_ITEM_2, "2.  Συντελεστής επικαιροποιήσεως δικτύου",
         "2.  Present worth factor of the network"},
        {IDT_ODATA_ITEM_3, "3.  Συντελεστής επικαιροποιήσεως αντλιοστασίου",
         "3.  Present worth factor of the pumping station"},
        {IDT_ODATA_ITEM_4, "4.  Συντελεστής επικαιροποιήσεως ενεργείας",
         "4.  Present worth factor of the energy"},
        {IDT_ODATA_ITEM_5, "5.  Υψόμετρο αναρροφήσεως (m)", "5.  Suction elevation (m)"},
        {IDT_ODATA_ITEM_6, "6.  Απωλειες φορτίου στο αντλιοστάσιο (m)",
         "6.  Head losses in the pumping station (m)"},
        {IDT_ODATA_ITEM_7, "7.  Δαπάνη δομικού μέρους αντλιοστασίου (Euro)",
         "7.  Cost of the station's building (Euro)"},
        {IDT_ODATA_ITEM_8, "8.  Συντελεστής Α (Euro)", "8.  Coefficient A (Euro)"},
        {IDT_ODATA_ITEM_9, "9.  Συντελεστής β", "9.  Exponent b"},
        {IDT_ODATA_ITEM_10, "10. Συντελεστής αποδόσεως αντλιων", "10. Pump efficiency"},
        {IDT_ODATA_ITEM_11, "11. Συντελεστής αποδόσεως εγκαταστάσεως",
         "11. Installation efficiency"},
        {IDT_ODATA_ITEM_12, "12. Τιμή ρεύματος (Euro/KWH)", "12. Electricity price (Euro/KWH)"},
        {IDT_ODATA_ITEM_13, "13. Κατανάλωση ύδατος (m3/στρ./έτος)",
         "13. Water consumption (m3/stremma/year)"},
        {IDT_ODATA_ITEM_14, "14. Καθαρή αρδευομένη έκταση (στρ.)",
         "14. Net irrigated area (stremmata)"},

        {IDT_TANK_HEIGHT_LABEL, "Δώσε υψόμετρο δεξαμενής (m)", "Enter the tank elevation (m)"},
        {IDT_FRICTION_LAW_LABEL, "Γραμμικές απώλειες κατά", "Friction losses by"},
        {IDT_FRICTION_COLEBROOK, "Colebrook (τραχύτητα σε mm)", "Colebrook (roughness in mm)"},
        {IDT_FRICTION_HAZEN_WILLIAMS, "Hazen-Williams (συντελεστής C)",
         "Hazen-Williams (coefficient C)"},
        {IDT_HEAD_HAZEN_WILLIAMS_C, "C (H-W)", "C (H-W)"},
        {IDT_CLASSES_CAPTION, "ΕΙΣΑΓΩΓΗ ΚΛΑΣΕΩΝ ΠΙΕΣΗΣ ΔΙΑΜΕΤΡΩΝ", "PRESSURE CLASSES OF THE SIZES"},
        {IDT_HEAD_NOMINAL, "Nom.(mm)", "Nom.(mm)"},
        {IDT_HEAD_RATING, "PN(m)", "PN(m)"},
        {IDS_TIP_NOMINAL, "Ονομαστική διάμετρος (mm), μία από τον πίνακα διαμέτρων",
         "Nominal size (mm), one of the diameter table"},
        {IDS_TIP_RATING, "Επιτρεπόμενη πίεση λειτουργίας (m), 0 για οποιαδήποτε",
         "Allowable working pressure (m), 0 for any"},
    };
    return table;
}

// Adds no fallback of its own: an id without a row gets whatever StringTable::Get gives for it. It
// goes through Strings(), so it may be the call that builds the table.
const char* TextOf(int id) {
    return Strings().Get(id);
}

} // namespace qx::support

// Stands outside the namespace and takes a plain number, which LanguageNumbered turns into the
// language that SetLanguage expects. Texts already copied into widgets are not touched.
// CGridDialog, for one, fetches its title, headings and tool tips in its constructor, so the
// language has to be set before a dialog is built for the dialog to appear in it.
void SupportSetLanguage(int32_t language) {
    qx::SetLanguage(qx::LanguageNumbered(language));
}
