/*
 * Holds the wording of the drawings, in Greek and English, and gives it out ready for use. The
 * table pairs each id with its two texts and is offered to other code as the span kDrawingTexts.
 * Say and SayF fetch a text by id through Text and return it as UTF-8. Say gives the text as it
 * stands, while SayF first fills in its arguments, so the conversions in the table and the
 * arguments of the callers must agree.
 */
#include "drawing/texts.h"

#include <cstdarg>

#include "study/strings.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace {

using namespace drawing;

// Both texts of an entry must have the same conversions in the same order, because SayF passes the
// same arguments whichever text it gets. IDS_NOTE_PIPE, for example, takes three ints in either
// language, and IDS_BAND_STRETCH a string and then a double. In texts with conversions a percent
// sign is doubled: "%.1f %%" with 97.5 gives "97.5 %". IDS_LEGEND_BELOW_SHARE has a single one
// after 95 and takes no arguments, so it suits Say but not SayF, which would read that sign as the
// start of a conversion.
constexpr StringEntry kEntries[] = {
    {IDS_PLAN_TITLE, "ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ", "NETWORK PLAN"},
    {IDS_PLAN_SIZED, "Υψόμετρο δεξαμενής %.2f m, κόστος %s Euro",
     "Tank elevation %.2f m, cost %s Euro"},
    {IDS_PLAN_UNSIZED, "Το δίκτυο χωρίς διαμέτρηση", "The network, not sized"},
    {IDS_PLAN_AUTOMATIC, "Αυτόματη διάταξη: η μελέτη δεν έχει συντεταγμένες κόμβων",
     "Automatic layout: the study has no node coordinates"},
    {IDS_LEGEND_DIAMETERS, "Διάμετροι (mm)", "Diameters (mm)"},
    {IDS_LEGEND_SIZES_CLASSES, "Διάμετροι (mm) και κλάσεις", "Diameters (mm) and classes"},
    {IDS_LEGEND_MARGIN, "Περίσσεια πίεσης (m)", "Pressure margin (m)"},
    {IDS_LEGEND_TANK, "Δεξαμενή", "Tank"},
    {IDS_LEGEND_BINDING, "Κρίσιμος κόμβος", "Critical node"},
    {IDS_LEGEND_BELOW_MINIMUM, "Κάτω από το ελάχιστο", "Below the minimum"},
    {IDS_LEGEND_NODE, "Κόμβος", "Node"},
    {IDS_PROFILE_TITLE, "ΜΗΚΟΤΟΜΗ ΔΕΞΑΜΕΝΗ - ΚΟΜΒΟΣ %d", "PROFILE TANK - NODE %d"},
    {IDS_PROFILE_DISTANCE, "Απόσταση από τη δεξαμενή (m)", "Distance from the tank (m)"},
    {IDS_PROFILE_ELEVATION, "Υψόμετρο (m)", "Elevation (m)"},
    {IDS_PROFILE_GROUND, "Εδαφος", "Ground"},
    {IDS_PROFILE_MIN_LEVEL, "Ελάχιστη στάθμη πίεσης", "Minimum pressure level"},
    {IDS_PROFILE_GRADE_LINE, "Πιεζομετρική γραμμή", "Hydraulic grade line"},
    {IDS_PROFILE_SPLIT, "Αλλαγή διαμέτρου", "Change of diameter"},
    {IDS_PROFILE_DIAMETER, "Φ%s", "D%s"},
    {IDS_PROFILE_UNSIZED, "Χωρίς διαμέτρηση: το έδαφος και η ελάχιστη στάθμη πίεσης",
     "Not sized: the ground and the minimum pressure level"},
    {IDS_NOTE_PIPE, "Σωλήνας %d: κόμβοι %d - %d", "Pipe %d: nodes %d - %d"},
    {IDS_NOTE_PIPE_FLOW, "Μήκος %.2f m, παροχή %.2f l/s", "Length %.2f m, flow %.2f l/s"},
    {IDS_NOTE_PIPE_PART, "Φ%s mm: %.2f m, ταχύτητα %.2f m/s", "D%s mm: %.2f m, velocity %.2f m/s"},
    {IDS_NOTE_PIPE_PART_CLASS, "Φ%s, εσωτερική %s mm: %.2f m, ταχύτητα %.2f m/s",
     "D%s, inner %s mm: %.2f m, velocity %.2f m/s"},
    {IDS_NOTE_PIPE_LOSS, "Απώλεια φορτίου %.2f m", "Head loss %.2f m"},
    {IDS_NOTE_NODE, "Κόμβος %d", "Node %d"},
    {IDS_NOTE_NODE_GROUND, "Εδαφος %.2f m", "Ground %.2f m"},
    {IDS_NOTE_NODE_MIN, "Ελάχιστη στάθμη πίεσης %.2f m", "Minimum pressure level %.2f m"},
    {IDS_NOTE_NODE_HEAD, "Πιεζομετρική %.2f m", "Grade line %.2f m"},
    {IDS_NOTE_NODE_PRESSURE, "Διαθέσιμη πίεση %.2f m, περίσσεια %.2f m",
     "Available pressure %.2f m, margin %.2f m"},
    {IDS_NOTE_NODE_STATIC, "Στατική πίεση %.2f m", "Static pressure %.2f m"},
    {IDS_NOTE_TANK, "Δεξαμενή (κόμβος 1), υψόμετρο %.2f m", "Tank (node 1), elevation %.2f m"},
    {IDS_NOTE_NODE_END, "Ακρο δικτύου: η πίεσή του είναι περιορισμός",
     "Network end: its pressure is a constraint"},
    {IDS_NOTE_NODE_BINDING, "Κρίσιμος: η πιεζομετρική φτάνει στην ελάχιστη στάθμη",
     "Critical: the grade line reaches the minimum level"},
    {IDS_NOTE_NODE_BELOW, "Κάτω από την ελάχιστη στάθμη κατά %.2f m",
     "Below the minimum level by %.2f m"},
    {IDS_NOTE_NODE_DEMAND, "Παροχή κόμβου %.2f l/s", "Node demand %.2f l/s"},
    {IDS_NOTE_TANK_UNSIZED, "Δεξαμενή (κόμβος 1)", "Tank (node 1)"},
    {IDS_NOTE_NODE_DISTANCE, "Απόσταση από τη δεξαμενή %.2f m", "Distance from the tank %.2f m"},
    {IDS_SHEET_STUDY, "Μελέτη", "Study"},
    {IDS_SHEET_DESCRIPTION, "Περιγραφή", "Description"},
    {IDS_SHEET_DRAWING, "Σχέδιο", "Drawing"},
    {IDS_SHEET_ELEVATION, "Υψόμετρο δεξαμενής", "Tank elevation"},
    {IDS_SHEET_COST, "Κόστος δικτύου", "Network cost"},
    {IDS_SHEET_SCALE, "Κλίμακα", "Scale"},
    {IDS_SHEET_DATE, "Ημερομηνία", "Date"},
    {IDS_SHEET_NUMBER, "Φύλλο", "Sheet"},
    {IDS_SHEET_OF, "%d από %d", "%d of %d"},
    {IDS_SHEET_SCALES, "μήκη 1:%.0f, ύψη 1:%.0f", "lengths 1:%.0f, heights 1:%.0f"},
    {IDS_SHEET_NORTH, "Β", "N"},
    {IDS_BAND_NODE, "Κόμβος", "Node"},
    {IDS_BAND_DISTANCE, "Απόσταση (m)", "Distance (m)"},
    {IDS_BAND_GROUND, "Εδαφος (m)", "Ground (m)"},
    {IDS_BAND_MINIMUM, "Ελάχ. στάθμη (m)", "Min. level (m)"},
    {IDS_BAND_GRADE_LINE, "Πιεζομετρική (m)", "Grade line (m)"},
    {IDS_BAND_PIPE, "Σωλήνας", "Pipe"},
    {IDS_SHEET_MATCH, "Συνέχεια στο φύλλο %d", "Continued on sheet %d"},
    {IDS_SHEET_KEY, "Διάταξη φύλλων", "Sheet layout"},
    {IDS_SHEET_NO_SCALE, "χωρίς κλίμακα", "not to scale"},
    {IDS_SHEET_DATUM, "Στάθμη αναφοράς %.2f m", "Datum %.2f m"},
    {IDS_BAND_STRETCH, "Φ%s %.1f m", "D%s %.1f m"},
    {IDS_LEGEND_RELIABILITY, "Αξιοπιστία υδροστομίων", "Hydrant reliability"},
    {IDS_LEGEND_BELOW_SHARE, "Αξιοπιστία κάτω από 95 %", "Reliability below 95 %"},
    {IDS_PLAN_RELIABILITY, "Λειτουργία κατά τη ζήτηση: αξιοπιστία υδροστομίων σε %d συνδυασμούς",
     "Operation on demand: hydrant reliability in %d configurations"},
    {IDS_NOTE_HYDRANT,
     "Υδροστόμιο %.2f l/s: ανοικτό σε %d συνδυασμούς, ικανοποιείται σε %d (%.1f %%)",
     "Hydrant %.2f l/s: open in %d configurations, satisfied in %d (%.1f %%)"},
    {IDS_NOTE_HYDRANT_PRESSURE, "Πίεση ανοικτού: ελάχιστη %.2f m, μέση %.2f m",
     "Pressure when open: lowest %.2f m, mean %.2f m"},
    {IDS_NOTE_HYDRANT_CLOSED, "Υδροστόμιο %.2f l/s: δεν άνοιξε σε κανένα συνδυασμό",
     "Hydrant %.2f l/s: not opened in any configuration"},
    {IDS_SCATTER_TITLE, "ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ", "OPERATION ON DEMAND"},
    {IDS_SCATTER_CAPTION, "%d συνδυασμοί, %.1f %% με όλα τα ανοικτά υδροστόμια ικανοποιημένα",
     "%d configurations, %.1f %% with every open hydrant satisfied"},
    {IDS_SCATTER_FLOW, "Παροχή δεξαμενής (l/s)", "Tank outflow (l/s)"},
    {IDS_SCATTER_ELEVATION, "Απαιτούμενο υψόμετρο δεξαμενής (m)", "Required tank elevation (m)"},
    {IDS_SCATTER_TANK, "Υψόμετρο δεξαμενής %.2f m", "Tank elevation %.2f m"},
    {IDS_SCATTER_DESIGN_FLOW, "Παροχή σχεδιασμού %.1f l/s", "Design flow %.1f l/s"},
    {IDS_SCATTER_SATISFIED, "Ικανοποιούνται όλα τα ανοικτά", "Every open hydrant satisfied"},
    {IDS_SCATTER_UNSATISFIED, "Κάποιο ανοικτό δεν ικανοποιείται",
     "Some open hydrant not satisfied"},
};

} // namespace

// A const at namespace scope is private to its source file by default, and extern makes this one
// visible to the linker. The span owns nothing, but the table it points to is static and lives as
// long as the program.
extern const std::span<const StringEntry> kDrawingTexts{kEntries};

namespace drawing {

// Nothing is formatted here, so a text with conversions would come out with its "%d" or "%s" still
// in it. Such texts belong to SayF.
std::string Say(int id) {
    return Cp1253ToUtf8(Text(id));
}

// The compiler does not check these arguments against the text: %d needs an int, %.2f a double and
// %s a C string, so a std::string has to be passed by its c_str(). IDS_SHEET_OF with 2 and 5 gives
// "2 of 5" in English.
std::string SayF(int id, ...) {
    va_list args;
    va_start(args, id);
    // Formatting comes before the conversion to UTF-8, so whatever a %s brings in is converted as
    // well. It must therefore be in the same code page as the text; a string already in UTF-8
    // would be converted twice.
    const std::string text = FormatCV(Text(id), args);
    va_end(args);
    return Cp1253ToUtf8(text);
}

} // namespace drawing

} // namespace qx
