/*
 * Checks how an hour's solar electricity is shared among consumers, and how settings become the
 * priority levels that steer the sharing. The first two tests feed DistrubHour hand-made levels
 * through handOut and compare what was delivered and exported. The fixture tests build a system of
 * two heaters and one field of cells, and follow its settings through the priority lookups into
 * SetPriorytilevels and SolarPrioritySorter. List 0 holds consumers that get nothing; the lists
 * from 1 up are served in rising order. The last test covers the calendar helpers.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "core/texts.h"
#include "engine/supply/solar_cells.h"
#include "engine/supply/solar_priority_order.h"
#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "support/common/recorded_messages.h"

namespace {

using Demands = std::map<int, float>;

// Outcome of one hour. `got` gains an entry when DistrubHour asks for a consumer's reference, so a
// missing key means the consumer was not touched.
struct Handed {
    Demands got;
    float exported = 0;
};

/// `levels[L]` are the consumers of level L.
Handed handOut(const std::vector<std::vector<int>>& levels, float production, Demands demand) {
    SolarPriorities priorities;
    // List 0 is skipped because its consumers are unserved. With a lone empty list the loop does
    // not run and MaxPrioLevel keeps its initial value.
    for (std::size_t level = 1; level < levels.size(); ++level) {
        priorities.PrioConsumers[level] = levels[level];
        priorities.MaxPrioLevel = static_cast<int>(level);
    }
    Handed result;
    result.exported = DistrubHour(
        priorities, production, [&](int c) { return demand[c]; },
        [&](int c) -> float& { return result.got[c]; });
    return result;
}

// Small plants that can be checked in the head. Where the second level shares the rest, consumer 2
// takes 2 of the 3, and the 1 left is split into 0.5 for each of 4 and 5.
TEST(SolarCellDistribution, EachLevelIsServedInFullOrSharesWhatIsLeft) {
    struct Case {
        const char* name;
        std::vector<std::vector<int>> levels;
        float production;
        Demands demand;
        Demands got;
        float exported;
    };
    const std::vector<Case> cases{
        {"enough for both", {{}, {2, 3}}, 5, {{2, 2}, {3, 1}}, {{2, 2}, {3, 1}}, 2},
        // Shares of 1.5: the second takes its 1 and gives 0.5 back, which the first then gets.
        {"equal shares", {{}, {2, 3}}, 3, {{2, 4}, {3, 1}}, {{2, 2}, {3, 1}}, 0},
        {"the second level shares the rest",
         {{}, {2}, {4, 5}},
         3,
         {{2, 2}, {4, 2}, {5, 2}},
         {{2, 2}, {4, 0.5f}, {5, 0.5f}},
         0},
        {"only those with a demand count", {{}, {2, 3}}, 2, {{2, 0}, {3, 3}}, {{2, 0}, {3, 2}}, 0},
        {"a level without demand passes all on", {{}, {2}, {3}}, 2, {{2, 0}, {3, 1}}, {{2, 0}, {3, 1}}, 1},
        {"no level", {{}}, 4, {{2, 1}}, {}, 4},
    };
    for (const Case& c : cases) {
        const Handed handed = handOut(c.levels, c.production, c.demand);
        EXPECT_NEAR(handed.exported, c.exported, 1e-6) << c.name;
        for (auto [consumer, expected] : c.got) {
            const auto got = handed.got.find(consumer);
            EXPECT_NEAR(got == handed.got.end() ? 0 : got->second, expected, 1e-6)
                << c.name << " " << consumer;
        }
    }
}

// Checks the energy balance on random plants: delivered plus exported is the production, and no
// consumer gets less than 0 or more than it asked for. The seed is fixed, so a failing plant
// number can be found again with the same standard library.
TEST(SolarCellDistribution, DeliveredAndExportedMakeTheProductionOfRandomPlants) {
    std::mt19937 random(27);
    std::uniform_real_distribution<float> amount(0, 5);
    std::uniform_int_distribution<int> levelOf(0, 6), count(1, 20);
    for (int plant = 0; plant < 5000; ++plant) {
        std::vector<std::vector<int>> levels(7);
        Demands demand;
        for (int c = 2, n = count(random); c < 2 + n; ++c) {
            levels[static_cast<std::size_t>(levelOf(random))].push_back(c);
            // In plants 0, 3, 6 and so on the even-numbered consumers ask for nothing, so levels
            // can mix zero and real demands.
            demand[c] = plant % 3 == 0 && c % 2 == 0 ? 0 : amount(random);
        }
        const float production = amount(random) * 3;
        const Handed handed = handOut(levels, production, demand);
        float delivered = 0, served = 0;
        for (auto [c, got] : handed.got) {
            EXPECT_GE(got, 0);
            EXPECT_LE(got, demand[c] + 1e-5f);
            delivered += got;
        }
        for (std::size_t level = 1; level < levels.size(); ++level)
            for (int c : levels[level]) served += demand[c];
        EXPECT_GE(handed.exported, 0);
        // The tolerance grows with the production, as float rounding does: at a production of 9 it
        // is 0.001.
        ASSERT_NEAR(delivered + handed.exported, production, 1e-4f * (1 + production)) << plant;
        // Electricity is only exported when every served consumer is covered.
        if (handed.exported > 1e-4f) {
            EXPECT_NEAR(delivered, served, 1e-4f * (1 + served)) << plant;
        }
        // Not even a zero entry may exist, which shows that DistrubHour asked for no reference to
        // a consumer of level 0.
        for (int c : levels[0]) EXPECT_EQ(handed.got.count(c), 0u);
    }
}

// A system whose first heater runs on electricity, whose second burns another fuel, and whose
// third unit is the cells. Heat consumers are numbered as a base plus the unit's position from 1,
// so RadiatorsOf + 1 belongs to units[0]. The reference from cells() points into the vector and
// can dangle once `units` is resized.
class SolarCellPriorities : public testing::Test {
protected:
    SolarCellPriorities() {
        system.units = {standardUnit(catalogue, 2), standardUnit(catalogue, 7), standardUnit(catalogue, 14)};
        system.units[0].FuelNr = electricityFuel;
        system.units[1].FuelNr = 5;
    }
    PrimärEnergiUnits& cells() { return system.units[2]; }
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    Primärenergi system;
};

// Follows settings from the cells to the levels. A priority of -1 marks a consumer that the cells
// cannot serve, such as the radiators of the second heater; SetPriorytilevels puts it in list 0
// together with settings of 0.
TEST_F(SolarCellPriorities, HeatSettingsCountOnlyForElectricUnits) {
    SolarCellUse& use = cells().solarCellUse;
    use.Solceller_UseForRad(1) = 2;
    use.Solceller_UseForVent(1) = 4;
    use.Solceller_UseForFan = 7;
    use.Solceller_UseForLight_U = 0;
    use.Solceller_UseForLight_B = 120;
    EXPECT_EQ(GetPriorityOfUnit_Org(cells(), system, SolarConsumer::Fans), 7);
    EXPECT_EQ(GetPriorityOfUnit_Org(cells(), system, SolarConsumer::RadiatorsOf + 1), 2);
    EXPECT_EQ(GetPriorityOfUnit_Org(cells(), system, SolarConsumer::VentilationOf + 1), 4);
    EXPECT_EQ(GetPriorityOfUnit_Org(cells(), system, SolarConsumer::RadiatorsOf + 2), -1);  // burns pellets
    EXPECT_EQ(GetPriorityOfUnit_Org(cells(), system, 1), -1);
    // The window's channels: 0..8 the consumers 2..10, then three per unit from 3k + 6, whatever it burns.
    EXPECT_EQ(GetPriorityOfUnit(cells(), system, 8), 7);
    EXPECT_EQ(GetPriorityOfUnit(cells(), system, 9), 2);
    // Channel 12 is 3 × 2 + 6, the radiators of unit 2. It gives the stored setting, where
    // GetPriorityOfUnit_Org gave -1.
    EXPECT_EQ(GetPriorityOfUnit(cells(), system, 12), use.Solceller_UseForRad(2));

    const SolarPriorities levels = SetPriorytilevels(cells(), system);
    EXPECT_EQ(levels.MaxPrioLevel, 100);  // 120 is served on the last level
    EXPECT_EQ(levels.PrioConsumers[100], std::vector<int>{SolarConsumer::PropertyLighting});
    const auto& unserved = levels.PrioConsumers[0];
    for (int c : {0, 1, 11, SolarConsumer::TenantLighting, SolarConsumer::RadiatorsOf + 2})
        EXPECT_NE(std::ranges::find(unserved, c), unserved.end()) << c;
}

TEST_F(SolarCellPriorities, WithoutElectricHeatEveryHeatConsumerIsUnserved) {
    system.units[0].FuelNr = 5;
    const SolarPriorities levels = SetPriorytilevels(cells(), system);
    for (int k = 1; k <= 3; ++k)
        for (int base : {SolarConsumer::RadiatorsOf, SolarConsumer::VentilationOf, SolarConsumer::HotWaterOf})
            EXPECT_NE(std::ranges::find(levels.PrioConsumers[0], base + k), levels.PrioConsumers[0].end());
}

// The sorter leaves the heat of a non-electric unit out of its lists, whereas SetPriorytilevels
// puts it in list 0. Settings of at most 3 let the search stop early; a fan setting of -1 then
// makes it run through level 100, giving 101 lists.
TEST_F(SolarCellPriorities, TheSecondOrderingMarksEachLevelAndTakesTenFieldsAtMost) {
    SolarCellUse& use = cells().solarCellUse;
    use.Solceller_UseForLight_B = use.Solceller_UseForAux_B = 1;
    use.Solceller_UseForLight_U = use.Solceller_UseForAux_U = use.Solceller_UseForExtra_B = 3;
    use.Solceller_UseForExtra_U = use.Solceller_UseForCool_A = use.Solceller_UseForCool_W = 3;
    use.Solceller_UseForFan = 3;
    for (int k = 1; k <= 3; ++k) {
        use.Solceller_UseForRad(k) = use.Solceller_UseForVent(k) = 0;
        use.Solceller_UseForHotWater(k) = 2;
    }
    RecordedMessages messages;
    // One sorter serves all the calls below because it keeps count of the fields it has ordered,
    // across calls.
    SolarPrioritySorter sorter;
    std::vector<PriorityMarks> fields = sorter.GetPrioryty(system, messages);
    ASSERT_EQ(fields.size(), 1u);
    const std::vector<std::vector<int>>& levels = fields[0].levels;
    // Every consumer is met by level 3, the electric units' heat among them, so four levels are looked at.
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[1], (std::vector{SolarConsumer::PropertyLighting, SolarConsumer::PropertyEquipment}));
    EXPECT_EQ(levels[3].size(), 7u);
    for (int k = 1; k <= 3; ++k) {
        const bool electric = system.units[static_cast<std::size_t>(k - 1)].isElectric();
        EXPECT_EQ(std::ranges::count(levels[2], SolarConsumer::HotWaterOf + k), electric ? 1 : 0) << k;
        EXPECT_EQ(std::ranges::count(levels[0], SolarConsumer::RadiatorsOf + k), electric ? 1 : 0) << k;
    }
    EXPECT_TRUE(messages.told.isEmpty());

    // A setting that is never met ends the search at the last level, its consumer unmarked.
    use.Solceller_UseForFan = -1;
    fields = sorter.GetPrioryty(system, messages);
    EXPECT_EQ(fields[0].levels.size(), 101u);
    EXPECT_EQ(std::ranges::count(fields[0].levels[3], SolarConsumer::Fans), 0);

    // Two fields ordered so far; the sorter takes eight more, in this system and in any later.
    system.units.resize(12, cells());
    // Twelve units hold ten fields, as the first two are heaters. Fields 0 to 7 fill the places
    // left; 8 and 9 come back without levels and with one message each. `use` may dangle after the
    // resize, so it must not be read from here on.
    fields = sorter.GetPrioryty(system, messages);
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[7].levels.size(), 101u);
    EXPECT_TRUE(fields[8].levels.empty());
    EXPECT_EQ(messages.told, QStringList(2, "För många solceller! max 10 stycken!"));
    EXPECT_TRUE(sorter.GetPrioryty(system, messages)[0].levels.empty());
}

// Weekdays run from 1 for Sunday to 7 for Saturday. Days of the year count from 1, so 1 March 2016
// is 31 + 29 + 1 = 61.
TEST(SolarCellCalendar, DaysWeekdaysAndSummer) {
    using namespace SolarCalendar;
    EXPECT_EQ(NrOfDays(2, 2016), 29);
    EXPECT_EQ(NrOfDays(2, 2017), 28);
    EXPECT_EQ(NrOfDays(2, 1900), 29);
    EXPECT_EQ(NrOfDays(4, 2017), 30);
    EXPECT_EQ(DayOfYear(2016, 3, 1), 61);
    EXPECT_EQ(DayOfYear(2015, 3, 1), 60);
    EXPECT_EQ(Weekday(2016, 1, 1), 6);  // a Friday
    EXPECT_EQ(Weekday(2016, 1, 2), 7);
    EXPECT_EQ(Weekday(2016, 1, 3), 1);
    struct Case {
        int month, day;
        float summer;
    };
    // The date counts as x = month + day / 31, whatever the month's length. Spring rises as (x -
    // 3) / 3 and autumn falls as (11 - x) / 3: April 31 is x = 5 and gives 2/3, October 1 is about
    // 10.03 and gives 0.32.
    for (const Case& c : {Case{7, 15, 1}, Case{4, 31, 2.0f / 3}, Case{12, 1, 0}, Case{3, 31, 1.0f / 3},
                          Case{3, 30, (3 + 30.0f / 31 - 3) / 3}, Case{10, 1, (11 - (10 + 1.0f / 31)) / 3}})
        EXPECT_NEAR(GetSummervalue(c.month, c.day), c.summer, 1e-6) << c.month << "-" << c.day;
    EXPECT_EQ(HourDayPart(7), DayPart::Night);
    EXPECT_EQ(HourDayPart(8), DayPart::Day);
    EXPECT_EQ(HourDayPart(17), DayPart::Day);
    EXPECT_EQ(HourDayPart(18), DayPart::Night);
}

}  // namespace
