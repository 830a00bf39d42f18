/*
 * Checks the heat energy figures of a system's units and the table that displays them. A run,
 * either filled in by hand or calculated in a test workspace, goes through GetValue, and the
 * resulting HeatValue entries are compared with the run's own monthly figures or with each other.
 * Those entries are indexed by consumer, unit, day part, part of the week and month; 0 stands for
 * the whole in the first four, while month 0 stays at 0, so yearly sums are made here. The last
 * two tests need no run: they feed made-up values to the cell formatting and the table layout.
 */
#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/texts.h"
#include "office.h"
#include "project/project.h"
#include "results/heat_production.h"
#include "results/heat_table.h"

namespace {

// The relative part covers large figures and the fixed part keeps a month of 0 kWh comparable:
// 1000 kWh may differ by 0.101, and 0 kWh by 0.001.
constexpr double kWhTolerance(double value) { return 1e-4 * std::abs(value) + 1e-3; }

/// The system's own monthly figure of a unit, kWh.
double systemMonth(const Run& run, int unit, HeatConsumer consumer, int month, HeatEnergyType type) {
    // Unit numbers start at 1 because 0 means all units in the lookup, so both vectors are read at
    // unit - 1 and a unit of 0 must not be passed in.
    const PrimärEnergiUnits& supply = run.inputs->HeatingSystem.units[unit - 1];
    const EnergyStep step = type == HeatEnergyType::Produced ? EnergyStep::Produced : EnergyStep::Bought;
    const double figure = run.supply.units[unit - 1].EnergyMonth(month)(DayPart::WholeDay, consumer, step);
    // The stored figure of the bought step is multiplied by the unit's Energy factor before it is
    // comparable with the lookup; the produced figure is used as it stands.
    return type == HeatEnergyType::Bought ? figure * supply.Energy : figure;
}

/// Two classes of January and one unit that heats radiators by day: 10 kW at class -10, which has 50 day
/// hours and 0.4 of them in January, and 4 kW at class -8, with 30 day hours and half of them in January.
Run twoClassRun() {
    auto project = std::make_shared<Project>();
    project->HeatingSystem.units.resize(1);
    project->HeatingSystem.units[0].Name = "Panna";
    Run run;
    run.inputs = project;
    run.statistics.Kl_LowClass(DayPart::WholeDay) = -10;
    run.statistics.Kl_HighClass(DayPart::WholeDay) = -8;
    run.statistics.Kv_ClassHours(DayPart::Day, -10) = 50;
    run.statistics.Kv_ClassHours(DayPart::Day, -8) = 30;
    // The shares are float literals, so 0.4f is only close to 0.4. Over 10 kW and 50 hours the
    // difference is a few millionths of a kWh, well inside the 1e-4 the tests allow.
    run.statistics.Kv_ClassMonthHours(1, -10) = 0.4f;
    run.statistics.Kv_ClassMonthHours(1, -8) = 0.5f;
    run.supply.units.resize(1);
    UnitResults& unit = run.supply.units[0];
    // Only the workday powers are filled in. The weekend assertions therefore show that, without
    // the split, a weekend request falls back on these same values.
    unit.classes(DayType::Workday)(-10).produced(DayPart::Day, HeatConsumer::Radiators) = 10;
    unit.classes(DayType::Workday)(-8).produced(DayPart::Day, HeatConsumer::Radiators) = 4;
    // This must agree with the classes above: 10 * 50 * 0.4 = 200 kWh plus 4 * 30 * 0.5 = 60 kWh.
    // Change a power, an hour count or a share and this sum has to follow.
    unit.EnergyMonth(1)(DayPart::Day, HeatConsumer::Radiators, EnergyStep::Produced) = 260;
    return run;
}

}  // namespace

TEST(HeatProductionEnergies, ClassPowerTimesItsHoursInTheMonth) {
    // The leading :: is needed, since a test body is a member of a class derived from
    // testing::Test, whose own member Run would otherwise hide the type.
    const ::Run run = twoClassRun();
    const UnitEnergies energies(run);
    using enum HeatEnergyType;
    EXPECT_NEAR(energies.GetEnergyFor_Std(1, 1, 1, 1, 1, -10, Produced), 10 * 50 * 0.4, 1e-4);
    EXPECT_NEAR(energies.GetEnergyFor_Std(1, 1, 1, 1, 1, -8, Produced), 4 * 30 * 0.5, 1e-4);
    // All consumers, a count of units, the weekend read as the workdays without the split.
    EXPECT_NEAR(energies.GetEnergyFor_Std_AllUnits_All(2, 1, 1, 1, -10, Produced), 200, 1e-4);
    EXPECT_NEAR(energies.GetEnergyFor_Std_AllUnits(2, 1, 1, 1, 1, -10, Produced), 200, 1e-4);
    EXPECT_EQ(energies.GetEnergyFor_Std_AllUnits(1, 1, 0, 1, 1, -10, Produced), 0);  // no units
    EXPECT_EQ(energies.GetEnergyFor_Std(1, 1, 1, 1, 1, -12, Produced), 0);           // no hours
    EXPECT_EQ(energies.GetEnergyFor_Std(1, 1, 1, 2, 1, -10, Produced), 0);           // no ventilation
    EXPECT_NEAR(energies.Get_KVI_HEATGENW_All(1, 1, 1, -10, Produced), 10, 1e-9);    // a power
    EXPECT_NEAR(energies.Get_KVI_HEATGENW_All(2, 1, 1, -10, Produced), 10, 1e-9);    // the weekend's too
    EXPECT_EQ(energies.GetEnergyFor_Invert_AllUnits(), 0);

    // The lookup weighs the week: five sevenths to the workdays.
    const HeatLookup lookup = GetValue(run, {});
    // Of the 260 kWh, about 185.71 fall on the workdays and 74.29 on the weekend, so the two
    // entries add up to the month again.
    EXPECT_NEAR(lookup.HeatValue(0, 0, 1, 1, 1), 260 * 5.0 / 7, 1e-4);
    EXPECT_NEAR(lookup.HeatValue(0, 0, 1, 2, 1), 260 * 2.0 / 7, 1e-4);
    EXPECT_NEAR(lookup.HeatValue(1, 1, 0, 0, 1), 260, 1e-4);
    EXPECT_EQ(lookup.HeatValue(0, 0, 0, 0, 0), 0);  // the year is left to whoever sums it
}

// The class powers of a unit are read at its unit 1..count, quantity 1..5, day part 0..2, consumer 0..3 and
// class -100..100; one step beyond any of them is refused rather than read as a power of 0.
TEST(HeatProductionEnergies, AClassPowerOutsideTheTablesIsRefused) {
    const ::Run run = twoClassRun();
    struct Index {
        int unit, quantity, dayPart, consumer, c;
    };
    // One row sits at the low end of the ranges and the other at the high end. Unit 1 serves as
    // both ends because the run has a single unit.
    for (const Index& at : std::vector<Index>{{1, 1, 0, 0, -100}, {1, 5, 2, 3, 100}})
        EXPECT_NO_THROW(DayPower(run, at.unit, at.quantity, at.dayPart, at.consumer, at.c));
    // Each row takes the valid set 1, 2, 1, 1, -10 and moves one index a single step out of range,
    // so the refusal can only come from that index.
    for (const Index& at : std::vector<Index>{{0, 2, 1, 1, -10},
                                              {2, 2, 1, 1, -10},
                                              {1, 0, 1, 1, -10},
                                              {1, 6, 1, 1, -10},
                                              {1, 2, -1, 1, -10},
                                              {1, 2, 3, 1, -10},
                                              {1, 2, 1, -1, -10},
                                              {1, 2, 1, 4, -10},
                                              {1, 2, 1, 1, -101},
                                              {1, 2, 1, 1, 101}}) {
        // All rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(testing::Message() << at.unit << ' ' << at.quantity << ' ' << at.dayPart << ' '
                                        << at.consumer << ' ' << at.c);
        EXPECT_THROW(DayPower(run, at.unit, at.quantity, at.dayPart, at.consumer, at.c), RangeError);
    }
}

TEST(HeatProductionEnergies, UnitsAddUpToTheHeatingSystemByConsumerAndMonth) {
    for (bool weekendSplit : {false, true}) {
        // A new workspace for each round keeps the weekend split of one round out of the other.
        TestWorkspace workspace;
        withPumpAndBoiler(workspace);
        // The project has to be changed before run() is called, or the results would still be
        // those without the split.
        if (weekendSplit) workspace.change([](Project& p) { p.HVACDAY = true; });
        const ::Run& run = *workspace.run();
        // Stops here if the setting did not reach the run, as both rounds would otherwise test the
        // same case.
        ASSERT_EQ(run.Pl_DayTypeSplit, weekendSplit);
        for (HeatEnergyType type : {HeatEnergyType::Produced, HeatEnergyType::Bought}) {
            const HeatLookup lookup = GetValue(run, {.energyType = type});
            const HeatValueTable& value = lookup.HeatValue;
            double year = 0;
            for (int month : months) {
                for (int consumer = 0; consumer <= 3; ++consumer) {
                    double units = 0;
                    for (int unit = 1; unit <= 2; ++unit) {
                        const double expected =
                            systemMonth(run, unit, static_cast<HeatConsumer>(consumer), month, type);
                        EXPECT_NEAR(value(consumer, unit, 0, 0, month), expected, kWhTolerance(expected))
                            << "unit " << unit << " consumer " << consumer << " month " << month;
                        units += expected;
                        // Workdays and weekends, day and night, make up the whole.
                        EXPECT_NEAR(value(consumer, unit, 1, 1, month) + value(consumer, unit, 1, 2, month) +
                                        value(consumer, unit, 2, 1, month) +
                                        value(consumer, unit, 2, 2, month),
                                    expected, kWhTolerance(expected));
                    }
                    EXPECT_NEAR(value(consumer, 0, 0, 0, month), units, kWhTolerance(units));
                }
                year += value(0, 0, 0, 0, month);
            }
            // Guards against an empty result: if every figure were 0, the comparisons above would
            // all hold.
            EXPECT_GT(year, 1000);
            EXPECT_NEAR(lookup.reference, year, kWhTolerance(year));
            // The check line compares the year entry, which the lookup leaves at 0, with the reference.
            EXPECT_EQ(lookup.Slach,
                      "Calc:0 Facit:" + formatNumber(lookup.reference, u"0") + " Factor1,000000");
        }
    }
}

TEST(HeatProductionEnergies, EveryUnitColumnHoldsThatUnitsOwnFigures) {
    TestWorkspace workspace;
    const ::Run& run = *withPumpAndBoiler(workspace).run();
    const HeatLookup all = GetValue(run, {});
    // The three selections cover a consumer alone, a unit alone and both together.
    for (const HeatSelection& selection :
         {HeatSelection{.consumer = 1}, HeatSelection{.unit = 2, .consumer = 0},
          HeatSelection{.unit = 1, .consumer = 3}}) {
        const HeatLookup lookup = GetValue(run, selection);
        const int k = selection.consumer, u = selection.unit;
        for (int month : months) {
            for (int unit = 1; unit <= 2; ++unit) {
                const double own = all.HeatValue(k, unit, 0, 0, month);
                // Choosing a consumer puts its figures in the consumer 0 entries of each unit,
                // while the entries of consumers 1 to 3 stay as they are without a selection.
                EXPECT_NEAR(lookup.HeatValue(0, unit, 0, 0, month), own, kWhTolerance(own));
                for (int j = 1; j <= 3; ++j)
                    EXPECT_NEAR(lookup.HeatValue(j, unit, 0, 0, month), all.HeatValue(j, unit, 0, 0, month),
                                1e-3);
            }
            const double chosen =
                u == 0 ? all.HeatValue(k, 0, 0, 0, month) : all.HeatValue(k, u, 0, 0, month);
            // The entry with consumer and unit both 0 follows the whole selection: for unit 1 and
            // consumer 3 it holds that unit's figure for that consumer, not the system total.
            EXPECT_NEAR(lookup.HeatValue(0, 0, 0, 0, month), chosen, kWhTolerance(chosen));
        }
    }
    // A unit beyond the system gives nothing.
    const HeatLookup beyond = GetValue(run, {.unit = 3});
    EXPECT_EQ(beyond.HeatValue(0, 0, 0, 0, 1), 0);
    EXPECT_EQ(beyond.reference, 0);
}

TEST(HeatProductionEnergies, WithoutTheSplitTheWeekIsFiveAndTwoSevenths) {
    TestWorkspace workspace;
    const ::Run& run = *withPumpAndBoiler(workspace).run();
    const HeatValueTable value = GetValue(run, {}).HeatValue;
    for (int month : months) {
        const double week = value(0, 0, 0, 0, month);
        // The allowance is purely relative, since the parts are plain fractions of the week. A
        // month of 0 kWh must give exactly 0 in both.
        EXPECT_NEAR(value(0, 0, 0, 1, month), week * 5 / 7, 1e-6 * week);
        EXPECT_NEAR(value(0, 0, 0, 2, month), week * 2 / 7, 1e-6 * week);
    }
}

// The number of decimals grows as the value shrinks, from none at 120.4 to four at 0.005. Zero is
// written plainly as 0, and a negative value gets four decimals whatever its size. Reading back
// drops trailing zeros and the grouping space, turns a dash into an empty text and leaves a text
// without a number unchanged.
TEST(HeatProductionTable, FormatsCellsAndReadsThemBack) {
    // The regional decimal sign of the tests is the comma.
    const std::pair<double, const char*> cells[]{{0, "0"},        {120.4, "120"}, {12.34, "12,3"},
                                                 {1.234, "1,23"}, {0.05, "0,05"}, {0.005, "0,0050"},
                                                 {-3, "-3,0000"}};
    for (const auto& [value, text] : cells) EXPECT_EQ(FourDigit(value), text) << value;
    EXPECT_EQ(CellValue("-"), "");
    EXPECT_EQ(CellValue("1,50", false), "");
    EXPECT_EQ(CellValue("1,50"), "1,5");
    EXPECT_EQ(CellValue("0,0100"), "0,01");
    EXPECT_EQ(CellValue("12 345,5"), "12345,5");
    EXPECT_EQ(CellValue("kWh"), "kWh");
    EXPECT_EQ(Codex(0), 3);
    EXPECT_EQ(Codex(2), 2);
    EXPECT_EQ(Codex(5), -1);
}

TEST(HeatProductionTable, ArrangesTheColumnsByTheSplitsAndSumsTheShownMonths) {
    // Each value spells out its own place: the hundreds give the day part, the tens the part of
    // the week and the hundredths the month. Workday night in May is 300 + 20 + 0.05, so a cell
    // taken from the wrong column shows a different number.
    HeatValueTable values;
    for (int month : months)
        for (int d = 0; d <= 2; ++d)
            for (int w = 0; w <= 2; ++w)
                values(0, 0, d, w, month) = 100 * (d + 1) + 10 * (w + 1) + month / 100.0;
    const HeatTable nine = heatTable(values, true, true);
    EXPECT_EQ(nine.text(5, 3, 3), FourDigit(values(0, 0, 0, 0, 5)));  // both wholes in the last column
    EXPECT_EQ(nine.text(5, 1, 2), FourDigit(values(0, 0, 2, 1, 5)));  // workdays, night
    // Row 0 sums the twelve months: 12 * 230 for weekends by day, plus 0.01 + 0.02 up to 0.12,
    // which makes 0.78.
    EXPECT_EQ(nine.text(0, 2, 1), FourDigit(12 * 230 + 0.78));        // the year
    // With the week split alone, workdays, weekends and the whole week move into the three columns
    // of the first group. The cell at 5, 1, 2 thus changes from workday night to weekends, and the
    // second group holds only dashes.
    const HeatTable week = heatTable(values, true, false);
    EXPECT_EQ(week.text(5, 1, 2), FourDigit(values(0, 0, 0, 2, 5)));  // weekends, whole day
    EXPECT_EQ(week.text(5, 2, 1), "-");
    EXPECT_TRUE(week.shows(1, 3));
    EXPECT_FALSE(week.shows(2, 1));
    // With neither split, the whole is in the very first cell and the column beside it is hidden.
    const HeatTable none = heatTable(values, false, false);
    EXPECT_EQ(none.text(5, 1, 1), FourDigit(values(0, 0, 0, 0, 5)));
    EXPECT_EQ(none.text(5, 1, 2), "-");
    EXPECT_FALSE(none.shows(1, 2));
    EXPECT_EQ(none.head(0, 1), none.groupHead(2).isEmpty() ? Strings(4349) : QString());
    EXPECT_EQ(nine.head(2, 2), Strings(1023));
    EXPECT_EQ(week.head(1, 1), "");
}
