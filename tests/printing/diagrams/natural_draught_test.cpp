/*
 * Pins the steps that top the air change axis and the conversion of a loss factor to air changes.
 */
#include <gmock/gmock.h>

#include "printing/diagrams/natural_draught_diagram.h"

TEST(NaturalDraughtDiagram, AirChangeAxisTopsAreStrictSteps) {
    // A value on a step keeps it: 3.0 stays 3, while 3.01 goes on to 6.
    for (auto [largest, top] : {std::pair{0.0, 1.0},
                                {-2.0, 1.0},
                                {0.1, 0.15},
                                {3.0, 3.0},
                                {3.01, 6.0},
                                {300.0, 300.0},
                                {301.0, 3000.0}})
        EXPECT_DOUBLE_EQ(airChangeScaleTop(largest), top) << largest;
}

TEST(NaturalDraughtDiagram, LossFactorBecomesAirChangesPerHour) {
    // 0.5 changes of 250 m³ an hour carry 0.5 · 250 · 1215.6 / 3600 W/K.
    EXPECT_NEAR(airChangesPerHour(0.5 * 250 * 1215.6 / 3600, 250), 0.5, 1e-12);
    // A zero volume yields 0, not a division by zero.
    EXPECT_DOUBLE_EQ(airChangesPerHour(40, 0), 0);
}
