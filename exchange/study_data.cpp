#include "exchange/study_data.h"

#include "exchange/units.h"
#include "study/qxdoc.h"
#include "text/codepage.h"

namespace qx::exchange {

void SetStudyData(const Network& net, const ImportOptions& options, const std::string& inpPath,
                  CQxDoc& doc, std::vector<std::string>& notes) {
    doc.m_nFlowMode = options.probabilistic ? 1 : 0;
    std::string description = options.description;
    if (description.empty())
        description = net.title;
    if (description.empty()) {
        const size_t slash = inpPath.find_last_of('/');
        description = inpPath.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    doc.m_strDescription = Utf8ToCp1253(description).substr(0, 79);
    if (options.lossIncrease)
        doc.m_dLossIncrease = *options.lossIncrease;
    if (options.minPipeLength)
        doc.m_dMinPipeLength = *options.minPipeLength;
    if (net.viscosity) {
        if (*net.viscosity > 0)
            doc.m_dViscosity = *net.viscosity * kReferenceViscosity * 1e4;
        else
            notes.push_back("a VISCOSITY not above 0 was left for the default");
    }
}

} // namespace qx::exchange
