// The File menu's exchange with EPANET: "Import EPANET network ..." and "Export to EPANET ...".
#pragma once

class QWidget;

namespace qx {

class CQxApp;

// Asks for an EPANET network and how to read it, writes it as a new study and opens that.
void ImportEpanetNetwork(CQxApp& app);

// Writes the design of the study's last sizing run as an EPANET network.
void ExportToEpanet(CQxApp& app);

} // namespace qx
