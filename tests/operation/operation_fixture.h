// Studies for the operation analysis: generated ones, checked and sized as the program does,
// with their network read for the analysis.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/operation/operation.h"
#include "engine/sizing/design.h"
#include "tests/sizing/sizing_fixture.h"

namespace qx::test {

inline tools::StudyOptions Generated(int pipes, uint32_t seed, bool probabilistic = false) {
    tools::StudyOptions options;
    options.pipes = pipes;
    options.seed = seed;
    options.probabilistic = probabilistic;
    return options;
}

// A generated study sized a little above its lowest tank elevation.
struct SizedStudy : GeneratedStudy {
    explicit SizedStudy(const tools::StudyOptions& options) : GeneratedStudy(options) {
        doc.NewResultsFile();
        EXPECT_EQ(doc.m_bDataOK, 1);
        EXPECT_EQ(doc.SizeNetwork(doc.MinimumTankElevation() + 3.25), 1);
        design = doc.CurrentDesign();
        EXPECT_TRUE(design);
    }
    // Its network for the analysis, with discharges (the study's demands by default).
    operation::Network Network(const operation::Discharges* discharges = nullptr) const {
        operation::Network net;
        std::string error;
        EXPECT_TRUE(operation::BuildNetwork(
            doc, *design, discharges ? *discharges : operation::StudyDemands(doc), net, error))
            << error;
        return net;
    }
    const sizing::Design* design = nullptr;
};

} // namespace qx::test
