/*
 * Exercises the editing rules behind the heat plant and heat pump forms, without any window.
 * Layouts resize the list of units, flow curves are checked for rising temperatures, and
 * PlantPriorities keeps the order of consumers together with how many of them are served. The heat
 * pump part loads lists of rated points and switches the rows and columns of the COP table on and
 * off. Priorities and table share one principle: what is in use forms an unbroken run from the
 * start, so changing one step also changes others.
 */
#include "project/supply/heat_plant/heat_plant_editing.h"

#include <gmock/gmock.h>

#include "project/supply/units/heat_pump_ratings.h"

namespace {

using enum HeatConsumer;

PrimärEnergiUnits named(const QString& name) {
    PrimärEnergiUnits unit;
    unit.Name = name;
    return unit;
}

Primärenergi fiveUnits() {
    Primärenergi system;
    for (const char* name : {"A", "B", "C", "D", "E"}) system.units.push_back(named(name));
    return system;
}

QStringList namesOf(const Primärenergi& system) {
    QStringList names;
    for (const PrimärEnergiUnits& unit : system.units) names << unit.Name;
    return names;
}

TEST(HeatPlantLayout, TwoSourcesCutTheListAndAnyNumberFillsItWithBlanks) {
    Primärenergi system = fiveUnits();
    // applyLayout both reads and writes this count. AnyNumber takes 4 as the wanted length and
    // adds two blanks, while OneSource cuts the list and sets the count back to 1.
    int count = 5;
    applyLayout(system, PlantLayout::TwoSources, count, named("blank"));
    EXPECT_EQ(namesOf(system), (QStringList{"A", "B"}));
    applyLayout(system, PlantLayout::AnyNumber, count, named("blank"));
    EXPECT_EQ(count, 2);
    count = 4;
    applyLayout(system, PlantLayout::AnyNumber, count, named("blank"));
    EXPECT_EQ(namesOf(system), (QStringList{"A", "B", "blank", "blank"}));
    applyLayout(system, PlantLayout::OneSource, count, named("blank"));
    EXPECT_EQ(namesOf(system), QStringList{"A"});
    EXPECT_EQ(count, 1);
}

TEST(HeatPlantLayout, OneToThreeUnitsMarkTheirLayoutAndTypedCountsStayWithinTheList) {
    EXPECT_EQ(layoutFor(1), PlantLayout::OneSource);
    EXPECT_EQ(layoutFor(3), PlantLayout::AnyNumber);
    EXPECT_EQ(layoutFor(4), PlantLayout::None);
    // Typed counts are held between 1 and 25, and halves go to the even neighbour: 2.5 gives 2 but
    // 3.5 gives 4.
    for (const auto& [typed, count] :
         std::vector<std::pair<double, int>>{{0, 1}, {-3, 1}, {30, 25}, {2.5, 2}, {3.5, 4}})
        EXPECT_EQ(clampedUnitCount(typed), count) << typed;
}

TEST(HeatPlantCurve, EachOutdoorTemperatureComparesWithTheWholeNumberBeforeIt) {
    // The cold end, one break point, the warm end: each pair from the editor's own examples.
    const auto curve = [](float cold, float breakPoint, float warm) {
        FlowCurve made;
        made.design.outdoor = cold;
        made.breakPoints = {{breakPoint, 50, 40}};
        made.warmEnd.outdoor = warm;
        return made;
    };
    EXPECT_FALSE(curveInOrder(curve(-17.4f, -17.2f, 18)));  // -17 > -17.2
    EXPECT_TRUE(curveInOrder(curve(-17.6f, -17.2f, 18)));   // -18
    EXPECT_FALSE(curveInOrder(curve(-17, 5.5f, 5.8f)));     // 6 > 5.8
    EXPECT_TRUE(curveInOrder(curve(-17, 6.5f, 6.2f)));      // halves go to the even 6
    EXPECT_TRUE(curveInOrder(curve(-17, -17, 18)));         // equal ones pass
}

TEST(HeatPlantPriorities, LevelsSwapAndKeepTheirTicks) {
    PlantPriorities priorities;
    priorities.served = 1;
    // swapLevels exchanges a level with the one after it. From radiators, ventilation, hot water
    // the two swaps lead to ventilation, hot water, radiators.
    priorities.swapLevels(1);
    EXPECT_EQ(priorities.at(1), Ventilation);
    EXPECT_EQ(priorities.at(2), Radiators);
    priorities.swapLevels(2);
    EXPECT_EQ(priorities.at(3), Radiators);
    EXPECT_EQ(priorities.at(2), HotWater);
    // The ticks belong to the levels and not to the consumers: level 1 is still the only one
    // served, but it now means ventilation.
    EXPECT_EQ(priorities.served, 1);
}

TEST(HeatPlantPriorities, TickingALevelServesThoseBeforeAndUntickingLeavesThoseAfter) {
    struct Click {
        int served, level;
        bool on;
        int after;
    };
    // Because served is a count, ticking level n sets it to n and unticking level n sets it to n -
    // 1. Unticking level 2 of three therefore leaves 1, and level 3 loses its tick as well.
    for (const Click& click : std::vector<Click>{
             {3, 1, false, 0},  // the unit then serves none of them
             {1, 1, false, 0},
             {0, 1, true, 1},
             {3, 2, false, 1},
             {1, 3, true, 3},  // the third brings the first two
             {1, 2, true, 2},
             {3, 3, false, 2},
         }) {
        PlantPriorities priorities;
        priorities.served = click.served;
        priorities.serve(click.level, click.on);
        EXPECT_EQ(priorities.served, click.after) << click.served << " " << click.level << " " << click.on;
    }
    PlantPriorities none;
    none.served = 0;
    // A level can be ticked only when those before it are served: with none served just the first
    // is open, with two served the third is too.
    EXPECT_EQ((std::array{none.canServe(1), none.canServe(2), none.canServe(3)}),
              (std::array{true, false, false}));
    none.served = 2;
    EXPECT_TRUE(none.canServe(3));
}

TEST(HeatPlantSolar, NamedAnglesHaveTheirOptionsAndOthersAreTheUsersOwn) {
    EXPECT_EQ(directionOption(-90), 1);
    EXPECT_EQ(directionOption(180), 3);
    // An angle without a named option gives an empty result, not a nearest match.
    EXPECT_EQ(directionOption(45), std::nullopt);
    EXPECT_EQ(inclinationOption(90), 1);
}

TEST(HeatPlantCurve, SortingOrdersThePowerPointsByTemperature) {
    UnitCurves curves;
    curves.NrOfSetPointP = 3;
    curves.TempP(1) = 10, curves.TempP(2) = -20, curves.TempP(3) = 0;
    curves.POwer(1) = 1, curves.POwer(2) = 2, curves.POwer(3) = 3;
    // As the coldest value it would come first if the sort went past NrOfSetPointP.
    curves.TempP(4) = -99;  // beyond the count: left alone
    sortPowerPoints(curves);
    EXPECT_EQ((std::array{curves.TempP(1), curves.TempP(2), curves.TempP(3), curves.TempP(4)}),
              (std::array<float, 4>{-20, 0, 10, -99}));
    // The powers move with their temperatures: -20 had power 2, 0 had 3 and 10 had 1, which gives
    // 2, 3, 1.
    EXPECT_EQ((std::array{curves.POwer(1), curves.POwer(2), curves.POwer(3)}),
              (std::array<float, 3>{2, 3, 1}));
}

TEST(HeatPumpRatings, ANewListHasTwoStandardPointsAndTheBuiltInListTen) {
    HEATPUMP_EN_ALL_Class list;
    ASSERT_EQ(list.PointsNr(), 2);
    EXPECT_EQ(list.points[0].Name, "(B0/45)");
    EXPECT_FLOAT_EQ(list.points[1].COP, 17.3f / 3.6f);
    EXPECT_EQ(list.PowerControl, 1);
    list.points[0].HeatPower = 20;
    EXPECT_FLOAT_EQ(list.points[0].COP, 17.3f / 3.6f);  // the COP does not follow

    // Loading replaces the points and does not append to them: two become ten here, and ten stay
    // ten at the second load.
    loadRatingList(list, 0);
    ASSERT_EQ(list.PointsNr(), 10);
    EXPECT_EQ(list.points[4].Name, "60Hz(B0/45)");
    EXPECT_FLOAT_EQ(list.points[4].HeatPower, 11.7f);
    EXPECT_FLOAT_EQ(list.points[9].COP, -1);
    EXPECT_EQ(list.points[9].Standard, "EN 14511");
    loadRatingList(list, 1);
    EXPECT_EQ(list.PointsNr(), 10);
    list.SetNewPointNr(0);
    EXPECT_EQ(list.PointsNr(), 0);
}

TEST(HeatPumpRatings, ThePresetGivesThreeCurvesOfThreeTimesItsFactors) {
    CopFactorTable table;
    // Widens the table first, so that the preset has something to undo: it ends at row 2, which
    // makes three curves.
    table.useRow(5, true);
    applyCopPreset(table, 1);
    EXPECT_EQ(table.lastRow(), 2);
    EXPECT_EQ(table.lastColumn(), 2);
    // These are the preset's factors 1, 1 and 3 after multiplication by three.
    EXPECT_EQ((std::array{table.cop(0, 0), table.cop(0, 1), table.cop(0, 2)}),
              (std::array<float, 3>{3, 3, 9}));
    EXPECT_FLOAT_EQ(table.cop(2, 2), 6);
    EXPECT_FLOAT_EQ(table.HeatCarrier[0], 70);
    EXPECT_FLOAT_EQ(table.Brine[0], -10);

    // Typing the table oneself keeps every value but the further rows and columns.
    CopFactorTable typed;
    typed.useRow(4, true), typed.useColumn(3, true);
    typed.Data[0] = 2;
    applyCopPreset(typed, 0);
    EXPECT_EQ(typed.lastRow(), 2);
    EXPECT_EQ(typed.lastColumn(), 2);
    EXPECT_FLOAT_EQ(typed.Data[0], 2);
}

TEST(HeatPumpRatings, FurtherColumnsAreUsedInOrder) {
    CopFactorTable table;
    table.useColumn(5, true);  // brings 3 and 4 along
    EXPECT_EQ(table.lastColumn(), 5);
    // Releasing a column also releases those after it, so column 3 is the last one left.
    table.useColumn(4, false);  // and leaves 5 with it
    EXPECT_EQ(table.lastColumn(), 3);
    // Rows 0 to 2 are in use already, so switching on starts at 3. The last index of 8 means that
    // the table has nine rows.
    for (int row = 3; row < CopFactorTable::rows; ++row) table.useRow(row, true);
    EXPECT_EQ(table.lastRow(), 8);
}

}  // namespace
