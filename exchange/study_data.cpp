/*
 * Carries the general settings of an imported network into the study document: friction law, flow
 * mode, description, loss increase, minimum pipe length and viscosity. Except for the flow mode
 * and the description, which are set in every case, a setting that was not supplied leaves the
 * document's present value alone. Disagreements and ignored values do not stop the import; they
 * are appended to notes, after whatever the caller already has there.
 */
#include "exchange/study_data.h"

#include "exchange/texts.h"
#include "exchange/units.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"
#include "text/codepage.h"

namespace qx::exchange {

namespace {

// The HEADLOSS option that names law in an EPANET file.
const char* HeadlossOf(sizing::FrictionLaw law) {
    // Any law other than Hazen-Williams maps to D-W, so a law added to the enumeration needs its
    // own case here and in LawName.
    return law == sizing::FrictionLaw::HazenWilliams ? "H-W" : "D-W";
}

// The law's name for the note's reader. It must split the laws as HeadlossOf does, since the note
// prints both results side by side.
const char* LawName(sizing::FrictionLaw law) {
    return law == sizing::FrictionLaw::HazenWilliams ? "Hazen-Williams" : "Colebrook";
}

} // namespace

void SetStudyData(const Network& net, const ImportOptions& options, const std::string& inpPath,
                  const Catalogue* catalogue, CQxDoc& doc, std::vector<std::string>& notes) {
    if (catalogue) {
        doc.m_frictionLaw = catalogue->law;
        // The comparison is exact, including letter case, so net.headloss has to be spelled as
        // HeadlossOf spells it. An empty one means there is nothing to compare and gives no note.
        // A file with C-M and a Colebrook catalogue gives a note that names D-W, and the
        // catalogue's law stands.
        if (!net.headloss.empty() && net.headloss != HeadlossOf(catalogue->law))
            notes.push_back(SayFormat(IDX_HEADLOSS_DIFFERS, net.headloss.c_str(),
                                      LawName(catalogue->law), HeadlossOf(catalogue->law)));
    }
    doc.m_nFlowMode = options.probabilistic ? 1 : 0;
    std::string description = options.description;
    if (description.empty())
        description = net.title;
    if (description.empty()) {
        // Only a forward slash separates folders here: nets/town.inp gives town.inp. Without a
        // slash the whole path is taken, because npos is replaced by position 0.
        const size_t slash = inpPath.find_last_of('/');
        description = inpPath.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    // The conversion comes before the cut, so the 79 are bytes of the single-byte code page, one
    // per character. Cutting the UTF-8 text first would count a Greek letter as two and could
    // split it in the middle.
    doc.m_strDescription = Utf8ToCp1253(description).substr(0, 79);
    // This tests whether the option was given and not its value, so an explicit 0 is written. The
    // same holds for the minimum pipe length below.
    if (options.lossIncrease)
        doc.m_dLossIncrease = *options.lossIncrease;
    if (options.minPipeLength)
        doc.m_dMinPipeLength = *options.minPipeLength;
    if (net.viscosity) {
        // The file's viscosity is a multiplier of kReferenceViscosity: 1 gives the reference
        // itself and 2 gives twice that, before the scaling by 1e4. A value that is not above 0
        // leaves the document's viscosity unchanged and adds a note.
        if (*net.viscosity > 0)
            doc.m_dViscosity = *net.viscosity * kReferenceViscosity * 1e4;
        else
            notes.push_back(Say(IDX_VISCOSITY_DEFAULT));
    }
}

} // namespace qx::exchange
