#include "exchange/energy_summary.h"

#include <gtest/gtest.h>

#include "project/library/energy_catalogue_file.h"
#include "project/library/standard_units.h"
#include "project/project.h"
#include "results/run.h"
#include "support/sheets/sheet_cells.h"

namespace {

constexpr int pelletBoiler = 8;

TEST(EnergySummary, CountsWhatAUnitBoughtByItsOwnEnergyContent) {
    // Pellets of 4 500 kWh a ton, where the catalogue has 4 800: 36 000 kWh of heat at 0.8 take 10 tons.
    const PrimEnergyData catalogue = shippedEnergyCatalogue();
    auto project = std::make_shared<Project>();
    project->building.Bv_Totalyta = 100;
    PrimärEnergiUnits pellets = standardUnit(catalogue, pelletBoiler);
    pellets.Energy = 4500;
    project->HeatingSystem.units = {pellets};
    ::Run run;
    run.inputs = project;
    EnergyTable& year = run.supply.units.emplace_back().Energy;
    for (HeatConsumer consumer : {HeatConsumer::Radiators, HeatConsumer::All}) {
        year(DayPart::WholeDay, consumer, EnergyStep::Produced) = 36'000;
        year(DayPart::WholeDay, consumer, EnergyStep::Bought) = 10;
    }
    const Sheet summary = energySummarySheet(run, *project, catalogue, {}, "kWh/År");
    EXPECT_EQ(summary.name, "Sheet1");  // the new workbook's own first sheet
    EXPECT_DOUBLE_EQ(numberAt(summary, 10, 2), 45'000) << "the unit";
    EXPECT_DOUBLE_EQ(numberAt(summary, 13, 2), 45'000) << "all units";
    // The headings of the bought energy wrap in a row 47.25 points high.
    EXPECT_EQ(summary.rowHeights.at(9), 47.25);
    for (int column : {1, 2, 3, 4, 6}) EXPECT_TRUE(summary.cells.at({9, column}).wrap) << column;
    EXPECT_FALSE(summary.cells.at({15, 1}).wrap);
}

}  // namespace
