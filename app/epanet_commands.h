// The File menu's exchange with EPANET: "Import EPANET network ..." and "Export to EPANET ...".
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace qx {

class CQxApp;

// Asks for an EPANET network and how to read it, then either writes it as a new study and
// opens that, or designs it without a study.
void ImportEpanetNetwork(CQxApp& app);

// Writes the design of the study's last sizing run as an EPANET network.
void ExportToEpanet(CQxApp& app);

// The file the user names in a save dialog (title, starting at start, filter, default
// suffix); empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& start,
                    const QString& filter, const QString& suffix);

// A message of the exchange, which names the console's options, with the import dialog's
// fields in their place.
QString ForDialog(const std::string& message);

} // namespace qx
