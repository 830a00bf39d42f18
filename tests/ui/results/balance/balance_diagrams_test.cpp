/*
 * Checks how the figures of a run become balance bars, tables and charts over the year, the
 * months, the days and the classes of outdoor temperature. Tests on the runs of the default
 * buildings look for relations that hold whatever the values are, such as gains and losses that
 * cancel. Tests on a run filled in by hand write a few figures first, call the balance function
 * and compare with numbers that can be worked out on paper. In the bars gains are positive and
 * losses negative, and heat put into storage counts as a loss. Temperatures are looked up by
 * class, which is twice the temperature in °C.
 */
#include "results/balance_diagrams.h"
#include "results/day_balance.h"
#include "results/temperature_balance.h"

#include <gmock/gmock.h>

#include "climate/climate.h"
#include "climate/detailed_temperatures.h"
#include "core/array.h"
#include "printing/results/balance_charts.h"
#include "project/project.h"
#include "results/energy_balance.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/test_workspace.h"

namespace {

// The whole day has its own stored energies beside those of day and night, so a test that needs it
// sets it as well.
constexpr DayPart day = DayPart::Day, night = DayPart::Night, whole = DayPart::WholeDay;

// Adds in single precision, so the sum may differ from the year's figure in the last digits and is
// compared with a tolerance.
float sumOfMonths(const std::array<BalanceBar, 12>& months, BalanceRow series) {
    using enum BalanceRow;
    float sum = 0;
    for (const BalanceBar& month : months) sum += month[series];
    return sum;
}

/// A run whose year is set by hand: 1000 m², 40 % of the hot water's heat kept in the building.
struct HandRun {
    // With 1000 m² a figure in W/m² is the same number in kW, and one in Wh/m² the same in kWh: 12
    // W/m² over 1000 m² is 12 kW. Expected values in the tests below can therefore be read in
    // either unit.
    HandRun() {
        auto project = std::make_shared<Project>();
        project->building.Bv_Totalyta = 1000;
        project->hotWaterModel.HeatBalance = 40;
        run.inputs = project;
    }
    Run run;
    // Hands out a reference into the run, so what a test writes here is what the balance functions
    // read. The figures have to be in place before such a function is called.
    ResultatClass& year() { return run.RunResult; }
};

// Each test builds a workspace of its own for the building given as parameter. The run is a
// reference to what the workspace holds, so the workspace must be declared first. The type is
// written ::Run because testing::Test has a member function called Run that would hide it.
class DefaultBuildings : public testing::TestWithParam<DefaultBuilding> {
protected:
    TestWorkspace workspace{GetParam()};
    const ::Run& run = *workspace.run();
};

}  // namespace

TEST_P(DefaultBuildings, DayAndNightBarsCloseAndTheYearIsTheResultsFigures) {
    using enum BalanceRow;
    // The bars come in the order day, night, whole day.
    const std::array<BalanceBar, 3> bars = yearBalance(run);
    EXPECT_NEAR(bars[0].sum(), 0, 0.01);
    EXPECT_NEAR(bars[1].sum(), 0, 0.01);
    // Over the whole day nothing is left in store, so the third bar has to close without the help
    // of a storage figure.
    EXPECT_EQ(bars[2][Storage], 0);
    // The whole year closes too, and what the day stores the night gives back.
    EXPECT_NEAR(bars[2].sum(), 0, 0.01);
    // The two totals have opposite signs, so a balance that closes makes them cancel.
    EXPECT_NEAR(bars[2].toBuilding + bars[2].fromBuilding, 0, 0.01);
    EXPECT_NEAR(bars[0][Storage] + bars[1][Storage], 0, 0.01);
    // The bars are the results window's energies in kWh/m².
    const std::pair<BalanceRow, Term> terms[] = {
        {Radiators, Term::HeatRad},  {HeatingBattery, Term::HeatBatt},
        {Sun, Term::SolarPart},      {Persons, Term::PersonPart},
        {Fans, Term::FanPart},       {Equipment, Term::AuxPart},
        {Lighting, Term::LightPart}, {CoolingBattery, Term::CoolBatt}};
    // The index i follows the parts of the day in step with the order of the bars. Energies are
    // divided by 1000 to go from Wh/m² to kWh/m², and the absolute value is taken because the
    // cooling battery is drawn as a loss.
    for (std::size_t i = 0; const DayPart part : {day, night, whole}) {
        for (const auto& [series, term] : terms)
            EXPECT_FLOAT_EQ(std::abs(bars[i][series]), run.RunResult[term].Ene(part) / 1000);
        // The hot water has no bar of its own: its energy is split between the part that stays in
        // the building and the part that goes down the drain, and only the two together give the
        // run's figure.
        EXPECT_FLOAT_EQ(bars[i][TapWater] + bars[i][DrainedWater],
                        run.RunResult[Term::HotWater].Ene(part) / 1000);
        ++i;
    }
    // A run with nothing but zeros would pass all the checks above, so this makes sure that there
    // is heat to balance.
    EXPECT_GT(bars[2][Radiators], 1);
}

TEST_P(DefaultBuildings, MonthsAddUpToTheYear) {
    using enum BalanceRow;
    const std::array<BalanceBar, 12> months = monthBalance(run);
    const std::array<BalanceBar, 3> year = yearBalance(run);
    // Walls, windows and the other transmission rows are left out. They carry a share of the tap
    // water's heat by a factor worked out from the period's own losses, so twelve monthly factors
    // need not add up to what the year's single factor gives. The tolerance is 0.2 % of the year
    // plus a fixed 0.01, which keeps it above zero for a series that is zero.
    for (BalanceRow series : {Radiators, HeatingBattery, Sun, Persons, Fans, Equipment, Lighting, TapWater,
                              DrainedWater, CoolingBattery, WaterCooling, DrainLosses})
        EXPECT_NEAR(sumOfMonths(months, series), year[2][series], 0.002 * std::abs(year[2][series]) + 0.01)
            << balanceLabel(series).toStdString();
    float toBuilding = 0;
    for (const BalanceBar& month : months) {
        toBuilding += month.toBuilding;
        EXPECT_EQ(month[Storage], 0);
        // A month's gains and losses balance as the run closed them.
        EXPECT_NEAR(month.sum(), 0, 0.02 * month.toBuilding + 0.05) << month.name.toStdString();
    }
    EXPECT_NEAR(toBuilding, year[2].toBuilding, 0.002 * year[2].toBuilding);
}

TEST_P(DefaultBuildings, EveryDayAndEveryClassCloses) {
    using enum BalanceRow;
    // The temperatures are dereferenced below, so the test has to stop here if there are none.
    ASSERT_TRUE(workspace.climate().DetaljedTemp);
    for (DayPart part : {whole, day, night}) {
        const auto days = dailyBalance(run, *workspace.climate().DetaljedTemp, part, DayUnit::Building);
        // The result is empty when a day's temperature falls outside the class table, and must be
        // checked before the loop reads it.
        ASSERT_TRUE(days);
        for (const DayBars& bars : *days) {
            float sum = 0;
            // Series are numbered from 1, so the last one is daySeriesCount itself.
            for (int series = 1; series <= daySeriesCount; ++series) sum += bars[series];
            ASSERT_NEAR(sum, 0, 1e-3);
        }
    }
    const TemperatureBalance balance = temperatureBalance(run, night, BalanceSort::Energy, -20, 20);
    // From -20 to 20 °C in steps of half a degree, both ends included, is class -40 to 40: 81
    // rows.
    ASSERT_EQ(balance.rows.size(), 81u);
    for (const auto& row : balance.rows) {
        float sum = 0;
        // The storage is added from its own column afterwards; the columns summed here do not
        // close without it.
        for (int column = 3; column <= 19; ++column) sum += row[column];
        ASSERT_NEAR(sum + row[storageColumn], 0, 1e-2);
        EXPECT_EQ(row[imbalanceColumn], 0);
    }
}

TEST_P(DefaultBuildings, YearWindowsMonthDrawingsCloseEachMonthAndShowTheEnergiesUnscaled) {
    const MonthBalanceTerms terms = monthBalanceTerms(run);
    const MonthTerms energies = monthTermEnergies(run);
    // The sizes are asserted before the loops below index into the lists. The two lists are not
    // equally long, so only the leading entries are compared pairwise.
    ASSERT_EQ(terms.values.size(), 18u);
    ASSERT_EQ(energies.values.size(), 16u);
    for (int m = 0; m < 12; ++m) {
        // MonthResults counts the months from 1, the lists of values from 0.
        const ResultatClass& month = run.MonthResults(m + 1);
        float sum = 0;
        for (const auto& term : terms.values) sum += term[m];
        // The ventilation never rises above zero; the storage counts the whole net flow.
        const float ventilationGain =
            std::max(0.f, month.Vent(HeatFlow::In).Ene(whole) - month.Vent(HeatFlow::Out).Ene(whole)) / 1000;
        EXPECT_NEAR(sum, ventilationGain, 1e-3) << m;
        // The first seven series have the same sign in both drawings and differ only by the factor
        // 1000 between kWh and Wh.
        for (int term = 0; term < 7; ++term)
            EXPECT_FLOAT_EQ(energies.values[term][m], 1000 * terms.values[term][m]);
        EXPECT_FLOAT_EQ(energies.values[7][m], -1000 * terms.values[7][m]);  // cooling above the line
    }
}

// The empty prefix leaves the test names beginning with the suite's own name. Every TEST_P above
// runs once for each of the four buildings.
INSTANTIATE_TEST_SUITE_P(, DefaultBuildings,
                         testing::Values(DefaultBuilding::General, DefaultBuilding::Office,
                                         DefaultBuilding::Apartments, DefaultBuilding::School));

TEST(YearBalance, HeatThatFlowsInOnWarmDaysIsSetAgainstTheLossesSoThatTheYearCloses) {
    using enum BalanceRow;
    HandRun hand;
    ResultatClass& year = hand.year();
    // 3 kWh/m² of radiator heat, 2 by day and 1 at night; the walls let 3.5 out and 0.5 in, all of it by day.
    year[Term::HeatRad].Ene(day) = 2000;
    year[Term::HeatRad].Ene(night) = 1000;
    // Day, night and whole day are separate figures, so the total 2000 + 1000 is written by hand,
    // as are the walls' totals below.
    year[Term::HeatRad].Ene(whole) = 3000;
    year.Transmission(HeatFlow::Out, Element::Walls).Ene(day) = 2000;
    year.Transmission(HeatFlow::Out, Element::Walls).Ene(night) = 1500;
    year.Transmission(HeatFlow::Out, Element::Walls).Ene(whole) = 3500;
    year.Transmission(HeatFlow::In, Element::Walls).Ene(day) = 500;
    year.Transmission(HeatFlow::In, Element::Walls).Ene(whole) = 500;
    const std::array<BalanceBar, 3> bars = yearBalance(hand.run);
    EXPECT_FLOAT_EQ(bars[2][Walls], -3.0f);  // not the 3.5 that flows out, which would leave 0.5 unbalanced
    EXPECT_FLOAT_EQ(bars[2].sum(), 0);
    EXPECT_FLOAT_EQ(bars[2].fromBuilding, -3.0f);
    // The day stores 2 - 1.5 = 0.5, which the night, with 1 against 1.5, gives back.
    EXPECT_FLOAT_EQ(bars[0][Storage], -0.5f);
    EXPECT_FLOAT_EQ(bars[1][Storage], 0.5f);
}

TEST(YearBalance, TapWaterHeatIsSpreadOverTheTransmissionAndTheDayStores) {
    using enum BalanceRow;
    HandRun hand;
    ResultatClass& year = hand.year();
    year[Term::HeatRad].Ene(day) = 3000;
    // Of this 1 kWh/m² the 40 % kept in the building gives 0.4 of tap water, and the remaining 0.6
    // is drained.
    year[Term::HotWater].Ene(day) = 1000;
    year.Transmission(HeatFlow::Out, Element::Walls).Ene(day) = 1500;
    year.Transmission(HeatFlow::Out, Element::Windows).Ene(day) = 500;
    year.Vent(HeatFlow::Out).Ene(day) = -200;  // a gain: the bar shows none of it
    // This is the figure that the leakage bar shows. It is no transmission, so it carries no share
    // of the tap water: 400 comes out as exactly -0.4.
    year.OfriVent(HeatFlow::Out).Ene(day) = 400;
    const BalanceBar bar = yearBalance(hand.run)[0];
    EXPECT_FLOAT_EQ(bar[TapWater], 0.4f);
    EXPECT_FLOAT_EQ(bar[DrainedWater], 0.6f);
    // The drained water enters as a gain of 0.6 and leaves again as the same loss, so it cancels
    // in the bar's sum.
    EXPECT_FLOAT_EQ(bar[DrainLosses], -0.6f);
    // f = 1 + 0.4 / (1.5 + 0.5) = 1.2
    EXPECT_FLOAT_EQ(bar[Walls], -1.8f);
    EXPECT_FLOAT_EQ(bar[Windows], -0.6f);
    EXPECT_FLOAT_EQ(bar[Ventilation], 0);
    EXPECT_FLOAT_EQ(bar[Leakage], -0.4f);
    // Gains 3 + 1 against losses 1.5 + 0.5 - 0.2 + 0.4 and the hot water 1: 0.8 kWh/m² stored. The bar misses
    // the ventilation's gain of 0.2 that the storage counts.
    EXPECT_FLOAT_EQ(bar[Storage], -0.8f);
    EXPECT_NEAR(bar.sum(), -0.2, 1e-6);
    EXPECT_FLOAT_EQ(bar.toBuilding, 4);
    // The total counts the drain's 0.6, the net losses 1.5 + 0.5 - 0.2 + 0.4 = 2.2 and the storage
    // 0.8, which makes -3.6. The transmission goes in before the tap water is spread over it, so
    // the 0.4 between this and the 4 of toBuilding is the tap water.
    EXPECT_FLOAT_EQ(bar.fromBuilding, -0.6f + (-2.2f - 0.8f));
}

TEST(YearBalance, WithoutLossesNothingIsDividedByZero) {
    using enum BalanceRow;
    HandRun hand;
    // There is tap water heat but no transmission to spread it over, so the factor 1 + 0.4 / 0
    // must not be formed for the whole-day bar.
    hand.year()[Term::HotWater].Ene(whole) = 1000;
    for (const BalanceBar& bar : yearBalance(hand.run))
        for (float value : bar.values) EXPECT_TRUE(std::isfinite(value));
    // Only the year was given a figure and the months are untouched, so their bars are exactly 0.
    // A NaN would fail too, since it equals nothing.
    for (const BalanceBar& bar : monthBalance(hand.run))
        for (float value : bar.values) EXPECT_EQ(value, 0);
}

TEST(MonthBalance, TransmissionIsNetAndCarriesTheTapWater) {
    using enum BalanceRow;
    HandRun hand;
    ResultatClass& march = hand.run.MonthResults(3);
    march[Term::HotWater].Ene(whole) = 500;
    march.Transmission(HeatFlow::Out, Element::Roof).Ene(whole) = 1200;
    march.Transmission(HeatFlow::In, Element::Roof).Ene(whole) = 200;
    march.Vent(HeatFlow::Out).Ene(whole) = 100;
    march.Vent(HeatFlow::In).Ene(whole) = 300;
    // March is month 3 in the run but index 2 among the bars.
    const BalanceBar bar = monthBalance(hand.run)[2];
    EXPECT_EQ(bar.name, "Mar");
    EXPECT_FLOAT_EQ(bar[Roof], -(1.0f + 0.2f));  // 1 kWh/m² net, spread by 1 + 0.2 / 1
    EXPECT_FLOAT_EQ(bar[Ventilation], 0);        // a net gain shows no bar
    // The net transmission of 1.0 is taken before the tap water is spread, the ventilation's net
    // gain of 0.2 counts although it has no bar, and the whole hot water of 0.5 is added: -1.3.
    EXPECT_FLOAT_EQ(bar.fromBuilding, (-1.0f + 0.2f) - 0.5f);
}

TEST(TemperatureBalance, SortsConvertByHoursAndArea) {
    using enum BalanceRow;
    HandRun hand;
    // Day and whole day get different powers, so that a value read from the wrong part of the day
    // shows.
    hand.run.Lv_ClassBalanceTerms(day, BalanceRow::Sun, 10) = 4;
    hand.run.Lv_ClassBalanceTerms(whole, BalanceRow::Sun, 10) = 3;
    hand.run.statistics.Kv_ClassHours(day, 10) = 50;
    hand.run.statistics.Kv_ClassHours(night, 10) = 70;
    const auto value = [&](DayPart part, BalanceSort sort) {
        return SetDataForTemp(hand.run, BalanceRow::Sun, 10, part, sort);
    };
    EXPECT_FLOAT_EQ(value(day, BalanceSort::PowerPerArea), 4);
    EXPECT_FLOAT_EQ(value(day, BalanceSort::EnergyPerArea), 200);
    // The whole day's hours are the sum of day and night: 3 W/m² over 50 + 70 hours is 360 Wh/m².
    // Over 1000 m² that is also 360 kWh.
    EXPECT_FLOAT_EQ(value(whole, BalanceSort::EnergyPerArea), 360);
    EXPECT_FLOAT_EQ(value(day, BalanceSort::Power), 4);
    EXPECT_FLOAT_EQ(value(whole, BalanceSort::Energy), 360);
    EXPECT_EQ(sortOf(-1), BalanceSort::Energy);
}

TEST(TemperatureBalance, RangeIsRoundedAndHeldWithin25Degrees) {
    using enum BalanceRow;
    HandRun hand;
    const struct {
        double from, to;
        // The expected limits are classes, not degrees. 5.2 doubled is 10.4 and becomes class 10,
        // 6.3 doubled is 12.6 and becomes 13, while ±40 °C is first cut to ±25 and becomes ±50.
        int first, last;
    } cases[] = {{-20, 20, -40, 40}, {-40, 40, -50, 50}, {5.2, 6.3, 10, 13}};
    for (const auto& range : cases) {
        const TemperatureBalance balance =
            temperatureBalance(hand.run, whole, BalanceSort::PowerPerArea, range.from, range.to);
        EXPECT_EQ(balance.from, range.first);
        EXPECT_EQ(balance.to, range.last);
        EXPECT_EQ(balance.rows.size(), static_cast<std::size_t>(range.last - range.first + 1));
    }
    // A range that starts above its end gives an empty table rather than an error.
    EXPECT_TRUE(temperatureBalance(hand.run, whole, BalanceSort::PowerPerArea, 5, 2).rows.empty());
}

TEST(TemperatureBalance, TableClampsItsTemperatureAndNamesItsUnit) {
    using enum BalanceRow;
    HandRun hand;
    const TemperatureBalance balance =
        temperatureBalance(hand.run, whole, BalanceSort::PowerPerArea, -20, 20);
    // The table takes a single temperature up to 50 °C either way, wider than the 25 of the range
    // above: 60 is shown as 50 and -75 as -50.
    EXPECT_THAT(temperatureTable(hand.run, balance, BalanceSort::PowerPerArea, 60).headLine.toStdString(),
                testing::AllOf(testing::StartsWith("Effekter vid fiktiv utetemperatur = 50"),
                               testing::EndsWith(" °C i W/m²")));
    EXPECT_THAT(temperatureTable(hand.run, balance, BalanceSort::Energy, -75).headLine.toStdString(),
                testing::AllOf(testing::HasSubstr("-50"), testing::EndsWith(" °C i kWh")));
    // The temperature is doubled and rounded, with halves going to the even neighbour: 0.75 gives
    // 1.5 and class 2, 1.25 gives 2.5 and also class 2, 0.25 gives 0.5 and class 0. What lies
    // below the table, such as -999, is held at its first class, -100.
    const std::pair<double, int> classes[] = {{0.75, 2}, {1.25, 2}, {-0.75, -2}, {0.25, 0}, {-999, -100}};
    for (const auto& [temperature, c] : classes) EXPECT_EQ(classOfTemperature(temperature), c) << temperature;
}

TEST(TemperatureBalance, StorageIsTheSitesClassesAloneAndNothingOutside) {
    HandRun hand;
    ClassStatistics& statistics = hand.run.statistics;
    statistics.Kl_LowClass(whole) = -10;
    statistics.Kl_HighClass(whole) = 10;
    // The same gain is put in a class within the limits -10 to 10 and in one beyond them, so only
    // the limits can make the storage differ.
    for (int c : {4, 30}) hand.run.Lv_ClassBalanceTerms(whole, BalanceRow::Sun, c) = 3;
    const TemperatureBalance balance =
        temperatureBalance(hand.run, whole, BalanceSort::PowerPerArea, -20, 20);
    EXPECT_FLOAT_EQ(balance.ClassStorage(whole, 4), -3);
    // Outside the site's classes no figure of an earlier calculation stands in the table.
    EXPECT_FLOAT_EQ(balance.ClassStorage(whole, 30), 0);
    // The table is asked by temperature: 15 °C is class 30, the one outside the limits.
    EXPECT_FLOAT_EQ(temperatureTable(hand.run, balance, BalanceSort::PowerPerArea, 15).cells(whole, 18), 0);
}

TEST(DayBalance, SharedUnitIsMappedAndTheTableIsTheDays) {
    using enum BalanceRow;
    // The days know two units where the temperature balance has four sorts, so power and energy
    // fall together and only per area or whole building is kept.
    EXPECT_EQ(dayUnitOf(BalanceSort::PowerPerArea), DayUnit::PerArea);
    EXPECT_EQ(dayUnitOf(BalanceSort::EnergyPerArea), DayUnit::PerArea);
    EXPECT_EQ(dayUnitOf(BalanceSort::Power), DayUnit::Building);
    EXPECT_EQ(dayUnitOf(BalanceSort::Energy), DayUnit::Building);

    HandRun hand;
    hand.run.Lv_ClassBalanceTerms(night, BalanceRow::Radiators, 4) = 12;
    hand.run.Lv_ClassBalanceTerms(night, BalanceRow::Walls, 4) = -10;
    hand.run.statistics.Kv_ClassHours(day, 4) = 30;
    hand.run.statistics.Kv_ClassHours(night, 4) = 45;
    const DayBalanceTable table = dayBalanceTable(hand.run, 4, DayUnit::Building, "200");
    EXPECT_EQ(table.headLine, "Effekter för dagnr = 200 i kW");
    EXPECT_FLOAT_EQ(table.cells(night, 1), 12);  // 12 W/m² over 1000 m²
    EXPECT_FLOAT_EQ(table.cells(night, 11), -10);
    // A gain of 12 against a loss of 10 leaves 2 to be stored, written as -2; the figures then add
    // up to 0.
    EXPECT_FLOAT_EQ(table.cells(night, 18), -2);
    EXPECT_FLOAT_EQ(table.cells(night, 19), 0);
    EXPECT_FLOAT_EQ(table.hours(whole), 75);
    // The day number is a text put into the headline as it is, so an empty one leaves two spaces
    // in a row.
    EXPECT_EQ(dayBalanceTable(hand.run, 4, DayUnit::PerArea, "").headLine, "Effekter för dagnr =  i W/m²");
    EXPECT_EQ(dailyBalanceChart({}, DayUnit::PerArea).x.title, "") << "the days have no axis title";
}

TEST(DayBalance, ADayOutsideTheClassTableLeavesTheChartUndrawn) {
    HandRun hand;
    // Class 100 is the last in the table. The 7 placed there shows below that the day was looked
    // up in that class and not in a neighbouring one.
    hand.run.Lv_ClassBalanceTerms(day, BalanceRow::Radiators, 100) = 7;
    // Class 2 t, halves to the even neighbour: −50.25 °C is class −100, 50.25 °C class 100.
    for (const auto& [temperature, drawn] : {std::pair{-50.25F, true},
                                             {50.25F, true},
                                             {-50.5F, false},
                                             {50.5F, false},  // class 101: the table ends at 100
                                             {60.0F, false}}) {
        SCOPED_TRACE(temperature);
        DetailedTemperatures temperatures;
        temperatures.DetailedDayTemp.resize(365);
        // Index 199 is day 200. The temperature goes into the series that the run's statistics
        // point out, since that is the one the lookup must use.
        temperatures.DetailedDayTemp[199](day)(hand.run.statistics.Kl_HeavinessSeries) = temperature;
        const auto days = dailyBalance(hand.run, temperatures, day, DayUnit::PerArea);
        // One day outside the table is enough to leave the whole result empty, so this has to hold
        // before the value is read below.
        ASSERT_EQ(days.has_value(), drawn);
        if (temperature == 50.25F) {
            EXPECT_FLOAT_EQ(days.value()[199][1], 7);  // day 200 at class 100
        }
    }
}

TEST(DetailedDay, MatrixRefusesWhatLiesOutsideAndLaysOutItsSeries) {
    using enum BalanceRow;
    DetailedDayMatrix matrix;
    EXPECT_THROW(matrix.DataMatrix(0, 367, 1, 1), RangeError);
    EXPECT_THROW(matrix.DataMatrix(3, 1, 1, 1), RangeError);
    // The second index may be negative: -100 is accepted, while 367 above is past the last day and
    // throws.
    matrix.DataMatrix(0, -100, 250, 1);
    matrix.XStop = 3;
    matrix.YStop = 1;
    EXPECT_TRUE(detailedDaySeries(matrix, DayPeriodOption::DayAndNight).names.empty());

    matrix.YStop = 29;  // 14 quantities
    // Column 1 holds the day's outdoor temperature and 2 the first quantity by day; column 16
    // holds the night's temperature and 17 the same quantity by night. With 14 quantities the
    // night's columns thus lie 15 after the day's.
    for (int x = 1; x <= 3; ++x) {
        matrix.DataMatrix(0, x, 1, 10 + x);
        matrix.DataMatrix(0, x, 16, -x);
        matrix.DataMatrix(0, x, 2, 5);
        matrix.DataMatrix(0, x, 17, 7);
    }
    matrix.Headermatrix(0, 2, "Värme");
    matrix.Headermatrix(0, 17, "Värme");
    const DetailedDaySeries both = detailedDaySeries(matrix, DayPeriodOption::DayAndNight);
    ASSERT_EQ(both.names.size(), 28u);
    EXPECT_EQ(both.names[0], "Värme dag");
    // All the day series come first, so the night series begin at index 14.
    EXPECT_EQ(both.names[14], "Värme natt");
    EXPECT_EQ(both.categories.size(), 3);
    // The decimal sign follows the language settings, so both forms are accepted.
    EXPECT_THAT(both.categories[0].toStdString(),
                testing::AnyOf(testing::Eq("11.0 C"), testing::Eq("11,0 C")));
    const DetailedDaySeries sum = detailedDaySeries(matrix, DayPeriodOption::Sum);
    ASSERT_EQ(sum.names.size(), 14u);
    // The sum adds day and night for each quantity: 5 + 7 = 12.
    EXPECT_FLOAT_EQ(sum.values[0][1], 12);
    // For the night alone the names come from the night's temperature column, which is -2 at the
    // second place.
    EXPECT_THAT(detailedDaySeries(matrix, DayPeriodOption::Night).categories[1].toStdString(),
                testing::StartsWith("-2"));
    {
        const InEnglish english;
        const DetailedDaySeries inEnglish = detailedDaySeries(matrix, DayPeriodOption::DayAndNight);
        // The endings for day and night stay Swedish when the program runs in English.
        EXPECT_EQ(inEnglish.names[0], "Värme dag");
        EXPECT_EQ(inEnglish.names[14], "Värme natt");
    }
    matrix.Headermatrix(0, 0, "Utetemperatur [°C]");
    EXPECT_TRUE(detailedDayChart(detailedDaySeries(matrix, DayPeriodOption::Day)).x.title.isEmpty())
        << "the grid's corner names no axis";

    // A matrix larger than it can hold draws what it holds.
    matrix.XStop = 400;
    // The stops are cut to 366 and 250. That leaves (250 - 1) / 2 = 124 quantities, and with day
    // and night 248 series.
    matrix.YStop = 600;
    const DetailedDaySeries large = detailedDaySeries(matrix, DayPeriodOption::DayAndNight);
    EXPECT_EQ(large.categories.size(), 366);
    EXPECT_EQ(large.names.size(), 248u);
}

// The chart by outdoor temperature names each bar by its temperature followed directly by "C", with a point
// for the half degrees; its X axis has no title. Under the plot stand as many names as fit, every so many
// from the first.
TEST(TemperatureBalanceChart, NamesEachBarByItsTemperature) {
    TemperatureBalance balance{.from = -40, .to = 40};  // -20 to 20 °C, 81 bars
    // The rows are left without figures, but their number must match the classes from -40 to 40.
    balance.rows.resize(81);
    const Chart chart = temperatureBalanceChart(balance, BalanceSort::EnergyPerArea);
    ASSERT_EQ(chart.categories.size(), 81);
    EXPECT_EQ(chart.categories.mid(0, 3), (QStringList{"-20C", "-19.5C", "-19C"}));
    EXPECT_EQ(chart.categories[40], "0C");
    EXPECT_EQ(chart.categories[41], "0.5C");
    EXPECT_EQ(chart.categories[80], "20C");
    EXPECT_TRUE(chart.x.title.isEmpty());
    EXPECT_EQ(chart.y.title, "Energi [Wh/m²]");
    EXPECT_TRUE(chart.spacedCategories);

    // Names 30 pixels wide under bars 7.5 apart, 5 free beside each: every fifth shows.
    const QStringList shown = spacedNames(chart.categories, 30, 7.5, 5);
    // Names that do not fit stay in the list as empty texts, so that each place still belongs to
    // its bar. They are sifted out here only to count the rest.
    QStringList named;
    for (const QString& name : shown)
        if (!name.isEmpty()) named << name;
    // A name with its gap takes 35 pixels, more than four bars' 30 but within five bars' 37.5.
    // Places 0, 5 and so on up to 80 make 17 names, 2.5 degrees apart, and the last bar happens to
    // be among them.
    EXPECT_EQ(named.size(), 17);
    EXPECT_EQ(named.mid(0, 3), (QStringList{"-20C", "-17.5C", "-15C"}));
    EXPECT_EQ(named.last(), "20C");
    // Room enough: all of them.
    EXPECT_EQ(spacedNames(chart.categories, 30, 40, 5), chart.categories);
}
