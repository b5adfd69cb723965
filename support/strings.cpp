#include "support/strings.h"

namespace qx::support {

const StringTable& Strings() {
    static const StringTable table{
        {IDS_TIP_FIRST_NODE, "Πρώτος κόμβος"},
        {IDS_TIP_SECOND_NODE, "Δεύτερος κόμβος"},
        {IDS_TIP_LENGTH, "Μήκος σωλήνα (m)"},
        {IDS_TIP_DIAMETER, "Εσωτερική διάμετρος (mm)"},
        {IDS_TIP_COST, "Κόστος (€/m)"},
        {IDS_TIP_MIN_VELOCITY, "Ελάχιστη επιτρεπομένη ταχύτητα (m/sec)"},
        {IDS_TIP_MAX_VELOCITY, "Μέγιστη επιτρεπομένη ταχύτητα (m/sec)"},
        {IDS_TIP_ROUGHNESS, "Τραχύτητα (mm)"},
        {IDS_DESCRIPTION_PROMPT, "ΔΩΣΕ ΕΔΩ ΣΥΝΤΟΜΗ ΠΕΡΙΓΡΑΦΗ (%d χαρακτήρες maximum)"},
        {IDS_TIP_PIPE_FLOW, "Διαρρέουσα παροχή (l/s)"},
        {IDS_TIP_NODE_DEMAND, "Επικόμβια παροχή (l/s)"},
        {IDS_TIP_MIN_PRESSURE, "Ελάχιστη απαιτούμενη πίεση (m)"},
        {IDS_TIP_GROUND, "Υψόμετρο εδάφους (m)"},
        {IDS_TIP_CONSTRAINT, "Δέσμευση"},
        {IDS_NUMBER_EXPECTED, "Δώσε αριθμό"},
        {IDS_NUMBER_BETWEEN, "Δώσε αριθμό μεταξύ %1 και %2"},
        {IDS_MIN_TANK_LEVEL, "Ελάχιστο υψόμετρο δεξαμενής %.3f m"},
        {IDS_CHECK_NODE_LINE, "Κόμβος %d Υπολογισμένο %.2f Απαιτούμενο %.2f Εδαφος %.2f"},
        {IDS_PLATFORM_PARSE_REAL, "Πληκτρολογήστε έναν αριθμό."},
        {IDS_PLATFORM_REAL_RANGE, "Πληκτρολογήστε έναν αριθμό μεταξύ %1 και %2."},

        {IDT_TUBES_CAPTION, "ΕΙΣΑΓΩΓΗ ΔΙΑΜΕΤΡΩΝ ΕΜΠΟΡΙΟΥ "},
        // The "0" in this caption is the digit zero, as the program has always shown it.
        {IDT_ELEMS_CAPTION, "ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΑΘΡ0ΙΣΤΙΚΗ ΠΑΡΟΧΗ"},
        {IDT_ELEMS1_CAPTION, "ΕΙΣΑΓΩΓΗ ΑΓΩΓΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ"},
        {IDT_NODES_CAPTION, "ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΑΘΡΟΙΣΤΙΚΗ ΠΑΡΟΧΗ"},
        {IDT_NODES1_CAPTION, "ΕΙΣΑΓΩΓΗ ΚΟΜΒΩΝ ΠΙΘΑΝΟΛΟΓΙΚΗ ΠΑΡΟΧΗ"},
        {IDT_BASIC_PARAMS_CAPTION, "ΒΑΣΙΚΟΙ ΠΑΡΑΜΕΤΡΟΙ ΜΕΛΕΤΗΣ"},
        {IDT_GEN_DATA_CAPTION, "ΓΕΝΙΚΑ ΔΕΔΟΜΕΝΑ"},
        {IDT_ODATA_CAPTION, "ΟΙΚΟΝΟΜΙΚΑ ΔΕΔΟΜΕΝΑ"},
        {IDT_TANK_HEIGHT_CAPTION, "ΥΨΟΜΕΤΡΟ ΔΕΞΑΜΕΝΗΣ"},
        {IDT_CHECK_NODES_CAPTION, "ΕΛΕΓΧΟΣ ΕΝΔΙΑΜΕΣΩΝ ΚΟΜΒΩΝ"},

        {IDT_HEAD_ROW_NUMBER, "A/A"},
        {IDT_HEAD_DIAMETER, "Diam(mm)"},
        {IDT_HEAD_COST, "Cost(€/m)"},
        {IDT_HEAD_MIN_VELOCITY, "Min.Vel(m/s)"},
        {IDT_HEAD_MAX_VELOCITY, "Max.Vel(m/s)"},
        {IDT_HEAD_ROUGHNESS, "Rough(mm)"},
        {IDT_HEAD_TUBE, "Tube"},
        {IDT_HEAD_FIRST_NODE, "Node-1"},
        {IDT_HEAD_SECOND_NODE, "Node-2"},
        {IDT_HEAD_LENGTH, "Length(m)"},
        {IDT_HEAD_CHARGE, "Charge(l/s)"},
        {IDT_HEAD_NODE, "Node"},
        {IDT_HEAD_HEAD, "Head(m)"},
        {IDT_HEAD_GROUND, "Ground(m)"},
        {IDT_HEAD_CONSTRAINT, "Con."},
        {IDT_GRID_ENTER, "Enter"},
        {IDT_GRID_ROW, "Row"},
        {IDT_GRID_COL, "Col"},
        {IDT_GRID_PAGE, "Page"},
        {IDT_GRID_UP, "Up"},
        {IDT_GRID_DOWN, "Down"},
        {IDT_HEAD_OWN_ID, "ID"},

        {IDT_DESCRIPTION_LABEL, "Σύντομη περιγραφή μελέτης"},
        {IDT_CUMULATIVE_FLOW, "Αθροιστική παροχή"},
        {IDT_PROBABILISTIC_FLOW, "Πιθανολογική παροχή"},

        {IDT_VISCOSITY_LABEL, "Ιξώδες (cm^2/sec)"},
        {IDT_LOSS_INCREASE_LABEL, "Επαύξηση απωλειών (%)"},
        {IDT_MIN_LENGTH_LABEL, "Ελάχιστο μήκος σωλήνα (m)"},

        {IDT_ODATA_CONSIDER, "Να λάβεις υπόψη τα παρακάτω"},
        {IDT_ODATA_STATION_COST_HEADING, "Δαπάνη ανα HP εγκατεστημένης ισχύος Δ=Α*Ν^β"},
        {IDT_ODATA_ITEM_1, "1.  Διάρκεια ζωής έργου (έτη)"},
        {IDT_ODATA_ITEM_2, "2.  Συντελεστής επικαιροποιήσεως δικτύου"},
        {IDT_ODATA_ITEM_3, "3.  Συντελεστής επικαιροποιήσεως αντλιοστασίου"},
        {IDT_ODATA_ITEM_4, "4.  Συντελεστής επικαιροποιήσεως ενεργείας"},
        {IDT_ODATA_ITEM_5, "5.  Υψόμετρο αναρροφήσεως (m)"},
        {IDT_ODATA_ITEM_6, "6.  Απωλειες φορτίου στο αντλιοστάσιο (m)"},
        {IDT_ODATA_ITEM_7, "7.  Δαπάνη δομικού μέρους αντλιοστασίου (Euro)"},
        {IDT_ODATA_ITEM_8, "8.  Συντελεστής Α (Euro)"},
        {IDT_ODATA_ITEM_9, "9.  Συντελεστής β"},
        {IDT_ODATA_ITEM_10, "10. Συντελεστής αποδόσεως αντλιων"},
        {IDT_ODATA_ITEM_11, "11. Συντελεστής αποδόσεως εγκαταστάσεως"},
        {IDT_ODATA_ITEM_12, "12. Τιμή ρεύματος (Euro/KWH)"},
        {IDT_ODATA_ITEM_13, "13. Κατανάλωση ύδατος (m3/στρ./έτος)"},
        {IDT_ODATA_ITEM_14, "14. Καθαρή αρδευομένη έκταση (στρ.)"},

        {IDT_TANK_HEIGHT_LABEL, "Δώσε υψόμετρο δεξαμενής (m)"},
    };
    return table;
}

} // namespace qx::support
