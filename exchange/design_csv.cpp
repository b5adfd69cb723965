/*
 * Writes a sized design as the text of two CSV tables, one of pipe segments and one of nodes. The
 * numbers come from the design, while the document supplies the catalogue rows behind nominal
 * sizes and ratings. Identifiers arrive through a pair of callbacks, which StudyIds builds from
 * the document's names, and pass through CsvField because they are free text. The finished fields
 * are joined by Line, which does no quoting itself.
 */
#include "exchange/design_csv.h"

#include "engine/sizing/design.h"
#include "study/pipe_kinds.h"
#include "study/qxdoc.h"
#include "text/c_locale.h"

namespace qx::exchange {

namespace {

// Takes metres to millimetres and cubic metres per second to litres per second.
constexpr double kToMilli = 1000;

// value with decimals digits after the point; no minus sign before a zero.
std::string Fixed(double value, int decimals) {
    std::string text = FormatC("%.*f", decimals, value);
    // A small negative value can round to zero: -0.0004 with three decimals prints as "-0.000" and
    // becomes "0.000". Text with another digit, such as "-0.001", keeps its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string Levels(double value) {
    return Fixed(value, 3);
}

std::string Money(double value) {
    return Fixed(value, 2);
}

// The fields joined into one line.
std::string Line(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields)
        (line += field) += ',';
    // Turns the comma after the last field into the line end, so there must be at least one field.
    line.back() = '\n';
    return line;
}

} // namespace

// The callbacks keep a reference to doc, which must outlive them. An unknown identifier comes back
// as an empty string.
DesignIds StudyIds(const CQxDoc& doc) {
    const auto text = [](const std::string* id) { return id ? *id : std::string(); };
    return {[&doc, text](size_t pipe) {
                if (pipe >= doc.m_tubes.size())
                    return std::string();
                const tagTube& t = doc.m_tubes[pipe];
                // The index counts from 0 but the names are looked up by a pipe number from 1,
                // hence the + 1.
                return text(
                    doc.m_names.PipeId(t.firstNode, t.secondNode, static_cast<int32_t>(pipe) + 1));
            },
            [&doc, text](int32_t node) { return text(doc.m_names.NodeId(node)); }};
}

PipeRating RatingOf(const CQxDoc& doc, const sizing::DesignSegment& segment) {
    const size_t row = static_cast<size_t>(segment.catalogueRow);
    // A segment without a valid catalogue row falls back to its own diameter and no rating,
    // instead of indexing past the table.
    if (segment.catalogueRow < 0 || row >= doc.m_diameters.size())
        return {segment.diameter * kToMilli, std::nullopt};
    const tagDiam& d = doc.m_diameters[row];
    // A stored rating of 0 means no limit; it becomes an absent value, and PipesCsv then writes an
    // empty field rather than 0.
    return {NominalSize(d) * kToMilli,
            d.rating > 0 ? std::optional<double>(d.rating) : std::nullopt};
}

// For example, 12" main becomes "12"" main", while a plain ID passes through unchanged.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string PipesCsv(const CQxDoc& doc, const sizing::Design& design, const DesignIds& ids) {
    std::string text = "pipe,id,segment,from,to,nominal_mm,pressure_rating_m,diameter_mm,length_m,"
                       "flow_l_s,velocity_m_s,head_loss_m,cost\n";
    for (size_t k = 0; k < design.pipes.size(); ++k) {
        const sizing::DesignPipe& pipe = design.pipes[k];
        const std::string row = std::to_string(k + 1), id = CsvField(ids.pipe(k));
        const std::string from = std::to_string(pipe.firstNode);
        const std::string to = std::to_string(pipe.secondNode);
        const std::string flow = Levels(pipe.flow * kToMilli);
        // Letters restart at a for each pipe, so a segment is identified by the pipe number and
        // letter together.
        char segment = 'a';
        for (const sizing::DesignSegment& s : pipe.AlongPipe(pipe.ShownSegments())) {
            const PipeRating rating = RatingOf(doc, s);
            // The stored cost is per metre, so it is multiplied by the length to give the
            // segment's cost.
            text += Line({row, id, std::string(1, segment++), from, to, Levels(rating.nominalMm),
                          rating.pressureRatingM ? Levels(*rating.pressureRatingM) : "",
                          Levels(s.diameter * kToMilli), Levels(s.length), flow, Levels(s.velocity),
                          Levels(s.Loss()), Money(s.cost * s.length)});
        }
    }
    return text;
}

// The tank is written by hand as node 1, ahead of the loop over the design's nodes.
std::string NodesCsv(const sizing::Design& design, const DesignIds& ids) {
    std::string text = "node,id,ground_m,min_level_m,grade_line_m,pressure_m,constrained\n";
    // The tank: its level is the design's elevation; it has no ground or pressure of its own.
    text += Line({"1", CsvField(ids.node(1)), "", "", Levels(design.elevation), "", "0"});
    for (const sizing::DesignNode& n : design.nodes)
        text += Line({std::to_string(n.number), CsvField(ids.node(n.number)), Levels(n.ground),
                      Levels(n.minLevel), Levels(n.head), Levels(n.pressure),
                      n.constrained ? "1" : "0"});
    return text;
}

} // namespace qx::exchange
