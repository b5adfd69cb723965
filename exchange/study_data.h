// What a network and the options give a study besides its tables or model: the flow mode,
// the description and the general data.
#pragma once

#include <string>
#include <vector>

#include "exchange/catalogue.h"
#include "exchange/network.h"

namespace qx {
class CQxDoc;
}

namespace qx::exchange {

// The description is the one given, else the file's title, else the file's name. The friction
// law is the catalogue's (when there is one); a HEADLOSS of the file that names another law
// is noted.
void SetStudyData(const Network& net, const ImportOptions& options, const std::string& inpPath,
                  const Catalogue* catalogue, CQxDoc& doc, std::vector<std::string>& notes);

} // namespace qx::exchange
