// The operation analysis's figures as the CSV files the console writes.
#pragma once

#include <string>

#include "engine/operation/operation.h"

namespace qx::operation {

// node,discharge_l_s,open_count,satisfied_count,reliability,lowest_pressure_m,mean_pressure_m,
// worst_relative_deficit: one row per hydrant by ascending number; the last four empty for a
// hydrant that never opened (the deficit also where the minimum pressure is not above 0).
std::string HydrantsCsv(const Network& network, const Analysis& analysis);
// configuration,open_hydrants,flow_l_s,unsatisfied,required_elevation_m: one row per
// configuration from 1; the elevation empty where none is open.
std::string ConfigurationsCsv(const Analysis& analysis);
// The hydrants' figures as the result text shows them under the report: code-page lines
// ending in CR LF, a fixed-width table in the report's manner.
std::string HydrantsReport(const Result& result);

} // namespace qx::operation
