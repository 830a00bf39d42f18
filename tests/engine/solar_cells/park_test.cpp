/*
 * Checks a park of solar cell units against an Owner with fixed answers. The park takes radiation,
 * priorities and demands from its owner, turns radiation into production, hands that out by
 * priority and lowers the owner's demands by what was delivered. A hand-out works on the current
 * day and hour kept in the park's Actual_ fields. The results are then read per unit and consumer
 * through Produce and Deliver.
 */
#include "engine/supply/solar_cells_park.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/error.h"

namespace {

/// The same radiation in every hour, and consumers with fixed priorities and demands.
class Owner : public SolarParkMother {
public:
    float sun = 240;
    std::map<int, int> priorities;
    std::map<int, float> demands;

    float Radiation(int, int, int, int) const override { return sun; }
    // Puts the whole day's radiation at noon, so a hand-out leaves a single hour to check.
    float RadiationPart(int, int, int hour, int) const override { return hour == 12 ? 1 : 0; }
    int Priority(int consumer) const override {
        const auto found = priorities.find(consumer);
        return found == priorities.end() ? 0 : found->second;
    }
    // Must return a reference, since the park writes the unmet demand back through it. An unlisted
    // consumer gets an entry of 0.
    float& Demand(int consumer, int, int, int) override { return demands[consumer]; }
};

TEST(SolarPark, DayProfilesAndProduction) {
    SolarCells_OneConsumer_Class consumer;
    consumer.Set_Demand_24Hr(3, 1, 5, 2, 5, 1);
    for (int h : ParkHours{}) EXPECT_EQ(consumer.Demand(3, 1, 5, h), h >= 8 && h <= 18 ? 5 : 1) << h;
    consumer.Set_Demand_24Hr(3, 1, 5, 1, 4, 2);
    EXPECT_FLOAT_EQ(consumer.Demand(3, 1, 5, 0), 4);
    EXPECT_NEAR(consumer.Demand(3, 1, 5, 23), 4, 1e-4);  // a wave of 23 hours
    EXPECT_THROW(consumer.Set_Demand_24Hr(3, 1, 5, 3, 4, 2), Error);

    // Index 0 writes to 1 and 2 alike and stays 0 itself; after a hand-out, index 0 holds the
    // amount used.
    consumer.setProduce(0, 2, 3, 4, 7);
    EXPECT_EQ(consumer.Produce(1, 2, 3, 4), 7);
    EXPECT_EQ(consumer.Produce(2, 2, 3, 4), 7);
    EXPECT_EQ(consumer.Produce(0, 2, 3, 4), 0);
    consumer.Set_Demand_Raw();
    EXPECT_EQ(consumer.Demand(0, 12, 31, 23), 100);
    EXPECT_EQ(consumer.Demand(0, 0, 0, 0), 0);
}

TEST(SolarPark, UnitsHeatersAndCalendar) {
    Owner owner;
    Solarcell_Class park(owner);
    EXPECT_EQ(park.SolarCell_NrOf(), 1);
    // Units count from 1, and a number beyond the last, such as 5 here, gives the spare unit 0
    // instead of an error.
    EXPECT_EQ(&park.SolarCell(5), &park.SolarCell(0));
    park.AddSolarCell();
    EXPECT_NE(&park.SolarCell(2), &park.SolarCell(0));
    park.RemoveSolarCell(1);
    EXPECT_EQ(park.SolarCell_NrOf(), 1);
    {
        Solarcell_Class spare(owner);
        spare.RemoveSolarCell(1);
        EXPECT_EQ(spare.SolarCell_NrOf(), 0);
        EXPECT_THROW(spare.RemoveSolarCell(0), RangeError) << "the spare unit is never removed";
        EXPECT_EQ(spare.SolarCell_NrOf(), 0);
    }

    SolarCells_AllConsumer_Class& unit = park.SolarCell(1);
    for (auto [asked, kept] : {std::pair{0, 1}, {40, 25}, {7, 7}}) {
        int count = asked;
        // The count goes in by reference and comes back limited to 1 to 25. The last round leaves
        // 7 heaters, so heater 2 exists for the lookups below.
        unit.setHeaters_NrOf(count);
        EXPECT_EQ(count, kept);
        EXPECT_EQ(unit.Heaters_NrOf(), kept);
    }
    EXPECT_EQ(unit.OneConsumer(13), nullptr);
    EXPECT_EQ(unit.OneConsumer(0, 2, 4), nullptr);
    // The profiles that a unit starts with: |6 - month| × 2 with a wave of 1 in layer 2.
    EXPECT_FLOAT_EQ(unit.OneConsumer(6)->Demand(2, 1, 1, 0), 10);
    // In June the level |6 - 6| × 2 is 0, which leaves the wave alone, here about -0.136.
    EXPECT_NEAR(unit.OneConsumer(0, 2, 1)->Demand(2, 6, 1, 0), std::sin(12 / 23.0 * 2 * 3.1416), 1e-5);

    EXPECT_EQ(Solarcell_Class::Daynr(7, 1), 182);
    EXPECT_EQ(Solarcell_Class::Daynr(12, 31), 365);
    // Days 6 and 7 give index 2 and day 8 gives 1, as in a year that starts on a Monday.
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 6), 2);
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 7), 2);
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 8), 1);
    EXPECT_EQ(Solarcell_Class::GetDayIndex(8), 1);
    EXPECT_EQ(Solarcell_Class::GetDayIndex(17), 1);
    EXPECT_EQ(Solarcell_Class::GetDayIndex(18), 2);
    // 240 × 0.3 = 72. Hour 0 is not scaled by RadiationPart, which would make it 0.
    EXPECT_FLOAT_EQ(park.PowerGen(1, 3, 1, 0), 72);
}

TEST(SolarPark, APriorityTakesWhatItNeedsAndSharesAShortfallByDemand) {
    Owner owner;
    owner.sun = 10;  // 3 at noon
    owner.priorities = {{1, 1}, {2, 1}, {3, 2}, {4, 2}};
    owner.demands = {{1, 1.5f}, {2, 0.5f}, {3, 4}, {4, 1}};
    Solarcell_Class park(owner);
    // The text after the semicolon names the day, month 3 and day 4, which also becomes the park's
    // current day.
    park.DistrubutePower([](int) { return QString("10;3-4"); }, 10, 1);
    SolarCells_AllConsumer_Class& unit = park.SolarCell(1);
    EXPECT_FLOAT_EQ(unit.OneConsumer(1)->Deliver(3, 4, 12), 1.5f);
    EXPECT_FLOAT_EQ(unit.OneConsumer(2)->Deliver(3, 4, 12), 0.5f);
    // The 1 that the first priority left, shared 4 : 1.
    EXPECT_FLOAT_EQ(unit.OneConsumer(3)->Deliver(3, 4, 12), 0.8f);
    EXPECT_FLOAT_EQ(unit.OneConsumer(4)->Deliver(3, 4, 12), 0.2f);
    EXPECT_FLOAT_EQ(owner.demands[3], 3.2f);
    EXPECT_FLOAT_EQ(unit.Myself().Produce(1, 3, 4, 12), 3);
    EXPECT_FLOAT_EQ(unit.Myself().Produce(0, 3, 4, 12), 3);  // all used
    EXPECT_EQ(park.Actual_Month, 3);
    EXPECT_EQ(park.Actual_Day, 4);

    // A class without days clears the production of the current day.
    park.DistrubutePower([](int) { return QString("10"); }, 10, 1);
    EXPECT_EQ(unit.Myself().Produce(1, 3, 4, 12), 0);
}

TEST(SolarPark, APriorityThatAsksForNothingLeavesTheHourToTheNext) {
    // Clearing the hour's production there would leave every later priority without, and take back what the
    // priorities before were given.
    Owner owner;
    owner.sun = 10;  // 3 at noon
    owner.priorities = {{1, 1}, {2, 2}, {3, 3}};
    owner.demands = {{1, 1}, {2, 0}, {3, 1.5f}};
    Solarcell_Class park(owner);
    park.DistrubutePower([](int) { return QString("10;3-4"); }, 10, 1);
    SolarCells_AllConsumer_Class& unit = park.SolarCell(1);
    EXPECT_FLOAT_EQ(unit.OneConsumer(1)->Deliver(3, 4, 12), 1);
    EXPECT_EQ(unit.OneConsumer(2)->Deliver(3, 4, 12), 0);
    // Of the 3 made, the first priority takes 1 and the second nothing, so the 2 left cover the
    // 1.5 in full.
    EXPECT_FLOAT_EQ(unit.OneConsumer(3)->Deliver(3, 4, 12), 1.5f);
}

TEST(SolarPark, AnHourIsHandedOutByTheUnitItIsAskedFor) {
    Owner owner;
    owner.priorities = {{1, 1}};
    owner.demands = {{1, 2}};
    Solarcell_Class park(owner);
    park.AddSolarCell();
    // Without DistrubutePower the current day and hour must be set by hand, and they must match
    // those given to setProduce, or the hand-out would find no production.
    park.Actual_Month = 3;
    park.Actual_Day = 4;
    park.Actual_Hr = 12;
    park.SolarCell(2).Myself().setProduce(0, 3, 4, 12, 5);
    park.DistrubSorarElectric(2, 1, 1, 10);
    EXPECT_FLOAT_EQ(park.SolarCell(2).OneConsumer(1)->Deliver(3, 4, 12), 2);
    EXPECT_EQ(park.SolarCell(1).OneConsumer(1)->Deliver(3, 4, 12), 0) << "the first unit made nothing";
}

}  // namespace
