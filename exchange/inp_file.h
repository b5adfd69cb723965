// The parts of an EPANET input file that a branched irrigation network uses, as read, in the
// file's own units. Reading checks the file's form (sections, fields, numbers, IDs); whether
// the network can become a study is the importer's question.
#pragma once

#include <map>
#include <optional>
#include <string>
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

struct InpReservoir {
    std::string id;
    double head = 0;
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
    std::string what; // "[TANKS]", "[PUMPS]", ...
    std::string id;
    int line = 0;
};

struct InpNetwork {
    std::string title; // the first line of [TITLE]
    std::vector<InpJunction> junctions;
    std::vector<InpReservoir> reservoirs;
    std::vector<InpPipe> pipes;
    std::vector<InpRefusedUse> refused; // tanks, pumps, valves, emitters, in file order
    std::map<std::string, std::pair<double, double>> coordinates;

    // [OPTIONS], upper case as written; empty when not given.
    std::string flowUnits;
    std::string pressureUnits;
    std::string headloss;
    std::string demandModel;
    std::optional<double> viscosity; // relative to water at 20 degrees C
    std::optional<double> requiredPressure;
    double demandMultiplier = 1;
};

// Reads text (the whole file) into network. On a fault of form returns false with
// "line N: ..." in error.
bool ParseInp(const std::string& text, InpNetwork& network, std::string& error);

} // namespace qx::exchange
