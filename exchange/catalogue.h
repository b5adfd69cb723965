// The commercial-diameter catalogue as a CSV file, for an imported study or a design.
//
// The header names the columns, in any order: diameter_mm, cost_eur_per_m, min_velocity_m_s,
// max_velocity_m_s, and one of roughness_mm (the Colebrook law) or hazen_williams_c (the
// Hazen-Williams law); optionally nominal_mm and pressure_rating_m, which sell one nominal
// size in pressure classes (each class a row with its own bore, cost, velocity limits and
// roughness or C; a row without a rating bears any pressure).
#pragma once

#include <string>
#include <vector>

#include "engine/sizing/design.h"
#include "support/limits.h"

namespace qx::exchange {

struct CatalogueRow {
    double diameter = 0;    // inner, mm
    double cost = 0;        // per metre
    double minVelocity = 0; // m/s
    double maxVelocity = 0; // m/s
    double wall = 0;        // the roughness, mm, or Hazen-Williams' C, as the law says
    double nominal = 0;     // mm; 0: the row is a size of its own
    double rating = 0;      // allowable working pressure, m of water; 0: any pressure
};

struct Catalogue {
    sizing::FrictionLaw law = sizing::FrictionLaw::Colebrook;
    bool classes = false; // the file has the columns nominal_mm and pressure_rating_m
    std::vector<CatalogueRow> rows;
};

// The header of a catalogue of the Colebrook law without classes, as messages suggest it.
constexpr char kCatalogueHeader[] =
    "diameter_mm,cost_eur_per_m,min_velocity_m_s,max_velocity_m_s,roughness_mm";

// A catalogue holds at most this many nominal sizes, each in at most this many classes.
constexpr int kCatalogueClasses = limits::kClassesPerSize;

// Reads and checks a catalogue as the study's diameter table would (support/limits.h): each
// value within its cell's range (the cost up to kCatalogueCostHigh), the maximum velocity
// above the minimum, diameters (or nominal sizes) and costs apart by the least gaps, at most
// as many sizes as the table holds. False with "FILE line N: ..." in error.
bool ReadCatalogue(const std::string& path, Catalogue& catalogue, std::string& error);
// The same on the file's bytes, named name in messages.
bool ParseCatalogue(const std::string& bytes, const std::string& name, Catalogue& catalogue,
                    std::string& error);

} // namespace qx::exchange
