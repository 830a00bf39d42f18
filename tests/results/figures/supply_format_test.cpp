#include "results/figures/supply_format.h"

#include <gmock/gmock.h>

#include "core/language.h"
#include "core/number_format.h"
#include "project/project.h"
#include "results/figures/supply_figures.h"
#include "results/run.h"
#include "support/common/sandbox.h"

TEST(SupplyFormat, WordsFiguresByTheirSize) {
    const SupplyFormat whole, perArea{true};
    const std::pair<QString, QString> cases[]{
        {Fstr(0.0004), "0"},
        {Fstr(0.0004, 2), "0.00"},
        {Fstr(0.05), "0.050"},
        {Fstr(-7.24), "-7.2"},
        {Fstr(1'000'000), "1000000"},
        {Fstr(1'000'001), "1.0E+06"},
        {FstrKr(0.004, 2), "0"},
        {FstrKr(999.6), "1000"},
        {FstrKr(1234567.8), "1 234 568"},
        {FstrKr(-2500), "-2 500"},
        {FstrKr(999'999.6), "1000 000"},  // a figure that rounds into a new digit keeps its band's grouping
        {FstrKr(-999'999'999.6), "-1000 000 000"},
        {FstrKr(1'234'567'890.4), "1 234 567 890"},
        {FstrKr(1.5e12, 1), "1.50E+12"},
        {whole.heat(0, 800), "- - -"},
        {whole.heat(1200, 1500), "1200 (1500) kWh"},
        {whole.heat(1200, 1200), "1200 kWh"},
        {whole.heat(1200, 1200.001f), "1200 (1200) kWh"},  // a need that differs at all is shown
        {perArea.heat(12, 15), "12.0 (15.0) kWh/m²"},
        {whole.shortfall(0, 800), "- - - (-800) kWh"},
        {Fstr(12, 4), ""},
        {FstrKr(12, 4), ""},
        {FstrKr(12345, 4), "12 345"},
        {whole.shortfall(800, 800), "800 kWh"},
        {perArea.shortfall(8, 9.5f), "8.0 (-9.50) kWh/m²"},
        {perArea.shortfall(8, 8), "8.0 kWh/m²"},
        {whole.shortfall(0, 0), "- - -"},
        {whole.fuel(2.5f, "m3 "), "2.5 m3 "},
        {perArea.fuel(2.5f, "m3 Olja"), "2.50 m3 Olja/m²"},
        {whole.co2(1000), "1000 kg co²"},
        {whole.co2(1500), "1.50 ton co²"},
        {perArea.co2(1500), "1.50 ton co²/m²"},
        {perArea.cost(12.34f), "12.3 kr/m²"},
        {Format1(9.94), "9.9"},
        {Format1(-250), "-250.0"},
        {Format1(12.4), "12"},
        {CO2FstrM2(1500), "1.50 ton co²/m²"},
        {CO2FstrM2(12.34), "12.3 kg co²/m²"},
        {CO2FstrM2(0), "- - -"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(text, expected.replace('.', decimalSign()));
}

// The co-run's money: two decimals below 10 kr, one below 1000, then whole kronor of which only the first two
// groups carry their digits, and from 10^12 a power of ten with one decimal.
TEST(SupplyFormat, MoneyByItsLeadingDigitsKeepsTwoGroups) {
    const std::pair<double, QString> cases[]{
        {0.004, "0"},
        {-0.009, "0"},
        {5, "5.00"},
        {12.34, "12.3"},
        {999.4, "999.4"},
        {12'345.6, "12 346"},
        {-2'500, "-2 500"},
        {1'234'567, "1 234 000"},
        {1'234'567'890, "1 234 000 000"},
        {1.5e12, "1.5E+12"},
    };
    for (auto [amount, expected] : cases)
        EXPECT_EQ(FstrKr(amount, 0, KronorDigits::Leading), expected.replace('.', decimalSign())) << amount;
}

// A unit's cost, the sum of the costs and the chart's unit read " kr" even where the regional settings name
// another currency.
TEST(SupplyFormat, WordsAUnitsCostInKronorWhateverTheRegionsCurrency) {
    setCurrencySymbol("€");
    const QString whole = SupplyFormat{}.cost(2500), perArea = SupplyFormat{true}.cost(12.34f);
    auto run = std::make_shared<::Run>();
    auto project = std::make_shared<Project>();
    project->building.Bv_Totalyta = 100;
    project->HeatingSystem.units.resize(1);
    run->inputs = project;
    run->supply.units.resize(1);
    run->supply.units[0].Energy(DayPart::WholeDay, HeatConsumer::All, EnergyStep::Cost) = 2500;
    const QStringList sums = supplyBlock(*run, SupplyQuantity::Cost, false, "-").sum,
                      sumsPerArea = supplyBlock(*run, SupplyQuantity::Cost, true, "-").sum;
    const QString chart = supplyHeading(SupplyQuantity::Cost, false),
                  chartPerArea = supplyUnit(SupplyQuantity::Cost, true);
    setCurrencySymbol("kr");
    EXPECT_EQ(whole, "2 500 kr");
    EXPECT_EQ(perArea, QString("12.3 kr/m²").replace('.', decimalSign()));
    ASSERT_FALSE(sums.isEmpty());
    EXPECT_EQ(sums.back(), "2 500 kr");
    ASSERT_FALSE(sumsPerArea.isEmpty());
    EXPECT_EQ(sumsPerArea.back(), "25 kr/m²");
    EXPECT_THAT(chart.toStdString(), testing::EndsWith(" [kr]"));
    EXPECT_EQ(chartPerArea, "kr/m²");
}

namespace {

/// Two units that fall short of the demand: a pellet boiler offered the whole of it, then a second source.
Run shortRun(const QString& secondSort, std::int16_t secondSortNr) {
    auto project = std::make_shared<Project>();
    project->building.Bv_Totalyta = 100;
    std::vector<PrimärEnergiUnits>& units = project->HeatingSystem.units;
    units.resize(2);
    units[0].Name = "Panna";
    units[0].sort = "ton";
    units[0].SortNr = 2;
    units[1].Name = "Reserv";
    units[1].sort = secondSort;
    units[1].SortNr = secondSortNr;
    Run run;
    run.inputs = project;
    run.supply.units.resize(2);
    const auto set = [&](std::size_t unit, EnergyStep step, float value) {
        run.supply.units[unit].Energy(DayPart::WholeDay, HeatConsumer::All, step) = value;
    };
    set(0, EnergyStep::Need, 1000);
    set(0, EnergyStep::Produced, 600);
    set(0, EnergyStep::Bought, 0.2f);
    set(1, EnergyStep::Need, 400);
    set(1, EnergyStep::Produced, 300);
    set(1, EnergyStep::Bought, 0.1f);
    run.supply.OkCalc = false;
    run.supply.uncoveredEnergy(HeatConsumer::Radiators) = 150;  // of the classes, not the same as the rest
    return run;
}

}  // namespace

TEST(SupplyFigures, TheShortfallSumGivesTheNeedOfferedToTheFirstUnit) {
    const ::Run run = shortRun("-", noFuelSort);
    EXPECT_EQ(supplyBlock(run, SupplyQuantity::Produced, false, "-").sum.back(), "900 (-1000) kWh");
    EXPECT_EQ(supplyBlock(run, SupplyQuantity::Produced, true, "-").sum.back(),
              QString("9.0 (-10.0) kWh/m²").replace('.', decimalSign()));
}

TEST(SupplyFigures, AUnitBuysByMeasureWhenItsSortIsNotNamedAsTheSortWithoutOne) {
    // A second unit whose sort reads as the one without a measure adds nothing to the kinds of fuel.
    SupplyBlock bought = supplyBlock(shortRun("-", 4), SupplyQuantity::Bought, false, "-");
    ASSERT_EQ(bought.sum.size(), 5);
    EXPECT_EQ(bought.sum.back(), QString("0.30 ton").replace('.', decimalSign()));
    // One without a sort number but with a sort of its own is a second kind: the amounts are not added.
    bought = supplyBlock(shortRun("m3", noFuelSort), SupplyQuantity::Bought, false, "-");
    EXPECT_TRUE(bought.sum.isEmpty());
}

// A sum per m² is told per m², as the units' figures above it are: 900 kWh made over 100 m² read 9.0 kWh/m²,
// and 0.3 ton of pellets bought "ton/m²".
TEST(SupplyFigures, SumsPerSquareMetreAreToldPerSquareMetre) {
    ::Run run = shortRun("ton", 2);
    run.supply.OkCalc = true;
    const QString produced = supplyBlock(run, SupplyQuantity::Produced, true, "-").sum.back(),
                  bought = supplyBlock(run, SupplyQuantity::Bought, true, "-").sum.back();
    EXPECT_EQ(produced, QString("9.0 kWh/m²").replace('.', decimalSign()));
    EXPECT_THAT(bought.toStdString(), testing::EndsWith(" ton/m²"));
}
