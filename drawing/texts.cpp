#include "drawing/texts.h"

#include <cstdarg>

#include "study/strings.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx {

namespace {

using namespace drawing;

constexpr StringEntry kEntries[] = {
    {IDS_PLAN_TITLE, "ΚΑΤΟΨΗ ΔΙΚΤΥΟΥ"},
    {IDS_PLAN_SIZED, "Υψόμετρο δεξαμενής %.2f m, κόστος %s Euro"},
    {IDS_PLAN_UNSIZED, "Το δίκτυο χωρίς διαμέτρηση"},
    {IDS_PLAN_AUTOMATIC, "Αυτόματη διάταξη: η μελέτη δεν έχει συντεταγμένες κόμβων"},
    {IDS_LEGEND_DIAMETERS, "Διάμετροι (mm)"},
    {IDS_LEGEND_MARGIN, "Περίσσεια πίεσης (m)"},
    {IDS_LEGEND_TANK, "Δεξαμενή"},
    {IDS_LEGEND_BINDING, "Κρίσιμος κόμβος"},
    {IDS_LEGEND_BELOW_MINIMUM, "Κάτω από το ελάχιστο"},
    {IDS_LEGEND_NODE, "Κόμβος"},
    {IDS_PROFILE_TITLE, "ΜΗΚΟΤΟΜΗ ΔΕΞΑΜΕΝΗ - ΚΟΜΒΟΣ %d"},
    {IDS_PROFILE_DISTANCE, "Απόσταση από τη δεξαμενή (m)"},
    {IDS_PROFILE_ELEVATION, "Υψόμετρο (m)"},
    {IDS_PROFILE_GROUND, "Εδαφος"},
    {IDS_PROFILE_MIN_LEVEL, "Ελάχιστη στάθμη πίεσης"},
    {IDS_PROFILE_GRADE_LINE, "Πιεζομετρική γραμμή"},
    {IDS_PROFILE_SPLIT, "Αλλαγή διαμέτρου"},
    {IDS_PROFILE_DIAMETER, "Φ%s"},
    {IDS_PROFILE_UNSIZED, "Χωρίς διαμέτρηση: το έδαφος και η ελάχιστη στάθμη πίεσης"},
    {IDS_NOTE_PIPE, "Σωλήνας %d: κόμβοι %d - %d"},
    {IDS_NOTE_PIPE_FLOW, "Μήκος %.2f m, παροχή %.2f l/s"},
    {IDS_NOTE_PIPE_PART, "Φ%s mm: %.2f m, ταχύτητα %.2f m/s"},
    {IDS_NOTE_PIPE_LOSS, "Απώλεια φορτίου %.2f m"},
    {IDS_NOTE_NODE, "Κόμβος %d"},
    {IDS_NOTE_NODE_GROUND, "Εδαφος %.2f m"},
    {IDS_NOTE_NODE_MIN, "Ελάχιστη στάθμη πίεσης %.2f m"},
    {IDS_NOTE_NODE_HEAD, "Πιεζομετρική %.2f m"},
    {IDS_NOTE_NODE_PRESSURE, "Διαθέσιμη πίεση %.2f m, περίσσεια %.2f m"},
    {IDS_NOTE_NODE_STATIC, "Στατική πίεση %.2f m"},
    {IDS_NOTE_TANK, "Δεξαμενή (κόμβος 1), υψόμετρο %.2f m"},
    {IDS_NOTE_NODE_END, "Ακρο δικτύου: η πίεσή του είναι περιορισμός"},
    {IDS_NOTE_NODE_BINDING, "Κρίσιμος: η πιεζομετρική φτάνει στην ελάχιστη στάθμη"},
    {IDS_NOTE_NODE_BELOW, "Κάτω από την ελάχιστη στάθμη κατά %.2f m"},
    {IDS_NOTE_NODE_DEMAND, "Παροχή κόμβου %.2f l/s"},
    {IDS_NOTE_TANK_UNSIZED, "Δεξαμενή (κόμβος 1)"},
    {IDS_NOTE_NODE_DISTANCE, "Απόσταση από τη δεξαμενή %.2f m"},
    {IDS_SHEET_STUDY, "Μελέτη"},
    {IDS_SHEET_DESCRIPTION, "Περιγραφή"},
    {IDS_SHEET_DRAWING, "Σχέδιο"},
    {IDS_SHEET_ELEVATION, "Υψόμετρο δεξαμενής"},
    {IDS_SHEET_COST, "Κόστος δικτύου"},
    {IDS_SHEET_SCALE, "Κλίμακα"},
    {IDS_SHEET_DATE, "Ημερομηνία"},
    {IDS_SHEET_NUMBER, "Φύλλο"},
    {IDS_SHEET_OF, "%d από %d"},
    {IDS_SHEET_SCALES, "μήκη 1:%.0f, ύψη 1:%.0f"},
    {IDS_SHEET_NORTH, "Β"},
    {IDS_BAND_NODE, "Κόμβος"},
    {IDS_BAND_DISTANCE, "Απόσταση (m)"},
    {IDS_BAND_GROUND, "Εδαφος (m)"},
    {IDS_BAND_MINIMUM, "Ελάχ. στάθμη (m)"},
    {IDS_BAND_GRADE_LINE, "Πιεζομετρική (m)"},
    {IDS_BAND_PIPE, "Σωλήνας"},
    {IDS_SHEET_MATCH, "Συνέχεια στο φύλλο %d"},
    {IDS_SHEET_KEY, "Διάταξη φύλλων"},
    {IDS_SHEET_NO_SCALE, "χωρίς κλίμακα"},
    {IDS_SHEET_DATUM, "Στάθμη αναφοράς %.2f m"},
    {IDS_BAND_STRETCH, "Φ%s %.1f m"},
    {IDS_LEGEND_RELIABILITY, "Αξιοπιστία υδροστομίων"},
    {IDS_LEGEND_BELOW_SHARE, "Αξιοπιστία κάτω από 95 %"},
    {IDS_PLAN_RELIABILITY, "Λειτουργία κατά τη ζήτηση: αξιοπιστία υδροστομίων σε %d συνδυασμούς"},
    {IDS_NOTE_HYDRANT,
     "Υδροστόμιο %.2f l/s: ανοικτό σε %d συνδυασμούς, ικανοποιείται σε %d (%.1f %%)"},
    {IDS_NOTE_HYDRANT_PRESSURE, "Πίεση ανοικτού: ελάχιστη %.2f m, μέση %.2f m"},
    {IDS_NOTE_HYDRANT_CLOSED, "Υδροστόμιο %.2f l/s: δεν άνοιξε σε κανένα συνδυασμό"},
    {IDS_SCATTER_TITLE, "ΛΕΙΤΟΥΡΓΙΑ ΚΑΤΑ ΤΗ ΖΗΤΗΣΗ"},
    {IDS_SCATTER_CAPTION, "%d συνδυασμοί, %.1f %% με όλα τα ανοικτά υδροστόμια ικανοποιημένα"},
    {IDS_SCATTER_FLOW, "Παροχή δεξαμενής (l/s)"},
    {IDS_SCATTER_ELEVATION, "Απαιτούμενο υψόμετρο δεξαμενής (m)"},
    {IDS_SCATTER_TANK, "Υψόμετρο δεξαμενής %.2f m"},
    {IDS_SCATTER_DESIGN_FLOW, "Παροχή σχεδιασμού %.1f l/s"},
    {IDS_SCATTER_SATISFIED, "Ικανοποιούνται όλα τα ανοικτά"},
    {IDS_SCATTER_UNSATISFIED, "Κάποιο ανοικτό δεν ικανοποιείται"},
};

} // namespace

extern const std::span<const StringEntry> kDrawingTexts{kEntries};

namespace drawing {

std::string Say(int id) {
    return Cp1253ToUtf8(Text(id));
}

std::string SayF(int id, ...) {
    va_list args;
    va_start(args, id);
    const std::string text = FormatCV(Text(id), args);
    va_end(args);
    return Cp1253ToUtf8(text);
}

} // namespace drawing

} // namespace qx
