// The parts of an EPANET input file that a branched irrigation network uses, as read, in the
// file's own units. Reading checks the file's form (sections, fields, numbers, IDs); whether
// the network can become a study is the importer's question.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qx::exchange {

struct InpJunction {
    std::string id;
    double elevation = 0;
    double demand = 0;    // from [JUNCTIONS], replaced by the sum of its [DEMANDS] lines
    bool demands = false; // it has [DEMANDS] lines
    std::string comment;  // the text after ";" on its line
    int line = 0;
};

// A reservoir or a tank: what may feed a study's network.
struct InpSource {
    std::string id;
    bool tank = false;
    int line = 0;
};

struct InpPipe {
    std::string id, node1, node2;
    double length = 0;
    double diameter = 0;
    double roughness = 0;
    double minorLoss = 0;
    std::string status; // upper case: OPEN, CLOSED or CV
    int line = 0;
};

// A section that the importer cannot take, with the first line that uses it.
struct InpRefusedUse {
    std::string what; // "[PUMPS]", "[VALVES]" or "[EMITTERS]"
    std::string id;
    int line = 0;
};

struct InpNetwork {
    std::string title; // the first line of [TITLE]
    std::vector<InpJunction> junctions;
    std::vector<InpSource> sources; // reservoirs and tanks, in file order
    std::vector<InpPipe> pipes;
    std::vector<InpRefusedUse> refused; // pumps, valves, emitters, in file order
    // Node ID to its place: a junction's index, or -1 - a source's index.
    std::unordered_map<std::string, int> nodePlaces;
    std::map<std::string, std::pair<double, double>> coordinates;
    // [BACKDROP] UNITS, upper case as written (FEET, METERS, DEGREES, NONE); empty when not given.
    std::string coordinateUnits;
    // Link ID to its inner points from its first node to its second, as [VERTICES] lists them.
    std::map<std::string, std::vector<std::pair<double, double>>> vertices;

    // [OPTIONS], upper case as written; empty when not given.
    std::string flowUnits;
    std::string pressureUnits;
    std::string headloss;
    std::string demandModel;
    std::optional<double> viscosity; // relative to water at 20 degrees C
    std::optional<double> requiredPressure;
    double demandMultiplier = 1;
};

// Reads text (the whole file, UTF-8) into network. On a fault of form returns false with
// "line N: ..." in error.
bool ParseInp(const std::string& text, InpNetwork& network, std::string& error);

// How the bytes of a file are read: UTF-8, or the Greek Windows code page that EPANET writes
// on a Greek system; Detect takes UTF-8 unless the bytes are not well-formed UTF-8.
enum class InpEncoding { Detect, Utf8, Windows1253 };

// The file's bytes as UTF-8 text without a byte-order mark. windows1253 tells whether they
// were read as the code page. False with "line N: ..." in error when UTF-8 is forced on bytes
// that are not UTF-8.
bool DecodeText(const std::string& bytes, InpEncoding encoding, std::string& text,
                bool& windows1253, std::string& error);

} // namespace qx::exchange
