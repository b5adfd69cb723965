// The commercial-diameter catalogue as a CSV file, for an imported study.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qx::exchange {

// diameter mm, cost per metre, minimum and maximum velocity m/s, roughness mm
using CatalogueRow = std::array<double, 5>;

constexpr char kCatalogueHeader[] =
    "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm";

// Reads and checks a catalogue as the study's diameter table would (support/limits.h): as
// many rows as the table holds, each value within its cell's range, diameters and costs
// apart by the least gaps, the maximum velocity above the minimum. False with "FILE line N: ..." in
// error.
bool ReadCatalogue(const std::string& path, std::vector<CatalogueRow>& rows, std::string& error);
// The same on the file's bytes, named name in messages.
bool ParseCatalogue(const std::string& bytes, const std::string& name,
                    std::vector<CatalogueRow>& rows, std::string& error);

} // namespace qx::exchange
