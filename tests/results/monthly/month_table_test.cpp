/*
 * Builds month tables from runs made by hand and compares figures, captions, units and shown rows
 * with sums worked out beforehand. The building's needs come from the run's result sets and the
 * heat production from its supply units, which setProduced fills; monthTable combines these with a
 * choice of unit and boxes and with the cost settings. In a month table column 0 is the year and
 * columns 1 to 12 are the months. What a production row's number stands for depends on how many
 * units the run has.
 */
#include "results/monthly/month_table.h"

#include <gmock/gmock.h>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "monthly_fixture.h"
#include "results/monthly/month_values.h"
#include "support/common/scoped_language.h"

namespace {

using enum DayPart;

MonthTableChoice perArea() { return {.unit = MonthUnit::PerArea}; }

// A cell may be empty: value() throws when the row has no year, so a missing figure fails the test
// instead of being read as 0.
float year(const MonthTable& table, int row) { return table.row(row).values[0].value(); }

/// Chillers' electricity 1 and 2, electricity 20, heat 100, cooling 7 Wh/m² a year; supply units that made
/// 30, 5 and 4 kWh.
Run mixedRun() {
    auto run = handMadeRun(3);
    run.RunResult[Term::CoolMachWaterEl].Ene(WholeDay) = 1;
    run.RunResult[Term::CoolMachEl].Ene(WholeDay) = 2;
    run.RunResult[Term::ElTotal].Ene(WholeDay) = 20;
    run.RunResult[Term::TotalHeat].Ene(WholeDay) = 100;
    run.RunResult[Term::HeatRad].Ene(WholeDay) = 100;
    run.RunResult[Term::CoolTotal].Ene(WholeDay) = 7;
    // 1 kWh on 1000 m² is 1 Wh/m², so the units' 30 + 5 + 4 kWh read as 39 per area. The building
    // needs 100, so a total tells by its size whether it counts the heat made or the heat needed.
    setProduced(run, 1, HeatConsumer::Radiators, 30);
    setProduced(run, 2, HeatConsumer::Radiators, 5);
    setProduced(run, 3, HeatConsumer::HotWater, 4);
    return run;
}

/// 1000 m². The building needs 1200 kWh of radiator heat, 110 in January, 90 in December and 100 in each
/// other month, and 120 kWh of hot water, 10 a month.
Run heatedRun(int units) {
    auto run = handMadeRun(units);
    run.RunResult[Term::HeatRad].Ene(WholeDay) = 1200;
    run.RunResult[Term::HotWater].Ene(WholeDay) = 120;
    run.RunResult[Term::TotalHeat].Ene(WholeDay) = 1320;
    for (int month : months) {
        run.MonthResults(month)[Term::HeatRad].Ene(WholeDay) = month == 1 ? 110 : month == 12 ? 90 : 100;
        run.MonthResults(month)[Term::HotWater].Ene(WholeDay) = 10;
    }
    return run;
}

}  // namespace

TEST(MonthTable, FiguresAndHeadingAreInTheChosenUnit) {
    auto run = handMadeRun();
    run.RunResult[Term::HeatRad].Ene(WholeDay) = 12'000;  // Wh/m², on 1000 m²
    const ProgramSettings settings;
    const std::tuple<MonthUnit, QString, QString, QString> cases[]{
        {MonthUnit::Kilo, "12000", "1000", "[kWh]"},
        {MonthUnit::Mega, "12", "1", "[MWh]"},
        {MonthUnit::PerArea, "12000", "1000", "[Wh/m²]"},
    };
    // 12 000 Wh/m² on 1000 m² is 12 000 kWh or 12 MWh for the building; per area the figure stays
    // as stored. The month sets are empty, so column 7 gets a twelfth of the year: 12 000 / 12 =
    // 1000.
    for (const auto& [unit, yearText, monthText, heading] : cases) {
        const MonthTable table = monthTable(run, {.unit = unit}, settings);
        EXPECT_EQ(table.row(MonthRow::HeatRad).texts[0], yearText);
        EXPECT_EQ(table.row(MonthRow::HeatRad).texts[7], monthText);
        EXPECT_TRUE(table.heading.endsWith(heading)) << table.heading.toStdString();
    }
}

TEST(MonthTable, CostsAreShownWhereTheTablesAreToShowThem) {
    auto run = handMadeRun();
    run.RunResult[Term::HeatRad].Ene(WholeDay) = 10;
    ProgramSettings settings;
    settings.costs.UseEnergyCost = true;
    settings.costs.EnergyCostHeat = 0.5;
    settings.costs.EnergyCostSort = "kr";
    // 10 Wh/m² on 1000 m² is 10 kWh, at 0.5 kr each.
    EXPECT_EQ(monthTable(run, {}, settings).row(MonthRow::HeatRad).texts[0], "5");
    EXPECT_TRUE(monthTable(run, {}, settings).heading.endsWith("[kr]"));
    // The table's own switch is enough to bring back the energy and its heading, though
    // UseEnergyCost is still on.
    settings.costs.UseEnergyCostTable = false;
    EXPECT_EQ(monthTable(run, {}, settings).row(MonthRow::HeatRad).texts[0], "10");
    EXPECT_TRUE(monthTable(run, {}, settings).heading.endsWith("[kWh]"));
}

TEST(MonthTable, TheElectricityBoxesShareTheTotals) {
    const auto run = mixedRun();
    const ProgramSettings settings;
    struct Case {
        std::array<bool, 5> electricity;
        float chillers, electricityTotal, totalEl, totalHeat, totalCool;
    };
    // With the third box off, the chillers' 1 + 2 leave the electricity: 20 − 3 = 17 in the row.
    // With the second off too, the total is 0 − 3 = −3. The third box on keeps the 3 and empties
    // the total cooling. With every box ticked the total is 20 + 100 + 39 = 159 and no heat is
    // left. In the last case the fourth box moves the first unit's 30 alone: 0 + 30 of
    // electricity, and 39 − 30 = 9 of heat.
    const Case cases[]{
        {{false, true, false, false, false}, 0, 17, 17, 39, 7},
        {{false, false, false, false, false}, 0, 17, -3, 39, 7},
        {{false, true, true, false, false}, 2, 20, 20, 39, 0},
        {{true, true, true, true, true}, 2, 20, 159, 0, 0},
        {{false, false, true, true, false}, 2, 20, 30, 9, 0},
    };
    for (const Case& c : cases) {
        MonthTableChoice choice = perArea();
        choice.electricity = c.electricity;
        const MonthTable table = monthTable(run, choice, settings);
        EXPECT_FLOAT_EQ(year(table, MonthRow::CoolMachEl), c.chillers);
        EXPECT_FLOAT_EQ(year(table, MonthRow::ElTotal), c.electricityTotal);
        EXPECT_FLOAT_EQ(year(table, MonthRow::TotalEl), c.totalEl);
        EXPECT_FLOAT_EQ(year(table, MonthRow::TotalHeatMade), c.totalHeat);
        EXPECT_FLOAT_EQ(year(table, MonthRow::TotalCool), c.totalCool);
        // Every total adds up over the months as its rows do.
        for (int row : {MonthRow::TotalEl, MonthRow::TotalHeatMade, MonthRow::TotalCool}) {
            float months = 0;
            for (int month = 1; month <= 12; ++month) months += *table.row(row).values[month];
            // Twelfths such as 20 / 12 have no exact float, so twelve of them may miss the year
            // slightly.
            EXPECT_NEAR(months, year(table, row), 1e-4);
        }
    }
}

TEST(MonthTable, HeatProductionRowsFollowTheUnitsAndTheirBoxes) {
    const ProgramSettings settings;
    const auto shownRows = [](const MonthTable& table) {
        QStringList shown;
        for (int row = MonthRow::FirstProduction; row <= MonthRow::LastProduction; ++row)
            if (table.row(row).shown) shown << table.row(row).caption;
        return shown;
    };
    // The table's own words, in every language.
    const InEnglish english;
    const QString total = "Totalt", radiators = "Radiatorer", ventilation = "Ventilation",
                  hotWater = "Tappvarmvatten";

    // A single unit has its rows split by consumer and its name without a number in front. Sums
    // over the units would only repeat it and are not shown.
    EXPECT_EQ(shownRows(monthTable(handMadeRun(1), {}, settings)),
              (QStringList{"P1 " + radiators, "P1 " + ventilation, "P1 " + hotWater, "P1 " + total}));

    const QStringList allUnits{total + ' ' + radiators, total + ' ' + ventilation, total + ' ' + hotWater,
                               total};
    auto six = handMadeRun(6);
    // Units 5 and 6 get no row of their own but count in the sums: 10 + 20 + 30 + 40 + 50 + 60 =
    // 210 in row 23. Row 19 holds the fourth unit, 10 × 4 = 40.
    for (int unit = 1; unit <= 6; ++unit) setProduced(six, unit, HeatConsumer::Radiators, 10.0f * unit);
    const MonthTable sixTable = monthTable(six, perArea(), settings);
    EXPECT_EQ(shownRows(sixTable),
              QStringList({"1:P1 " + total, "2:P2 " + total, "3:P3 " + total, "4:P4 " + total}) + allUnits);
    EXPECT_FLOAT_EQ(year(sixTable, 19), 40);
    EXPECT_FLOAT_EQ(year(sixTable, 23), 210);
    EXPECT_FLOAT_EQ(year(sixTable, MonthRow::TotalHeatMade), 210);

    MonthTableChoice picked;
    picked.unitShown = {true, true, false, true, true, true, true, true, true, true};
    // The flags are indexed by the unit's number, so element 2 hides P2, and P3 keeps its own
    // number. The sums of all units stay.
    picked.unitShown[2] = false;
    EXPECT_EQ(shownRows(monthTable(handMadeRun(3), picked, settings)),
              QStringList({"1:P1 " + total, "3:P3 " + total}) + allUnits);

    MonthTableChoice breakdown{.unitTotals = false};
    breakdown.unitShown.fill(false);
    EXPECT_EQ(shownRows(monthTable(handMadeRun(3), breakdown, settings)), allUnits);
    // With unitTotals off, a chosen unit shows its consumers instead of its total. Being the only
    // one chosen, the ninth unit takes the first row.
    breakdown.unitShown[9] = true;
    EXPECT_EQ(shownRows(monthTable(handMadeRun(9), breakdown, settings)).first(), "9:P9 " + radiators);
}

// On paper, a heating system of three units keeps the rows that the window shows, each named by its unit or
// as the sum of all, with the same figures: in kWh, 1 000 kWh of the first unit's reads 1000.
TEST(MonthTable, OnPaperThreeUnitsKeepTheRowsAndNamesOfTheWindow) {
    auto run = handMadeRun(3);
    setProduced(run, 1, HeatConsumer::Radiators, 1000);
    const ProgramSettings settings;
    const MonthTableChoice choice{.unit = MonthUnit::Kilo};
    const MonthTable paper = monthTable(run, choice, settings, MonthTableStyle::Print);
    // With several units, rows 16 to 19 are for one unit each and rows 20 to 23 for the sums.
    // Three units leave row 19 unused; it is hidden, and the sums do not move up.
    const std::pair<int, const char*> captions[]{
        {16, "1:P1 Totalt"}, {18, "3:P3 Totalt"}, {20, "Totalt Radiatorer"}, {23, "Totalt"}};
    for (const auto& [number, caption] : captions) {
        EXPECT_EQ(paper.row(number).caption.toStdString(), caption);
        EXPECT_TRUE(paper.row(number).shown) << number;
    }
    EXPECT_FALSE(paper.row(19).shown);
    EXPECT_EQ(paper.row(16).texts[0], "1000");
    const MonthTable screen = monthTable(run, choice, settings);
    for (int number = MonthRow::FirstProduction; number <= MonthRow::LastProduction; ++number)
        EXPECT_EQ(paper.row(number).texts, screen.row(number).texts) << number;
}

TEST(MonthTable, CostsOfHeatProductionAreMoneyForTheBuildingOrPerSquareMetre) {
    auto run = handMadeRun(1);
    // Row 19 is the total of the only unit. Its 2000 is read as it stands for the building, and
    // per square metre it is divided by the area: 2000 kr / 1000 m² = 2.
    run.supply.units[0].Energy(WholeDay, HeatConsumer::All, EnergyStep::Cost) = 2000;  // kr
    ProgramSettings settings;
    settings.costs.EnergyCostSort = "EUR";  // the currency of the energy bars' prices, not of the units'
    const MonthTable building = monthTable(run, {.production = ProductionKind::Cost}, settings);
    EXPECT_EQ(building.row(19).texts[0], "2000");
    EXPECT_EQ(building.row(19).unit, "kr");
    const MonthTable perM2 =
        monthTable(run, {.unit = MonthUnit::PerArea, .production = ProductionKind::Cost}, settings);
    EXPECT_EQ(perM2.row(19).texts[0], "2");
    EXPECT_EQ(perM2.row(19).unit, "kr/m²");
}

TEST(MonthTable, TheYearTableSharesTheWeekBetweenItsDayTypes) {
    auto run = handMadeRun();
    run.Pl_DayTypeSplit = true;
    run.dayTypeShare = {5.0f / 7, 2.0f / 7};
    run.dayTypeTables.resize(2);
    run.RunResult[Term::LightPart].Ene(Day) = 700;
    // Each day type is weighed by its share of the week: 70 × 5/7 = 50 and 35 × 2/7 = 10. The
    // year's 700 is then split 50 to 10, about 583.3 on workdays and 116.7 on weekends, so the
    // parts add up to it.
    run.day(DayType::Workday).MonthResults(1)[Term::LightPart].Ene(Day) = 70;  // 50 of the week
    run.day(DayType::Weekend).MonthResults(1)[Term::LightPart].Ene(Day) = 35;  // 10 of the week
    const MonthTable table =
        monthTable(run, {.tableType = MonthTableType::Year, .unit = MonthUnit::PerArea}, ProgramSettings());
    EXPECT_EQ(table.columns, 9);
    const MonthTableRow& light = table.row(MonthRow::LightPart);
    EXPECT_FLOAT_EQ(*light.values[1], 700);                 // Total day
    EXPECT_NEAR(*light.values[4], 700.0f * 50 / 60, 1e-3);  // Workdays day
    EXPECT_NEAR(*light.values[7], 700.0f * 10 / 60, 1e-3);  // Weekends day
    EXPECT_FALSE(light.values[9]);
}

TEST(MonthTable, TheChillersElectricityCountsUnlessTheCoolingIsDistrictCooling) {
    Project project;
    const auto box = [&](bool split, float workday, float weekend) {
        project.HVACDAY = split;
        project.control(DayType::Workday).cooling.Bv_CoolFactor = workday;
        project.control(DayType::Weekend).cooling.Bv_CoolFactor = weekend;
        const CoolingElectricityBox b = coolingElectricityBox(project);
        return std::tuple{b.ticked, b.enabled, b.visible};
    };
    // A factor of 1 leaves the box unticked; 2.5 and 3 tick it. It is enabled only where the two
    // day types disagree, and there it is reported as not visible. Without the split the workday's
    // factor decides alone, so 1 and 3 leave it unticked.
    EXPECT_EQ(box(true, 1, 1), std::tuple(false, false, true));
    EXPECT_EQ(box(true, 1, 3), std::tuple(true, true, false));
    EXPECT_EQ(box(true, 2.5, 3), std::tuple(true, false, true));
    EXPECT_EQ(box(false, 1, 3), std::tuple(false, false, true));
    EXPECT_EQ(box(false, 2.5, 1), std::tuple(true, false, true));
}

// The supply's rows show the supply's own months, also where its year is the building's heat: the supply
// spreads 1200 kWh of radiator heat evenly, 100 a month, while the building needed 110 in January and 90 in
// December; the building's own row keeps its months.
TEST(MonthTable, TheSupplysRowsShowTheSupplysOwnMonths) {
    const ProgramSettings settings;
    const auto texts = [](const MonthTable& table, int row) { return table.row(row).texts; };
    // The supply gives 1200 / 12 = 100 of radiator heat and 120 / 12 = 10 of hot water, 110 each
    // month. The need is 110 + 10 = 120 in January and 90 + 10 = 100 in December. Both years are
    // 1320, so only the months tell the rows apart.
    const std::array<QString, monthTableColumns> radiators{"1200", "100", "100", "100", "100", "100", "100",
                                                           "100",  "100", "100", "100", "100", "100"},
        supplied{"1320", "110", "110", "110", "110", "110", "110", "110", "110", "110", "110", "110", "110"},
        needed{"1320", "120", "110", "110", "110", "110", "110", "110", "110", "110", "110", "110", "100"};

    auto one = heatedRun(1);
    setProduced(one, 1, HeatConsumer::Radiators, 1200);
    setProduced(one, 1, HeatConsumer::HotWater, 120);
    for (MonthTableStyle style : {MonthTableStyle::Screen, MonthTableStyle::Print}) {
        SCOPED_TRACE(static_cast<int>(style));
        const MonthTable table = monthTable(one, {}, settings, style);
        EXPECT_EQ(texts(table, MonthRow::TotalHeat), needed);
        EXPECT_EQ(texts(table, 16), radiators);
        EXPECT_EQ(texts(table, 18), texts(table, MonthRow::HotWater));  // the same 10 a month in both
        EXPECT_EQ(texts(table, 19), supplied);
        EXPECT_EQ(texts(table, MonthRow::TotalHeatMade), supplied);
    }

    // Two units: each its own months, and together the supply's.
    auto two = heatedRun(2);
    // The radiator heat of 840 and 360 gives 70 and 30 a month; with the second unit's 10 of hot
    // water the sum is 110, as it was for one unit.
    setProduced(two, 1, HeatConsumer::Radiators, 840);
    setProduced(two, 2, HeatConsumer::Radiators, 360);
    setProduced(two, 2, HeatConsumer::HotWater, 120);
    const MonthTable both = monthTable(two, {}, settings);
    EXPECT_EQ(texts(both, 23), supplied);
    EXPECT_EQ(texts(both, MonthRow::TotalHeatMade), supplied);
    EXPECT_EQ(texts(both, 16)[1], "70");  // 840 / 12
}
