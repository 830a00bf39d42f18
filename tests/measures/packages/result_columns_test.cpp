/*
 * Checks the order in which result steps are listed, the text columns that gather result and
 * detail lines, and which measures and energies belong to a step run together. The columns collect
 * detail lines until a result line arrives, and printing a selection then reduces them to the kept
 * ones.
 */
#include "measures/packages/result_columns.h"

#include <gtest/gtest.h>

#include "measures/packages/co_run_step.h"

TEST(ResultOrder, IsByStepOrByProfitability) {
    // Index 0 is not a step. The highest figure comes first, and steps 1 and 3, equal at 0.2, keep
    // their step order.
    EXPECT_EQ(Sortera({0, 0.2F, 0.5F, 0.2F}, 3, true), (std::vector{2, 1, 3}));
    EXPECT_EQ(Sortera({0, 0.2F, 0.5F, 0.2F}, 3, false), (std::vector{1, 2, 3}));
    EXPECT_TRUE(Sortera({}, 0, false).empty());
}

TEST(ResultColumns, KeepTheDetailLinesOfEachResultLine) {
    ResultColumns columns;
    columns.endEverySelection();
    columns.Print_Col(4, 2, 0, "först");
    columns.Print_Col(4, 2, 0, "sedan");  // the same kept line
    columns.Print_Col(4, 2, 1, "kolumn 1");
    columns.Print_Col(4, 1, 0, "resultat");
    columns.Print_Col(4, 2, 0, "andra raden");
    EXPECT_EQ(columns.results(0), QStringList{"resultat"});
    EXPECT_EQ(columns.details(0).size(), 3);

    // Of the details written before a result line the last one survives, so "sedan" replaces
    // "först", while "andra raden" belongs to the next line.
    columns.Print_Selection(4);
    EXPECT_EQ(columns.details(0), (QStringList{"sedan", "andra raden"}));
    // Each column ends its own kept lines.
    EXPECT_EQ(columns.details(1), (QStringList{"kolumn 1", ResultColumns::endMark}));
    EXPECT_EQ(columns.details(21).size(), 2);
    columns.Print_Selection(5);
    EXPECT_TRUE(columns.details(0).isEmpty());
    EXPECT_THROW(columns.Print_Col(0, 1, 22, ""), RangeError);
}

TEST(CoRunStep, AppliesTheWholeCombinationGroup) {
    TotalAnalysClass package;  // measures 1 and 2 form combination group 1
    EXPECT_EQ(measuresOfStep(package, 2), (std::vector{1, 2}));
    EXPECT_EQ(measuresOfStep(package, 3), (std::vector{3}));
    EXPECT_TRUE(measuresOfStep(package, 0).empty());
    package.groups(MeasureGroupKind::Combination, 1).GruppVal = "1";
    EXPECT_EQ(measuresOfStep(package, 2), (std::vector{2}));

    CoRunUnitEnergies energies;
    // Zones are weighted by their share: 0.25 × 100 + 0.75 × 40 = 55 for electricity and 0.25 × 50
    // = 12.5 for the rest.
    energies.addZone({{3, 100}, {1, 50}}, 0.25F);
    energies.addZone({{3, 40}}, 0.75F);
    EXPECT_EQ(energies.CoRunUnitEl, 55);
    EXPECT_EQ(energies.CoRunUnitOther, 12.5F);
    EXPECT_EQ(zoneFileId(261228101500), "261228101500");
}
