// A sized design as two CSV files for scripts and spreadsheets, read from the design a sizing
// leaves (engine/sizing/design.h):
//
//   pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,flow_l_s,
//   velocity_m_s,head_loss_m,cost
//   node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained
//
// One pipe line per segment the report shows (segment a at the pipe's first node, b after
// it), one node line per node, the tank first. The C locale's numbers: lengths, levels,
// flows, velocities and losses with three decimals, costs with two; fields quoted as RFC 4180
// has it where they need to be; lines end with LF.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qx {
class CQxDoc;
namespace sizing {
struct Design;
struct DesignSegment;
} // namespace sizing
} // namespace qx

namespace qx::exchange {

// The identifiers of a study's own that the files give beside the numbers: a pipe's by its
// row in the pipe table (0-based), a node's by its number. Empty where there is none.
struct DesignIds {
    std::function<std::string(size_t pipe)> pipe;
    std::function<std::string(int32_t node)> node;
};

// The study's own identifiers: the IDs of the network it was imported from, or read from
// (CQxDoc::m_names).
DesignIds StudyIds(const CQxDoc& doc);

// What a segment's catalogue row sells: the nominal size and the pressure rating. Until the
// catalogue has pressure classes the nominal size is the inner diameter and no rating is
// known.
struct PipeRating {
    double nominalMm = 0;
    std::optional<double> pressureRatingM;
};
PipeRating RatingOf(const CQxDoc& doc, const sizing::DesignSegment& segment);

// One field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break; as it is otherwise.
std::string CsvField(std::string_view text);

// The two files' text for design, a sizing of doc's network.
std::string PipesCsv(const CQxDoc& doc, const sizing::Design& design, const DesignIds& ids);
std::string NodesCsv(const sizing::Design& design, const DesignIds& ids);

} // namespace qx::exchange
