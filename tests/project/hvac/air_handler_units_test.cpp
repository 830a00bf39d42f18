/*
 * Tests the table of air handling units, whose places are given by three indexes. Reading a place
 * with Aggregat makes the unit if there is none, while holds only asks; the tests rely on that
 * difference, and also cover copying, storing and the limits of the indexes.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "project/hvac/air_handler_units.h"

namespace {

TEST(AirHandlerUnits, ReadingAnEmptyPlaceMakesANumberedUnitNotInUse) {
    Aggregate_All_Class units;
    EXPECT_EQ(units.NrOfAggregat, 1);
    for (int index : {0, 1}) {
        // Has to be asked before the read below, which fills the place.
        EXPECT_FALSE(units.holds(0, 0, index));
        const Aggregate_One_Class& unit = units.Aggregat(0, 0, index);
        EXPECT_TRUE(units.holds(0, 0, index));
        // Places count from 0 but numbers and names from 1, so index 1 is "Aggregat 2".
        EXPECT_EQ(unit.nr, index + 1);
        EXPECT_EQ(unit.Name, "Aggregat " + QString::number(index + 1));
        EXPECT_EQ(unit.Enabled, 0);
        EXPECT_EQ(unit.AggregatTyp, 0);
        EXPECT_EQ(unit.Year, 0);
    }
    // A new list starts with the first unit of winter weekends, which knows its period.
    EXPECT_TRUE(units.holds(1, 1, 0));
    EXPECT_EQ(units.Aggregat(1, 1, 0).Year, 1);
    EXPECT_EQ(units.Aggregat(1, 1, 0).Week, 1);
}

TEST(AirHandlerUnits, ThePlaceIsTheUnitAndACopySharesNothing) {
    Aggregate_All_Class units;
    units.Aggregat(0, 1, 3).AggregatTyp = 5;
    EXPECT_EQ(units.Aggregat(0, 1, 3).AggregatTyp, 5);

    Aggregate_All_Class copy = units;
    EXPECT_TRUE(copy.holds(0, 1, 3));
    copy.Aggregat(0, 1, 3).Name = "Kontor";
    units.Aggregat(0, 1, 3).Enabled = 1;
    EXPECT_EQ(units.Aggregat(0, 1, 3).Name, "Aggregat 4");
    EXPECT_EQ(copy.Aggregat(0, 1, 3).Enabled, 0);

    units.store(0, 1, 3, {.Name = "Nytt", .nr = 9});
    // A stored unit keeps the number it brings, 9, though its place would give 4.
    EXPECT_EQ(units.Aggregat(0, 1, 3).nr, 9);
}

TEST(AirHandlerUnits, AUnitCopyTakesTheNameOnly) {
    Aggregate_One_Class target{.Name = "A", .Year = 1, .Week = 1, .nr = 2, .Enabled = 1, .AggregatTyp = 3};
    target.CopyOf({.Name = "B"});
    EXPECT_EQ(target, (Aggregate_One_Class{
                          .Name = "B", .Year = 1, .Week = 1, .nr = 2, .Enabled = 1, .AggregatTyp = 3}));
}

TEST(AirHandlerUnits, APlaceOutsideTheTableIsRefused) {
    Aggregate_All_Class units;
    const Aggregate_All_Class before = units;
    EXPECT_THROW(units.Aggregat(3, 0, 0), std::out_of_range);
    EXPECT_THROW(units.Aggregat(0, -1, 0), std::out_of_range);
    EXPECT_THROW(units.Aggregat(0, 0, 256), std::out_of_range);
    // The highest place tried that is accepted; 3 as first index and 256 as third are one too
    // many.
    EXPECT_NO_THROW(units.Aggregat(2, 2, 255));
    EXPECT_THROW(units.store(0, 0, -1, {}), std::out_of_range);
    EXPECT_NE(units, before);  // only the place inside was made
}

}  // namespace
