// An EPANET input file with a diameter catalogue and a demand file, read as an import or a
// design reads them: every stage of the network, then, when all three are usable, the model
// built from them and the network check run on it. The first byte picks the options (flow
// mode, operating probability, default demand, encoding, the tables' limits); the rest is
// the network file, then the catalogue, then the demand file, separated by zero bytes.
// Nothing may crash, hang, leak or read out of bounds.
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/catalogue.h"
#include "exchange/network.h"
#include "study/qxdoc.h"

using namespace qx;
using namespace qx::exchange;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0 && parts.size() < 3)
            parts.emplace_back();
        else
            parts.back() += static_cast<char>(data[i]);
    }
    parts.resize(3);

    ImportOptions options;
    options.probabilistic = flags & 1;
    if (flags & 2)
        options.operatingProbability = (flags & 4) ? 0.35 : 1.0;
    if (flags & 8)
        options.quality = 2.0;
    if (flags & 16)
        options.defaultDemand = 1.5;
    options.minPressure = 20;
    options.encoding = static_cast<InpEncoding>((flags >> 5) % 3);
    const NetworkLimits limits = (flags & 128) ? kModelLimits : kStudyLimits;

    Catalogue catalogue;
    std::string error;
    const bool catalogueRead = ParseCatalogue(parts[1], "catalogue.csv", catalogue, error);
    DemandFile demands;
    const bool demandsRead =
        ParseDemandFile(parts[2], "demands.csv", options.encoding, demands, error);
    Network net;
    ImportReport report;
    if (!ReadNetwork(parts[0], "network.inp", demandsRead ? &demands : nullptr, options, limits,
                     net, report, error) ||
        !catalogueRead)
        return 0;
    CQxDoc doc;
    FillDesignModel(net, catalogue, options.probabilistic, doc);
    doc.m_bDataOK = doc.RunNetworkCheck();
    if (doc.m_bDataOK)
        doc.MinimumTankElevation();
    doc.DeleteContents();
    return 0;
}
